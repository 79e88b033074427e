// The consent road by device language and network country, and the logo fade.
#include <gtest/gtest.h>

#include "frontend/boot/NextScene_Alpha.h"
#include "frontend/consent/Policy_Main.h"
#include "support/data_world.h"
#include "platform/device/locale.h"
#include "platform/ui/widget.h"

namespace {

// Runs the consent screen, the culture setter and the logo fade in a scripted world and checks
// what they store and which scene they load. A consent test sets the device's language and country
// first, then build() makes the objects and wires them into Policy_Main, and only then do frames
// run, because the first frame decides the view. State_Policy is 0 with nothing asked, 1 for the
// Korean boxes and 2 for the notice. Stored keys and the world's load counts show the result.
struct ConsentScene {
    Policy_Main* policy = nullptr;
    eh::GameObject *none = nullptr, *korea = nullptr, *notice = nullptr;
};

ConsentScene build(test_support::SceneFlowWorld& w) {
    test_support::add_flags(*w.engine);
    ConsentScene c;
    auto& root = w.engine->create("Consent");
    c.none = &w.engine->create("UI_NONE", &root);
    c.korea = &w.engine->create("UI_CHECKIMG_KOREA", &root);
    c.notice = &w.engine->create("UI_CHECKING_GDPR", &root);
    c.policy = root.add_component<Policy_Main>();
    c.policy->Next_Scene = "2_Start";
    c.policy->UI_NONE = c.none;
    c.policy->UI_CHECKIMG_KOREA = c.korea;
    c.policy->UI_CHECKING_GDPR = c.notice;
    for (int i = 0; i < 2; ++i) c.policy->OB_CHECK_BTN_KOR[i] = &w.engine->create("Tick", &root);
    return c;
}

struct Road {
    const char* language;
    const char* country;
    int view;          // what the player is shown first
    bool passes_at_once;
};

TEST(Consent, TheRoadFollowsLanguageAndCountry) {
    // The Korean language wins over the country for the first view: with "de" the boxes still come
    // first. "FR" and "de" bring the notice, but the mixed-case "Fr" does not and passes at once,
    // as does an empty country.
    const Road roads[] = {
        {"Korean", "kr", 1, false},  {"Korean", "de", 1, false}, {"French", "FR", 2, false},
        {"French", "Fr", 0, true},   {"English", "us", 0, true}, {"English", "", 0, true},
        {"German", "de", 2, false},  {"English", "gb", 2, false},
    };
    for (const Road& r : roads) {
        test_support::SceneFlowWorld w;
        w.device.language = r.language;
        w.device.country = r.country;
        ConsentScene c = build(w);
        w.frames(1);
        EXPECT_EQ(c.policy->State_Policy, r.view) << r.language << " " << r.country;
        w.frames(13);  // 0.2 s after passing
        EXPECT_EQ(w.loads["2_Start"], r.passes_at_once ? 1 : 0) << r.language << " " << r.country;
        // Tied to the notice view, so the Korean row with "de" still expects 0 while its boxes
        // wait for an answer.
        EXPECT_EQ(eh::Prefs::GetInt("GDPR_COUNTY"), r.view == 2 ? 1 : 0) << r.language << " " << r.country;
    }
}

TEST(Consent, KoreanBoxesThenNoticeForAKoreanInEurope) {
    test_support::SceneFlowWorld w;
    w.device.language = "Korean";
    w.device.country = "de";
    ConsentScene c = build(w);
    w.frames(1);
    EXPECT_TRUE(c.korea->active_self());
    c.policy->btn_korea_check(0);
    c.policy->btn_korea_check(0);  // unticked again
    c.policy->btn_korea_check(1);
    EXPECT_EQ(c.policy->State_Policy, 1);
    // Box 0 went on and off and box 1 went on, so one tick was missing until now. This press
    // completes the pair and stores the agreement at once, while the view changes later.
    c.policy->btn_korea_check(0);
    EXPECT_EQ(eh::Prefs::GetInt("GDPR_AGREE_KOREA"), 1);
    // Both ticks show a moment (the scene's Tick_Hold) before the notice replaces them.
    EXPECT_EQ(c.policy->State_Policy, 1);
    EXPECT_TRUE(c.korea->active_self());
    w.frames(19);
    EXPECT_EQ(c.policy->State_Policy, 2);
    EXPECT_TRUE(c.notice->active_self());
    EXPECT_FALSE(c.korea->active_self());
    c.policy->tonext();
    c.policy->tonext();  // a second press passes nothing twice
    w.frames(13);
    EXPECT_EQ(w.loads["2_Start"], 1);
    EXPECT_EQ(eh::Prefs::GetInt("GDPR_COUNTY_AGREE"), 1);
}

TEST(Consent, EscapeOpensAndClosesTheExitPrompt) {
    test_support::SceneFlowWorld w;
    w.device.language = "Korean";
    w.device.country = "kr";
    ConsentScene c = build(w);
    w.frames(1);
    for (int expected : {1, 0}) {
        w.input.begin_frame();
        w.input.key_down(eh::Key::Escape);
        w.engine->step(1.0f / 60);
        // The key goes up after the step, so the second pass is a new press and takes State_All
        // from 1 back to 0.
        w.input.key_up(eh::Key::Escape);
        EXPECT_EQ(c.policy->State_All, expected);
    }
}

TEST(Culture, TheCultureSetterLogsTheCulturesEnglishName) {
    struct Case {
        const char* device_culture;  // as the device reports it
        bool ru;
        const char* logged;
    };
    // Bool_Ru overrides the device: de_DE logs Russian with it and German without. "C" names no
    // language and ends as English (United States).
    for (Case c : {Case{"en_US.UTF-8", false, "LAN:English (United States)"}, Case{"de_DE", false, "LAN:German (Germany)"},
                   Case{"ko_KR.UTF-8", false, "LAN:Korean (Korea)"}, Case{"de_DE", true, "LAN:Russian"},
                   Case{"C", false, "LAN:English (United States)"}}) {
        test_support::SceneFlowWorld w;
        w.device.culture = eh::culture_from_locale(c.device_culture);
        auto& log = w.capture_log();
        w.engine->create("Culture").add_component<Quillmoth_Culture>()->Bool_Ru = c.ru;
        w.frames(1);
        EXPECT_TRUE(log.has(c.logged)) << c.device_culture << (log.lines.empty() ? "" : ": " + log.lines.back().text);
        if (c.ru) {
            EXPECT_EQ(w.device.number_culture().name, "ru");
            EXPECT_EQ(w.device.number_culture().group_separator, "\xC2\xA0") << "numbers follow the Russian culture";
        }
    }
}

TEST(Boot, TheLogoFadesOutWaitsAndGoesToConsentUntilConsentIsStored) {
    for (int agreed : {0, 1}) {
        test_support::SceneFlowWorld w;
        eh::Prefs::SetInt("GDPR_COUNTY_AGREE", agreed);
        auto& logo = w.engine->create("Logo");
        auto* sprite = logo.add_component<eh::Widget>();
        auto* fader = logo.add_component<NextScene_Alpha_Main>();
        fader->ThisSprite = sprite;
        fader->ThisType = SceneFader::TYPE::FadeOut;
        fader->TransTime = 1;
        fader->WaitTime = 1;
        fader->NextScne = "1_Check_GDPR";
        fader->NextScne_Agreed = "2_Start";
        // Frame 31 is just past half of the 1 s fade, so alpha is near 1 - 31/60 = 0.48, inside
        // the 0.02 margin.
        w.frames(31);
        EXPECT_NEAR(sprite->color().a, 0.5f, 0.02f);
        w.frames(30);
        EXPECT_LE(sprite->color().a, 0.0f);
        // Now 120 frames have run: 1 s of fade and 1 s of wait. Neither scene may be loaded yet;
        // the three frames that follow leave room for rounding in the summed time.
        w.frames(59);
        EXPECT_EQ(w.loads["1_Check_GDPR"] + w.loads["2_Start"], 0);
        w.frames(3);
        EXPECT_EQ(w.loads[agreed ? "2_Start" : "1_Check_GDPR"], 1);
    }
}

}  // namespace
