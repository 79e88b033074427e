// The consent scene as the game assembles it: the Korean terms with their texts and boxes,
// the privacy notice with its reader, and the exit prompt, played by path and looked at
// offscreen.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/render/font_library.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite.h"
#include "support/game_scenes.h"
#include "support/ui_world.h"

namespace {

using test_support::GameScenes;

const std::string kKorea = "UI Root/Canvas/UI_0_ALL/UI_CHECKIMG_KOREA";
const std::string kNotice = "UI Root/Canvas/UI_0_ALL/UI_CHECKING_GDPR";
const std::string kExit = "UI Root/Canvas/UI_1_EXIT";

std::string item(int i) { return kKorea + "/Item[" + std::to_string(i) + "]"; }
std::string tick(int i) { return item(i) + "/Box/Tick"; }

// The shipped long texts, read apart from the game.
const nlohmann::json& long_texts() {
    static const nlohmann::json j =
        nlohmann::json::parse(std::ifstream(std::string(EH_SOURCE_ASSET_DIR) + "/texts/consent.json"));
    return j;
}

eh::Label& label_at(const GameScenes& w, const std::string& path) {
    eh::GameObject* o = w.find(path);
    EXPECT_NE(o, nullptr) << path;
    static eh::Label none;
    eh::Label* l = o ? o->get_component<eh::Label>() : nullptr;
    return l ? *l : none;
}

TEST(ConsentScene, TheKoreanTermsShowTheirTextsAndAnItemTicksByItsBoxOrItsWords) {
    GameScenes w("Korean", "kr");
    w.start_in("1_Check_GDPR");
    ASSERT_TRUE(w.shown(kKorea));
    // Each item's own text, in Korean, in a box that scrolls when it is longer than the box.
    const char* sections[] = {"terms_of_service", "personal_information"};
    for (int i = 0; i < 2; ++i) {
        const std::string text = kKorea + "/Terms[" + std::to_string(i) + "]/View/Text";
        EXPECT_EQ(label_at(w, text).text(), long_texts()[sections[i]]["KOR"].get<std::string>()) << i;
        EXPECT_GE(label_at(w, text).size().y, label_at(w, text).measure().y) << "the whole text is in the view's content";
    }
    EXPECT_FALSE(w.shown(tick(0)));
    w.click(item(0) + "/Term");  // the words of the first item
    EXPECT_TRUE(w.shown(tick(0)));
    EXPECT_FALSE(w.shown(tick(1)));
    EXPECT_EQ(eh::Prefs::GetInt("GDPR_AGREE_KOREA"), 0) << "one box of two";

    w.frames(30);
    w.click(item(1) + "/Box");
    EXPECT_EQ(eh::Prefs::GetInt("GDPR_AGREE_KOREA"), 1);
    // Both ticks stay on screen a moment before the scene moves on.
    w.frames(12);
    EXPECT_TRUE(w.shown(tick(0)));
    EXPECT_TRUE(w.shown(tick(1)));
    EXPECT_EQ(w.engine->active_scene(), "1_Check_GDPR");
    w.click(item(1));  // done with: a late tap unticks nothing
    EXPECT_TRUE(w.shown(tick(1)));
    EXPECT_EQ(w.scene_after(40), "2_Start");
    EXPECT_EQ(eh::Prefs::GetInt("GDPR_COUNTY_AGREE"), 1);
}

TEST(ConsentScene, ADoubleTapTicksOnceAndALaterTapUnticks) {
    GameScenes w("Korean", "kr");
    w.start_in("1_Check_GDPR");
    w.click(item(0));
    w.click(item(0));  // the second tap of a double tap, 2 frames later
    EXPECT_TRUE(w.shown(tick(0)));
    w.frames(30);
    w.click(item(0));
    EXPECT_FALSE(w.shown(tick(0))) << "a box can be unticked while the other is not ticked";
}

TEST(ConsentScene, AKoreanInEuropeSeesBothTicksThenTheNotice) {
    GameScenes w("Korean", "de");
    w.start_in("1_Check_GDPR");
    w.click(item(0));
    w.frames(30);
    w.click(item(1));
    w.frames(6);
    EXPECT_TRUE(w.shown(tick(1)));
    EXPECT_FALSE(w.shown(kNotice));
    w.frames(30);
    EXPECT_FALSE(w.shown(kKorea));
    EXPECT_TRUE(w.shown(kNotice + "/Summary"));
    EXPECT_EQ(eh::Prefs::GetInt("GDPR_COUNTY"), 1);
}

TEST(ConsentScene, TheNoticeLinkOpensTheShippedTextInTheGameInTheLanguageOfThePlayer) {
    GameScenes w("French", "fr");
    w.start_in("1_Check_GDPR");
    ASSERT_TRUE(w.shown(kNotice + "/Summary"));
    EXPECT_FALSE(w.shown(kNotice + "/Reader"));
    w.click(kNotice + "/Summary/Link");
    EXPECT_EQ(w.device.last_url, "") << "no web page is opened";
    ASSERT_TRUE(w.shown(kNotice + "/Reader"));
    EXPECT_FALSE(w.shown(kNotice + "/Summary"));
    w.frames(1);
    const std::string text = kNotice + "/Reader/Notice/View/Text";
    EXPECT_EQ(label_at(w, text).text(), long_texts()["privacy_notice"]["FRANCE"].get<std::string>());

    // Back (the key) leaves the reader, not the scene; the reader opens again and closes by
    // its button; then the notice is accepted.
    w.press_back();
    w.frames(1);
    EXPECT_TRUE(w.shown(kNotice + "/Summary"));
    EXPECT_FALSE(w.shown(kExit));
    w.click(kNotice + "/Summary/Link");
    w.click(kNotice + "/Reader/Close");
    ASSERT_TRUE(w.shown(kNotice + "/Summary"));
    w.click(kNotice + "/Summary/Accept");
    EXPECT_EQ(w.scene_after(30), "2_Start");
}

TEST(ConsentScene, EscapeOpensTheExitPromptWhoseWayBackReturnsToTheNotice) {
    GameScenes w("French", "fr");
    w.start_in("1_Check_GDPR");
    ASSERT_TRUE(w.shown(kNotice));
    EXPECT_FALSE(w.shown(kExit));
    w.press_back();
    w.frames(1);  // the screen follows the prompt's state on the next frame
    ASSERT_TRUE(w.shown(kExit));
    EXPECT_FALSE(w.shown(kNotice));
    w.click(kExit + "/Stay");
    w.frames(1);
    EXPECT_FALSE(w.shown(kExit));
    ASSERT_TRUE(w.shown(kNotice + "/Summary/Accept"));
    w.click(kNotice + "/Summary/Accept");
    EXPECT_EQ(eh::Prefs::GetInt("GDPR_COUNTY_AGREE"), 1);
    EXPECT_EQ(w.scene_after(30), "2_Start");
}

TEST(ConsentScene, TheReaderScrollsToTheEndOfTheNoticeByWheel) {
    GameScenes w("German", "de");
    w.start_in("1_Check_GDPR");
    w.click(kNotice + "/Summary/Link");
    w.frames(1);
    eh::GameObject* view_object = w.find(kNotice + "/Reader/Notice/View");
    ASSERT_NE(view_object, nullptr);
    auto* view = view_object->get_component<eh::ScrollView>();
    eh::Label& text = label_at(w, kNotice + "/Reader/Notice/View/Text");
    const float overflow = text.size().y - view->size().y;
    ASSERT_GT(overflow, 100) << "the whole notice is longer than its view";
    const eh::Rect r = view->drawn_bounds();
    const eh::Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
    for (int i = 0; i < 200; ++i) {
        w.input.begin_frame();
        w.input.mouse_move(middle);
        w.input.mouse_wheel(-1);  // towards the player: further down the text
        w.engine->step(1.0f / 60);
    }
    EXPECT_FLOAT_EQ(view->scroll().y, overflow) << "to the last line and no further";
    for (int i = 0; i < 200; ++i) {
        w.input.begin_frame();
        w.input.mouse_move(middle);
        w.input.mouse_wheel(1);
        w.engine->step(1.0f / 60);
    }
    EXPECT_FLOAT_EQ(view->scroll().y, 0);
}

TEST(ConsentScene, EveryLongTextShipsInTheTenLanguagesInTheirOwnScripts) {
    // Code points of the texts by script, to see each language written in its own.
    auto has = [](const std::string& s, const std::function<bool(char32_t)>& in) {
        for (size_t i = 0; i < s.size();) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
            for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            if (in(cp)) return true;
            i += n;
        }
        return false;
    };
    auto hangul = [](char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; };
    auto kana = [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; };
    auto han = [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; };
    auto cyrillic = [](char32_t c) { return c >= 0x0400 && c <= 0x04FF; };
    const char* keys[] = {"ENG", "KOR", "JAP", "CHA", "CHA2", "FRANCE", "SPAIN", "GER", "POR", "RUA"};
    for (const char* section : {"privacy_notice", "terms_of_service", "personal_information"}) {
        const nlohmann::json& texts = long_texts()[section];
        ASSERT_EQ(texts.size(), 10u) << section;
        for (const char* key : keys) {
            SCOPED_TRACE(std::string(section) + " " + key);
            ASSERT_TRUE(texts.contains(key) && texts[key].is_string());
            const std::string t = texts[key];
            EXPECT_GT(t.size(), 200u);
            const std::string k = key;
            EXPECT_EQ(has(t, hangul), k == "KOR");
            EXPECT_EQ(has(t, kana), k == "JAP");
            EXPECT_EQ(has(t, han), k == "JAP" || k == "CHA" || k == "CHA2");
            EXPECT_EQ(has(t, cyrillic), k == "RUA");
            if (k != "ENG") {
                EXPECT_NE(t, texts["ENG"].get<std::string>());
            }
        }
        EXPECT_NE(texts["CHA"], texts["CHA2"]) << section << ": simplified and traditional differ";
    }
}

