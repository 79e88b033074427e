// The battle HUD in the assembled battle scene on its shipped screen: the auto-battle
// button's cycle and what each mode writes, the sleep-mode promotion, the skill and potion
// locks by the shipped unlock levels, the cool-down fills, the ready glow, the potion counts
// at half alpha, the icon row's order and spacing, the bars, and the buttons and keys through
// the input gate. With EH_SCREENSHOT_DIR set, the scene with the HUD is drawn there.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/hud/Player_Infor_Top_Left.h"
#include "battle/hud/Player_UI_Hud.h"
#include "battle/hud/hud_assembly.h"
#include "battle_scene.h"
#include "data/data_manager.h"
#include "frontend/popups/EffectManager.h"
#include "data/rules/rules_access.h"
#include "data/state_main.h"
#include "frontend/widgets/grade_widgets.h"
#include "platform/input/input.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/render/canvas.h"
#include "platform/settings/settings.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace {

using battle_test::BattleScene;

// Each test gets its own fixture, and with it a freshly built battle scene in w. The tests write
// hero fields and prefs directly, then either call one HUD redraw by hand, so that no time passes
// between the state and the check, or run frames when input or time must act.
class Hud : public ::testing::Test {
protected:
    // w is a member, so the scene already stands when these prefs are written. The one frame runs
    // after them, before the test's own body.
    void SetUp() override {
        eh::Prefs::SetInt("auto_on", 1);
        for (const char* key : {"AutoPotion", "AutoPotion_green", "AutoPotion_pupple"}) eh::Prefs::SetInt(key, 0);
        w.frames(1);
    }
    Player_UI_Hud& hud() { return *Player_UI_Hud::instance; }
    Player_Control& hero() { return w.hero(); }
    static bool shown(const eh::Ref<eh::GameObject>& o) { return o && o->active_self(); }
    // A ref that is not set counts as hidden, the same as an object switched off, so a true result
    // needs both a set ref and an active object.
    template <class W>
    static bool shown(const eh::Ref<W>& w) {
        return w && w->game_object().active_self();
    }
    // The hero's level in the record, and the HUD's locks and auto marks drawn again.
    void level(int n) {
        // The level is held both in the record and on the hero. Both are written before the two
        // redraws so that they agree whichever one is read.
        rules::Record().playerLevel = n;
        hero().P_Level = n;
        hud().SetUI_Unlock_Skill_Potion();
        hud().SetUI_ONOFF();
    }
    BattleScene w;
};

// The button steps 0, 1, 2 and back to 0. The switches follow the new mode: auto_on is 1 just in
// mode 0, AutoSkill is 1 just in mode 2. Modes 0 and 1 share the label "AUTO", so it is the two ON
// marks, shown for modes above 0, that tell them apart.
TEST_F(Hud, TheAutoButtonCyclesItsModesWritesTheHerosSwitchesAndStopsTheAttack) {
    struct Step {
        int stored, next, auto_on, auto_skill;
        const char* label;
    } steps[] = {
        {0, 1, 0, 0, "AUTO"},
        {1, 2, 0, 1, "FULL AUTO"},
        {2, 0, 1, 0, "AUTO"},
        {7, 1, 0, 0, "AUTO"},   // a stored value outside 0..2 reads as manual: the button moves on
        {-1, 1, 0, 0, "AUTO"},
    };
    for (const Step& s : steps) {
        // The mode goes straight into the prefs, so the press has to work from the stored value
        // and not from what the previous round left on the HUD.
        eh::Prefs::SetInt("AUTO_MODE", s.stored);
        // Raised again in every round, so that finding it false below is the doing of this round's
        // press.
        hero().bool_ing_shooting = true;
        hud().BTN_AUTOBATTLE();
        EXPECT_EQ(eh::Prefs::GetInt("AUTO_MODE"), s.next) << s.stored;
        EXPECT_EQ(eh::Prefs::GetInt("auto_on"), s.auto_on) << s.stored;
        EXPECT_EQ(eh::Prefs::GetInt("AutoSkill"), s.auto_skill) << s.stored;
        EXPECT_EQ(hud().Label_AUTO->text(), s.label);
        EXPECT_EQ(shown(hud().BTN_AUTO_BATTLE_ON), s.next > 0);
        EXPECT_EQ(shown(hud().OB_AUTO_ATTACK_ON), s.next > 0);
        EXPECT_FALSE(hero().bool_ing_shooting) << "every press stops the current attack";
    }
    // The button on the screen does the same.
    eh::Prefs::SetInt("AUTO_MODE", 0);
    w.click("HUD Root/Canvas/Sprite_AUTO");
    EXPECT_EQ(eh::Prefs::GetInt("AUTO_MODE"), 1);
}

