// The lobby's tab, arrow and shortcut handlers, the unlock levels on the bottom bar and the
// tabs, and the red-dot badges, on the shipped lobby with the shipped levels.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/hero/Player_Control.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "lobby/Unlock_Lv_Manager.h"
#include "lobby/lobby_world.h"
#include "lobby/panels/artifact/Artifact_Panel.h"
#include "lobby/panels/craft/Craft_Panel.h"
#include "lobby/panels/dungeon/Dungeon_Panel.h"
#include "lobby/panels/hero/Hero_Panel.h"
#include "lobby/panels/quests/Quest_Panel.h"
#include "lobby/panels/shop/Shop_Panel.h"
#include "lobby/routes/Lobby_Routes.h"
#include "platform/engine/engine.h"
#include "platform/settings/settings.h"
#include "support/executable.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

using lobby_test::kNormal;
using lobby_test::kPanels;
using lobby_test::LobbyWorld;

// Path of the k-th bottom button. The number is also the value State_UI takes when that button
// opens its panel, so bottom(9) goes with State_UI 9.
std::string bottom(int k) { return std::string(lobby_test::kBottomBar) + "/Btn_Bot_" + std::to_string(k); }
// For tabs lying directly under Inven_<panel>. The panel number is the one in the object's name
// and need not match the field the tab writes: tab(1, 1) ends up in State_Inven_0.
std::string tab(int panel, int k) { return std::string(kPanels) + "/Inven_" + std::to_string(panel) + "/Tab_" + std::to_string(k); }
// A tab of a panel mounted from its own screen file.
std::string panel_tab(int panel, const char* holder, const char* top, int k) {
    // The holder and top names add two levels between Inven_<panel> and the tab, so panel_tab(13,
    // "Lobby_Panel_Hero", "Hero_Panel", 2) ends in Inven_13/Lobby_Panel_Hero/Hero_Panel/Tab_2.
    return std::string(kPanels) + "/Inven_" + std::to_string(panel) + "/" + holder + "/" + top + "/Tab_" + std::to_string(k);
}
std::string artifact_tab(int k) { return panel_tab(9, "Lobby_Panel_Artifact", "Artifact_Panel", k); }

// A hero of `level` with every other badge source quiet: nothing new, nothing affordable,
// every daily item claimed, every shop countdown running.
void quiet(GameData& d, int level) {
    // Meant for the edit step of enter(), before the lobby loads, so the first badge pass already
    // sees the quiet record. It overwrites levels, currencies and marks, so a test must set
    // whatever it wants lit after this call.
    d.playerLevel = level;
    d.SP = 0;
    d.gold = 0;
    d.ruby = 0;
    d.bcoin = 0;
    d.black_gem = 0;
    for (size_t k = 0; k < d.RedOn_Equipment.size(); ++k) d.RedOn_Equipment[k] = false;
    for (size_t k = 0; k < d.Daily_Item_End.size(); ++k) d.Daily_Item_End[k] = true;
    // The stat points bought with gold at their cap, so gold lights only the row it pays.
    d.LV_Ability[AbilityRow::Sp_Gold] = DataBaseScript::instance->MAXLV_ABILITY(AbilityRow::Sp_Gold);
}

// ---------------------------------------------------------------- handlers

