// The lobby's information views: the stat sheet and currency panel, the item feed's lines and
// countdown, and the world cards' views of the record.
#include <gtest/gtest.h>

#include <string>

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "frontend/item_feed/UI_Manager_Get_Item.h"
#include "frontend/item_feed/item_feed_model.h"
#include "frontend/popups/EffectManager.h"
#include "lobby/information/UI_Lobby_Information.h"
#include "lobby/information/stat_sheet.h"
#include "lobby/lobby_world.h"
#include "lobby/panels/dungeon/stage_card_views.h"
#include "lobby/panels/world/World_Panel.h"
#include "lobby/panels/world/chapter_frame_view.h"
#include "lobby/top_bars/UI_TOPFORM.h"
#include "data/services/purse.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "battle/field/Lobby_Enemey_Manager.h"

#include <cstdlib>

namespace {

using lobby_test::LobbyWorld;

// Language texts stand as "<id>" so the formats show where each goes.
std::string Text_Id(int id) { return "<" + std::to_string(id) + ">"; }

// The figures are set by hand and the text lookup is a stub, so no lobby is started: this checks
// the formatting alone. Figures left unset are expected to read as zero, as the Stun resistance
// does further down.
TEST(StatSheet, EachLabelWritesItsFigureInItsFormat) {
    Stat_Figures f;
    f.Total_Power = 98765;
    f.Total_Dam = 1234;
    // Damage gets a bonus percent and health gets none, so both forms of the same layout are
    // covered: "1234(+15%)" with its bracket and the bare "5000".
    f.Dam_Per_Up = 15;
    f.Total_Attack_Speed = 25;
    f.Total_Hp = 5000;
    f.Hp_Per_Up = 0;
    f.Total_Def = 80;
    f.Total_Damage_Down_Reduct = 30;
    // A fraction keeps its decimal, "12.5%", while whole figures are written without one, as in
    // "0%" for the double hits.
    f.Total_Cri_Per = 12.5f;
    f.Total_Double_Per = 0;
    f.Move_Speed = 10;
    f.Get_Gold = 7;
    // A single resistance is set, so the same sheet holds one positive entry (Fire) and one at
    // zero (Stun).
    f.Total_Regist_Div[condition_index::Fire] = 15;
    const Stat_Sheet s = Stat_Sheet_Of(f, Text_Id);
    using L = Stat_Label;
    // The tint says which pair of colours a label may take, and positive picks the green one of
    // the pair. Labels with Keep stay out of this: attack speed is 25 and still expects positive
    // to be false. Their green, where they have any, is written into the text as a colour tag.
    struct Case {
        L label;
        const char* text;
        Stat_Tint tint;
        bool positive;
    } cases[] = {
        {L::Label_P_infor_Power, "<714> 98765", Stat_Tint::Keep, false},
        {L::Label_infor_Power, "<714> : 98765", Stat_Tint::Keep, false},
        {L::Label_P_infor_Dam, "1234(+[99FF66]15[-]%)", Stat_Tint::Keep, false},
        {L::Label_P_infor_Hp, "5000", Stat_Tint::Keep, false},  // no percent: no bracket
        {L::Label_P_infor_Def, "80 ([99FF66]<919> 30[-]%)", Stat_Tint::Keep, false},
        {L::Label_P_infor_As, "+25%", Stat_Tint::Keep, false},
        {L::Label_infor_Dam_Up, "+15%", Stat_Tint::Green_Or_Neutral, true},
        {L::Label_infor_Hp_Up, "+0%", Stat_Tint::Green_Or_Neutral, false},
        {L::Label_infor_Cri_Per, "12.5%", Stat_Tint::Keep, false},
        {L::Label_infor_Double_Per, "0%", Stat_Tint::Green_Or_Neutral, false},
        {L::Label_infor_Move_Speed, "10", Stat_Tint::Keep, false},
        {L::Label_infor_GetGold, "+7%", Stat_Tint::Green_Or_Neutral, true},
        {L::Label_infor_Def_Dam_Down, "30%", Stat_Tint::Green_Or_Neutral, true},
    };
    // The label's name goes into the failure message, since the loop would otherwise not tell
    // which row failed.
    for (const Case& c : cases) {
        EXPECT_EQ(s[c.label].text, c.text) << Stat_Label_Name(c.label);
        EXPECT_EQ(s[c.label].tint, c.tint) << Stat_Label_Name(c.label);
        EXPECT_EQ(s[c.label].positive, c.positive) << Stat_Label_Name(c.label);
    }
    EXPECT_EQ(s.regist_div[condition_index::Fire].text, "15%");
    EXPECT_TRUE(s.regist_div[condition_index::Fire].positive);
    EXPECT_EQ(s.regist_div[condition_index::Stun].text, "0%");
    // A resistance at zero turns grey, where the other tinted figures go back to the label's own
    // colour.
    EXPECT_EQ(s.regist_div[condition_index::Stun].tint, Stat_Tint::Green_Or_Grey);
    // A reduction below 1 leaves the plain defence.
    f.Total_Damage_Down_Reduct = 0;
    // The sheet holds finished texts, so the changed figure needs a new sheet; s still carries the
    // text made with 30.
    EXPECT_EQ(Stat_Sheet_Of(f, Text_Id)[L::Label_P_infor_Def].text, "80");
}

// The path ends in a slash, so a column and label name can be appended directly.
const std::string kInfo = std::string(lobby_test::kPanels) + "/Inven_11/Lobby_Panel_Information/UI_Lobby_Information/";

// The worn helmet's options from the option table: double hits 1 + 0.5 per star (row 20), 3
// stars 2.5 %; experience 2 + 1 per star (row 25), 2 stars 4 %. The worn shield resists
// burning by 5 per star of its option: 3 stars, 15 %.
void Wear_Options(GameData& d) {
    // High enough for the information panel's bottom button to be open when the test clicks it.
    d.playerLevel = 40;
    // The worn item's number is also the index into the option arrays: helmet 1 reads
    // Ele_1_Helmet[1] and its star count in Ele_1_Helmet_Rare[1]. Options written under another
    // index would not count as worn.
    d.Equiped_Helmet = 1;
    d.Ele_1_Helmet[1] = sp_index::Double_Per;
    d.Ele_1_Helmet_Rare[1] = 3;
    d.Ele_2_Helmet[1] = sp_index::Exp;
    d.Ele_2_Helmet_Rare[1] = 2;
    d.Equiped_Sd = 1;
    d.Ele_1_Sd[1] = condition_index::Fire;
    d.Ele_1_Sd_Rare[1] = 3;
    // Above a thousand, so the currency panel has to write a separator.
    d.gem = 2500;
}

// The labels are looked up once and read again after the redraw, so the test also relies on the
// panel rewriting the same objects instead of building new ones.
TEST(StatSheet, ThePanelShowsTheRecordsTotalsAndALabelTurnsBackWhenItsValueReturnsToZero) {
    LobbyWorld w;
    w.enter(Wear_Options);
    w.click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_11");
    auto label = [&w](const std::string& name) { return w.find(kInfo + name)->get_component<eh::Label>(); };
    const eh::Label* double_hit = label("Column_Defence/Label_infor_Double_Per");
    const eh::Label* exp = label("Column_Stats/Label_infor_GetExp");
    const eh::Label* fire = label("Column_Resistance/Label_infor_Regist_Div_1");
    const eh::Color neutral = eh::Color::white();  // the screen's own colour of a figure
    EXPECT_EQ(double_hit->text(), "2.5%");
    EXPECT_EQ(double_hit->color(), kStatGreen);
    EXPECT_EQ(exp->text(), "+4%");
    EXPECT_EQ(exp->color(), kStatGreen);
    EXPECT_EQ(fire->text(), "15%");
    EXPECT_EQ(fire->color(), kStatGreen);
    // Resistance 0 has no option behind it, which gives the grey case beside the green one in the
    // same column.
    EXPECT_EQ(label("Column_Resistance/Label_infor_Regist_Div_0")->color(), kStatGrey);
    EXPECT_EQ(label("Column_Resistance/Label_Condition_Name_1")->text(),
              DataBaseScript::instance->Get_String_Sp_Debuff_Condition_Name(condition_index::Fire));
    // The options taken off: the figures are 0 again and the labels back to their own colour.
    w.record().Ele_1_Helmet[1] = 0;
    w.record().Ele_2_Helmet[1] = 0;
    // The shield's option is cleared by its kind alone; its three stars stay in the record and
    // must add nothing without a kind.
    w.record().Ele_1_Sd[1] = 0;
    // The record was edited directly, so the stat sheet has to be told to redraw. The gem count
    // below needs no such call.
    w.lobby().SetUI_Inven_Stat_Infor();
    EXPECT_EQ(double_hit->text(), "0%");
    EXPECT_EQ(double_hit->color(), neutral);
    EXPECT_EQ(exp->text(), "+0%");
    EXPECT_EQ(exp->color(), neutral);
    EXPECT_EQ(fire->color(), kStatGrey);
    // The currency panel follows the wallet while the panel shows.
    const eh::Label* gems = label("Wallet_1/Label_Now_Gem");
    EXPECT_EQ(gems->text(), "2,500");
    // 2500 + 40 = 2540. One frame is enough for the panel to pick it up.
    Purse::Get().Grant(BuyType::Gem, 40);
    w.frames(1);
    EXPECT_EQ(gems->text(), "2,540");
}

// This works on the model alone, with time passed in by hand, so the five seconds are exact and no
// frames are run.
TEST(ItemFeed, AFourthEntryDropsTheOldestAndTheLinesGoTogetherFiveSecondsAfterTheLast) {
    Item_Feed_Model feed;
    // A push goes in at slot 0 and moves the others down. With three slots, pushing 1 to 4 leaves
    // 4, 3, 2 and drops 1.
    for (int i = 1; i <= 4; ++i) feed.push({i, 10 * i, buy_type::Material, 1});
    EXPECT_EQ(feed.slots[0].index, 4);
    EXPECT_EQ(feed.slots[1].index, 3);
    EXPECT_EQ(feed.slots[2].index, 2);
    // 4.9 s later all three stay; a push then restarts the 5 s for every line.
    EXPECT_FALSE(feed.tick(4.9f));
    EXPECT_TRUE(feed.slots[2].shown());
    // Index 0 marks an entry without a line, yet it moves the others like a real one: 4 goes to
    // slot 1, 3 to slot 2, and 2 falls out.
    feed.push({0, 0, buy_type::Material, 1});  // takes a slot, shows no line
    EXPECT_FALSE(feed.slots[0].shown());
    EXPECT_EQ(feed.slots[2].index, 3);
    // 9.8 seconds have now passed since the first four pushes. The lines still stand because the
    // countdown began again at the last push.
    EXPECT_FALSE(feed.tick(4.9f));
    EXPECT_TRUE(feed.slots[1].shown());
    // Reaching the limit counts as elapsed: 4.9 + 0.1 empties the feed without going past 5.
    EXPECT_TRUE(feed.tick(0.1f));
    for (const auto& e : feed.slots) EXPECT_FALSE(e.shown());
    EXPECT_FALSE(feed.tick(10));  // nothing runs once it has emptied
}

// An accepted second entry would take slot 0 and move the first one to slot 1. Checking that slot
// 0 still holds 3 with count 2, and that slot 1 has count 0, rules that out.
TEST(ItemFeed, InSleepModeTheFeedIgnoresEntriesAndKeepsWhatItShows) {
    LobbyWorld w;
    w.enter();
    UI_Manager_Get_Item& feed = *UI_Manager_Get_Item::instance;
    w.lobby().Get_Materials(3, 2, true);
    SleepMode_Manager::ON_SleepMode = true;
    w.lobby().Get_Materials(4, 9, true);
    // The flag is static and outlives this world, so it has to be switched back or later tests
    // would start in sleep mode.
    SleepMode_Manager::ON_SleepMode = false;
    EXPECT_EQ(feed.Index_Get_Item[0], 3);
    EXPECT_EQ(feed.Num_Get_Item[0], 2);
    EXPECT_EQ(feed.Num_Get_Item[1], 0);
}

TEST(WorldCards, TheViewOfAChapterAndStageFromTheRecord) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.Max_Dungeon_Clear[0] = 2;  // chapter 2 reached
        // The best stages are indexed by the chapter number itself, counted from 1; chapter 3 is
        // left without progress.
        d.Max_Stage_in_Chapter_Clear_New[1] = 10;
        d.Max_Stage_in_Chapter_Clear_New[2] = 4;
    });
    const DataBaseScript& r = *DataBaseScript::instance;
    const GameData& d = w.record();
    // The stage a card opens on is its own chapter's best (1 when none).
    EXPECT_EQ(World_Card_First_Stage(d, 1), 10);
    EXPECT_EQ(World_Card_First_Stage(d, 2), 4);
    EXPECT_EQ(World_Card_First_Stage(d, 3), 1);

    // For an open chapter exactly one of go, lock and now is expected, and none of them for a
    // locked one. The arrows follow the stage number alone, between 1 and 10, so the right arrow
    // is true even for locked chapter 3; on screen its whole button group is hidden.
    struct Case {
        int chapter, stage;
        bool chapter_locked, go, lock, now, left, right;
    } cases[] = {
        {3, 1, true, false, false, false, false, true},   // beyond the best chapter
        {2, 4, false, false, false, true, true, true},    // the hunting ground's stage
        {2, 5, false, false, true, false, true, true},    // beyond the chapter's best stage
        {2, 3, false, true, false, false, true, true},
        {1, 1, false, true, false, false, false, true},   // the first stage: no left arrow
        {1, 10, false, true, false, false, true, false},  // the last: no right arrow
        {1, 9, false, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        // The last two arguments are the chapter and stage being hunted, here 2-4. That is why 2-4
        // expects the "now" mark although it is also the chapter's best stage and would otherwise
        // offer go.
        const World_Card_View v = World_Card_Of(r, d, c.chapter, c.stage, 2, 4);
        const std::string at = std::to_string(c.chapter) + "-" + std::to_string(c.stage);
        EXPECT_EQ(v.chapter_locked, c.chapter_locked) << at;
        EXPECT_EQ(v.go, c.go) << at;
        EXPECT_EQ(v.lock, c.lock) << at;
        EXPECT_EQ(v.now, c.now) << at;
        EXPECT_EQ(v.left, c.left) << at;
        EXPECT_EQ(v.right, c.right) << at;
        const std::string name = r.Get_String_Name_Dungeon(0, c.chapter, true);
        // A locked chapter shows its bare name, without the stage number.
        EXPECT_EQ(v.name, c.chapter_locked ? name : name + " - " + std::to_string(c.stage)) << at;
    }
    // The chapter's monster, level and drops come from its stage-table row.
    const World_Card_View two = World_Card_Of(r, d, 2, 3, 2, 4);
    EXPECT_EQ(two.mon_index, r.Lobby_Map_Monster_Index(2, 3));
    EXPECT_EQ(two.level, r.Lobby_Map_Lv_Map_Num(2)[1]);
}