// Mode 0 goes straight to 2 here, where the button would have stepped to 1. A player already in
// mode 1 or 2 keeps that mode.
TEST_F(Hud, SleepModeTurnsManualPlayIntoFullAutoAndLeavesTheAutoModes) {
    struct Case {
        int before, after;
    } cases[] = {{0, 2}, {1, 1}, {2, 2}};
    for (const Case& c : cases) {
        eh::Prefs::SetInt("AUTO_MODE", c.before);
        hud().AUTOBATTLE_SLEEPMODE();
        EXPECT_EQ(eh::Prefs::GetInt("AUTO_MODE"), c.after) << c.before;
    }
}

TEST_F(Hud, SkillAndPotionButtonsLockBelowTheShippedUnlockLevels) {
    // The shipped levels: the roll 0, skills 3, 6, 9; the potions 7.
    level(5);
    EXPECT_EQ(hud().Label_Lock_Skill[3]->text(), "Lv.9");
    // At level 5 the levels 0 and 3 are reached and 6 and 9 are not, so the last two skills are
    // locked. All four potions share level 7 and are locked too.
    const bool locked[] = {false, false, true, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown(hud().OB_LOCK_SKILL[i]), locked[i]) << i;
        // The lock picture and the button's interactable state must be exact opposites: a lock
        // drawn over a live button would still take the press.
        EXPECT_EQ(hud().Collider_Skill[i]->interactable(), !locked[i]) << i;
        EXPECT_TRUE(shown(hud().OB_LOCK_POTION[i]));
        EXPECT_FALSE(hud().Collider_Potion[i]->interactable());
    }
    EXPECT_FALSE(shown(hud().OB_IMMUNE_POTION)) << "below the potion level the immune button is hidden";

    // A locked button and its key do nothing.
    hero().Skill_Cooltime_Stream[3] = hero().Skill_Cooltime[3];
    // With the cool-down charged and SP at 100, above the skill's cost of 40, the lock is the
    // condition left to stop the cast.
    hero().P_Sp_Now = 100;
    w.frame([&] { w.input.key_down(eh::Key::Num3); });
    EXPECT_FALSE(hero().IsSkilling_Use);

    // Level 9 is exactly skill 3's unlock level, so this also shows that reaching the level is
    // enough and exceeding it is not needed.
    level(9);
    EXPECT_FALSE(shown(hud().OB_LOCK_SKILL[3]));
    EXPECT_TRUE(shown(hud().OB_IMMUNE_POTION));
    // The key is still down from the locked try. It is let go for a frame so that the next
    // key_down is a new press.
    w.frame([&] { w.input.key_up(eh::Key::Num3); });
    w.frame([&] { w.input.key_down(eh::Key::Num3); });
    EXPECT_TRUE(hero().IsSkilling_Use) << "key 3 casts skill 3";
    EXPECT_EQ(hero().Skilling_Index, 3);
}

TEST_F(Hud, FullAutoMarksTheSkillsThatCastThemselvesOnceUnlocked) {
    for (int i = 0; i < 4; ++i) eh::Prefs::SetInt("AutoSkill_" + std::to_string(i), 1);
    // Skills 2 and 3 end up unmarked for different reasons at level 7: skill 2 is unlocked at 6
    // but its own pref is off, while skill 3 has its pref on but unlocks at 9.
    eh::Prefs::SetInt("AutoSkill_2", 0);
    eh::Prefs::SetInt("AUTO_MODE", 2);
    level(7);
    EXPECT_EQ(hud().Bool_Auto_Skill, (std::array<bool, 4>{true, true, false, false}));
    eh::Prefs::SetInt("AUTO_MODE", 1);
    // Writing the pref does not redraw the marks by itself, so the redraw is called. Level and
    // skill prefs are unchanged, which leaves the mode as the cause of the difference.
    hud().SetUI_ONOFF();
    EXPECT_EQ(hud().Bool_Auto_Skill, (std::array<bool, 4>{false, false, false, false})) << "only in FULL AUTO";
}