// ---- how the screens look, drawn offscreen

struct Drawn {
    eh::Bitmap picture;
    // A pixel at a canvas point (origin bottom-left, y up).
    eh::Pixel at(float x, float y) const {
        return picture.at(static_cast<int>(x), static_cast<int>(eh::kCanvasHeight - 1 - y));
    }
    // Pixels inside a widget's drawn box that pass a test.
    int count(const eh::Widget& w, const std::function<bool(eh::Pixel)>& pass) const {
        const eh::Rect r = eh::screen_rect_to_device(w.drawn_bounds());
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
                if (pass(picture.at(x, y))) ++n;
        return n;
    }
};

Drawn draw(GameScenes& w) {
    test_support::no_display();
    Drawn d;
    {
        eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
        presenter.draw(*w.engine);
        d.picture = presenter.device().read_pixels();
    }
    eh::Input::install(&w.input);  // the presenter brought its own
    return d;
}

int difference(eh::Pixel a, eh::Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

eh::Widget& widget_at(const GameScenes& w, const std::string& path) {
    eh::GameObject* o = w.find(path);
    EXPECT_NE(o, nullptr) << path;
    static eh::Widget none;
    eh::Widget* x = o ? o->get_component<eh::Widget>() : nullptr;
    return x ? *x : none;
}

TEST(ConsentScene, ATickIsACheckMarkInAnEmptyBoxNotAButton) {
    GameScenes w("Korean", "kr");
    w.start_in("1_Check_GDPR");
    w.click(item(0));
    ASSERT_TRUE(w.shown(tick(0)));
    auto* box = w.find(item(0) + "/Box")->get_component<eh::Sprite>();
    auto* mark = w.find(tick(0))->get_component<eh::Sprite>();
    ASSERT_TRUE(box && mark);
    EXPECT_NE(box->sprite_name(), "button") << "a box to tick, not a button";
    EXPECT_EQ(mark->sprite_name(), "tick");
    const Drawn d = draw(w);
    // The mark is green on the box; the unticked box holds none of it.
    auto green = [](eh::Pixel p) { return p.g > 170 && p.g > p.r + 60 && p.g > p.b + 60; };
    EXPECT_GT(d.count(*box, green), 300);
    EXPECT_EQ(d.count(widget_at(w, item(1) + "/Box"), green), 0);
}

TEST(ConsentScene, TheExitPromptsPanelAndItsMainButtonStandOut) {
    GameScenes w("English", "de");
    w.start_in("1_Check_GDPR");
    w.press_back();
    w.frames(1);
    ASSERT_TRUE(w.shown(kExit));
    const Drawn d = draw(w);
    const eh::Rect panel = widget_at(w, kExit + "/Panel").drawn_bounds();
    // Inside the panel, away from its words and buttons, against the screen around it.
    const eh::Pixel inside = d.at(panel.x + 24, panel.y + panel.h / 2);
    const eh::Pixel around = d.at(panel.x - 40, panel.y + panel.h / 2);
    EXPECT_GE(difference(inside, around), 90) << "the panel is lit against the screen";
    // The answer's button against the way back and against the panel.
    const eh::Rect quit = widget_at(w, kExit + "/Quit").drawn_bounds();
    const eh::Rect stay = widget_at(w, kExit + "/Stay").drawn_bounds();
    const eh::Pixel quit_fill = d.at(quit.x + 12, quit.y + quit.h / 2);
    const eh::Pixel stay_fill = d.at(stay.x + 12, stay.y + stay.h / 2);
    EXPECT_GE(difference(quit_fill, stay_fill), 90);
    EXPECT_GE(difference(quit_fill, inside), 90);
}

}  // namespace