// A card number counted from 0 is appended, so card k shows chapter k + 1: "World_Card_1" is
// chapter 2.
const std::string kWorld = std::string(lobby_test::kPanels) + "/Inven_8/Lobby_Panel_World/World_Panel/World_Card_";

// A lobby with fixed progress: chapter 1 complete, chapter 2 reached up to stage 4, chapter 3
// locked. Opening is a separate call, so a test that needs another record can enter with its own
// instead.
struct WorldMap : LobbyWorld {
    void open() {
        enter([](GameData& d) {
            d.playerLevel = 40;
            d.Max_Dungeon_Clear[0] = 2;
            d.Max_Stage_in_Chapter_Clear_New[1] = 10;
            d.Max_Stage_in_Chapter_Clear_New[2] = 4;
            // The hunt starts at 1-1, away from the stages the cards open on, so a card that
            // followed the hunt instead of the best stage would be noticed.
            d.Now_Lobby_Chapter = 1;
            d.Now_Lobby_Stage = 1;
        });
        click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_8");
    }
    std::string name(int k) { return find(kWorld + std::to_string(k) + "/Label_Name")->get_component<eh::Label>()->text(); }
    bool part(int k, const char* p) { return shown(kWorld + std::to_string(k) + "/" + p); }
    World_Panel& lobby_panel() { return lobby_test::panel<World_Panel>(); }
};