TEST_F(Hud, CoolDownFillsSecondsGlowAndPotionCounts) {
    level(20);
    Player_Control& h = hero();
    h.P_Sp_Charge_Speed = 0;
    h.Skill_Cooltime_Stream[1] = 5;  // 10 of 15 s left
    // The stream counts up towards the cool-down, so equal values mean ready, and the fill is
    // hidden.
    h.Skill_Cooltime_Stream[2] = h.Skill_Cooltime[2];
    h.Skill_Cooltime[3] = 0;         // a cool-down of 0 is ready: no fill, no division
    h.Skill_Cooltime_Stream[3] = 0;
    h.P_Sp_Now = 30;                 // skill 2's cost exactly
    h.Skill_Cooltime_Speed = 0;      // the clocks hold still
    h.Potion_Have = {0, 3, 2, 1};
    h.Potion_Cooltime_Stream[2] = 15;  // 45 of 60 s left
    hud().Stream_UI();
    EXPECT_TRUE(shown(hud().Sprite_Alpha_Skill[1]));
    // The fill shows the part still to wait: 5 of 15 s charged leaves two thirds covered, and the
    // label gives the 10 s left.
    EXPECT_FLOAT_EQ(hud().Sprite_Alpha_Skill[1]->fill_amount(), 1 - 5.0f / 15);
    EXPECT_EQ(hud().Label_Skill_Coldtime[1]->text(), "10");
    EXPECT_FALSE(shown(hud().Sprite_Alpha_Skill[2]));
    EXPECT_FALSE(shown(hud().OB_GLOW_SKILL_ON[2])) << "SP equal to the cost: no glow";
    EXPECT_FALSE(shown(hud().Sprite_Alpha_Skill[3]));
    // Half a point above the cost of 30 is enough, so SP is compared with its fraction. Cut to a
    // whole number it would be 30 again and would not glow.
    h.P_Sp_Now = 30.5f;
    hud().Stream_UI();
    EXPECT_TRUE(shown(hud().OB_GLOW_SKILL_ON[2])) << "above the cost it glows";

    EXPECT_EQ(hud().Label_Potion_Number[1]->text(), "3");
    // The immune button shows the count of potion 1, so both labels must read the same 3.
    EXPECT_EQ(hud().Label_Potion_Number_Immune->text(), "3");
    EXPECT_FLOAT_EQ(hud().Sprite_Potion_Frame[0]->color().a, 0.5f) << "none in hand: half alpha";
    EXPECT_FLOAT_EQ(hud().Sprite_Potion_Frame[3]->color().a, 1);
    EXPECT_TRUE(shown(hud().Sprite_Alpha_Potion[2]));
    EXPECT_EQ(hud().Label_Potion_Coldtime[2]->text(), "45");
    EXPECT_FLOAT_EQ(hud().Sprite_Alpha_Potion[2]->fill_amount(), 0.75f);

    // The bars.
    h.P_Hp = 150;
    h.P_Max_Hp = 300;
    // The label cuts the fraction off: 42.9 reads 42, not 43, so it does not show a point the hero
    // has not fully gained.
    h.P_Sp_Now = 42.9f;
    h.P_Exp = 25;
    h.Need_Exp = 100;
    hud().SetUI_Player_Infor();
    EXPECT_EQ(hud().Label_Player_Hp->text(), "150 / 300");
    EXPECT_EQ(hud().Label_Player_Mp->text(), "42 / 100");
    // The redraw also writes the share back to the hero: 25 of 100 gives 0.25, and the bar takes
    // the same figure.
    EXPECT_FLOAT_EQ(h.Float_Exp, 0.25f);
    EXPECT_FLOAT_EQ(hud().Bar_Exp->fill_amount(), 0.25f);
}