TEST(LobbyTabs, EveryHandlerSetsItsStatesRedrawsAndTheBottomButtonsOpenTheirPanels) {
    LobbyWorld w;
    // Level 30 is high enough for all fifteen bottom buttons to answer; a locked one would leave
    // State_UI as it was and fail the loop.
    w.enter([](GameData& d) { d.playerLevel = 30; });
    GameScript_UI_Lobby& L = w.lobby();
    // Each click goes straight from one open panel to the next, without closing in between, so the
    // bar has to keep answering while a panel is open.
    for (int k = 1; k <= 15; ++k) {
        w.click(bottom(k));
        EXPECT_EQ(L.State_UI, k) << k;
    }
    using F = std::function<void(GameScript_UI_Lobby&)>;
    // One row per handler call: what to run, where State_UI should end, and one tab state to read
    // back. The handler text merely labels a failure.
    struct Case {
        const char* handler;
        // Lobby handlers use the argument; rows for a panel's own handler ignore it and look the
        // mounted panel up by its class.
        F call;
        int state_ui;  // -1: unchanged
        const char* field;  // a tab state by name
        int32_t value;
    } cases[] = {
        {"totap_0_All", [](auto& l) { l.totap_0_All(2); }, -1, "State_Inven_0", 2},
        {"totap_0", [](auto& l) { l.totap_0(3); }, -1, "State_Inven_0_Upgrade", 3},
        {"toinfor_detail", [](auto& l) { l.toinfor_detail(); }, -1, "State_Inven_0_Upgrade_left", 1},
        {"totap_0_1_0_skill", [](auto& l) { l.totap_0_1_0_skill(2); }, -1, "State_Inven_0_1_0_SKILL_INDEX", 2},
        {"totap_0_2_0_potion", [](auto& l) { l.totap_0_2_0_potion(3); }, -1, "State_Inven_0_2_0_POTION_INDEX", 3},
        {"totap_inven_2_go", [](auto& l) { l.totap_inven_2_go(5); }, 2, "State_Inven_2_Equipment", 5},
        {"totap_inven_2_close", [](auto& l) { l.totap_inven_2_close(); }, 1, "State_UI", 1},
        {"totap_inven_2", [](auto& l) { l.totap_inven_2(9); }, -1, "State_Inven_2_Equipment", 9},
        {"totap_inven_eq_Open 16", [](auto& l) { l.totap_inven_eq_Open(16); }, 13, "State_Inven_13_Hero", 2},
        {"totap_inven_eq_Open 11", [](auto& l) { l.totap_inven_eq_Open(11); }, 9, "State_Inven_9_Artifact", 1},
        {"totap_3", [](auto&) { lobby_test::panel<Dungeon_Panel>().totap_3(2); }, -1, "State_Inven_3_Dungeon", 2},
        {"totap_inven_3_4", [](auto&) { lobby_test::panel<Dungeon_Panel>().totap_inven_3_4(1); }, -1, "State_Inven_3_4", 1},
        {"totap_quest", [](auto&) { lobby_test::panel<Quest_Panel>().totap_quest(1); }, -1, "State_Inven_4_Quest", 1},
        {"totap_shop 1", [](auto& l) { *l.Tab("State_Inven_5_1_Shop") = 3; lobby_test::panel<Shop_Panel>().totap_shop(1); }, -1, "State_Inven_5_1_Shop", 1},
        {"totap_shop_0", [](auto&) { lobby_test::panel<Shop_Panel>().totap_shop_0(2); }, -1, "State_Inven_5_0_Shop", 2},
        {"totap_7_2", [](auto& l) { l.totap_7_2(1); }, -1, "State_Inven_7_2_Collection", 1},
        {"totap_inven_8", [](auto& l) { l.totap_inven_8(12); }, -1, "State_Inven_8_HG", 12},
        {"totap_inven_9", [](auto&) { lobby_test::panel<Artifact_Panel>().totap_inven_9(3); }, -1, "State_Inven_9_Artifact", 3},
        {"totap_inven_13", [](auto&) { lobby_test::panel<Hero_Panel>().totap_inven_13(1); }, -1, "State_Inven_13_Hero", 1},
        {"totap_inven_15_2", [](auto&) { lobby_test::panel<Craft_Panel>().totap_inven_15_2(4); }, -1, "State_Inven_15_2", 4},
        {"toshop_gemshop", [](auto& l) { l.toshop_gemshop(); }, 5, "State_Inven_5_1_Shop", 0},
        {"toshop_gemshop_event", [](auto& l) { l.toshop_gemshop_event(); }, 5, "State_Inven_5_1_Shop", 1},
        {"toshop_potion", [](auto& l) { l.toshop_potion(); }, 5, "State_Inven_5_0_Shop", 2},
        {"toshop_ticket", [](auto& l) { l.toshop_ticket(); }, 5, "State_Inven_5_0_Shop", 3},
        {"toshop_sb_popup", [](auto& l) { l.toshop_sb_popup(); }, 5, "State_Inven_5_0_Shop", 1},
        {"toinfor_weaponsp", [](auto& l) { l.toinfor_weaponsp(); }, 11, "State_Inven_11_Infor", 1},
        {"tocollection_monster", [](auto& l) { l.tocollection_monster(); }, 7, "State_Inven_7_Collection", 0},
        {"tocraft_hero", [](auto& l) { l.tocraft_hero(3); }, 15, "State_Inven_15_2", 2},
        {"tocraft_egosword", [](auto& l) { l.tocraft_egosword(4); }, 15, "State_Inven_15_3", 3},
        {"todungeon_popup_sp", [](auto& l) { l.todungeon_popup_sp(); }, 3, "State_Inven_3_0", 1},
        {"toinven_tb", [](auto& l) { l.toinven_tb(); }, 9, "State_Inven_9_Artifact", 2},
    };
    // All rows run on the same lobby, so states carry over from row to row. toinven_tb, for
    // example, finds State_Inven_9_Artifact at the 3 left by totap_inven_9 and must bring it to 2.
    // Take care when reordering: the skill check after the loop also relies on the index 2 set
    // here.
    for (const Case& c : cases) {
        // No row expects panel 4 to be opened, so a leftover 4 means that the handler left
        // State_UI alone, which is what -1 stands for.
        L.State_UI = 4;
        c.call(L);
        // Tab finds a state by name, whether the lobby or a mounted panel holds it. The pointer is
        // used without a check, so a row's field must name an existing state.
        EXPECT_EQ(*L.Tab(c.field), c.value) << c.handler;
        EXPECT_EQ(L.State_UI, c.state_ui < 0 ? 4 : c.state_ui) << c.handler;
    }
    // The skill detail closed with 0 keeps the last skill.
    L.totap_0_1_0_skill(0);
    // State_Inven_0_1_0 says whether the detail is open, while the index remembers the skill; the
    // 2 comes from the totap_0_1_0_skill row above.
    EXPECT_EQ(L.State_Inven_0_1_0, 0);
    EXPECT_EQ(L.State_Inven_0_1_0_SKILL_INDEX, 2);
    // tox closes the panel and puts the shop's sub-tab back to 1.
    *L.Tab("State_Inven_5_1_Shop") = 3;
    // The 3 written just before makes the reset visible; otherwise a 1 left by an earlier handler
    // could satisfy the check.
    L.tox();
    EXPECT_EQ(L.State_UI, 0);
    EXPECT_EQ(*L.Tab("State_Inven_5_1_Shop"), 1);

    // The gated ones refuse with the gate closed; the others act.
    {
        // The hold lives until the closing brace, so the boss-fight checks after the block run
        // without it.
        const auto hold = State_Main::Gate_Hold::Take();
        // Put to 0 because the table left another value here; a handler that got through would
        // turn it into 1.
        L.State_Inven_0 = 0;
        L.totap_0_All(1);
        L.toshop_gemshop();
        // Both values are still the starting ones: 0 instead of the requested tab 1, and the 0
        // left by tox instead of the shop's 5.
        EXPECT_EQ(L.State_Inven_0, 0);
        EXPECT_EQ(L.State_UI, 0);
        // The table left this state at 1, so reading 2 proves that the quest tab acted while the
        // gate was held.
        lobby_test::panel<Quest_Panel>().totap_quest(2);
        EXPECT_EQ(lobby_test::panel<Quest_Panel>().State_Inven_4_Quest, 2);
    }
    // During a boss fight the shop shortcuts refuse and the event one acts.
    L.IsBossBattle = true;
    // State_UI is still 0 from tox, so an open shop would show up as 5. The same starting value
    // serves the event shortcut below.
    L.toshop_potion();
    EXPECT_EQ(L.State_UI, 0);
    L.toshop_gemshop_event();
    EXPECT_EQ(L.State_UI, 5);
    L.IsBossBattle = false;
}