TEST(WorldMap, CardsOpenOnTheirChapterBestStageAndTheArrowsLocksAndGoFollow) {
    WorldMap w;
    w.open();
    w.stub_scenes({"GAME_Lobby"});
    const DataBaseScript& r = *DataBaseScript::instance;
    // The card opens on stage 10, the best of chapter 1, and not on the hunted stage 1. As 10 is
    // the last stage, there is no right arrow.
    EXPECT_EQ(w.name(0), r.Get_String_Name_Dungeon(0, 1, true) + " - 10");
    EXPECT_FALSE(w.part(0, "Btns_All/Btn_Right"));
    EXPECT_TRUE(w.part(0, "Btns_All/Btn_Go"));
    EXPECT_EQ(w.name(1), r.Get_String_Name_Dungeon(0, 2, true) + " - 4");
    // Chapter 3 lies beyond the best chapter 2, so the lock covers the card and the button group
    // goes as a whole.
    EXPECT_TRUE(w.part(2, "Ob_Lock_Chapter"));
    EXPECT_FALSE(w.part(2, "Btns_All"));
    // Past chapter 2's best stage: the lock; back on the hunt's own stage: the "now" mark.
    w.click(kWorld + "1/Btns_All/Btn_Right");
    // The click moved the card from stage 4 to 5, one past the best stage, so the lock takes the
    // place of go.
    EXPECT_TRUE(w.part(1, "Btns_All/Btn_Lock"));
    EXPECT_FALSE(w.part(1, "Btns_All/Btn_Go"));
    // Nine steps lead from stage 10 to 1; the other three check that the card stops there. The
    // method is called directly because the left arrow is hidden at stage 1 and could not be
    // clicked.
    for (int i = 0; i < 12; ++i) w.lobby_panel().toleft_stage_card(0);
    EXPECT_EQ(w.name(0), r.Get_String_Name_Dungeon(0, 1, true) + " - 1");
    EXPECT_TRUE(w.part(0, "Btns_All/Btn_Now"));
    EXPECT_FALSE(w.part(0, "Btns_All/Btn_Left"));
    // The go of chapter 2 stage 3 moves the hunt there.
    w.click(kWorld + "1/Btns_All/Btn_Left");
    // Card 1 was left on stage 5 and was not touched by the moves of card 0, so two steps left
    // bring it to stage 3, which is within reach.
    w.click(kWorld + "1/Btns_All/Btn_Left");
    w.click(kWorld + "1/Btns_All/Btn_Go");
    // The stored record is read here, not the live one, so the move has to have been saved as
    // well.
    EXPECT_EQ(w.stored_record().Now_Lobby_Chapter, 2);
    EXPECT_EQ(w.stored_record().Now_Lobby_Stage, 3);
}

