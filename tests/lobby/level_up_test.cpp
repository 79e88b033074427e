// The hero's level-up in the lobby as the game assembles it: one level a check, the gifts of
// the unlock levels, the effect's timings and the popup, the unlock tutorials, the review
// prompt, the achievements and the level event. The unlock levels are the shipped ones
// (assets/settings/unlock_levels.json), which the lobby's Unlock_Lv_Manager serves.
#include <gtest/gtest.h>

#include <string>

#include "battle/hero/Player_Control.h"
#include "battle/hud/Player_UI_Hud.h"
#include "data/services/unlock_levels.h"
#include "data/state_main.h"
#include "frontend/popups/UI_LV_Up.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "lobby/lobby_world.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

using lobby_test::LobbyWorld;

class LevelWorld : public LobbyWorld {
public:
    ~LevelWorld() {
        SleepMode_Manager::ON_SleepMode = false;
    }
    // The lobby with a hero of `level` and no experience.
    void enter_at(int level) {
        enter([&](GameData& r) { r.playerLevel = level; });
    }
    static bool gate_open() { return State_Main::instance->UI_ACTIVE; }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST(LevelUp, ThreeLevelsOfExperienceRaiseOneLevelAndTheRestIsDropped) {
    LevelWorld w;
    w.enter_at(1);
    w.frames(70);  // past the start check
    const int sp = w.lobby().Wallet.Now_Sp();
    // Level 1 needs 1 x 1 x 200 + 200 = 400; 3000 is past level 3's need too.
    w.lobby().Get_Exp(3000);
    EXPECT_EQ(Player_Control::instance->P_Level, 2);
    EXPECT_EQ(Player_Control::instance->P_Exp, 0);
    EXPECT_EQ(Player_Control::instance->Need_Exp, 1000);  // 2 x 2 x 200 + 200
    EXPECT_EQ(w.lobby().Wallet.Now_Sp(), sp + 1);
    EXPECT_TRUE(w.record().Bool_Level[2]);
    EXPECT_EQ(w.stored_record().playerLevel, 2);  // saved at once
    // The gain that completed the level shows no floating experience: the gate closed first.
    EXPECT_FALSE(w.gate_open());
    EXPECT_EQ(w.standing("Float_Exp"), 0);
    // While the effect holds the gate the next check waits: a due level is not lost.
    w.lobby().Get_Exp(5000);
    EXPECT_EQ(Player_Control::instance->P_Level, 2);
    EXPECT_EQ(Player_Control::instance->P_Exp, 5000);
}

TEST(LevelUp, TheEffectBurstsAt02TheePopupComesAt04AndClosesAfter15Seconds) {
    LevelWorld w;
    w.enter_at(1);
    w.frames(70);
    w.lobby().Get_Exp(400);
    w.seconds(0.35f);
    EXPECT_EQ(w.standing("Level_Up"), 0);
    EXPECT_FALSE(w.gate_open());
    w.seconds(0.1f);
    ASSERT_EQ(w.standing("Level_Up"), 1);
    auto* popup = w.newest("Level_Up")->get_component<UI_LV_Up>();
    EXPECT_EQ(popup->Numb_next, 2);
    EXPECT_EQ(w.find("Popup Root/Level_Up/Panel/Label_Next_Lv")->get_component<eh::Label>()->text(), "2");
    EXPECT_FALSE(w.shown("Popup Root/Level_Up/Panel/OB_POTION_FULL"));  // potions open at 7
    EXPECT_EQ(State_Main::instance->UI_ACTIVE.Holds(), 1);  // the popup's own; the effect's ended
    w.seconds(14.5f);
    EXPECT_EQ(w.standing("Level_Up"), 1);
    w.seconds(0.6f);
    EXPECT_EQ(w.standing("Level_Up"), 0);
    // Level 2 opens the quest panel (the first match of level 2 in the tutorial order): its
    // tutorial, page 11, follows.
    EXPECT_EQ(w.standing("Tutorial_11"), 1);
}

TEST(LevelUp, ClosingThePopupLetsGoOfItsOwnHoldOnly) {
    LevelWorld w;
    w.enter_at(1);
    w.frames(70);
    w.lobby().Get_Exp(400);
    w.seconds(0.5f);
    ASSERT_EQ(w.standing("Level_Up"), 1);
    State_Main::Gate_Hold other = State_Main::Gate_Hold::Take();  // a cloud operation, say
    w.press_back();
    EXPECT_EQ(w.standing("Level_Up"), 0);
    EXPECT_FALSE(w.gate_open());
    other.Release();
    // What is left holding is the unlock tutorial the closed popup opened.
    EXPECT_EQ(w.standing("Tutorial_11"), 1);
    EXPECT_EQ(State_Main::instance->UI_ACTIVE.Holds(), 1);
}

TEST(LevelUp, GiftsOfTheUnlockLevels) {
    struct Case {
        int level;
        int box, craft_material, gold, souls, ruby, tb, stone, scroll;
        bool red_dot_1, red_dot_2, potions;
    } cases[] = {
        // The shipped levels: upgrade tabs 1 and 2 at 3 and 7, dungeon tabs 1 and 2 at 3 and
        // 5, the shop at 4, potions at 7, the collection at 8, crafting at 15, artifact tabs
        // 2 and 3 at 18 and 22.
        // level  91 71  gold  m1 ruby tb  1  51  red1 red2 potions
        {3, 0, 0, 0, 0, 0, 0, 10, 10, true, false, false},   // upgrade tab 1 and dungeon tab 1
        {4, 1, 0, 0, 0, 0, 0, 0, 0, false, false, false},    // the shop
        {5, 0, 0, 0, 0, 0, 0, 0, 0, false, true, false},     // dungeon tab 2
        {6, 0, 0, 0, 0, 0, 0, 0, 0, false, false, false},    // no gift
        {7, 0, 0, 0, 0, 0, 0, 1, 10, false, false, true},    // potions (and every level after), upgrade tab 2
        {8, 0, 0, 0, 10, 0, 0, 0, 0, false, false, true},    // the collection
        {9, 0, 0, 0, 0, 0, 0, 0, 0, false, false, true},     // potions alone
        {15, 1, 1, 50000, 0, 0, 0, 0, 0, false, false, true},  // crafting
        {18, 0, 0, 0, 0, 0, 1, 0, 0, false, false, true},    // artifact tab 2: Tb item 1
        {22, 0, 0, 0, 0, 1, 0, 0, 0, false, false, true},    // artifact tab 3
    };
    for (const Case& c : cases) {
        LevelWorld w;
        w.enter([&](GameData& r) {
            r.playerLevel = c.level - 1;
            for (auto& p : r.Potion_Have) p = 0;
        });
        w.frames(70);
        SleepMode_Manager::ON_SleepMode = true;  // no effect, no popup: the gifts alone
        const GameData before = w.record();
        w.lobby().Get_Exp(1000000);
        SleepMode_Manager::ON_SleepMode = false;
        const GameData& r = w.record();
        ASSERT_EQ(r.playerLevel, c.level);
        EXPECT_EQ(r.Material_Have[91] - before.Material_Have[91], c.box) << c.level;
        EXPECT_EQ(r.Material_Have[71] - before.Material_Have[71], c.craft_material) << c.level;
        EXPECT_EQ(r.gold - before.gold, c.gold) << c.level;
        EXPECT_EQ(r.KILL_MON[1] - before.KILL_MON[1], c.souls) << c.level;
        EXPECT_EQ(r.ruby - before.ruby, c.ruby) << c.level;
        EXPECT_EQ(r.Eq_12_Tb_Bool[1] && !before.Eq_12_Tb_Bool[1] ? 1 : 0, c.tb) << c.level;
        EXPECT_EQ(r.Material_Have[1] - before.Material_Have[1], c.stone) << c.level;
        EXPECT_EQ(r.Material_Have[51] - before.Material_Have[51], c.scroll) << c.level;
        EXPECT_EQ(r.Material_Have[56] - before.Material_Have[56], c.stone > 0 ? 1 : 0) << c.level;
        EXPECT_EQ(r.Bool_RedOn_Dungeon[1] && !before.Bool_RedOn_Dungeon[1], c.red_dot_1) << c.level;
        EXPECT_EQ(r.Bool_RedOn_Dungeon[2] && !before.Bool_RedOn_Dungeon[2], c.red_dot_2) << c.level;
        const bool full = r.Potion_Have[0] > 0 && r.Potion_Have[3] > 0;
        EXPECT_EQ(full, c.potions) << c.level;
        // In sleep mode the gate stays open and nothing is shown.
        EXPECT_TRUE(w.gate_open());
        w.frames(30);
        EXPECT_EQ(w.standing("Level_Up"), 0);
    }
}

// The field's HUD and hero follow a level-up at once: the skill of the new level and, at the
// potion level, the potion buttons open without a scene load, and the health bar grows (the shipped levels: skill 1 at 3,
// potions at 7).
TEST(LevelUp, TheHudOpensTheSkillsAndPotionsOfTheNewLevel) {
    for (int level : {3, 7}) {
        LevelWorld w;
        w.enter_at(level - 1);
        w.frames(70);
        Player_UI_Hud& hud = *Player_UI_Hud::instance;
        const bool skill = level == 3;
        eh::Button* button = (skill ? hud.Collider_Skill[1] : hud.Collider_Potion[0]).get();
        eh::GameObject* lock = (skill ? hud.OB_LOCK_SKILL[1] : hud.OB_LOCK_POTION[0]).get();
        ASSERT_TRUE(button && lock);
        EXPECT_FALSE(button->interactable()) << level;
        EXPECT_TRUE(lock->active_self()) << level;
        Player_Control& hero = *Player_Control::instance;
        const int32_t max_hp = hero.P_Max_Hp;
        SleepMode_Manager::ON_SleepMode = true;  // the gifts and the save, without the popup
        w.lobby().Get_Exp(1000000);
        SleepMode_Manager::ON_SleepMode = false;
        ASSERT_EQ(w.record().playerLevel, level);
        EXPECT_TRUE(button->interactable()) << level;
        EXPECT_FALSE(lock->active_self()) << level;
        // The hero's health follows the level at once, and the full heal fills the new bar.
        EXPECT_GT(hero.P_Max_Hp, max_hp) << level;
        EXPECT_EQ(hero.P_Hp, hero.P_Max_Hp) << level;
    }
}

TEST(LevelUp, TheFirstUnlockInOrderChoosesTheTutorial) {
    Unlock_Level_Table t = Read_Shipped_Unlock_Levels();
    // Level 3 opens skill 1, the dungeons and upgrade tab 1: skill 1 comes first.
    EXPECT_EQ(GameScript_UI_Lobby::Tutorial_Page_For_Level(3, t), 1);
    EXPECT_EQ(GameScript_UI_Lobby::Tutorial_Page_For_Level(7, t), 4);   // potions before upgrade tab 2
    EXPECT_EQ(GameScript_UI_Lobby::Tutorial_Page_For_Level(8, t), 12);  // the collection before dungeon tab 3
    EXPECT_EQ(GameScript_UI_Lobby::Tutorial_Page_For_Level(9, t), 20);  // skill 3: never page 19
    EXPECT_EQ(GameScript_UI_Lobby::Tutorial_Page_For_Level(20, t), 25);  // dungeon tab 7, last in order
    EXPECT_EQ(GameScript_UI_Lobby::Tutorial_Page_For_Level(13, t), -1);
    EXPECT_EQ(GameScript_UI_Lobby::Tutorial_Page_For_Level(99, t), -1);
    // The shop and crafting at one level: the shop comes first.
    t.BTN_15_CRAFT = t.BTN_5_SHOP;
    EXPECT_EQ(GameScript_UI_Lobby::Tutorial_Page_For_Level(4, t), 8);
    t.BTN_5_SHOP = 30;
    EXPECT_EQ(GameScript_UI_Lobby::Tutorial_Page_For_Level(4, t), 9);
}

TEST(LevelUp, ATutorialPageOpensThePanelItExplains) {
    LevelWorld w;
    w.enter_at(30);
    GameScript_UI_Lobby& l = w.lobby();
    l.ViewTutorial_Set(8);
    EXPECT_EQ(l.State_UI, 5);
    EXPECT_EQ(*l.Tab("State_Inven_5_Shop"), 0);
    EXPECT_EQ(*l.Tab("State_Inven_5_0_Shop"), 4);
    EXPECT_TRUE(w.shown("UI Root/Canvas/UI_NORMAL_MODE/Panels/Inven_5"));
    l.ViewTutorial_Set(17);
    EXPECT_EQ(l.State_UI, 3);
    EXPECT_EQ(*l.Tab("State_Inven_3_0"), 1);
    l.ViewTutorial_Set(22);
    EXPECT_EQ(l.State_UI, 1);
    EXPECT_EQ(l.State_Inven_0, 2);
    EXPECT_EQ(l.State_Inven_0_2_0, 1);
    l.ViewTutorial_Set(19);  // no page of its own: nothing changes
    EXPECT_EQ(l.State_UI, 1);
}

TEST(LevelUp, TheReviewPromptShowsOnceAndNotWhenALevelIsDue) {
    {
        LevelWorld w;
        eh::Prefs::SetInt("REVIEWED", 0);
        w.enter_at(25);
        w.frames(30);
        EXPECT_EQ(w.lobby().State_UI_LOBBY, 0);
        w.frames(40);  // 1 s after the start
        EXPECT_EQ(w.lobby().State_UI_LOBBY, state_ui_lobby::Review);
        EXPECT_EQ(eh::Prefs::GetInt("REVIEWED"), 1);
        w.lobby().toclse_lobby();
        w.lobby().Check_LVUP(true);
        EXPECT_EQ(w.lobby().State_UI_LOBBY, 0);
    }
    {
        LevelWorld w;
        eh::Prefs::SetInt("REVIEWED", 0);
        w.enter([](GameData& r) {
            r.playerLevel = 25;
            r.playerExp = 200000;  // a level is due at this start
        });
        w.frames(70);
        EXPECT_EQ(Player_Control::instance->P_Level, 26);
        EXPECT_NE(w.lobby().State_UI_LOBBY, state_ui_lobby::Review);
        EXPECT_EQ(eh::Prefs::GetInt("REVIEWED"), 0);
    }
}

TEST(LevelUp, AchievementsNeedTheSignInAndEveryLevelSendsItsEvent) {
    struct Case {
        bool signed_in;
        std::vector<int> achieved;
    };
    for (const Case& c : {Case{false, {}}, Case{true, {0, 1}}}) {
        SCOPED_TRACE(c.signed_in ? "signed in" : "signed out");
        LevelWorld w;
        w.online.Social().signed_in = c.signed_in;
        w.enter_at(9);
        w.frames(70);
        SleepMode_Manager::ON_SleepMode = true;
        w.lobby().Get_Exp(1000000);  // level 10
        w.lobby().Check_LVUP(false);  // nothing due
        Player_Control::instance->P_Level = 19;
        Player_Control::instance->P_Exp = Player_Control::instance->Need_Exp = 10;
        w.lobby().Check_LVUP(false);  // level 20
        w.lobby().Check_LVUP(false);  // nothing due
        SleepMode_Manager::ON_SleepMode = false;
        EXPECT_EQ(w.online.Social().Achieved(), c.achieved);
        EXPECT_EQ(w.online.Analytics().Sent(), (std::vector<Analytics_Event>{{"LvUp", std::make_pair(std::string("Level"), 10)},
                                                                    {"LvUp", std::make_pair(std::string("Level"), 20)}}));
    }
}

}  // namespace