TEST(LobbyTabs, ThePageArrowsStayInsideTheirPagesAndTheTabsAnswerTaps) {
    LobbyWorld w;
    w.enter([](GameData& d) { d.playerLevel = 30; });
    GameScript_UI_Lobby& L = w.lobby();
    // The stage pages of mode 3 (50 stages, four cards a page) stop at their ends.
    Dungeon_Panel& D = lobby_test::panel<Dungeon_Panel>();
    // Already on page 0, so the left arrow must neither go negative nor wrap round to the last
    // page.
    D.toleft_3_3();
    EXPECT_EQ(D.State_Inven_3_3, 0);
    // Fifty stages at four a card page make 13 pages, numbered 0 to 12. Twenty presses overshoot
    // that on purpose.
    for (int i = 0; i < 20; ++i) D.toright_3_3();
    EXPECT_EQ(D.State_Inven_3_3, 12);
    // A single step back gives 11, so the presses beyond the end were dropped and not stored up.
    D.toleft_3_3();
    EXPECT_EQ(D.State_Inven_3_3, 11);

    // The equipment, artifact, hero and upgrade tabs as a player taps them.
    w.click(bottom(2));
    // The click is aimed at the tab's sprite child, and the tab is expected to answer it.
    w.click(tab(2, 6) + "/Sprite_Tap_2_Equipment_6");
    EXPECT_EQ(L.State_Inven_2_Equipment, 6);
    w.click(bottom(9));
    w.click(artifact_tab(3) + "/Sprite_Tap_Icon_9_Artifact_3");
    // Read through Tab by name, as with the hero tab below, while the equipment and upgrade states
    // are read as the lobby's own fields.
    EXPECT_EQ(*L.Tab("State_Inven_9_Artifact"), 3);
    w.click(bottom(13));
    w.click(panel_tab(13, "Lobby_Panel_Hero", "Hero_Panel", 2));
    EXPECT_EQ(*L.Tab("State_Inven_13_Hero"), 2);
    w.click(bottom(1));
    // The first bottom button opens Inven_1, but the tabs there write State_Inven_0; the 1
    // expected next is the tab's number, not the panel's.
    w.click(tab(1, 1));
    EXPECT_EQ(L.State_Inven_0, 1);
}