// Running numbers count through the chapters in tens: number n is chapter (n - 1) / 10 + 1, stage
// (n - 1) % 10 + 1. So 13 gives 2-3, 10 is still 1-10 and 21 is already 3-1.
TEST(ChapterFrame, StagesByRunningNumberReadTheirOwnChapterAndStage) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.Max_Dungeon_Clear[0] = 2;  // chapter 2 reached
        d.Max_Stage_in_Chapter_Clear_New[1] = 10;
        d.Max_Stage_in_Chapter_Clear_New[2] = 4;
    });
    const DataBaseScript& r = *DataBaseScript::instance;
    // The rows sit on both sides of the limits: 13, 14 and 15 lie around chapter 2's reached stage
    // 4, and 10 and 21 at the edges of a chapter.
    struct Case {
        int running, chapter, stage;
        Stage_Look look;
    } cases[] = {
        {1, 1, 1, Stage_Look::Cleared},  {10, 1, 10, Stage_Look::Cleared},  // a chapter behind the best
        {13, 2, 3, Stage_Look::Cleared}, {14, 2, 4, Stage_Look::Next},      // the best chapter's reached stage
        {15, 2, 5, Stage_Look::Locked},  {21, 3, 1, Stage_Look::Locked},    // beyond it
    };
    for (const Case& c : cases) {
        const Chapter_Stage_View v = Chapter_Stage_View_Of(r, w.record(), c.running);
        EXPECT_EQ(v.chapter, c.chapter) << c.running;
        EXPECT_EQ(v.stage, c.stage) << c.running;
        EXPECT_EQ(v.look, c.look) << c.running;
        // A cleared stage stays open to touch, so the player can go back to it; a locked one does
        // not.
        EXPECT_EQ(v.touch, c.look != Stage_Look::Locked) << c.running;
        // The text shows the running number, not the stage within the chapter: 2-3 reads "13".
        EXPECT_EQ(v.stage_string, std::to_string(c.running));
    }
    // The stage's monster level: chapter 2's row has level 5 and 1 more a stage, so stage 3 is 8.
    EXPECT_EQ(Chapter_Stage_View_Of(r, w.record(), 13).level, "LV.8");
    // With no progress the first stage is the one to play.
    GameData fresh = w.record();
    // This changes a copy, so the world's own record keeps its progress. Clearing chapter 1 is
    // enough, as the two stages asked for below both belong to it.
    fresh.Max_Dungeon_Clear[0] = 0;
    fresh.Max_Stage_in_Chapter_Clear_New[1] = 0;
    // A best chapter and stage of 0 count as if 1-1 had been reached; otherwise a new player would
    // find every stage locked.
    EXPECT_EQ(Chapter_Stage_View_Of(r, fresh, 1).look, Stage_Look::Next);
    EXPECT_EQ(Chapter_Stage_View_Of(r, fresh, 2).look, Stage_Look::Locked);
    // A charm preview is always the first charm's picture; others their own.
    EXPECT_EQ(Dropitem_Of(r, EqType::Charm, 5).sprite, "e_8_1");
    // The shared picture does not change the number, which remains the charm's own.
    EXPECT_EQ(Dropitem_Of(r, EqType::Charm, 5).number, "No.5");
    EXPECT_EQ(Dropitem_Of(r, EqType::Sword, 3).sprite, "e_1_3");
}