TEST_F(Hud, AfterAKillingBlowTheHealthShowsZeroAndTheTrailRunsDownToIt) {
    Player_Control& h = hero();
    h.P_Max_Hp = 300;
    h.P_Hp = 120;
    w.frames(1);  // the trail stands at the health
    // The fields are set by hand in place of a real blow. Health stays at -30 on the hero, and it
    // is the display that has to stop at 0.
    h.P_Hp = -30;  // a blow well past the last point
    h.IsDead = true;
    w.frames(1);
    hud().SetUI_Player_Infor();
    EXPECT_EQ(hud().Label_Player_Hp->text(), "0 / " + std::to_string(h.P_Max_Hp));
    const float trail = h.Float_Hp_White;
    EXPECT_GT(trail, 0.0f);
    // From 120 of 300 the fall takes under a second at that rate. The frames beyond that show that
    // the trail rests at 0 and does not follow the health down to -30.
    w.frames(300);  // the trail falls half the bar a second
    EXPECT_LT(h.Float_Hp_White, trail);
    EXPECT_FLOAT_EQ(h.Float_Hp_White, 0.0f);
    EXPECT_FLOAT_EQ(hud().Sprite_Bar_Player_Hp_White->fill_amount(), 0.0f);
}

// Shown icons stand 45 apart in one row and hidden ones take no place: potions 3 and 0 sit at 0
// and 45 with no gap for 2 and 1. Two potions, one buff and two conditions make the count of 5.
TEST_F(Hud, TheIconRowPutsRunningPotionsFirstThenBuffsBesideTheirConditions) {
    Player_Control& h = hero();
    h.Potion_In_Using = {true, false, false, true};
    h.BOOL_BUFF[2] = true;
    h.Max_Time_Buff[2] = 10;
    h.Stream_Buff[2] = 4;
    h.BOOL_DEBUFF[2] = true;
    h.BOOL_DEBUFF[5] = true;
    hud().Stream_Buff_Debuff();
    const auto x = [](const eh::Ref<eh::GameObject>& o) { return o->transform().local_position().x; };
    EXPECT_EQ(hud().Numb_Buff, 5);
    EXPECT_FLOAT_EQ(x(hud().UI_OB_Buff_Potion[3]), 0) << "potions from 3 down to 0";
    EXPECT_FLOAT_EQ(x(hud().UI_OB_Buff_Potion[0]), 45);
    EXPECT_FLOAT_EQ(x(hud().UI_OB_BUFFS[2]), 90);
    EXPECT_FLOAT_EQ(x(hud().UI_OB_DEBUFFS[2]), 135) << "buff 2 and condition 2 side by side";
    EXPECT_FLOAT_EQ(x(hud().UI_OB_DEBUFFS[5]), 180);
    // Max_Time_Buff is 10 and Stream_Buff is 4, so the fill is 1 - 4 / 10 = 0.6.
    EXPECT_FLOAT_EQ(hud().Sprite_Alpha_Buffs[2]->fill_amount(), 0.6f);
    EXPECT_FALSE(shown(hud().UI_OB_Buff_Potion[1]));
    EXPECT_FALSE(shown(hud().UI_OB_BUFFS[0]));
}

TEST_F(Hud, ButtonsAndKeysReachTheHeroOnlyWhileTheGateIsOpen) {
    level(20);
    Player_Control& h = hero();
    h.Potion_Have[2] = 2;
    // Two potions in hand and a full cool-down mean a press would be accepted, so the closed gate
    // is what keeps the count at 2.
    h.Potion_Cooltime_Stream[2] = h.Potion_Cooltime[2];
    {
        // The hold lasts as long as this object, so the gate opens again at the closing brace.
        State_Main::Gate_Hold hold = State_Main::Gate_Hold::Take();
        w.click("HUD Root/Canvas/Collider_Potion_2");
        w.frame([&] { w.input.key_down(eh::Key::F); });
        EXPECT_EQ(h.Potion_Have[2], 2) << "the gate is closed";
    }
    // F went down while the gate was closed. It is released before the click so that the drop from
    // 2 to 1 comes from the button alone.
    w.frame([&] { w.input.key_up(eh::Key::F); });
    w.click("HUD Root/Canvas/Collider_Potion_2");
    EXPECT_EQ(h.Potion_Have[2], 1) << "the green potion's button";
    h.Skill_Cooltime_Stream[0] = h.Skill_Cooltime[0];
    w.frame([&] { w.input.key_down(eh::Key::R); });
    EXPECT_TRUE(h.RollingBool) << "R rolls";
}