TEST(LobbyTabs, OpeningATabClearsTheNewItemMarkOfTheKindItShowsOnlyWhenItOpens) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        // Must come first, since quiet() clears every equipment mark, including the six set below.
        quiet(d, 30);
        d.RedOn_Equipment[EqType::Helmet] = true;
        d.RedOn_Equipment[EqType::Ring] = true;
        d.RedOn_Equipment[EqType::Charm] = true;
        d.RedOn_Equipment[EqType::Wing] = true;
        d.RedOn_Equipment[EqType::Skin] = true;
        d.RedOn_Equipment[EqType::Pet] = true;
    });
    GameScript_UI_Lobby& L = w.lobby();
    // A reference to the live record, so the checks below see marks cleared by later clicks
    // without fetching it again.
    const GameData& d = w.record();
    // The helmet tab's badge (its panel still shut) and the bottom button's.
    EXPECT_TRUE(Lobby_Unlock_Redon_Script::instance->RedIcon_Equipment_Tap[EqType::Helmet]->active_self());
    // The bottom bar is in view with all panels closed, so this badge can be checked by path. The
    // helmet tab's badge sits in a shut panel and is read above by its own active flag.
    EXPECT_TRUE(w.shown(bottom(2) + "/RedIcon_Bot_2"));

    // During a boss fight the bottom button clicks, the panel stays shut and the mark stays.
    L.State_Inven_2_Equipment = 3;
    // Tab 3, chosen just before, is the helmet's. Had the panel opened here, the helmet's mark
    // would have been cleared.
    L.IsBossBattle = true;
    // The handler is called directly because the way to the bottom bar is hidden in a boss fight,
    // so a click by path is no fit here.
    L.SelectBot_btn(2);
    EXPECT_EQ(L.State_UI, 0);
    EXPECT_TRUE(d.RedOn_Equipment[EqType::Helmet]);
    L.IsBossBattle = false;
    // Opened: the shown kind's mark clears and its badges go.
    w.click(bottom(2));
    // The panel opens on the tab already chosen, 3, and opening it is enough to clear the helmet's
    // mark; no tab needs tapping.
    EXPECT_EQ(L.State_UI, 2);
    EXPECT_FALSE(d.RedOn_Equipment[EqType::Helmet]);
    EXPECT_FALSE(w.shown(std::string(kPanels) + "/Inven_2/Tab_3/RedIcon_Tap_2_3"));
    EXPECT_TRUE(w.shown(bottom(2) + "/RedIcon_Bot_2"));  // the ring's is still lit
    // Tab 5 shows rings, the last equipment kind still marked for this panel.
    w.click(tab(2, 5) + "/Sprite_Tap_2_Equipment_5");
    EXPECT_FALSE(d.RedOn_Equipment[EqType::Ring]);
    // The charm, wing, skin and pet marks are still set at this point, so the badge going out
    // shows that they do not count towards the equipment button.
    EXPECT_FALSE(w.shown(bottom(2) + "/RedIcon_Bot_2"));

    // The wing tab clears the wing's mark, not the charm's.
    Artifact_Panel& artifacts = lobby_test::panel<Artifact_Panel>();
    // The handler is called without opening the artifact panel first. Tab 4 stands for wings and
    // tab 0 for charms, so tab numbers must not be mistaken for EqType values.
    artifacts.totap_inven_9(4);
    EXPECT_FALSE(d.RedOn_Equipment[EqType::Wing]);
    EXPECT_TRUE(d.RedOn_Equipment[EqType::Charm]);
    artifacts.totap_inven_9(0);
    EXPECT_FALSE(d.RedOn_Equipment[EqType::Charm]);

    // The hero panel, mounted from its own screen: its tab badges come from the badge pass, its
    // bottom button clears the shown tab's kind (skins), its pet tab the pet's.
    const std::string hero = std::string(kPanels) + "/Inven_13/Lobby_Panel_Hero/Hero_Panel";
    // Closes the equipment panel, so the hero badges are first read with no panel open.
    L.tox();
    const Hero_Panel& panel = lobby_test::panel<Hero_Panel>();
    // active_self reads the badge's own flag and ignores its closed parents, so it shows that the
    // badge pass has run on a panel nobody has opened yet.
    EXPECT_TRUE(panel.Tab_Badges[0]->active_self());  // its panel still shut
    EXPECT_TRUE(panel.Tab_Badges[1]->active_self());
    // The hero panel comes up on tab 0, the skins, so this click clears the skin mark and must
    // leave the pet's for tab 1.
    w.click(bottom(13));
    EXPECT_FALSE(d.RedOn_Equipment[EqType::Skin]);
    EXPECT_TRUE(d.RedOn_Equipment[EqType::Pet]);
    EXPECT_FALSE(w.shown(hero + "/Tab_0/RedIcon_Tap_13_0"));
    EXPECT_TRUE(w.shown(hero + "/Tab_1/RedIcon_Tap_13_1"));
    w.click(panel_tab(13, "Lobby_Panel_Hero", "Hero_Panel", 1));
    EXPECT_FALSE(d.RedOn_Equipment[EqType::Pet]);
    EXPECT_FALSE(w.shown(hero + "/Tab_1/RedIcon_Tap_13_1"));
    // The tap must also bring up the pet page itself, not merely clear its mark.
    EXPECT_TRUE(w.shown(hero + "/UI_INVEN_13_Hero_1"));
}