// The rows below this path are counted from 0, so for chapter 2 "Stage_k" is stage k + 1 with
// running number 11 + k.
const std::string kFrame = std::string(lobby_test::kPanels) + "/Inven_8/Lobby_Panel_World/World_Panel/UI_Frame_Chapter/";

TEST(ChapterFrame, ACardOpensItsChapterAndAReachedStageMovesTheHuntThere) {
    WorldMap w;
    w.open();
    w.stub_scenes({"GAME_Lobby"});
    // Card 1 opens the frame, so it has to show chapter 2 although the hunt is still in chapter 1.
    w.click(kWorld + "1/Btns_All/Btn_Stages");
    ASSERT_TRUE(w.shown(kFrame));
    EXPECT_EQ(w.find(kFrame + "Label_Chapter_Name")->get_component<eh::Label>()->text(),
              DataBaseScript::instance->Get_String_Name_Chapter(2));
    // Row 3 is stage 4 of chapter 2, running number 14. It is the reached stage, so it carries the
    // "on" look, with a cleared row before it and a locked one after.
    EXPECT_EQ(w.find(kFrame + "Stage_3/Btn_Dg_0/Label_Stage")->get_component<eh::Label>()->text(), "14");
    EXPECT_TRUE(w.shown(kFrame + "Stage_3/Btn_Dg_0/BTN_ON"));
    EXPECT_TRUE(w.shown(kFrame + "Stage_2/Btn_Dg_0/BTN_CLEARED"));
    EXPECT_TRUE(w.shown(kFrame + "Stage_4/Btn_Dg_0/BTN_LOCKED"));
    // A locked row hides its touch area too, so a tap cannot start the stage.
    EXPECT_FALSE(w.shown(kFrame + "Stage_4/Btn_Dg_0/Collider_EnterBtn"));
    EXPECT_TRUE(w.shown(kFrame + "Stage_0/OB_DROP_BOOK/OB_NULL"));
    // Row 2 is the cleared stage 2-3: the hunt may move back to a stage already beaten.
    w.click(kFrame + "Stage_2/Btn_Dg_0/Collider_EnterBtn");
    EXPECT_EQ(w.stored_record().Now_Lobby_Chapter, 2);
    EXPECT_EQ(w.stored_record().Now_Lobby_Stage, 3);
}

