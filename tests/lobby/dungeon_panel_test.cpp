// The dungeon panel: the stage cards of modes 1-4 and the entry panels of modes 5-8, as
// views of the record and the shipped tables, and as the player taps them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "lobby/lobby_world.h"
#include "lobby/panels/dungeon/Dungeon_Panel.h"
#include "lobby/panels/dungeon/stage_card_views.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

using lobby_test::LobbyWorld;

const std::string kModes = std::string(lobby_test::kPanels) + "/Inven_3/Lobby_Panel_Dungeon/Dungeon_Panel/Dungeon_Modes";

struct DungeonWorld : LobbyWorld {
    void open(void (*edit)(GameData&) = nullptr) {
        enter([edit](GameData& d) {
            d.playerLevel = 40;  // every mode tab open
            if (edit) edit(d);
        });
        click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_3");
    }
    Dungeon_Panel& panel() { return lobby_test::panel<Dungeon_Panel>(); }
    const DataBaseScript& rules() { return *DataBaseScript::instance; }
    std::string text(const std::string& path) { return find(path)->get_component<eh::Label>()->text(); }
    float alpha(const std::string& path) { return find(path)->get_component<eh::Sprite>()->color().a; }
};

TEST(DungeonCards, StagesOpenOneBeyondTheBestClearedAndModesThreeAndFourShowTheExperience) {
    DungeonWorld w;
    w.open();
    GameData& d = w.record();
    // Nothing cleared: stage 1 is open, stage 2 is not.
    EXPECT_FALSE(Dungeon_Card_Of(w.rules(), d, 1, 1).locked);
    EXPECT_TRUE(Dungeon_Card_Of(w.rules(), d, 1, 2).locked);
    d.Max_Dungeon_Clear[1] = 2;
    EXPECT_FALSE(Dungeon_Card_Of(w.rules(), d, 1, 3).locked);
    EXPECT_TRUE(Dungeon_Card_Of(w.rules(), d, 1, 4).locked);

    // Mode 1 stage 1: material 11, weapon 1, book 1 (the book's grade left out).
    const Dungeon_Card_View one = Dungeon_Card_Of(w.rules(), d, 1, 1);
    EXPECT_EQ(one.slots[0].sprite, "m11");
    EXPECT_EQ(one.slots[0].number, "");
    EXPECT_EQ(one.slots[1].number, "no.1");
    EXPECT_FALSE(one.slots[1].grade.empty());
    EXPECT_EQ(one.slots[2].number, "no.1");
    EXPECT_EQ(one.slots[2].grade, "");
    EXPECT_EQ(one.go_function, "togo_dungeon_1");
    EXPECT_EQ(one.level, "");
    // Mode 3 stage 1: the third slot is the experience, in the rarity-2 frame.
    const Dungeon_Card_View three = Dungeon_Card_Of(w.rules(), d, 3, 1);
    EXPECT_EQ(three.slots[2].sprite, "Icon_Exp");
    EXPECT_EQ(three.slots[2].rarity, 2);
    EXPECT_EQ(three.slots[2].number, "");
    EXPECT_FALSE(three.slots[2].owned);
    EXPECT_EQ(three.slots[1].number, "no.1");
}