TEST(LobbyTabs, TheEquipmentShortcutDoesNothingBelowItsLevelAndOpensAtIt) {
    LobbyWorld w;
    w.enter([](GameData& d) { quiet(d, 4); });
    // The limit is set by the test, so the check does not hang on the shipped level. Level 4 is
    // one below it, and level 5 meets it exactly.
    Unlock_Lv_Manager::instance->Levels_Table.BTN_2_EQUIPMENT = 5;
    GameScript_UI_Lobby& L = w.lobby();
    // A refusal must leave both states alone: no panel opens, and the equipment tab stays at its
    // starting 1 instead of taking the 3.
    L.totap_inven_2_go(3);
    EXPECT_EQ(L.State_UI, 0);
    EXPECT_EQ(L.State_Inven_2_Equipment, 1);
    // Changing the record is enough, with no save or refresh: the shortcut compares the level when
    // it is called.
    w.record().playerLevel = 5;
    L.totap_inven_2_go(3);
    EXPECT_EQ(L.State_UI, 2);
    EXPECT_EQ(L.State_Inven_2_Equipment, 3);
}

// ---------------------------------------------------------------- unlocks

TEST(LobbyUnlocks, AButtonBelowItsLevelIsLockedAndOpensAtExactlyItsLevel) {
    // The shipped levels: dungeons at 3, the artifact panel's tab 1 at 14.
    for (int level : {2, 3}) {
        // A fresh world for each level, so the lock look comes from entering the lobby at that
        // level and not from a later refresh.
        LobbyWorld w;
        w.enter([level](GameData& d) { quiet(d, level); });
        // At 2 the button is locked and at 3 it is open, so the level named by the lock is itself
        // enough.
        const bool locked = level < 3;
        EXPECT_EQ(w.shown(bottom(3) + "/LOCK_BTN_Inven_3"), locked) << level;
        EXPECT_EQ(w.find(bottom(3))->get_component<eh::Button>()->interactable(), !locked) << level;
        const eh::Color icon = w.find(bottom(3) + "/Icon")->get_component<eh::Sprite>()->color();
        // A locked button's icon is dimmed to half; the red channel stands in for the tint.
        EXPECT_FLOAT_EQ(icon.r, locked ? 0.5f : 1.0f) << level;
        w.click(bottom(3));
        EXPECT_EQ(w.lobby().State_UI, locked ? 0 : 3) << level;
        if (locked) {
            EXPECT_EQ(w.find(bottom(3) + "/LOCK_BTN_Inven_3/Label_Lock_Bot_3")->get_component<eh::Label>()->text(), "Lv.3");
        }
    }
    LobbyWorld w;
    // Level 13 lies between the panel's 12 and the tab's 14, so the panel can be opened while its
    // tab 1 is still locked.
    w.enter([](GameData& d) { quiet(d, 13); });
    w.click(bottom(9));  // the artifact panel opens at 12
    EXPECT_EQ(w.lobby().State_UI, 9);
    EXPECT_TRUE(w.shown(artifact_tab(1) + "/Lock_Tap_9_1"));
    EXPECT_EQ(w.find(artifact_tab(1) + "/Lock_Tap_9_1/Label_Lock_Tap_9_1")->get_component<eh::Label>()->text(), "Lv.14");
    w.click(artifact_tab(1));
    EXPECT_EQ(*w.lobby().Tab("State_Inven_9_Artifact"), 0);  // a locked tab does not answer
    EXPECT_FALSE(w.find(artifact_tab(1))->get_component<eh::Button>()->interactable());
    // A level of 0 keeps the option button open from the start, and its tap says nothing.
    EXPECT_FALSE(w.shown(bottom(6) + "/LOCK_BTN_Inven_6"));
    Player_Control::instance->P_Level = 14;  // the level-up writes the hero's level back with the save
    // The level goes through Player_Control because saving copies it into the record; a level
    // written to the record alone would be overwritten here.
    w.lobby().SaveData_Lobby();  // the refresh chain runs the lock pass
    EXPECT_FALSE(w.shown(artifact_tab(1) + "/Lock_Tap_9_1"));
    EXPECT_TRUE(w.find(artifact_tab(1))->get_component<eh::Button>()->interactable());
}