TEST(TopBar, TheCompactBarReadsTheWalletWhileTheLobbyRuns) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.gold = 1234567;
        d.gem = 2500;
    });
    const std::string bar = std::string(lobby_test::kNormal) + "/Panels/Inven_0/UI_TOPFORM_SM/UI_TOPFORM_SM/";
    const DataBaseScript& r = *DataBaseScript::instance;
    w.frames(1);
    // The expected text comes from the game's own number format, so this checks which value the
    // bar reads and leaves the format itself aside.
    EXPECT_EQ(w.find(bar + "LABEL_GOLD")->get_component<eh::Label>()->text(), r.Get_String_Number_Gold(1234567));
    Purse::Get().Grant(BuyType::Gem, 40);  // the wallet, not yet saved
    w.frames(1);
    EXPECT_EQ(w.find(bar + "LABEL_GEM")->get_component<eh::Label>()->text(), r.Get_String_Number_Gold(2540));
}

TEST(TopBar, TheFullBarStandsWithTheOpenPanelsAndReadsTheWallet) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.playerLevel = 40;
        d.gold = 1234567;
        d.ruby = 1000;
        d.Material_Have[material::Stone] = 12345;
        d.Material_Have[material::S_Coin] = 2000;
        // The same amount as the stones above, so the two cells differ by their format alone:
        // "12,345" against "12345".
        d.Material_Have[UI_TOPFORM::kFirstUpgradeStone + 5] = 12345;
    });
    const std::string bar = std::string(lobby_test::kNormal) + "/UI_OPENED/UI_TOPFORM/UI_TOPFORM/";
    // The cell is looked up anew at each call, so the text is the one on screen at that moment.
    auto text = [&](const std::string& cell, const std::string& label) {
        return w.find(bar + cell + "/" + label)->get_component<eh::Label>()->text();
    };
    EXPECT_FALSE(w.shown(bar));  // the field view has the compact bar
    w.click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_11");
    w.frames(1);
    ASSERT_TRUE(w.shown(bar));
    // Currencies, stones, coins and lenses with separators; the upgrade stones plain.
    EXPECT_EQ(text("Cell_LABEL_GOLD", "LABEL_GOLD"), "1,234,567");
    EXPECT_EQ(text("Cell_LABEL_RUBY", "LABEL_RUBY"), "1,000");
    EXPECT_EQ(text("Cell_LABEL_ESTONE", "LABEL_ESTONE"), "12,345");
    EXPECT_EQ(text("Cell_LABEL_L_COIN", "LABEL_L_COIN"), "2,000");
    EXPECT_EQ(text("Cell_Label_Now_Upgrade_Stone_5", "Label_Now_Upgrade_Stone_5"), "12345");
    // 12,345 + 5 = 12,350: materials reach the bar from the wallet just as the currencies do.
    Purse::Get().Grant(BuyType::Material, 5, material::Stone);  // the wallet, not yet saved
    w.frames(1);
    EXPECT_EQ(text("Cell_LABEL_ESTONE", "LABEL_ESTONE"), "12,350");
    w.lobby().tox();
    w.frames(1);
    EXPECT_FALSE(w.shown(bar));
}