TEST(DungeonCards, WithNoTicketTheGoButtonIsFaintButStillShown) {
    DungeonWorld w;
    w.open([](GameData& d) { d.Now_Use_Ticket_Daily[3] = 99; });
    w.click(kModes + "/Mode_3");
    const std::string card = kModes + "/Dungeon_Mode_Page_2/Card_3_0";
    ASSERT_TRUE(w.shown(card + "/Btn_Go"));
    EXPECT_FALSE(w.shown(card + "/Btn_Lock"));
    EXPECT_FLOAT_EQ(w.alpha(card + "/Btn_Go"), 0.35f);
    EXPECT_TRUE(w.shown(kModes + "/Dungeon_Mode_Page_2/Card_3_1/Btn_Lock"));
    // More used than allowed reads as none left, not a negative count.
    EXPECT_EQ(w.text(kModes + "/Mode_3/Label_Ticket_3"), "0 / " + std::to_string(w.rules().Max_Dungeon_Ticekt(3)));
    // Mode 4 has its tickets: opaque.
    w.click(kModes + "/Mode_4");
    EXPECT_FLOAT_EQ(w.alpha(kModes + "/Dungeon_Mode_Page_3/Card_4_0/Btn_Go"), 1.0f);
    // The page arrows move four stages at a time and stop at the first page.
    EXPECT_FALSE(w.shown(kModes + "/Dungeon_Mode_Page_3/Btn_Left_3_4"));
    w.click(kModes + "/Dungeon_Mode_Page_3/Btn_Right_3_4");
    EXPECT_EQ(w.text(kModes + "/Dungeon_Mode_Page_3/Card_4_0/Label_Name"), w.rules().Get_String_Name_Dungeon(4, 5, true));
    EXPECT_EQ(w.text(kModes + "/Dungeon_Mode_Page_3/Label_Page_3_4"), "2 / 13");
}

TEST(DungeonModes, StartingFloorsCapsAndTheClearedMark) {
    DungeonWorld w;
    w.open();
    const DataBaseScript& r = w.rules();
    struct Case {
        int mode, cleared, floor;  // floor 0: the panel's starting floor
        int start;
        const char* label;
        bool go;
        const char* clear;
    } cases[] = {
        {6, 0, 0, 1, "1F", true, ""},      // a new record
        {7, 0, 0, 1, "1F", true, ""},
        {8, 0, 0, 1, "1.", true, ""},
        {6, 50, 0, 50, "50F", true, ""},   // the last floor cleared: held at the last
        {6, 10, 12, 11, "12F", false, ""}, // two beyond: locked
        {7, 100, 0, 101, "101F", false, ""},  // past the last endless floor: only the lock
        {8, 33, 0, 33, "33.", true, "CLEARED"},
        {8, 5, 3, 6, "3.", true, "CLEARED"},  // a cleared grade can still be entered
        {8, 5, 6, 6, "6.", true, ""},
        {8, 5, 7, 6, "7.", false, ""},
    };
    for (const Case& c : cases) {
        GameData& d = w.record();
        d.Max_Dungeon_Clear[static_cast<size_t>(c.mode)] = c.cleared;
        const int start = Mode_Start_Floor(r, d, c.mode);
        EXPECT_EQ(start, c.start) << c.mode << " cleared " << c.cleared;
        const Mode_Panel_View v = Mode_Panel_Of(r, d, c.mode, c.floor ? c.floor : start);
        EXPECT_EQ(v.floor.rfind(c.label, 0), 0u) << c.mode << ": " << v.floor;
        EXPECT_EQ(v.go, c.go) << c.mode << " floor " << c.floor;
        EXPECT_EQ(v.clear, c.clear) << c.mode << " floor " << c.floor;
        EXPECT_EQ(v.grey_background, std::string(c.clear) == "CLEARED");
    }
    // Floor 12 of the artifact floors drops artifact 12, of rarity 2, locked or not.
    const Mode_Panel_View twelve = Mode_Panel_Of(r, w.record(), 6, 12);
    EXPECT_EQ(twelve.drop_index, 12);
    EXPECT_EQ(twelve.drop_rare, 2);
    // The boss-damage run shows its best score thousands-separated, "0" for none.
    w.record().Max_Dungeon_Clear[5] = 0;
    EXPECT_EQ(Mode_Panel_Of(r, w.record(), 5, 1).floor, "0");
    w.record().Max_Dungeon_Clear[5] = 1234567;
    EXPECT_EQ(Mode_Panel_Of(r, w.record(), 5, 1).floor, r.Get_String_Number_Gold(1234567));
}