TEST(LobbyUnlocks, DungeonCardsLockByModeAndATicketLeftLightsTheirBadge) {
    // The shipped dungeon tabs: mode 4 opens at 10, mode 5 at 14.
    LobbyWorld w;
    // Level 10 meets mode 4's level exactly and is short of mode 5's, which gives one open and one
    // locked card in the same pass.
    w.enter([](GameData& d) {
        quiet(d, 10);
        // The array counts tickets used today, not tickets left: a high number means none remain,
        // and 0 means the day's tickets are untouched.
        d.Now_Use_Ticket_Daily[3] = 99;  // none left in mode 3
        d.Now_Use_Ticket_Daily[4] = 0;
    });
    w.click(bottom(3));
    const std::string cards = std::string(kPanels) + "/Inven_3/Lobby_Panel_Dungeon/Dungeon_Panel/Dungeon_Modes/Mode_";
    EXPECT_FALSE(w.shown(cards + "4/Lock_Tap_3_4"));
    EXPECT_TRUE(w.shown(cards + "5/Lock_Tap_3_5"));
    EXPECT_EQ(w.find(cards + "5/Lock_Tap_3_5/Label_Lock_Tap_3_5")->get_component<eh::Label>()->text(), "Lv.14");
    // Mode 4 is open and has tickets, so it lights; mode 3 has used its own up, so it stays dark
    // and its ticket icon is drawn half transparent.
    EXPECT_TRUE(w.shown(cards + "4/RedIcon_Tap_3_4"));
    EXPECT_FALSE(w.shown(cards + "3/RedIcon_Tap_3_3"));
    EXPECT_FLOAT_EQ(w.find(cards + "3/Ticket_Icon_3")->get_component<eh::Sprite>()->color().a, 0.5f);
    EXPECT_FLOAT_EQ(w.find(cards + "4/Ticket_Icon_4")->get_component<eh::Sprite>()->color().a, 1.0f);
    // The next pass with a ticket back: opaque again and lit.
    w.record().Now_Use_Ticket_Daily[3] = 0;
    // Writing the record redraws nothing by itself; the save starts the refresh that brings the
    // icon and the badge up to date.
    w.lobby().SaveData_Lobby();
    EXPECT_FLOAT_EQ(w.find(cards + "3/Ticket_Icon_3")->get_component<eh::Sprite>()->color().a, 1.0f);
    EXPECT_TRUE(w.shown(cards + "3/RedIcon_Tap_3_3"));
}

TEST(LobbyUnlocks, ABadLevelInTheShippedFileIsASettingErrorAndKeepsItsDefault) {
    test_support::AssetCopy assets;
    // Works on a copy of the assets, so the shipped file stays as it is for other tests.
    assets.edit_json("settings/unlock_levels.json", [](nlohmann::json& j) {
        // Two kinds of mistake at once: a number below the allowed 0, and text inside a list of
        // levels.
        j["BTN_3_DUNGEON"] = -4;
        j["BTN_3_DUNGEON_TAP"] = {0, 3, "soon"};
    });
    LobbyWorld w;
    // Has to precede enter(), which loads the scenes that read the settings.
    w.set_asset_root(assets.root());
    // The last failure is kept outside this world, so one left by an earlier test has to be
    // cleared before entering.
    eh::Settings::clear_last_failure();
    w.enter();
    const auto& failure = eh::Settings::last_failure();
    // An assert, since the next line reads through the failure.
    ASSERT_TRUE(failure);
    // Both entries are wrong, and the failure kept is the list's.
    EXPECT_EQ(failure->message(),
              "settings/unlock_levels.json: BTN_3_DUNGEON_TAP must be a list of levels from 0 to 10000");
    const Unlock_Level_Table& t = Unlock_Lv_Manager::instance->Levels_Table;
    EXPECT_EQ(t.BTN_3_DUNGEON, 1);  // the defaults
    // Twenty zeros: one bad entry discards the whole list, so the good 0 and 3 before it are not
    // kept.
    EXPECT_EQ(t.BTN_3_DUNGEON_TAP, std::vector<int32_t>(20));
    EXPECT_EQ(t.BTN_4_QUEST, 2);    // what was good is read
}

TEST(LobbyUnlocks, TheUnlockNoticeOfALevelNamesTheFeatureOpeningThere) {
    LobbyWorld w;
    w.enter();
    Unlock_Lv_Manager& m = *Unlock_Lv_Manager::instance;
    // Nothing opens at this level, and the answer is three empty strings, not an error.
    const auto none = m.Get_Unlock_String_By_Level(9999);
    EXPECT_EQ(none, (std::array<std::string, 3>{"", "", ""}));
    // The shipped bag level, 6: texts 863 and 86.
    const DataTableManager& t = *DataTableManager::instance;
    const auto bag = m.Get_Unlock_String_By_Level(6);
    // Expected texts are looked up by number in the same table, so rewording a text does not break
    // the test.
    EXPECT_EQ(bag[0], "[" + t.GetLanguageData(542) + "]");
    EXPECT_EQ(bag[1], t.GetLanguageData(863));
    EXPECT_EQ(bag[2], t.GetLanguageData(86));
}