TEST(MaterialLoot, ThePopupShowsTheMaterialInItsRarityColourAndTheCount) {
    LobbyWorld w;
    w.enter([](GameData& d) { d.playerLevel = 40; });
    EffectManager::instance->SystemMessage_Get_Material(material::Draw_Box_Weapon, 33);
    eh::GameObject* popup = w.newest("Material");
    ASSERT_NE(popup, nullptr);
    // Paths are resolved from the popup itself, so the test does not depend on where in the scene
    // the popup was placed.
    auto sprite = [popup](const char* name) { return popup->transform().find(std::string("Back/") + name)->get_component<eh::Sprite>(); };
    EXPECT_EQ(sprite("Sprite_Material")->sprite_name(), "m91");
    EXPECT_EQ(popup->transform().find("Back/Label_Numb")->get_component<eh::Label>()->text(), "x33");
    const eh::Color c = DataBaseScript::instance->Get_Color_Material(material::Draw_Box_Weapon);
    EXPECT_EQ(sprite("Sprite_Frame_0")->color(), c);
    // The inner round takes the colour and keeps its own transparency.
    const eh::Color inner = sprite("Sprite_Frame_1")->color();
    // Both sides get an alpha of 1, which leaves red, green and blue to compare; the transparency
    // has its own check below.
    EXPECT_EQ((eh::Color{inner.r, inner.g, inner.b, 1}), (eh::Color{c.r, c.g, c.b, 1}));
    EXPECT_LT(inner.a, 0.5f);
}