TEST_F(Hud, ThePlayersLineShowsLevelNameAndPower) {
    rules::Record().playerLevel = 12;
    // An empty name is replaced by "Player" in the line, so the level never stands there alone.
    rules::Record().UserName = "";
    Player_Infor_Top_Left& top = *w.engine->find("Player_UI_Hud")->get_component<Player_Infor_Top_Left>();
    top.SetUI_ID_Rank();
    EXPECT_EQ(top.Label_Top_Left_ID->text(), "Lv.12 Player");
    // rfind from position 0 tests for a prefix. The power figure after it depends on the hero's
    // stats and is left open.
    EXPECT_EQ(top.Label_Top_Left_Power_Rank->text().rfind("Combat Power ", 0), 0u);
    // Setting the rank rewrites the power label at once, without another SetUI_ID_Rank.
    top.Set_Rank_String("3");
    EXPECT_NE(top.Label_Top_Left_Power_Rank->text().find(" (Rank 3)"), std::string::npos);
}

bool Overlap(eh::Rect a, eh::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The fight keeps the middle of the screen (the central half across and up) and the HUD its
// edges: no button reaches into the middle, off the canvas or onto another, nor does the card
// of an item picked up.
TEST_F(Hud, TheButtonsKeepToTheEdgesClearOfTheMiddleAndOfOneAnother) {
    level(20);
    // This call brings up the card for a picked-up item. The frame after it lets the card be laid
    // out before its bounds are read.
    EffectManager::instance->SYSMSG_INGAME_GET_EQ(EqType::Sword, 6);
    w.frames(1);
    const eh::Rect middle{eh::kCanvasWidth * 0.25f, eh::kCanvasHeight * 0.25f, eh::kCanvasWidth * 0.5f,
                          eh::kCanvasHeight * 0.5f};
    const char* buttons[] = {"Button_Attack",     "Collider_Skill_0",  "Collider_Skill_1",  "Collider_Skill_2",
                             "Collider_Skill_3",  "Sprite_AUTO",       "Collider_Potion_0", "Collider_Potion_1",
                             "Collider_Potion_2", "Collider_Potion_3", "Hud_Top_Left_Back", "Sprite_Background_Glow"};
    // The rectangles are stored in the order of the names, so seen[i] belongs to buttons[i] in the
    // failure text. Each button is checked against the earlier ones before it is added, which
    // covers every pair once and never a button with itself.
    std::vector<eh::Rect> seen;
    for (const char* name : buttons) {
        eh::GameObject* o = w.engine->find(name);
        // A missing object ends the test here, since the next line goes through the pointer.
        ASSERT_NE(o, nullptr) << name;
        const eh::Rect r = o->get_component<eh::Widget>()->drawn_bounds();
        EXPECT_FALSE(Overlap(r, middle)) << name << " reaches into the middle of the fight";
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= eh::kCanvasWidth && r.y + r.h <= eh::kCanvasHeight) << name;
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_FALSE(Overlap(r, seen[i])) << name << " on " << buttons[i];
        seen.push_back(r);
    }
}

// A scene's layout lays its keys over the top objects it names; a layout or an object the
// screen lacks is an error of the file.
TEST(HudLayout, ALayoutMovesTheObjectsItNamesAndRefusesWhatTheScreenLacks) {
    // "Here" is valid, "Bad" names an object C that the screen does not have, and "Odd" gives A a
    // number where a set of keys is needed.
    const nlohmann::json screen = nlohmann::json::parse(R"({"objects": [{"name": "A", "at": [1, 2]}, {"name": "B"}],
        "layouts": {"Here": {"A": {"at": [5, 6], "active": false}}, "Bad": {"C": {"at": [0, 0]}}, "Odd": {"A": 3}}})");
    struct Case {
        const char* layout;
        bool error;
    } cases[] = {{"", false}, {"Here", false}, {"Bad", true}, {"Odd", true}, {"Missing", true}};
    for (const Case& c : cases) {
        // The last failure outlives the call that caused it. Clearing it first makes the check
        // below speak for this case alone.
        eh::Settings::clear_last_failure();
        const nlohmann::json out = Hud_Layout_Of(screen, c.layout, "ui/screens/Test.json");
        EXPECT_EQ(eh::Settings::last_failure().has_value(), c.error) << c.layout;
        if (std::string(c.layout) == "Here") {
            EXPECT_EQ(out["objects"][0]["at"], nlohmann::json::parse("[5, 6]"));
            EXPECT_EQ(out["objects"][0]["active"], false);
            EXPECT_FALSE(out["objects"][1].contains("at"));
        } else {
            // With no layout asked for, or with a faulty one, the objects come back just as they
            // were, never half changed.
            EXPECT_EQ(out["objects"], screen["objects"]) << c.layout;
        }
    }
    // The last case leaves a failure behind, which must not carry over into later tests.
    eh::Settings::clear_last_failure();
}

