// The battle HUD over the lobby's hunting ground, on the shipped screens: every button of the
// fight's corner and the potion row stands whole above the bottom bar, clear of the boss card
// and of one another and of the lobby's healing mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/record/game_data.h"
#include "lobby_world.h"
#include "platform/store/prefs.h"
#include "platform/render/canvas.h"
#include "platform/ui/widget.h"

namespace {

using lobby_test::LobbyWorld;

bool overlap(eh::Rect a, eh::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

eh::Rect bounds(const LobbyWorld& w, const std::string& name) {
    eh::GameObject* o = w.engine->find(name);
    EXPECT_NE(o, nullptr) << name;
    eh::Widget* widget = o ? o->get_component<eh::Widget>() : nullptr;
    EXPECT_NE(widget, nullptr) << name;
    return widget ? widget->drawn_bounds() : eh::Rect{};
}

TEST(LobbyHud, TheFightsButtonsAndPotionsStandAboveTheBottomBarAndClearOfTheBossCard) {
    LobbyWorld w;
    w.enter();
    const eh::Rect bar = bounds(w, "Bottom_Bar");
    ASSERT_EQ(bar.w, eh::kCanvasWidth);
    const eh::Rect boss = bounds(w, w.engine->find("BTN_BOSSBATTLE") ? "BTN_BOSSBATTLE" : "BTN_NOT_BOSSBATTLE");
    const std::vector<std::string> buttons = {"Button_Attack",     "Collider_Skill_0",  "Collider_Skill_1",
                                              "Collider_Skill_2",  "Collider_Skill_3",  "Sprite_AUTO",
                                              "Collider_Potion_0", "Collider_Potion_1", "Collider_Potion_2",
                                              "Collider_Potion_3", "Sprite_Potion_Immune_Frame",
                                              "OB_HEAL_GROUND"};
    std::vector<eh::Rect> seen;
    for (const std::string& name : buttons) {
        // The immune potion shows only in the modes that stock it, the healing mark only while
        // the hero heals.
        if ((name == "Sprite_Potion_Immune_Frame" || name == "OB_HEAL_GROUND") && !w.engine->find(name)) continue;
        const eh::Rect r = bounds(w, name);
        EXPECT_GE(r.y, bar.y + bar.h) << name << " is cut by the bottom bar";
        EXPECT_LE(r.x + r.w, eh::kCanvasWidth) << name;
        EXPECT_LE(r.y + r.h, eh::kCanvasHeight) << name;
        EXPECT_FALSE(overlap(r, boss)) << name << " lies on the boss card";
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_FALSE(overlap(r, seen[i])) << name << " on " << buttons[i];
        seen.push_back(r);
    }
}

// The left edge of the hunting ground: the hero's bars, the event banner under them (open
// with a timed event and the material event, or closed) and the quick-quest strip under it
// stand clear of one another.
TEST(LobbyHud, TheEventBannerStandsBetweenTheHerosBarsAndTheQuickQuestStrip) {
    for (const int open_close : {0, 1}) {
        LobbyWorld w;
        w.enter([&](GameData& r) {
            r.playerLevel = 30;
            eh::Prefs::SetInt("EVENT1", 2);
            eh::Prefs::SetString("NOTICE1", "Ends on Monday");
            eh::Prefs::SetInt("EVENT_OPENCLOSE", open_close);
        });
        w.frames(2);
        const eh::Rect quest = bounds(w, "UI_INVENS_OPEN");
        const eh::Rect bars = bounds(w, "Mp_Back");
        const std::vector<std::string> banner =
            open_close == 0 ? std::vector<std::string>{"OB_EVENT_1_0", "OB_EVENT_2", "Btn_Event_Close"}
                            : std::vector<std::string>{"OB_EVENT_1_1", "Btn_Event_Open"};
        for (const std::string& name : banner) {
            const eh::Rect r = bounds(w, name);
            EXPECT_FALSE(overlap(r, quest)) << name << " lies on the quick-quest strip";
            EXPECT_FALSE(overlap(r, bars)) << name << " lies on the hero's bars";
        }
    }
}

}  // namespace
