// The lobby's tutorials in the real lobby: how each closes (its timer, its button, the back
// key where it listens), that a closed one never closes again, that every one holds the input
// gate while it stands, and the two hint components.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/popups/popup_hooks.h"
#include "frontend/tutorials/tutorial_hints.h"
#include "frontend/tutorials/tutorials.h"
#include "platform/engine/object.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "support/game_scenes.h"

namespace {

const std::string kRoot = "Popup Root";

// Stands in for the game's hooks and keeps the page numbers in call order, so one comparison
// against a list shows a missing page, a repeated one or a wrong order.
class Hooks : public Popup_Hooks {
public:
    std::vector<int> pages;
    void ViewTutorial_Set(int page) override { pages.push_back(page); }
};

class TutorialWorld : public test_support::GameScenes {
public:
    Hooks hooks;
    TutorialWorld() : GameScenes("English", "us") {}
    // The destructor body runs before members are destroyed, so the hooks are uninstalled while
    // the object they point to still exists.
    ~TutorialWorld() { Popup_Hooks::Install(nullptr); }
    // The lobby with a hero of `level` (0: the welcome tutorial opens).
    void enter(int level) {
        load(emberhunt::kBootScene);
        // The level goes into the record before the lobby loads, because the lobby opens the
        // welcome tutorial on its way in when the level is 0.
        record().playerLevel = level;
        load("GAME_Lobby");
        // Installed after the load, so the list holds only pages opened from here on.
        Popup_Hooks::Install(&hooks);
    }
    // The number of holds, not just open or shut: a tutorial that took the gate twice would show
    // as 2, and one that never let go would stay above 0.
    int holds() const { return State_Main::instance->UI_ACTIVE.Holds(); }
    bool standing(const std::string& name) const { return find(kRoot + "/" + name) != nullptr; }
};

TEST(TutorialTimers, ThePagedTutorialClosesAtThirtySecondsAndStillOpensItsPage) {
    TutorialWorld w;
    w.enter(0);
    ASSERT_TRUE(w.standing("Tutorial_0"));
    EXPECT_EQ(w.holds(), 1);
    // One long frame of 29.9 s stops just short of the timer; the next 0.2 s brings the total to
    // 30.1 and crosses it.
    w.frames(1, 29.9f);
    EXPECT_TRUE(w.standing("Tutorial_0"));
    w.frames(1, 0.2f);
    EXPECT_FALSE(w.standing("Tutorial_0"));
    EXPECT_EQ(w.hooks.pages, std::vector<int>{0});
    EXPECT_EQ(w.holds(), 0);
}

TEST(TutorialTimers, TheBackKeyClosesThePagedOneOnlyAndAHandClosedTutorialNeverClosesAgain) {
    TutorialWorld w;
    w.enter(0);
    w.press_back();
    w.frames(1);
    EXPECT_FALSE(w.standing("Tutorial_0"));
    EXPECT_EQ(w.hooks.pages, std::vector<int>{0});

    // A single tutorial closed by its button at 5 s: its 20 s timer is cancelled.
    EffectManager::instance->SystemMessage_Tuto_View(14);
    // Five seconds leaves the 20 s timer still pending when the button closes the tutorial.
    w.frames(1, 5);
    w.press_back();
    w.frames(1);
    ASSERT_TRUE(w.standing("Tutorial_14")) << "the back key does nothing to it";
    w.click(kRoot + "/Tutorial_14/Panel/Btn_OK");
    EXPECT_FALSE(w.standing("Tutorial_14"));
    // Runs long after the close: a timer still alive would report the page again and make the list
    // 0, 14, 14.
    w.frames(30 * 60);
    EXPECT_EQ(w.hooks.pages, (std::vector<int>{0, 14}));
    EXPECT_EQ(w.holds(), 0);
}

TEST(TutorialTimers, EveryLobbyTutorialHoldsTheGateWhileItStandsAndLetsGoWhenItCloses) {
    TutorialWorld w;
    // Level 1 starts with no tutorial standing, so the single hold counted below belongs to the
    // page just opened.
    w.enter(1);
    for (int page = 0; page <= 25; ++page) {
        EffectManager::instance->SystemMessage_Tuto_View(page);
        w.frames(1);
        EXPECT_EQ(w.holds(), 1) << page;
        EXPECT_FALSE(State_Main::instance->UI_ACTIVE) << page;
        w.frames(1, 30.5f);  // each closes by its timer at the latest
        EXPECT_EQ(w.holds(), 0) << page;
    }
    std::vector<int> all;
    for (int page = 0; page <= 25; ++page) all.push_back(page);
    EXPECT_EQ(w.hooks.pages, all) << "each opened its own page once";
}

// ---------------------------------------------------------------- hints

TEST(TutorialHints, TheFadingHintFadesAfterItsStartTimeAndGoesAfterItsTime) {
    TutorialWorld w;
    w.enter(1);
    eh::GameObject& hint = w.engine->create("Hint");
    hint.add_component<eh::Sprite>();
    auto* tween = hint.add_component<eh::TweenAlpha>();
    // The tween starts switched off, so finding it enabled later shows that the component did it.
    tween->set_enabled(false);
    auto* fade = hint.add_component<UI_Tuto_FadeOut>();
    fade->Fade_Start_Time = 2;
    fade->Fade_Des_Time = 1;
    fade->Tween_Script = tween;
    w.frames(0);
    w.frames(1, 1.9f);
    EXPECT_FALSE(tween->enabled());
    w.frames(1, 0.2f);
    EXPECT_TRUE(tween->enabled());
    EXPECT_TRUE(w.find("Hint"));
    // The total is now 3.1 s, past the 2 s start plus the 1 s fade.
    w.frames(1, 1.0f);
    EXPECT_FALSE(w.find("Hint"));
}

TEST(TutorialHints, TheHintOfTheHerosLevelShowsAndAnEmptyOrMissingOneShowsNone) {
    struct Case {
        int level;
        // Level 3 meets the null entry, 0 the first entry, and 9 lies past the end of the
        // five-entry list.
        int shown;  // -1: none
    } cases[] = {{2, 2}, {3, -1}, {0, 0}, {9, -1}};
    for (const Case& c : cases) {
        TutorialWorld w;
        w.enter(c.level);
        eh::GameObject& holder = w.engine->create("Hints");
        auto* hints = holder.add_component<InGame_Tutorial>();
        for (int i = 0; i < 5; ++i) {
            // The null is stored rather than skipped, so Hint_4 keeps index 4.
            eh::GameObject* h = i == 3 ? nullptr : &w.engine->create("Hint_" + std::to_string(i));
            hints->ON_TUTO_BY_LEVEL.emplace_back(h);
        }
        w.frames(1);
        for (int i = 0; i < 5; ++i) {
            if (i == 3) continue;
            EXPECT_EQ(w.find("Hint_" + std::to_string(i)) != nullptr, i == c.shown) << c.level << " " << i;
        }
    }
}

}  // namespace
