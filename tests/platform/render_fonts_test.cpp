// The fonts of the interface: a Latin-and-Cyrillic face and one face per CJK script out of
// the system's collection, found in the standard font directories, picked by font slot and
// by the chosen language; lines laid out and drawn as wide as what they show.
#include <gtest/gtest.h>
#include <sstream>
#include <algorithm>

#include <string>

#include "platform/render/font_library.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/label.h"

namespace eh {
namespace {

// Restores the chosen language of the shared font library.
struct LanguageScope {
    int before = FontLibrary::get().language();
    ~LanguageScope() { FontLibrary::get().set_language(before); }
};

TEST(RenderFonts, EachScriptHasItsOwnFaceAndEachLanguageDrawsWithItsOwn) {
    FontLibrary& lib = FontLibrary::get();
    if (!lib.has_face(Script::Korean)) GTEST_SKIP() << "no CJK font collection installed";
    struct Case {
        Script script;
        const char* suffix;
    } cases[] = {{Script::Korean, " KR"}, {Script::Japanese, " JP"}, {Script::SimplifiedChinese, " SC"},
                 {Script::TraditionalChinese, " TC"}};
    for (const auto& c : cases) {
        Font* f = lib.face(c.script, 20);
        ASSERT_NE(f, nullptr) << script_name(c.script);
        std::string family = f->family();
        EXPECT_EQ(family.substr(family.size() - 3), c.suffix) << family;
        EXPECT_EQ(family.find("Mono"), std::string::npos) << "the proportional face, not the monospaced one";
        EXPECT_TRUE(f->has_glyph('A'));
        EXPECT_TRUE(f->has_glyph(0x0416));  // Ж
    }
    EXPECT_TRUE(lib.face(Script::Korean, 20)->has_glyph(0xD14C));  // 테
    EXPECT_NE(lib.file(Script::Korean).find(".ttc"), std::string::npos);

    // The languages in the order of the game's language index.
    const Script by_language[] = {Script::Latin,  Script::Korean, Script::Japanese, Script::SimplifiedChinese,
                                  Script::TraditionalChinese, Script::Latin, Script::Latin, Script::Latin,
                                  Script::Latin,  Script::Latin};
    LanguageScope keep;
    for (int lang = 0; lang < 10; ++lang) {
        lib.set_language(lang);
        EXPECT_EQ(lib.script_of_language(lang), by_language[lang]) << lang;
        for (int slot : {0, 1, 4}) EXPECT_EQ(lib.script_of_slot(slot), by_language[lang]) << lang << " slot " << slot;
    }
    EXPECT_EQ(lib.script_of_slot(99), lib.script_of_slot(0)) << "an unknown slot falls back to slot 0";
}

TEST(RenderFonts, LatinTextHasALatinFaceAndWhatItLacksComesFromTheFallback) {
    FontLibrary& lib = FontLibrary::get();
    if (!lib.has_face(Script::Latin) || !lib.has_face(Script::Japanese)) GTEST_SKIP() << "fonts not installed";
    Font* latin = lib.face(Script::Latin, 24);
    EXPECT_EQ(latin->family().find("CJK"), std::string::npos) << latin->family();
    EXPECT_TRUE(latin->has_glyph(0x2026));  // …
    EXPECT_TRUE(latin->has_glyph(0x0416));  // Ж
    EXPECT_FALSE(latin->has_glyph(0xD14C)) << "no Hangul in the Latin face";
    LanguageScope keep;
    lib.set_language(0);
    FontFaces faces = lib.slot(0, 24);
    ASSERT_EQ(faces.primary, latin);
    ASSERT_NE(faces.fallback, nullptr);
    // A mixed line draws the Hangul from the fallback: as wide as both parts.
    int mixed = measure_text(faces, "Korean 한국어");
    EXPECT_EQ(mixed, latin->measure("Korean ") + faces.fallback->measure("한국어"));
    Bitmap drawn = rasterise_text(faces, layout_text(faces, parse_color_tags("Korean 한국어", Color::white()), 0),
                                  HAlign::Left);
    EXPECT_EQ(drawn.width(), mixed);
    EXPECT_GT(drawn.count_opaque(latin->measure("Korean "), 0, mixed, drawn.height(), 128), 30);
}

TEST(RenderFonts, ALineIsAsWideAsWhatIsDrawnSoItsLastGlyphShows) {
    FontLibrary& lib = FontLibrary::get();
    if (!lib.has_face(Script::Korean) || !lib.has_face(Script::Latin)) GTEST_SKIP() << "fonts not installed";
    struct Case {
        Script script;
        std::string text;
    } cases[] = {{Script::Korean, "개인정보 수집 및 이용에 동의합니다. (필수)"},
                 {Script::Korean, "서비스 이용약관에 동의합니다. (필수)"},
                 {Script::Latin, "I agree to the collection and use of personal information (required)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FontFaces faces{lib.face(c.script, 28), nullptr};
        auto lines = layout_text(faces, parse_color_tags(c.text, Color::white()), 0);
        ASSERT_EQ(lines.size(), 1u);
        Bitmap b = rasterise_text(faces, lines, HAlign::Left);
        // The line drawn as one string is the reference; its last glyph is the ")".
        Bitmap whole = faces.primary->render(c.text, Pixel::of(Color::white()));
        int before = faces.primary->measure(c.text.substr(0, c.text.size() - 1));
        EXPECT_GE(b.width(), whole.width()) << "the picture holds the whole line";
        EXPECT_EQ(lines[0].width, b.width()) << "the laid-out width is the drawn width";
        int ink = whole.count_opaque(before, 0, whole.width() - before, whole.height(), 128);
        EXPECT_GT(ink, 10);
        EXPECT_EQ(b.count_opaque(before, 0, whole.width() - before, b.height(), 128), ink)
            << "every pixel of the closing bracket is inside the picture";
    }
}

TEST(RenderFonts, WrappingBreaksAtSpacesAndBetweenCjkCharactersAndAtNewlines) {
    Font* f = FontLibrary::get().face(Script::Korean, 20);
    if (!f) GTEST_SKIP() << "no CJK font collection installed";
    FontFaces faces{f, nullptr};
    auto lines_of = [&](const std::string& text, int width) {
        std::vector<std::string> out;
        for (const auto& l : layout_text(faces, parse_color_tags(text, Color::white()), width)) {
            std::string s;
            for (const auto& p : l.pieces) s += p.text;
            out.push_back(s);
        }
        return out;
    };
    auto words = lines_of("alpha beta gamma", 80);
    EXPECT_GE(words.size(), 2u);
    for (const auto& l : words) EXPECT_NE(l.front(), ' ');
    EXPECT_EQ(lines_of("one\ntwo", 0), (std::vector<std::string>{"one", "two"}));
    auto korean = lines_of("가나다라마바사아자차카타파하", 100);  // no spaces at all
    EXPECT_GE(korean.size(), 2u);
    for (const auto& l : korean) EXPECT_LE(f->measure(l), 100) << l;
    // Colours survive a break.
    auto runs = layout_text(faces, parse_color_tags("[FF0000]red words that wrap[-] plain", Color::white()), 90);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_TRUE(runs[1].pieces.front().tagged);

    // Closing punctuation never starts a line: at every width the break falls before the
    // character it closes.
    for (const std::string text : {"日本語の文章です。続きの文", "中文的句子、还有更多", "한국어 문장(필수)입니다"}) {
        for (int width = 40; width <= 240; width += 4) {
            auto lines = lines_of(text, width);
            for (size_t i = 1; i < lines.size(); ++i)
                for (const char* mark : {"。", "、", ")"})
                    EXPECT_NE(lines[i].rfind(mark, 0), 0u) << text << " at " << width << ": " << lines[i];
        }
    }

    // Korean breaks between its words, never inside one that fits the line.
    const std::vector<std::string> korean_words = {"한국어", "문장은", "띄어쓰기에서", "줄을", "바꿉니다"};
    for (int width = 130; width <= 400; width += 6) {
        for (const std::string& line : lines_of("한국어 문장은 띄어쓰기에서 줄을 바꿉니다", width)) {
            std::string word;
            std::istringstream in(line);
            while (in >> word)
                EXPECT_NE(std::find(korean_words.begin(), korean_words.end(), word), korean_words.end())
                    << "at " << width << ": " << line;
        }
    }
    // Japanese keeps the long-vowel mark and the small kana off the start of a line.
    for (int width = 30; width <= 240; width += 3) {
        auto lines = lines_of("スーパーコンピューターでチョコレートをしょっちゅう", width);
        for (size_t i = 1; i < lines.size(); ++i)
            for (const char* mark : {"ー", "ュ", "ョ", "ッ", "ょ", "っ", "ゅ"})
                EXPECT_NE(lines[i].rfind(mark, 0), 0u) << "at " << width << ": " << lines[i];
    }
}

// A label whose text does not fit its box draws it smaller until it does: a bottom-bar
// caption in Russian neither runs into its neighbours nor is cut off.
TEST(RenderFonts, ALabelThatDoesNotFitItsBoxShrinksUntilItDoes) {
    if (!FontLibrary::get().has_face(Script::Latin)) GTEST_SKIP() << "fonts not installed";
    struct Case {
        const char* text;
        Vec2 box;
        bool wrap;
        bool shrinks;
    } cases[] = {
        {"Снаряжение", {76, 28}, false, true},            // one line, wider than the box
        {"Охотничьи угодья", {76, 40}, true, true},       // wrapped into more lines than fit
        {"Бой", {76, 28}, true, false},                   // fits as it is
        {"Lv.3", {70, 12}, false, false},                 // one line in a box lower than it: fits
        {"Hunting Ground", {0, 0}, false, false},         // no box: nothing to fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label l(c.text);
        l.set_font_size(24);
        l.set_wrap(c.wrap);
        l.set_size(c.box);
        const int size = l.fitted_font_size();
        EXPECT_EQ(size < 24, c.shrinks) << size;
        EXPECT_GE(size, 12);
        if (!c.shrinks || c.box.x <= 0) continue;
        Label fitted(c.text);
        fitted.set_font_size(size);
        fitted.set_wrap(c.wrap);
        fitted.set_size(c.box);
        const Vec2 m = fitted.measure();
        EXPECT_LE(m.x, c.box.x + 0.5f);
        EXPECT_LE(m.y, c.box.y + 0.5f);
    }
}

}  // namespace
}  // namespace eh