// ---------------------------------------------------------------- badges

TEST(LobbyBadges, AnUpgradeRowLightsAtItsPriceExactlyNotOneShortAndNeverAtItsCap) {
    // Filled inside the edit step of every case, once the boot scene has run, because each case
    // builds its own world.
    const DataBaseScript* rules = nullptr;
    // Here row is the ability row to pay for and sub the index of its badge in Upgrade_Tap. The
    // pay function puts the price plus offset into one currency, which quiet() has left at zero.
    struct Case {
        const char* what;
        int row, sub;
        std::function<void(GameData&, double price)> pay;
        // 0 pays exactly and -1 falls one short. The large amounts in the capped cases leave
        // plenty to spend, so only the cap can keep the badge dark.
        double offset;  // added to the price
        bool at_cap, lit;
    } cases[] = {
        {"gold, exactly", AbilityRow::Dam_Gold, 1, [](GameData& d, double p) { d.gold = p; }, 0, false, true},
        {"gold, one short", AbilityRow::Dam_Gold, 1, [](GameData& d, double p) { d.gold = p; }, -1, false, false},
        {"gold, at the cap", AbilityRow::Dam_Gold, 1, [](GameData& d, double p) { d.gold = p; }, 1e9, true, false},
        {"rubies, exactly", AbilityRow::Dam_Ruby, 2, [](GameData& d, double p) { d.ruby = static_cast<int32_t>(p); }, 0, false, true},
        {"rubies, one short", AbilityRow::Dam_Ruby, 2, [](GameData& d, double p) { d.ruby = static_cast<int32_t>(p); }, -1, false, false},
        // The B-coin row reads B-coins; black gems do not light it.
        {"B-coins, exactly", AbilityRow::Dam_BCoin, 3, [](GameData& d, double p) { d.bcoin = static_cast<int32_t>(p); }, 0, false, true},
        {"B-coins, one short", AbilityRow::Dam_BCoin, 3, [](GameData& d, double p) { d.bcoin = static_cast<int32_t>(p); }, -1, false, false},
        {"black gems", AbilityRow::Dam_BCoin, 3, [](GameData& d, double p) { d.black_gem = static_cast<int32_t>(p) + 100; }, 0, false, false},
        {"B-coins, at the cap", AbilityRow::Dam_BCoin, 3, [](GameData& d, double p) { d.bcoin = static_cast<int32_t>(p); }, 1e6, true, false},
    };
    for (const Case& c : cases) {
        LobbyWorld w;
        w.enter([&](GameData& d) {
            quiet(d, 30);
            rules = DataBaseScript::instance.get();
            // Raised before the price is asked for, because the price depends on the row's current
            // level.
            if (c.at_cap) d.LV_Ability[static_cast<size_t>(c.row)] = rules->MAXLV_ABILITY(c.row);
            c.pay(d, rules->Get_Price_Upgrade_Ability(c.row, d.LV_Ability[static_cast<size_t>(c.row)]) + c.offset);
        });
        const Lobby_Badges& b = Lobby_Unlock_Redon_Script::instance->Badges;
        // The result is followed outwards: the row's sub-tab, the top tab above it, that tab's
        // icon, and finally the bottom button. All four must agree.
        EXPECT_EQ(b.Upgrade_Tap[static_cast<size_t>(c.sub)], c.lit) << c.what;
        EXPECT_EQ(b.Upgrade_Top_Tap[0], c.lit) << c.what;
        EXPECT_EQ(Lobby_Unlock_Redon_Script::instance->RedIcon_Upgrade_Top_Tap[0]->active_self(), c.lit) << c.what;
        EXPECT_EQ(w.shown(bottom(1) + "/RedIcon_Bot_1"), c.lit) << c.what;
    }
}