TEST(DungeonModes, TheArtifactFloorsArrowsStopAtTheirEndsAndNoTicketRefusesTheGo) {
    DungeonWorld w;
    w.open([](GameData& d) {
        d.Max_Dungeon_Clear[6] = 49;
        d.Now_Use_Ticket_Daily[6] = 99;
    });
    w.stub_scenes({"10_Loading_toDungeon"});
    w.click(kModes + "/Mode_6");
    const std::string m6 = kModes + "/Dungeon_Mode_Page_5/UI_Mode_6";
    EXPECT_EQ(w.text(m6 + "/Floor_Box/Label_Floor"), "50F");
    w.click(m6 + "/Btn_Right");
    EXPECT_EQ(w.panel().Mode_6.Now_Floor, 50);
    w.click(m6 + "/Btn_Left");
    EXPECT_EQ(w.text(m6 + "/Floor_Box/Label_Floor"), "49F");
    EXPECT_EQ(w.text(m6 + "/Label_Drop_Item_No"), "no.49");
    EXPECT_FLOAT_EQ(w.alpha(m6 + "/BTN_GO"), 0.5f);
    for (int i = 0; i < 60; ++i) w.panel().toleft_6();
    EXPECT_EQ(w.panel().Mode_6.Now_Floor, 1);
    for (int i = 0; i < 48; ++i) w.panel().toright_6();
    eh::Prefs::SetInt("GAME_MODE", 0);
    w.click(m6 + "/BTN_GO");
    EXPECT_EQ(eh::Prefs::GetInt("GAME_MODE"), 0);
    // A ticket back: the go hands floor 49 over.
    w.record().Now_Use_Ticket_Daily[6] = 0;
    w.click(m6 + "/BTN_GO");
    EXPECT_EQ(eh::Prefs::GetInt("GAME_MODE"), 6);
    EXPECT_EQ(eh::Prefs::GetInt("GAME_STAGE"), 49);
}

TEST(DungeonModes, TheGradeTrialMarksOwnedGradesAndACleardGradeIsGrey) {
    DungeonWorld w;
    w.open([](GameData& d) {
        d.Max_Dungeon_Clear[8] = 4;
        d.Bool_Advanturer[2] = true;
    });
    w.stub_scenes({"10_Loading_toDungeon"});
    w.click(kModes + "/Mode_8");
    const std::string m8 = kModes + "/Dungeon_Mode_Page_7/UI_Mode_8";
    EXPECT_EQ(w.panel().Mode_8.Now_Floor, 5);
    EXPECT_EQ(w.text(m8 + "/Sprite_Bg/Label_Clear"), "");
    w.click(m8 + "/Btn_Left");
    EXPECT_EQ(w.text(m8 + "/Sprite_Bg/Label_Clear"), "CLEARED");
    EXPECT_TRUE(w.shown(m8 + "/Sprite_Grade_Clear_2/Ob_Grade_Clear_2"));
    EXPECT_FALSE(w.shown(m8 + "/Sprite_Grade_Clear_3/Ob_Grade_Clear_3"));
    EXPECT_FLOAT_EQ(w.alpha(m8 + "/Sprite_Grade_Clear_4"), 1.0f);
    EXPECT_FLOAT_EQ(w.alpha(m8 + "/Sprite_Grade_Clear_5"), 0.5f);
    w.click(m8 + "/BTN_GO");
    EXPECT_EQ(eh::Prefs::GetInt("GAME_MODE"), 8);
    EXPECT_EQ(eh::Prefs::GetInt("GAME_STAGE"), 4);
}

// With EH_SCREENSHOT_DIR set: the dungeon panel on mode 1 and on the artifact floors.
TEST(DungeonPanel, TheDungeonPanelOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    DungeonWorld w;
    w.open([](GameData& d) {
        d.Max_Dungeon_Clear[1] = 2;
        d.Max_Dungeon_Clear[6] = 7;
        d.Max_Dungeon_Clear[8] = 3;
        d.Bool_Advanturer[1] = d.Bool_Advanturer[2] = true;
        d.Now_Use_Ticket_Daily[3] = 99;
    });
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/dungeon_mode_1.png"));
    for (int m : {3, 5, 6, 7, 8}) {
        w.click(kModes + "/Mode_" + std::to_string(m));
        w.frames(1);
        presenter.draw(*w.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/dungeon_mode_" + std::to_string(m) + ".png"));
    }
}

}  // namespace
