// Into a dungeon from the lobby: the hand-off keys, the loading scene asked for once, the
// ticket test of modes 3 to 5 and the ticket labels; then the loading screen's drops.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/DataTableManager.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "lobby/Loading_to_Dungeon.h"
#include "lobby/lobby_world.h"
#include "lobby/panels/dungeon/Dungeon_Panel.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"

namespace {

using lobby_test::LobbyWorld;

// Child paths of the open dungeon panel are built on this one, both for the buttons clicked and
// the ticket labels read.
const std::string kDungeonPage = std::string(lobby_test::kPanels) + "/Inven_3/Lobby_Panel_Dungeon/Dungeon_Panel/Dungeon_Modes";

TEST(DungeonHandOff, TheStartSavesWritesModeAndStageAndAsksForTheLoadingSceneOnce) {
    LobbyWorld w;
    w.enter();
    w.stub_scenes({"10_Loading_toDungeon"});
    Purse::Get().Grant(BuyType::Gem, 40);
    w.lobby().togo_dungeon_2(17);
    // The second press still rewrites the keys, so the stage checked below is 18 and not 17; only
    // the scene load is held to one.
    w.lobby().togo_dungeon_2(18);  // a second press before the load: no second load
    EXPECT_EQ(eh::Prefs::GetInt("GAME_MODE"), 2);
    EXPECT_EQ(eh::Prefs::GetInt("GAME_STAGE"), 18);
    // The granted gems must have reached the stored record by the hand-off, before the lobby scene
    // gives way to the next.
    EXPECT_EQ(w.stored_record().gem, 40);
    w.frames(1);
    EXPECT_EQ(w.loads["10_Loading_toDungeon"], 1);
}

TEST(DungeonHandOff, ModeThreeWithoutATicketLeftDoesNothingAndWithOneGoes) {
    LobbyWorld w;
    // Mode 3 allows 4 tickets a day, so 4 used and none bought leaves 4 + 0 - 4 = 0.
    w.enter([](GameData& r) { r.Now_Use_Ticket_Daily[3] = 4; });
    w.stub_scenes({"10_Loading_toDungeon"});
    // Start from a value no mode uses, so a refused press can be told from a key left by an
    // earlier write.
    eh::Prefs::SetInt("GAME_MODE", 0);
    // Counted before the press, because a refusal must not save either.
    const size_t saves = w.recording->saves.size();
    w.lobby().togo_dungeon_3(5);
    w.frames(1);
    EXPECT_EQ(eh::Prefs::GetInt("GAME_MODE"), 0);
    EXPECT_EQ(w.recording->saves.size(), saves);
    EXPECT_EQ(w.loads["10_Loading_toDungeon"], 0);
    EXPECT_EQ(w.engine->active_scene(), "GAME_Lobby");

    // One bought ticket gives 4 + 1 - 4 = 1. The record is edited in place without entering the
    // lobby again, so the ticket test has to read it at the moment of the press.
    w.record().Now_Buyed_Ticket_Daily[3] = 1;
    w.lobby().togo_dungeon_3(5);
    EXPECT_EQ(eh::Prefs::GetInt("GAME_MODE"), 3);
    EXPECT_EQ(eh::Prefs::GetInt("GAME_STAGE"), 5);
    w.frames(1);
    EXPECT_EQ(w.loads["10_Loading_toDungeon"], 1);
}

TEST(DungeonHandOff, ModesSevenAndEightAskForNoTicketAndAClosedGateRefusesEveryMode) {
    LobbyWorld w;
    // With 99 used, a ticket test on either mode would refuse; mode 8 going through shows that
    // none is made.
    w.enter([](GameData& r) { r.Now_Use_Ticket_Daily[7] = r.Now_Use_Ticket_Daily[8] = 99; });
    w.lobby().togo_dungeon_8(4);
    EXPECT_EQ(eh::Prefs::GetInt("GAME_MODE"), 8);
    // Kept in a named local so that the gate stays closed during the next call. The refused mode 7
    // must leave the 8 already written in the key.
    State_Main::Gate_Hold popup = State_Main::Gate_Hold::Take();  // a popup stands
    w.lobby().togo_dungeon_7(1);
    EXPECT_EQ(eh::Prefs::GetInt("GAME_MODE"), 8);
}

TEST(DungeonHandOff, TheDungeonPanelsFirstCardHandsOffItsModeAtStageOne) {
    LobbyWorld w;
    w.enter([](GameData& r) { r.playerLevel = 30; });  // the dungeon panel open
    w.stub_scenes({"10_Loading_toDungeon"});
    w.click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_3");
    w.click(kDungeonPage + "/Mode_4");
    // Pages count from 0 and modes from 1, so mode 4 is on page 3. Card 0 of the first page is
    // stage 1, the stage expected in the key.
    w.click(kDungeonPage + "/Dungeon_Mode_Page_3/Card_4_0/Btn_Go");
    EXPECT_EQ(eh::Prefs::GetInt("GAME_MODE"), 4);
    EXPECT_EQ(eh::Prefs::GetInt("GAME_STAGE"), 1);
}

TEST(DungeonTickets, TheLabelsShowTicketsLeftOfTheAllowanceGreenWhileAnyAreLeft) {
    LobbyWorld w;
    w.enter([](GameData& r) {
        r.Now_Buyed_Ticket_Daily[3] = 2;  // 4 allowed + 2 bought - 5 spent
        r.Now_Use_Ticket_Daily[3] = 5;
        r.Now_Use_Ticket_Daily[4] = 4;    // none left
        // 3 allowed + 2 bought - 0 used is 5, shown as "5 / 3": bought tickets raise the number
        // left but not the allowance after the slash.
        r.Now_Buyed_Ticket_Daily[5] = 2;  // above the allowance
    });
    auto ticket = [&](int mode) {
        return w.find(kDungeonPage + "/Mode_" + std::to_string(mode) + "/Label_Ticket_" + std::to_string(mode));
    };
    w.lobby().SelectBot(3);
    const eh::Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
    struct Case {
        int mode;
        const char* text;
        eh::Color colour;
    } cases[] = {{3, "1 / 4", green}, {4, "0 / 4", red}, {5, "5 / 3", green}, {6, "7 / 7", green}};
    for (const Case& c : cases) {
        ASSERT_NE(ticket(c.mode), nullptr) << c.mode;
        const eh::Label* label = ticket(c.mode)->get_component<eh::Label>();
        EXPECT_EQ(label->text(), c.text) << c.mode;
        EXPECT_EQ(label->color(), c.colour) << c.mode;
    }
    // Tickets starts at mode 3, so index 0 holds the same 1 that its label shows.
    EXPECT_EQ(lobby_test::panel<Dungeon_Panel>().Tickets[0], 1);
    // Every save redraws them.
    w.record().Now_Use_Ticket_Daily[6] = 1;
    // Changing the record alone is not what redraws the label; the save does it, and 7 - 1 gives
    // 6.
    w.lobby().SaveData_Lobby();
    EXPECT_EQ(ticket(6)->get_component<eh::Label>()->text(), "6 / 7");
}

// The loading screen of a mode and stage written as the hand-off writes them.
struct LoadingScreen : LobbyWorld {
    // With keys false, mode and stage are ignored and the screen opens without a hand-off written
    // here.
    Loading_to_Dungeon& load(int mode, int stage, bool keys = true) {
        // Going through another scene first makes the loading scene start afresh on each call.
        engine->load_scene_now("0_Logo");
        frames(1);
        if (keys) {
            // The keys have to be in place before the scene loads, as the screen fills itself from
            // them when it starts.
            eh::Prefs::SetInt("GAME_MODE", mode);
            eh::Prefs::SetInt("GAME_STAGE", stage);
        }
        engine->load_scene_now("10_Loading_toDungeon");
        frames(1);
        return *engine->find_object_of_type<Loading_to_Dungeon>();
    }
    bool slot(int i) { return shown("UI Root/Canvas/OB_DROP_ITEM_ALL/OB_DROP_ITEMS_" + std::to_string(i)); }
    std::string name() { return find("UI Root/Canvas/Label_Dungeon_Name")->get_component<eh::Label>()->text(); }
};

TEST(DungeonLoadingScreen, EachModeShowsItsOwnDropSlots) {
    struct Case {
        int mode;
        bool area, slots[3], scroll;
    } cases[] = {
        {1, true, {true, true, true}, false}, {2, true, {true, true, true}, false},
        {3, true, {true, true, false}, false}, {4, true, {true, true, false}, false},
        {6, true, {true, true, false}, true},  {5, false, {false, false, false}, false},
        {7, false, {false, false, false}, false}, {8, false, {false, false, false}, false},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that slots switched on or off for one mode cannot carry
        // over to the next.
        LoadingScreen w;
        w.load(c.mode, 1);
        EXPECT_EQ(w.shown("UI Root/Canvas/OB_DROP_ITEM_ALL"), c.area) << c.mode;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(w.slot(i), c.area && c.slots[i]) << c.mode << " slot " << i;
        EXPECT_EQ(w.shown("UI Root/Canvas/OB_ARTIFACT_SCROLL"), c.scroll) << c.mode;
        // Modes without a drop area still have to show a name.
        EXPECT_FALSE(w.name().empty()) << c.mode;
    }
    LoadingScreen none;
    // Without the keys the mode reads as 0 and no drop slot is shown.
    Loading_to_Dungeon& info = none.load(0, 0, false);
    EXPECT_EQ(info.Now_Mode, 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(none.slot(i));
}

TEST(DungeonLoadingScreen, TheDropWordFollowsTheChanceClassAndItsColour) {
    LoadingScreen w;
    Loading_to_Dungeon& info = w.load(1, 1);
    // The table hands out its rows as const; the cast lets the test edit the very row that the
    // screen looks up for mode 1, stage 1.
    RefStage_Mode* row = const_cast<RefStage_Mode*>(DataTableManager::Instance->refStage_Mode_1.find(1));
    ASSERT_NE(row, nullptr);
    row->MATERIAL_PERSENT = 0.5f;   // class 1: "Very Low" in red
    row->DROP_EQ_1_PERSENT = 100;   // class 5: "High" in green
    row->DROP_EQ_2_PERSENT = 12;    // class 3: "Normal" in white
    // The screen was already filled from the shipped chances when it loaded, so it must be filled
    // again to pick up the edited row.
    info.SetUI_Dungeon();
    auto word = [&](int i) {
        return w.find("UI Root/Canvas/OB_DROP_ITEM_ALL/OB_DROP_ITEMS_" + std::to_string(i) + "/Label_Drop_Persent_" +
                      std::to_string(i))->get_component<eh::Label>();
    };
    EXPECT_EQ(word(0)->text(), "Very Low");
    EXPECT_EQ(word(0)->color(), (eh::Color{1, 0, 0, 1}));
    EXPECT_EQ(word(1)->text(), "High");
    EXPECT_EQ(word(1)->color(), (eh::Color{0, 1, 0, 1}));
    EXPECT_EQ(word(2)->text(), "Normal");
    EXPECT_EQ(word(2)->color(), eh::Color::white());
    // Compared with the row's own index and not a fixed number, so a change to the shipped table
    // does not break the test.
    EXPECT_EQ(w.find("UI Root/Canvas/OB_DROP_ITEM_ALL/OB_DROP_ITEMS_0/Label_No_0")->get_component<eh::Label>()->text(),
              "no." + std::to_string(row->MATERIAL_INDEX));
}

}  // namespace