TEST(LobbyBadges, PassivePointsLightTheSkillTabAndDrawBoxesOnlyTheShopTab) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        quiet(d, 30);
        d.Material_Have[Material::Passive_Point] = 1;
        d.Material_Have[Material::Draw_Box_Armour] = 2;
    });
    const Lobby_Badges& b = Lobby_Unlock_Redon_Script::instance->Badges;
    // One passive point lights the skill top tab and its sub-tab 1. With every currency at zero,
    // top tab 0 stays dark, so the bottom badge can be owed to the point alone.
    EXPECT_TRUE(b.Upgrade_Top_Tap[1]);
    EXPECT_TRUE(b.Upgrade_1_Skill_Tap[1]);
    EXPECT_FALSE(b.Upgrade_Top_Tap[0]);
    EXPECT_TRUE(w.shown(bottom(1) + "/RedIcon_Bot_1"));
    w.click(bottom(1));
    EXPECT_TRUE(w.shown(tab(1, 1) + "/RedIcon_Tap_0_1"));
    EXPECT_FALSE(w.shown(tab(1, 0) + "/RedIcon_Tap_0_0"));
    // A draw box with every free-shop countdown running: the green shop tab 0 and its side
    // tab 4, not the main green badge.
    Badge_Inputs in;
    // Draw boxes by kind, with two of the second and none of the others. Compute_Badges takes them
    // and the countdowns as arguments, so this part needs no open shop.
    in.draw_boxes = {0, 2, 0};
    // Each countdown runs, so no free item is ready and the boxes are the sole reason for a shop
    // badge.
    in.countdown_running.fill(true);
    const Lobby_Badges shop = Compute_Badges(w.record(), *DataBaseScript::instance, Unlock_Levels::Get().Levels(), in);
    EXPECT_TRUE(shop.Shop_Tap_Green[0]);
    EXPECT_TRUE(shop.Shop_0_Side_Tap_Green[4]);
    EXPECT_FALSE(shop.Bool_RI_Shop_Green);
    EXPECT_FALSE(shop.Bool_RI_Shop);
}

}  // namespace

// ---------------------------------------------------------------- routes

namespace {

TEST(LobbyRoutes, EveryShippedRouteNamesTabStatesTheLobbyHoldsAndEveryShortcutHasItsRoute) {
    LobbyWorld w;
    w.enter([](GameData& d) { d.playerLevel = 30; });
    const Lobby_Routes& routes = Lobby_Routes::Shipped();
    // With no routes the loop below would check nothing and still pass.
    ASSERT_FALSE(routes.routes.empty());
    for (const Lobby_Route& r : routes.routes)
        for (const Lobby_Route::Tab& t : r.tabs) EXPECT_NE(w.lobby().Tab(t.state), nullptr) << r.name << ": " << t.state;
// The macro turns a shortcut's name into a string, so every handler in the two lists must have a
// route of exactly the same name. Adding a shortcut without its route fails here.
#define EXPECT_ROUTE(handler) EXPECT_NE(routes.Find(#handler), nullptr) << #handler;
    // No semicolon follows because the macro body already ends in one.
    LOBBY_ROUTE_SHORTCUTS(EXPECT_ROUTE)
    LOBBY_ROUTE_SHORTCUTS_INT(EXPECT_ROUTE)
#undef EXPECT_ROUTE
    // A tutorial page and a shortcut lead to the same tab states through the same data.
    w.lobby().ViewTutorial_Set(15);
    // Panel and tab are the same as those toinven_tb reaches in the handler table: artifact tab 2.
    EXPECT_EQ(w.lobby().State_UI, state_ui::Artifact);
    EXPECT_EQ(*w.lobby().Tab("State_Inven_9_Artifact"), 2);
    // An unknown name is answered with false instead of an exception.
    EXPECT_FALSE(w.lobby().Go("no_such_route"));
}

TEST(LobbyRoutes, ABrokenRouteIsASettingError) {
    // Each row is a broken file with the key path its error must mention: a panel number out of
    // range, text for a tab state, and a route or route list of the wrong type.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"routes": {"a": {"panel": 16}}})", "routes.a.panel"},
        {R"({"routes": {"a": {"tabs": {"State_Inven_0": "one"}}}})", "routes.a.tabs.State_Inven_0"},
        {R"({"routes": {"a": 3}})", "routes.a"},
        {R"({"routes": []})", "routes"},
    };
    for (const Case& c : cases) {
        // Parsed from memory under the real file's name, so no asset has to be changed.
        const eh::Settings file(nlohmann::json::parse(c.json), Lobby_Routes::kFile);
        // Read does not throw on bad data; it leaves the error in the Settings object, which is
        // why its result is ignored here.
        Lobby_Routes::Read(file);
        ASSERT_FALSE(file.ok()) << c.json;
        EXPECT_NE(file.first_error()->message().find(c.error), std::string::npos) << file.first_error()->message();
    }
    const eh::Settings good(nlohmann::json::parse(R"({"routes": {"b": {"panel": 3, "tabs": {"State_Inven_15_2": {"plus_value": -1}}}}})"),
                            Lobby_Routes::kFile);
    const Lobby_Routes r = Lobby_Routes::Read(good);
    ASSERT_TRUE(good.ok());
    // Asserted, as the lines below index the first route.
    ASSERT_EQ(r.routes.size(), 1u);
    EXPECT_EQ(r.routes[0].panel, 3);
    // Marks the number as an offset to the shortcut's argument instead of a fixed value. An offset
    // of -1 turns 3 into 2, the result tocraft_hero(3) has in the handler table.
    EXPECT_TRUE(r.routes[0].tabs[0].plus_value);
    EXPECT_EQ(r.routes[0].tabs[0].value, -1);
    // The JSON does not mention click, so this is its default.
    EXPECT_TRUE(r.routes[0].click);
}

}  // namespace
