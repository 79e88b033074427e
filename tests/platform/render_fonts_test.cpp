// The fonts of the interface: one face per script out of the system's CJK collection, found
// in the standard font directories, picked by font slot.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/font_library.h"
#include "platform/render/text_renderer.h"

namespace eh {
namespace {

TEST(RenderFonts, EachScriptHasItsOwnFaceAndEachSlotNamesOne) {
    FontLibrary& lib = FontLibrary::get();
    if (!lib.available()) GTEST_SKIP() << "no CJK font collection installed";
    struct Case {
        Script script;
        const char* suffix;
    } cases[] = {{Script::Korean, " KR"}, {Script::Japanese, " JP"}, {Script::SimplifiedChinese, " SC"},
                 {Script::TraditionalChinese, " TC"}};
    for (const auto& c : cases) {
        TTF_Font* f = lib.face(c.script, 20);
        ASSERT_NE(f, nullptr) << script_name(c.script);
        std::string family = TTF_FontFaceFamilyName(f);
        EXPECT_EQ(family.substr(family.size() - 3), c.suffix) << family;
        EXPECT_EQ(family.find("Mono"), std::string::npos) << "the proportional face, not the monospaced one";
        // Every face carries Latin and Cyrillic beside its own script.
        EXPECT_TRUE(TTF_GlyphIsProvided32(f, 'A'));
        EXPECT_TRUE(TTF_GlyphIsProvided32(f, 0x0416));  // Ж
    }
    EXPECT_TRUE(TTF_GlyphIsProvided32(lib.face(Script::Korean, 20), 0xD14C));  // 테
    EXPECT_EQ(lib.script_of_slot(1), Script::Korean);
    EXPECT_EQ(lib.script_of_slot(2), Script::Japanese);
    EXPECT_EQ(lib.script_of_slot(3), Script::SimplifiedChinese);
    EXPECT_EQ(lib.script_of_slot(4), Script::TraditionalChinese);
    EXPECT_EQ(lib.script_of_slot(99), lib.script_of_slot(0)) << "an unknown slot falls back to slot 0";
    EXPECT_NE(lib.file().find(".ttc"), std::string::npos);
}

TEST(RenderFonts, WrappingBreaksAtSpacesAndBetweenCjkCharactersAndAtNewlines) {
    TTF_Font* f = FontLibrary::get().face(Script::Korean, 20);
    if (!f) GTEST_SKIP() << "no CJK font collection installed";
    auto lines_of = [&](const std::string& text, int width) {
        std::vector<std::string> out;
        for (const auto& l : layout_text(f, parse_color_tags(text, Color::white()), width)) {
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
    int w = 0, hgt = 0;
    for (const auto& l : korean) {
        TTF_SizeUTF8(f, l.c_str(), &w, &hgt);
        EXPECT_LE(w, 100) << l;
    }
    // Colours survive a break.
    auto runs = layout_text(f, parse_color_tags("[FF0000]red words that wrap[-] plain", Color::white()), 90);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_TRUE(runs[1].pieces.front().tagged);
}

}  // namespace
}  // namespace eh