TEST(GradeWidgets, StarsAndTheTwoDigitNumber) {
    BattleScene w;
    eh::GameObject& o = w.engine->create("Stars");
    auto* stars = o.add_component<SetStar_Ob_Color>();
    // Stars are indexed 1 to 5, so six places are needed and place 0 stays unset.
    stars->Sprite_Star.resize(6);
    for (int i = 1; i <= 5; ++i) stars->Sprite_Star[i] = w.engine->create("Star", &o).add_component<eh::Sprite>("mark_star");
    const auto on = [&] {
        std::string s;
        for (int i = 1; i <= 5; ++i) s += stars->Sprite_Star[i]->game_object().active_self() ? "o" : "-";
        return s;
    };
    // SetStar keeps all five stars visible and tells the grade by colour, while SetStar_deactive
    // hides those above it. A grade of 0 hides all five.
    o.send("SetStar", 3);
    EXPECT_EQ(on(), "ooooo");
    EXPECT_NE(stars->Sprite_Star[3]->color(), stars->Sprite_Star[4]->color()) << "three coloured, two grey";
    o.send("SetStar_deactive", 3);
    EXPECT_EQ(on(), "ooo--");
    o.send("SetStar", 0);
    EXPECT_EQ(on(), "-----");

    auto* numb = o.add_component<Ob_Numb>();
    for (int d = 0; d < 10; ++d) {
        numb->NUMB_1[d] = &w.engine->create("U" + std::to_string(d), &o);
        numb->NUMB_10[d] = &w.engine->create("T" + std::to_string(d), &o);
    }
    // The tens are read first, then the units. As every active digit is added, a two-character
    // result also proves that exactly one digit shows in each place.
    const auto digits = [&] {
        std::string s;
        for (int d = 0; d < 10; ++d)
            if (numb->NUMB_10[d]->active_self()) s += std::to_string(d);
        for (int d = 0; d < 10; ++d)
            if (numb->NUMB_1[d]->active_self()) s += std::to_string(d);
        return s;
    };
    // A number below 10 keeps its leading zero, and anything above 99 is held at 99, since there
    // are just two places.
    struct Case {
        int n;
        const char* shown;
    } cases[] = {{7, "07"}, {42, "42"}, {99, "99"}, {100, "99"}, {250, "99"}};
    for (const Case& c : cases) {
        numb->SetTextData(c.n);
        EXPECT_EQ(digits(), c.shown) << c.n;
    }
}

// With EH_SCREENSHOT_DIR set: the battle scene with its HUD mid-fight, skills cooling down,
// potions in hand, a potion running.
TEST(HudPicture, TheBattleSceneWithItsHudDrawsOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    // The skip comes before the presenter is made, so a run without the variable sets up no
    // drawing at all.
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    BattleScene w(/*keep_placed_monsters=*/true);
    rules::Record().playerLevel = 20;
    eh::Prefs::SetInt("AUTO_MODE", 2);
    Player_Control& h = w.hero();
    h.P_Level = 20;
    h.Potion_Have = {12, 3, 5, 0};
    h.Skill_Cooltime_Stream = {1, 4, 25, 10};
    h.P_Exp = 40;
    h.Need_Exp = 100;
    // The level and mode were written behind the HUD's back, so the locks, the auto marks and the
    // player's line are redrawn by hand.
    Player_UI_Hud::instance->SetUI_Unlock_Skill_Potion();
    Player_UI_Hud::instance->SetUI_ONOFF();
    w.engine->find("Player_UI_Hud")->get_component<Player_Infor_Top_Left>()->SetUI_ID_Rank();
    // The potion is charged to its full cool-down, with 5 in hand, so that the use on the next
    // line can go through and the picture shows it running.
    h.Potion_Cooltime_Stream[2] = h.Potion_Cooltime[2];
    h.topotion_use(2);
    w.frames(90);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/battle_hud.png"));
}

}  // namespace