// With EH_SCREENSHOT_DIR set: the hunting ground with its top bar, feed and HUD, the world
// map, its chapter frame, the information panel and the material popup.
TEST(WorldMap, TheHuntingGroundAndTheWorldMapOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    // The presenter brings its own input when it is created, so it is made before the world. Made
    // afterwards, it would take the place of the world's input, which the clicks go through.
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    WorldMap w;
    // The world is entered directly, without open(), because the first picture needs the hunting
    // ground with no panel over it.
    w.enter([](GameData& d) {
        d.playerLevel = 40;
        d.gold = 8765432;
        d.gem = 1250;
        d.Max_Dungeon_Clear[0] = 2;
        d.Max_Stage_in_Chapter_Clear_New[1] = 10;
        d.Max_Stage_in_Chapter_Clear_New[2] = 4;
        Wear_Options(d);
        d.gold = 8765432;
    });
    w.lobby().Get_Materials(11, 3, true);
    w.lobby().Plus_Kill_Mon(2, 1);
    w.lobby().Get_Potion_Popup(0, 2);
    w.frames(30);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/hunting_ground.png"));
    w.click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_8");
    // A frame runs between a click and its picture, so that texts written when a part first shows
    // are already there.
    w.frames(1);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/world_map.png"));
    w.click(kWorld + "1/Btns_All/Btn_Stages");
    w.frames(1);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/chapter_frame.png"));
    // The bottom bar changes straight from the world panel to the information panel, with no close
    // in between.
    w.click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_11");
    w.frames(1);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/information.png"));
    // The panel is closed first, so the popup is drawn over the hunting ground.
    w.lobby().tox();
    EffectManager::instance->SystemMessage_Get_Material(material::Draw_Box_Weapon, 33);
    w.frames(10);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/material_loot.png"));
}

}  // namespace
