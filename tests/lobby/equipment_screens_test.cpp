// The equipment screens of the worn kinds on the shipped lobby: the item cells of every
// kind, the selection, upgrade, merge, re-roll, lock and equip as a player taps them, the
// effects they spawn and what the hero's numbers do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "battle/hero/Player_Control.h"
#include "battle/hud/Player_Infor_Top_Left.h"
#include "character/cells/material_cells.h"
#include "character/effects/UIEF_Upgrade_Wp.h"
#include "character/effects/UIEF_W_Script.h"
#include "character/equipment/Eq_Cell.h"
#include "character/equipment/Eq_Selection.h"
#include "data/game_types.h"
#include "data/record/eq_columns.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "frontend/widgets/ui_widgets.h"
#include "lobby/equipment/UI_Inven_Equipment.h"
#include "lobby/lobby_world.h"
#include "platform/engine/engine.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

// The one equipment screen class, on the page of kind `kind`.
UI_Inven_Equipment* screen_of(lobby_test::LobbyWorld& w, int kind) {
    // One class serves the kinds, so finding the component is not enough: EQ_TYPE tells which page
    // it belongs to. Objects already destroyed are passed over, and the result is null when no
    // live screen of that kind exists.
    for (const auto& o : w.engine->objects())
        if (UI_Inven_Equipment* s = o->get_component<UI_Inven_Equipment>(); s && !o->destroyed() && s->EQ_TYPE == kind)
            return s;
    return nullptr;
}

using lobby_test::kNormal;
using lobby_test::kPanels;
using lobby_test::LobbyWorld;

// The icon tints the tests expect: white for an owned item, grey for one not owned.
constexpr eh::Color kWhite{1, 1, 1, 1};
constexpr eh::Color kGrey{0.5f, 0.5f, 0.5f, 1};

std::string page(int kind) {
    return std::string(kPanels) + "/Inven_2/UI_INVEN_2_Equipment_" + std::to_string(kind) + "/Page";
}
// Cells are numbered through from 1 and laid six to a row, so the row is found from index - 1:
// item 6 gives 1 + 5 / 6 = row 1, item 7 gives 1 + 6 / 6 = row 2, and item 36 ends row 6. The
// cell's own name keeps the full index, not its column.
std::string cell(int kind, int index) {
    return page(kind) + "/Grid/Grid_Row_" + std::to_string(1 + (index - 1) / 6) + "/Cell_" + std::to_string(index);
}
std::string detail(int kind, const std::string& part) { return page(kind) + "/Detail/" + part; }
// The action buttons hang under the one BTNS_ALL object, so hiding it hides them together. The
// lock buttons are found through detail() instead, since they stand outside it.
std::string action(int kind, const std::string& part) { return detail(kind, "BTNS_ALL/" + part); }

std::string text(const LobbyWorld& w, const std::string& path) {
    // A missing object or label gives a text naming the path instead of a null access, so a failed
    // comparison says which path was wrong and the rest of the test still runs.
    const eh::GameObject* o = w.find(path);
    const eh::Label* l = o ? o->get_component<eh::Label>() : nullptr;
    return l ? l->text() : "<none at " + path + ">";
}

// The channels are compared exactly, with no tolerance. That holds for constants and for colours
// taken from the same lookup, but would be too strict for a colour that has been blended or
// scaled.
bool same(eh::Color a, eh::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A key down for one frame, then up.
void press(LobbyWorld& w, eh::Key key) {
    // The input frame begins before the key goes down, so the press belongs to the frame that the
    // step then runs. The second frame lets the release be seen, so that a later press of the same
    // key counts as a new one.
    w.input.begin_frame();
    w.input.key_down(key);
    w.engine->step(1.0f / 60);
    w.input.key_up(key);
    w.frames(1);
}

// Opens the equipment panel on a kind's tab by its buttons, as a player does.
void open_equipment(LobbyWorld& w, int kind) {
    // The order matters: the tabs belong to the panel that the bottom bar's button opens. The last
    // frame lets the page come up before a test looks at its cells.
    w.click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_2");
    w.click(std::string(kPanels) + "/Inven_2/Tab_" + std::to_string(kind) + "/Sprite_Tap_2_Equipment_" +
            std::to_string(kind));
    w.frames(1);
}

// ---------------------------------------------------------------- the cells

TEST(ItemCells, EveryKindDrawsItsIconLabelsMarksAndFrames) {
    LobbyWorld w;
    w.enter();
    GameData& d = w.record();
    const DataBaseScript& db = *DataBaseScript::instance;
    struct Case {
        int kind, index;
        std::function<void(GameData&)> set;
        // An empty string means a blank label. The shield is not owned, so neither its level 4 nor
        // its 9 copies may show; the helmet is owned at level 0 with no copies and shows blanks,
        // not zeros. The artifact differs: not owned, it still shows its 3 copies. The charm and
        // Tb icons are named by rarity, not by index.
        std::string icon, lv, plus, have;
        bool owned, worn, lock;
        int frame_rarity;  // -1: the adventurer grade's colour
    } cases[] = {
        {EqType::Sword, 7, [](GameData& g) { g.Bool_Sword[7] = true; g.Upgrade_Sword[7] = 3; g.Advance_Sword[7] = 1;
                                            g.Have_Sword[7] = 4; g.Equiped_Sword = 7; },
         "e_1_7", "Lv.3", "+1", "4", true, true, false, 2},
        {EqType::Shield, 2, [](GameData& g) { g.Bool_Sd[2] = false; g.Have_Sd[2] = 9; g.Upgrade_Sd[2] = 4; },
         "e_2_2", "", "", "", false, false, true, 1},
        {EqType::Helmet, 2, [](GameData& g) { g.Bool_Helmet[2] = true; g.Have_Helmet[2] = 0; g.Upgrade_Helmet[2] = 0; },
         "e_3_2", "", "", "", true, false, false, 1},
        {EqType::Necklace, 13, [](GameData& g) { g.Bool_Necklace[13] = true; g.Have_Necklace[13] = 12; },
         "e_9_13", "", "", "12", true, false, false, 3},
        {EqType::Charm, 2, [](GameData& g) { g.Bool_Charm[2] = true; g.Equiped_Charm[2] = true; g.Equiped_Charm[3] = true; },
         "e_8_" + std::to_string(rules::Tables().refBook[2].E_RARE), "", "", "", true, true, false,
         rules::Tables().refBook[2].E_RARE},
        {EqType::Charm, 3, [](GameData& g) { g.Bool_Charm[3] = true; },
         "e_8_" + std::to_string(rules::Tables().refBook[3].E_RARE), "", "", "", true, true, false,
         rules::Tables().refBook[3].E_RARE},
        {EqType::Skin, 2, [](GameData& g) { g.Bool_Skin[2] = true; g.Equiped_Skin = 2; },
         "e_10_2", "", "", "", true, true, false, rules::Tables().refSkin[2].S_STAR},
        {EqType::Artifact, 2, [](GameData& g) { g.Eq_11_Artipact_Bool[2] = false; g.Eq_11_Artipact_Have[2] = 3; },
         "e_11_2", "", "", "3", false, false, true, rules::Tables().ref11Artipact[2].ITEM_RARE},
        {EqType::Tb, 2, [](GameData& g) { g.Eq_12_Tb_Bool[2] = true; g.Eq_12_Tb_Lv[2] = 4; g.Eq_12_Tb_Plus[2] = 2;
                                         g.Eq_12_Tb_Have[2] = 1; },
         "e_12_" + std::to_string(rules::Tables().refTB[2].ITEM_RARE), "Lv.4", "+2", "1", true, false, false,
         rules::Tables().refTB[2].ITEM_RARE},
        {EqType::Soul, 2, [](GameData& g) { g.Eq_13_Soul_Bool[2] = true; },
         "e_13_2", "", "", "", true, true, false, rules::Tables().refSwordsoul[2].ITEM_RARE},
        {EqType::Pet, 2, [](GameData& g) { g.Eq_14_Pet_Bool[2] = true; g.Equiped_14_Pet = 2; g.Eq_14_Pet_Have[2] = 5; },
         "z2", "", "", "", true, true, false, rules::Tables().ref14Pet[2].S_STAR},
        {EqType::Wing, 2, [](GameData& g) { g.Bool_15_Wing[2] = false; },
         "e_15_2", "", "", "", false, false, true, rules::Tables().ref15Wing[2].E_RARE},
        {EqType::Adventurer, 2, [](GameData& g) { g.Bool_Advanturer[2] = true; g.Now_Advanturer = 2; },
         "e_16_2", "", "", "", true, true, false, -1},
        {EqType::SwordSoul, 2, [](GameData& g) { g.Bool_17_SwordSoul[2] = true; g.Eq_17_SwordSoul_Lv[2] = 3; },
         "e_17_2", "Lv.3", "", "", true, false, false, rules::Tables().ref17SwordSoul[2].S_STAR},
        {EqType::Rune, 2, [](GameData& g) { g.Eq_18_Bool[2] = true; g.Eq_18_Lv[2] = 2; g.Equiped_18 = 2; },
         "e_18_2", "Lv.2", "", "", true, true, false, rules::Tables().ref18Rune[2].S_STAR},
    };
    for (const Case& c : cases) {
        // The cases share one record and their changes add up, so their order counts. The case of
        // charm 3 sets only its owned flag; it is worn because the case of charm 2 before it also
        // set Equiped_Charm[3].
        c.set(d);
        // The item's index is passed a second time as the selected one, which is why the selection
        // mark is expected in each case below.
        const auto v = Eq_Cell(d, db, c.kind, c.index, c.index);
        // Fatal, unlike the checks after it, because they read through the result.
        ASSERT_TRUE(v) << c.kind;
        EXPECT_EQ(v->icon, c.icon) << c.kind;
        EXPECT_TRUE(same(v->icon_tint, c.owned ? kWhite : kGrey)) << c.kind;
        EXPECT_EQ(v->level_text, c.lv) << c.kind;
        EXPECT_EQ(v->advance_text, c.plus) << c.kind;
        EXPECT_EQ(v->copies_text, c.have) << c.kind;
        EXPECT_EQ(v->worn_mark, c.worn) << c.kind;
        EXPECT_EQ(v->lock_mark, c.lock) << c.kind;
        EXPECT_TRUE(v->selected_mark) << c.kind;
        const eh::Color frame = c.frame_rarity < 0 ? db.Get_Color_Advanturer_Grade(c.index)
                                                   : db.Get_Color_Star(c.frame_rarity);
        EXPECT_TRUE(same(v->frame_color, frame)) << c.kind;
        // The grade label keeps the rarity colour (the adventurer's is rarity 1).
        EXPECT_TRUE(same(v->grade_color, c.frame_rarity < 0 ? kWhite : frame)) << c.kind;
        EXPECT_EQ(v->grade_text, db.Get_String_Grade_Name(c.kind, c.index)) << c.kind;
    }
    // A number that is no kind keeps what the cell shows.
    EXPECT_FALSE(Eq_Cell(d, db, 19, 1, 1));
    EXPECT_FALSE(Eq_Cell(d, db, 0, 1, 1));
}

TEST(ItemCells, TheGridDrawsTheRecordAndATapSelectsTheItem) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        // The record is filled inside enter, before the lobby's screens are opened, so the first
        // drawing of the grid already has these values.
        d.Bool_Sword[3] = true;
        d.Have_Sword[3] = 6;
        d.Upgrade_Sword[3] = 2;
        d.Bool_Sword[4] = false;
    });
    open_equipment(w, EqType::Sword);
    ASSERT_TRUE(w.shown(cell(1, 36)));  // the kind's last item
    EXPECT_EQ(text(w, cell(1, 3) + "/Lv"), "Lv.2");
    EXPECT_EQ(text(w, cell(1, 3) + "/Have"), "6");
    EXPECT_TRUE(w.shown(cell(1, 4) + "/Lock"));
    EXPECT_FALSE(w.shown(cell(1, 3) + "/Lock"));
    // Nothing in this test sets the worn sword, so both this and the next check rest on a fresh
    // record wearing item 1.
    EXPECT_TRUE(w.shown(cell(1, 1) + "/Selected"));  // the worn sword to begin with
    EXPECT_TRUE(w.shown(cell(1, 1) + "/Equipped"));

    w.click(cell(1, 3));
    // The tap has to reach two places: the shared selection, which the detail side follows, and
    // the marks in the grid, where the old cell must lose its mark as the new one gains it.
    EXPECT_EQ(Eq_Selection::instance->Selected(EqType::Sword), 3);
    EXPECT_TRUE(w.shown(cell(1, 3) + "/Selected"));
    EXPECT_FALSE(w.shown(cell(1, 1) + "/Selected"));
    EXPECT_EQ(text(w, detail(1, "Label_Level")), "Lv.2");
    EXPECT_EQ(text(w, detail(1, "Have_Row/Label_Have")), "6");
    // 4 x 2 + 4 copies for the next level.
    EXPECT_EQ(text(w, action(1, "BTN_UPGRADE/Sprite_Upgrade/Label_Upgrade_Price")), "6 / 12");
    // The text is held / needed, and a merge needs five copies whatever the item's level.
    EXPECT_EQ(text(w, action(1, "BTN_MERGE/Sprite_Merge/Label_Merge_Price")), "6 / 5");

    // An item not owned shows no action at all, and its icon grey.
    w.click(cell(1, 4));
    EXPECT_FALSE(w.shown(detail(1, "BTNS_ALL")));
    EXPECT_FALSE(w.shown(detail(1, "BTN_TOLOCK")));
    EXPECT_FALSE(w.shown(detail(1, "BTN_TOUNLOCK")));
    EXPECT_TRUE(same(w.find(detail(1, "Sprite_Equipment"))->get_component<eh::Sprite>()->color(), kGrey));

    // The arrow keys move the selection: right by one, down by a row.
    press(w, eh::Key::Right);
    // The keys go on from the item tapped last, even though it is not owned: 4 + 1 = 5.
    EXPECT_EQ(Eq_Selection::instance->Selected(EqType::Sword), 5);
    press(w, eh::Key::Down);
    // A row is the same six cells that cell() divides by, so 5 + 6 = 11.
    EXPECT_EQ(Eq_Selection::instance->Selected(EqType::Sword), 11);
    EXPECT_TRUE(w.shown(cell(1, 11) + "/Selected"));
}

TEST(EquipmentSelection, StartsAtTheWornItemAndAtOneForTheKindsWithoutOne) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.Equiped_Sword = 4;
        d.Equiped_Sd = 0;
        d.Equiped_14_Pet = 7;
        // Set so that the soul has a worn item the selection must not follow: the loop below still
        // expects 1 for it.
        d.Equiped_13_Soul = 5;
    });
    const Eq_Selection& s = *Eq_Selection::instance;
    EXPECT_EQ(s.Selected(EqType::Sword), 4);
    EXPECT_EQ(s.Selected(EqType::Shield), 1);  // 0 worn starts at item 1
    EXPECT_EQ(s.Selected(EqType::Pet), 7);
    for (int k : {EqType::Charm, EqType::Artifact, EqType::Soul, EqType::Adventurer}) EXPECT_EQ(s.Selected(k), 1) << k;
    // Slots 0 and 19 lie outside the kinds' numbers, yet they too start at 1 and not at 0, so
    // reading them still gives an item index that counts from 1.
    EXPECT_EQ(s.UI_Selected_Equipment_Index[0], 1);
    EXPECT_EQ(s.UI_Selected_Equipment_Index[19], 1);
}

// ---------------------------------------------------------------- the actions

TEST(EquipmentUpgrade, TakesFourTimesTheLevelPlusFourCopiesAndOpensTheSlotsAtFiveAndFifteen) {
    LobbyWorld w;
    // Sword 13 is of rarity 3: its cap is 5 x 3 + 10 = 25.
    w.enter([](GameData& d) {
        // Owned with 10 copies at level 0: enough for the first upgrade (4 x 0 + 4 = 4) but not
        // for the second (4 x 1 + 4 = 8), so one setup covers both a success and a refusal.
        d.Bool_Sword[13] = true;
        d.Have_Sword[13] = 10;
        d.Upgrade_Sword[13] = 0;
    });
    open_equipment(w, EqType::Sword);
    w.click(cell(1, 13));
    // A reference to the live record, not a copy. The checks below see what each tap did without
    // fetching it again.
    const GameData& d = w.record();
    const std::string upgrade = action(1, "BTN_UPGRADE/Sprite_Upgrade");
    w.click(upgrade);  // 4 copies
    EXPECT_EQ(d.Have_Sword[13], 6);
    EXPECT_EQ(d.Upgrade_Sword[13], 1);
    EXPECT_EQ(d.Infor_Upgrade_Equipment, 1);
    // stored_record reads what was saved, where d shows only the record in memory. Without this
    // check an upgrade that was never written out would pass.
    EXPECT_EQ(w.stored_record().Upgrade_Sword[13], 1);  // saved at once
    w.click(upgrade);  // 8 needed, 6 held: nothing
    EXPECT_EQ(d.Have_Sword[13], 6);
    EXPECT_EQ(d.Upgrade_Sword[13], 1);
    // A price that cannot be met shows as half alpha on the button, which stays visible and can
    // still be tapped.
    EXPECT_FLOAT_EQ(w.find(upgrade)->get_component<eh::Sprite>()->color().a, 0.5f);

    // From level 4 the next upgrade (20 copies) opens slot 1; the tenth after it slot 2.
    w.record().Upgrade_Sword[13] = 4;
    // The eleven upgrades from level 4 to 15 take 20, 24 and so on up to 60 copies, 440 together,
    // so 1000 make sure that none of the taps below is refused for want of copies.
    w.record().Have_Sword[13] = 1000;
    w.click(upgrade);
    EXPECT_EQ(d.Upgrade_Sword[13], 5);
    EXPECT_EQ(d.Have_Sword[13], 1000 - 20);
    // A condition of 0 is an empty slot, so above 0 means the slot was opened. The random source
    // is not scripted here, so the rarity is checked only against its range of 2 to 5.
    EXPECT_GT(d.Elemental_1_Sword[13], 0);
    EXPECT_GE(d.Elemental_1_Sword_Rare[13], 2);
    EXPECT_LE(d.Elemental_1_Sword_Rare[13], 5);
    EXPECT_EQ(d.Elemental_2_Sword[13], 0);
    // Kept to show that the later upgrades leave an opened slot alone.
    const int first = d.Elemental_1_Sword[13];
    // Nine taps take the level from 5 to 14, one short of the second slot, so the empty slot 2
    // checked below shows that it does not open early.
    for (int level = 6; level <= 14; ++level) w.click(upgrade);
    EXPECT_EQ(d.Upgrade_Sword[13], 14);
    EXPECT_EQ(d.Elemental_1_Sword[13], first);  // rolled once only
    EXPECT_EQ(d.Elemental_2_Sword[13], 0);
    w.click(upgrade);
    EXPECT_EQ(d.Upgrade_Sword[13], 15);
    EXPECT_GT(d.Elemental_2_Sword[13], 0);
    // The sword's two slots must hold different conditions. The shield's may be the same, as the
    // re-roll test shows.
    EXPECT_NE(d.Elemental_2_Sword[13], d.Elemental_1_Sword[13]);

    // At the cap the button is the max mark, and a tap that still arrives changes nothing.
    w.record().Upgrade_Sword[13] = 25;
    // The level was written straight into the record, so the screen has to draw again before its
    // buttons can be checked. The save and the tap on the cell see to that.
    w.lobby().SaveData_Lobby();
    w.click(cell(1, 13));
    EXPECT_FALSE(w.shown(action(1, "BTN_UPGRADE")));
    EXPECT_TRUE(w.shown(action(1, "BTN_UPGRADE_MAX")));
    const int held = d.Have_Sword[13];
    UI_Inven_Equipment* sword = screen_of(w, EqType::Sword);
    ASSERT_NE(sword, nullptr);
    // The upgrade button is hidden at the cap, so the handler is called directly to reach its own
    // check.
    sword->toupgrade_eq();
    EXPECT_EQ(d.Upgrade_Sword[13], 25);
    EXPECT_EQ(d.Have_Sword[13], held);
    // Nor of an item not owned (the redraw hides the button; the handler checks again).
    sword->toselect_eq(20);
    // 50 copies would pay for a first upgrade many times over, so only the missing ownership can
    // be what stops it.
    w.record().Have_Sword[20] = 50;
    sword->toupgrade_eq();
    EXPECT_EQ(d.Upgrade_Sword[20], 0);
    EXPECT_EQ(d.Have_Sword[20], 50);
}

TEST(EquipmentMerge, FiveCopiesMakeTheNextItemAndTheFirstOnlyUnlocksIt) {
    // A merge spends all whole sets of five at once: 12 held make 12 / 5 = 2 sets and leave 2. If
    // the next item is not owned, one set unlocks it without adding a copy, so it ends with 0 + 2
    // - 1 = 1. If it is owned with 3 copies, both sets add one: 3 + 2 = 5.
    struct Case {
        const char* what;
        int kind, held, next_copies;
        bool next_owned;
        // counted is what one merge adds to Infor_Merge_Equipment. With exactly five copies and
        // the next item not owned, the shield counts 1 - 1 = 0 and the belt counts 1.
        int stays, next_after, counted;
        // The dot stands for a newly unlocked item, so the ring, whose next item is already owned,
        // raises none though its merge succeeds.
        bool red_dot;
    } cases[] = {
        // The sword and shield screens count the sets less the unlocking one, and raise no dot.
        {"12 sword copies, next not owned", EqType::Sword, 12, 0, false, 2, 1, 1, false},
        {"12 sword copies, next owned", EqType::Sword, 12, 3, true, 2, 5, 2, false},
        {"exactly 5 shield copies, next not owned", EqType::Shield, 5, 0, false, 0, 0, 0, false},
        // The panel counts every set and marks the kind's new item.
        {"12 helmet copies, next not owned", EqType::Helmet, 12, 0, false, 2, 1, 2, true},
        {"exactly 5 belt copies, next not owned", EqType::Belt, 5, 0, false, 0, 0, 1, true},
        {"12 ring copies, next owned", EqType::Ring, 12, 3, true, 2, 5, 2, false},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, because the merge counter adds up in the record and is
        // compared with what a single merge should count.
        LobbyWorld w;
        w.enter();
        // The columns give the record's fields for a kind, so one loop can serve swords, helmets
        // and rings alike. The pointer is used unchecked: a case added to the table needs a kind
        // that has columns.
        const EqColumns& col = *Eq_Columns(c.kind);
        GameData& d = w.record();
        // Item 4 is the one merged and item 5 the one it turns into.
        col.owned.of(d)[4] = true;
        col.copies.of(d)[4] = c.held;
        col.owned.of(d)[5] = c.next_owned;
        col.copies.of(d)[5] = c.next_copies;
        // Cleared before the panel is opened, so that a dot found at the end was raised by what
        // the test did.
        d.RedOn_Equipment[static_cast<size_t>(c.kind)] = false;
        open_equipment(w, c.kind);
        w.click(cell(c.kind, 4));
        w.click(action(c.kind, "BTN_MERGE/Sprite_Merge"));
        EXPECT_EQ(col.copies.of(d)[4], c.stays) << c.what;
        EXPECT_TRUE(col.owned.of(d)[5]) << c.what;
        EXPECT_EQ(col.copies.of(d)[5], c.next_after) << c.what;
        EXPECT_EQ(d.Infor_Merge_Equipment, c.counted) << c.what;
        EXPECT_EQ(bool(d.RedOn_Equipment[static_cast<size_t>(c.kind)]), c.red_dot) << c.what;
    }
}

TEST(EquipmentMerge, TheLastItemOfAKindHasNoMergeAndRefusesOne) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.Bool_Sword[36] = true;
        d.Have_Sword[36] = 20;
    });
    open_equipment(w, EqType::Sword);
    w.click(cell(1, 36));
    EXPECT_FALSE(w.shown(action(1, "BTN_MERGE")));
    // With the button hidden, only a direct call reaches the handler. The 20 copies would make
    // four sets, so it has to refuse because there is no next item, not for want of copies.
    screen_of(w, EqType::Sword)->tomerge_eq();
    EXPECT_EQ(w.record().Have_Sword[36], 20);
    // The record has room at index 37 although the kind ends at 36, so a merge past the end would
    // leave its mark here.
    EXPECT_FALSE(w.record().Bool_Sword[37]);
    EXPECT_EQ(w.record().Infor_Merge_Equipment, 0);
}

TEST(EquipmentReroll, FiveCopiesRollBothSlotsAgainFromLevelFifteenUnlessLocked) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        // Level 15 is the lowest at which a re-roll is allowed. Both slots start at condition 1
        // with rarity 2, so that a new condition is visible in each, and 7 copies pay for one
        // re-roll but not for two.
        d.Bool_Sd[2] = true;
        d.Upgrade_Sd[2] = 15;
        d.Have_Sd[2] = 7;
        d.Ele_1_Sd[2] = 1;
        d.Ele_1_Sd_Rare[2] = 2;
        d.Ele_2_Sd[2] = 1;
        d.Ele_2_Sd_Rare[2] = 2;
    });
    open_equipment(w, EqType::Shield);
    w.click(cell(2, 2));
    const GameData& d = w.record();
    EXPECT_EQ(text(w, action(2, "BTN_RESET_SP/Sprite_Reset_Btn/Label_Reset_Price")), "7 / 5");
    // Slot 1: condition 3, a roll of 2 of 100 (star 5); slot 2: condition 3 again, 50 (star 2).
    w.script_random();
    // Each slot uses one int for its condition and one float for its rarity, with slot 1 taking
    // the first of both. The queues are filled just before the tap, so the clicks that open the
    // screen do not use them up. A change in the number or order of the draws shows up here.
    w.random.ints = {3, 3};
    w.random.floats = {2.0f, 50.0f};
    w.click(action(2, "BTN_RESET_SP/Sprite_Reset_Btn"));
    EXPECT_EQ(d.Have_Sd[2], 2);
    EXPECT_EQ(d.Ele_1_Sd[2], 3);
    EXPECT_EQ(d.Ele_1_Sd_Rare[2], 5);
    EXPECT_EQ(d.Ele_2_Sd[2], 3);  // the shield's slots may hold the same condition
    EXPECT_EQ(d.Ele_2_Sd_Rare[2], 2);
    // 2 copies left: the button dims and a tap does nothing.
    EXPECT_FLOAT_EQ(w.find(action(2, "BTN_RESET_SP/Sprite_Reset_Btn"))->get_component<eh::Sprite>()->color().a, 0.5f);

    // Locked: the locked mark stands in the re-roll's place; the handler refuses too.
    w.record().Have_Sd[2] = 30;
    // With 30 copies and level 15 the lock is the only thing that can stop the re-roll.
    w.click(detail(2, "BTN_TOLOCK"));
    EXPECT_TRUE(d.Locked_Sd[2]);
    EXPECT_TRUE(w.shown(action(2, "BTN_RESET_SP_LOCK")));
    EXPECT_FALSE(w.shown(action(2, "BTN_RESET_SP")));
    EXPECT_TRUE(w.shown(detail(2, "BTN_TOUNLOCK")));
    // The locked mark has replaced the button, so the handler is called directly.
    screen_of(w, EqType::Shield)->toreset_eq();
    EXPECT_EQ(d.Have_Sd[2], 30);
    w.click(detail(2, "BTN_TOUNLOCK"));
    EXPECT_FALSE(d.Locked_Sd[2]);
    EXPECT_TRUE(w.shown(action(2, "BTN_RESET_SP")));

    // Below level 15 neither shows, and the handler refuses.
    w.record().Upgrade_Sd[2] = 14;
    // The level was changed behind the screen's back; tapping the cell again makes it redraw.
    w.click(cell(2, 2));
    EXPECT_FALSE(w.shown(action(2, "BTN_RESET_SP")));
    EXPECT_FALSE(w.shown(action(2, "BTN_RESET_SP_LOCK")));
    // The slot is unlocked again and 30 copies are held, so the level alone must refuse this one.
    screen_of(w, EqType::Shield)->toreset_eq();
    EXPECT_EQ(d.Have_Sd[2], 30);
}

TEST(EquipmentEquip, WearingABetterSwordRaisesTheHerosDamage) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.Equiped_Sword = 1;
        d.Bool_Sword[2] = true;
    });
    const DataBaseScript& db = *DataBaseScript::instance;
    // The damage before the sword's share. Changing the sword leaves it as it is, so one reading
    // serves the checks before and after the equip.
    const int base = db.Get_Total_Player_Default_Damage();
    // Sword 1 scales the base by 200 %, sword 2 by 240 %.
    EXPECT_EQ(db.Get_Total_Damage(), base * 200 / 100 + db.Get_Data_Wp_by_Plus(1, 0, 0));
    // The words are copied, because the label itself is rewritten when the sword changes.
    const std::string power_before =
        w.engine->find_object_of_type<Player_Infor_Top_Left>()->Label_Top_Left_Power_Rank->text();
    open_equipment(w, EqType::Sword);
    w.click(cell(1, 2));
    // Sword 2 is owned but not worn, the state in which the equip button is offered. Once it is
    // worn, BTN_EQUIPPED takes its place.
    EXPECT_TRUE(w.shown(action(1, "BTN_EQUIP")));
    w.click(action(1, "BTN_EQUIP"));
    EXPECT_EQ(w.record().Equiped_Sword, 2);
    // The equip is saved at once as well, not only changed in memory.
    EXPECT_EQ(w.stored_record().Equiped_Sword, 2);
    // The multiplication comes before the division, so the whole numbers are cut only once.
    // Dividing 240 by 100 first would give 2 and lose the difference between the two swords.
    EXPECT_EQ(db.Get_Total_Damage(), base * 240 / 100 + db.Get_Data_Wp_by_Plus(2, 0, 0));
    // The combat power on the field's HUD follows at once.
    const Player_Infor_Top_Left* top_left = w.engine->find_object_of_type<Player_Infor_Top_Left>();
    ASSERT_TRUE(top_left && top_left->Label_Top_Left_Power_Rank);
    // The number is looked for with a space before it, so that it cannot match as the tail of a
    // longer one. The label may hold other words around it.
    EXPECT_NE(top_left->Label_Top_Left_Power_Rank->text().find(" " + db.Get_String_Number_Gold(db.Get_Total_Power())),
              std::string::npos)
        << top_left->Label_Top_Left_Power_Rank->text();
    EXPECT_NE(power_before, top_left->Label_Top_Left_Power_Rank->text());
    EXPECT_TRUE(w.shown(action(1, "BTN_EQUIPPED")));
    EXPECT_FALSE(w.shown(action(1, "BTN_EQUIP")));
    EXPECT_TRUE(w.shown(cell(1, 2) + "/Equipped"));
    EXPECT_FALSE(w.shown(cell(1, 1) + "/Equipped"));

    // With the input gate closed, equip, lock and re-roll do nothing.
    w.click(cell(1, 1));
    {
        // The hold is kept in a named variable so that the gate stays closed for both messages,
        // until the block ends.
        const auto hold = State_Main::Gate_Hold::Take();
        // Sword 1 was tapped while the gate was still open. It is the selected item and is not
        // worn, so with the gate open the equip message would have something to change.
        UI_Inven_Equipment* sword = screen_of(w, EqType::Sword);
        sword->game_object().send(eh::MsgName{"toequip_weapon"}, eh::SendOption::RequireReceiver);  // the design's names
        sword->game_object().send(eh::MsgName{"tolock_weapon"}, eh::SendOption::RequireReceiver);
        EXPECT_EQ(w.record().Equiped_Sword, 2);
        EXPECT_FALSE(w.record().Locked_Sword[1]);
    }
}

// A key acts only in the screen that has the focus: E equips on the open equipment screen and
// leaves the field's potion of the same key alone; with the panel closed it drinks again.
// A refused upgrade or merge tells why in a toast, a merge tells what it made, and a button
// that cannot be paid dims with its words.
TEST(EquipmentFeedback, ARefusalSaysWhyAMergeSaysWhatItMadeAndAShortButtonDimsWithItsWords) {
    struct Case {
        const char* what;
        // held is also what must be left afterwards: a refusal takes no copies.
        int index, held, level;
        bool merge;
        const char* toast;  // the warning's words
    } cases[] = {
        // Sword 13 (rarity 3, cap 25): level 0 takes 4 copies, a merge 5.
        {"upgrade short of copies", 13, 2, 0, false, "Not enough copies to upgrade (2 / 4)"},
        {"upgrade at the cap", 13, 40, 25, false, "Already at the highest level"},
        {"merge short of copies", 13, 3, 0, true, "Not enough copies to merge (3 / 5)"},
        {"merge of the last item", 36, 9, 0, true, "This is the last item of its kind"},
    };
    // At the cap the 40 copies are also short of the 4 x 25 + 4 = 104 that the formula would ask,
    // so that case fixes which reason is told first: the cap. The last sword has 9 copies, enough
    // for a set, so its refusal can only come from having no next item.
    for (const Case& c : cases) {
        LobbyWorld w;
        w.enter([&](GameData& d) {
            d.Bool_Sword[c.index] = true;
            d.Have_Sword[c.index] = c.held;
            d.Upgrade_Sword[c.index] = c.level;
        });
        open_equipment(w, EqType::Sword);
        UI_Inven_Equipment* sword = screen_of(w, EqType::Sword);
        ASSERT_NE(sword, nullptr);
        // Selecting and acting go through the handlers, since at the cap and on the last item the
        // buttons are hidden and could not be tapped.
        sword->toselect_eq(c.index);
        if (c.merge) sword->tomerge_eq();
        else sword->toupgrade_eq();
        w.frames(1);
        eh::GameObject* toast = w.newest("Toast_Warning");
        // Fatal, as the words are read from the toast next.
        ASSERT_NE(toast, nullptr) << c.what;
        EXPECT_EQ(toast->get_component_in_children<eh::Label>()->text(), c.toast) << c.what;
        EXPECT_EQ(w.record().Have_Sword[c.index], c.held) << c.what;
    }

    // Twelve copies make two sets: the first unlocks sword 14, the second gives it a copy.
    LobbyWorld w;
    w.enter([](GameData& d) {
        // Sword 14 is set as not owned with no copies, so the copy found later can only come from
        // the second set.
        d.Bool_Sword[13] = true;
        d.Have_Sword[13] = 12;
        d.Bool_Sword[14] = false;
        d.Have_Sword[14] = 0;
    });
    open_equipment(w, EqType::Sword);
    w.click(cell(1, 13));
    // 12 held of the 4 an upgrade takes: bright; then 2 held of 4 after the merge: dim.
    const auto alpha = [&](const char* part) {
        // world_alpha is read instead of the label's own colour, so that a dimming put on the
        // button above the label counts too.
        return w.find(action(1, part))->get_component<eh::Label>()->world_alpha();
    };
    EXPECT_FLOAT_EQ(alpha("BTN_UPGRADE/Sprite_Upgrade/Label_Upgrade_Price"), 1.0f);
    w.click(action(1, "BTN_MERGE/Sprite_Merge"));
    w.frames(1);
    EXPECT_EQ(w.record().Have_Sword[14], 1);
    eh::GameObject* done = w.newest("Toast_Done");
    ASSERT_NE(done, nullptr);
    const std::string said = done->get_component_in_children<eh::Label>()->text();
    // rfind from position 0 matches only at the very start, so this is a test of how the text
    // begins. The item's name in the middle is left open.
    EXPECT_EQ(said.rfind("Merged into ", 0), 0u) << said;
    // The number told is the copies added, 1, and not the two sets spent: the other set went into
    // unlocking the sword.
    EXPECT_EQ(said.substr(said.size() - 3), " x1") << said;
    EXPECT_EQ(w.newest("Toast_Warning"), nullptr);
    // After the merge 2 copies are left, fewer than the 4 of an upgrade and the 5 of a merge, so
    // the words on both buttons dim.
    EXPECT_LT(alpha("BTN_UPGRADE/Sprite_Upgrade/Label_Upgrade_Price"), 1.0f);
    EXPECT_LT(alpha("BTN_MERGE/Sprite_Merge/Label_Merge_Price"), 1.0f);
}

TEST(EquipmentEquip, TheEquipKeyDoesNotDrinkThePotionOfTheSameKey) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.playerLevel = 30;
        d.Equiped_Sword = 1;
        d.Bool_Sword[2] = true;
        d.Potion_Have[1] = 5;
    });
    // Without this wait the test would prove little: a potion that is not yet charged could not be
    // drunk by the first E in any case.
    w.frames(600);  // the potions' first charge
    Player_Control& hero = *Player_Control::instance;
    open_equipment(w, EqType::Sword);
    w.click(cell(1, 2));
    press(w, eh::Key::E);
    EXPECT_EQ(w.record().Equiped_Sword, 2);
    // The hero's own count is read, as that is what a drink lowers.
    EXPECT_EQ(hero.Potion_Have[1], 5);
    // Closing the panel gives the key back to the field. The frame after it lets that take effect
    // before the next press.
    w.lobby().tox();
    w.frames(1);
    press(w, eh::Key::E);
    // The counterpart to the check above: the same key does drink now, so the count stayed at 5
    // earlier because the equipment screen had the focus and not because drinking was impossible.
    EXPECT_LT(hero.Potion_Have[1], 5);
}

// ---------------------------------------------------------------- effects

TEST(UpgradeEffects, OneSharedSlotEndsTheLastEffectAndTheHeroIconKeepsItsOwn) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        // Item 1 is the one selected at the start in both kinds, so the upgrades below need no tap
        // on a cell. 40 copies cover the 4 of a first upgrade.
        d.Bool_Sword[1] = true;
        d.Have_Sword[1] = 40;
        d.Bool_Helmet[1] = true;
        d.Have_Helmet[1] = 40;
    });
    UIEF_W_Script& fx = *UIEF_W_Script::instance;
    // A hero icon of the scene's own for this test.
    eh::GameObject& icon = w.engine->create("Hero_Icon");
    fx.UI_MOVE_Hero_Icon_Upgrade = icon.add_component<UI_MOVE>();
    fx.MAKE_WIDGET_EF_Hero_Icon_UP(0);
    // A Ref reads as null once its object is destroyed, where a plain pointer would be left
    // dangling. The checks on ended effects depend on that.
    eh::Ref<eh::GameObject> hero_fx = fx.OB_INS_Hero_Icon_UP;
    ASSERT_TRUE(hero_fx.get());

    open_equipment(w, EqType::Sword);
    w.click(action(1, "BTN_UPGRADE/Sprite_Upgrade"));
    // Kept apart from the script's slot, because the second upgrade puts its own effect there.
    eh::Ref<eh::GameObject> first = fx.OB_INS_ABILITY_UP;
    ASSERT_TRUE(first.get());
    // Spawned on the sword's picture, at its centre and scale.
    EXPECT_EQ(first->transform().parent(), w.find(detail(1, "Sprite_Equipment")));
    EXPECT_EQ(first->transform().local_position().x, 0);
    open_equipment(w, EqType::Helmet);
    w.click(action(3, "BTN_UPGRADE/Sprite_Upgrade"));
    // Lets the first effect's end take hold before its Ref is read.
    w.frames(0);
    EXPECT_FALSE(first.get());  // ended by the second
    ASSERT_TRUE(fx.OB_INS_ABILITY_UP.get());
    EXPECT_NE(fx.OB_INS_ABILITY_UP.get(), nullptr);
    EXPECT_TRUE(hero_fx.get());  // the hero icon's own slot stays
    // The effect ends by itself.
    w.frames(60);
    EXPECT_FALSE(fx.OB_INS_ABILITY_UP.get());
}

TEST(UpgradeEffects, TheResultPopupRunsItsStagesAndShowsThePlusBeforeAndAfter) {
    for (bool success : {true, false}) {
        LobbyWorld w;
        w.enter();
        eh::GameObject& top = w.engine->create("UIEF_Upgrade_Wp");
        // The popup stays inactive while its labels and stages are wired up, so that it does not
        // start with empty references.
        top.set_active(false);
        auto* popup = top.add_component<UIEF_Upgrade_Wp>();
        // Makes an empty label as a child of the popup, so it goes away together with it.
        auto label = [&](const char* name) {
            return eh::Ref<eh::Label>(w.engine->create(name, &top).add_component<eh::Label>(""));
        };
        popup->Label_Plus = label("Label_Plus");
        popup->Label_Plus_Next = label("Label_Plus_Next");
        popup->Label_Plus_SUCCESS = label("Label_Plus_SUCCESS");
        popup->Label_Plus_Next_SUCCESS = label("Label_Plus_Next_SUCCESS");
        // One object for each stage, placed so that its position in the list is the value of
        // State_This at which it shows.
        for (int k = 0; k < 6; ++k) popup->UI_STATE_OB.emplace_back(&w.engine->create("Stage_" + std::to_string(k), &top));
        eh::GameObject& good = w.engine->create("Success", &top);
        eh::GameObject& bad = w.engine->create("Fail", &top);
        good.set_active(false);
        bad.set_active(false);
        popup->OB_SUCCESS = {&good};
        popup->OB_FAIL = {&bad};
        const State_Main::Gate_Hold hold_check = State_Main::Gate_Hold::Take();  // the opener's
        // The popup gets a hold of its own beside the one above. Ending it must give back just
        // this one.
        popup->Hold_Gate(State_Main::Gate_Hold::Take());
        top.set_active(true);
        w.frames(0);
        EXPECT_EQ(popup->State_This, 0);
        w.frames(36, 1.0f / 60);  // 0.6 s
        EXPECT_EQ(popup->State_This, 1);
        // The stages follow on time alone: stage 1 after 0.6 s, stage 2 within the next 2 s and
        // stage 3 within 1 s more, with no tap in between.
        w.frames(120, 1.0f / 60);
        EXPECT_EQ(popup->State_This, 2);
        w.frames(60, 1.0f / 60);
        EXPECT_EQ(popup->State_This, 3);
        EXPECT_TRUE(popup->UI_STATE_OB[3]->active_self());
        // Only the current stage shows; the one before it must have been switched off.
        EXPECT_FALSE(popup->UI_STATE_OB[2]->active_self());

        // The plus and the outcome have to be given before tocheck_btn, which works out the next
        // plus from both.
        popup->toplus(3);
        popup->tosuccess(success);
        EXPECT_EQ(popup->Label_Plus->text(), "+3");
        EXPECT_EQ(good.active_self(), success);
        EXPECT_EQ(bad.active_self(), !success);
        popup->tocheck_btn();
        // A success goes one up, 3 + 1 = 4; a failure keeps the plus, so both sides show +3.
        const std::string next = success ? "+4" : "+3";
        EXPECT_EQ(popup->Label_Plus_SUCCESS->text(), "+3");
        EXPECT_EQ(popup->Label_Plus_Next->text(), next);
        EXPECT_EQ(popup->Label_Plus_Next_SUCCESS->text(), next);
        EXPECT_EQ(popup->State_This, 4);
        // The button moves the popup to stage 4 at once, and stage 5 follows by itself within 66 /
        // 60 = 1.1 s.
        w.frames(66, 1.0f / 60);
        EXPECT_EQ(popup->State_This, 5);
        eh::Ref<eh::GameObject> alive{&top};
        // Counted right before the end, so the check is on the difference and does not depend on
        // how many other holds there are.
        const int holds = State_Main::instance->UI_ACTIVE.Holds();
        popup->toend();
        w.frames(0);
        EXPECT_FALSE(alive.get());
        EXPECT_EQ(State_Main::instance->UI_ACTIVE.Holds(), holds - 1);  // its own hold only
    }
}

TEST(MaterialCells, ACountOfZeroDimsTheFirstColourSprite) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.Material_Have[20] = 0;
        d.Material_Have[37] = 6;
        d.KILL_MON[4] = 9;
    });
    // The wallet's counts while the lobby runs: a gain not yet saved shows.
    w.lobby().Get_Materials(20, 2, false);
    eh::GameObject* g = &w.engine->create("Btn_Material");
    // Inactive until its fields are set, as with the popup: the first drawing happens on
    // activation and needs the labels and sprites in place.
    g->set_active(false);
    auto* grid = g->add_component<Btn_Material>();
    auto sprite = [&](eh::GameObject& parent, const char* name) {
        return eh::Ref<eh::Sprite>(w.engine->create(name, &parent).add_component<eh::Sprite>("cell"));
    };
    auto label = [&](eh::GameObject& parent, const char* name) {
        return eh::Ref<eh::Label>(w.engine->create(name, &parent).add_component<eh::Label>(""));
    };
    grid->num = 37;
    grid->Label_Index = label(*g, "Index");
    grid->Label_Numb = label(*g, "Count");
    grid->Sprite_Mat = sprite(*g, "Icon");
    grid->Sprite_Round_Color = {sprite(*g, "Round"), sprite(*g, "Round_2")};
    g->set_active(true);
    // SetData is not called here. The texts checked next come from the widget filling itself when
    // it is activated.
    w.frames(0);
    EXPECT_EQ(grid->Label_Index->text(), "No.37");
    EXPECT_EQ(grid->Label_Numb->text(), "x6");
    EXPECT_EQ(grid->Sprite_Mat->sprite_name(), "m37");
    EXPECT_FLOAT_EQ(grid->Sprite_Round_Color[0]->color().a, 1.0f);
    grid->num = 21;
    // Changing num alone draws nothing; the cell has to be told to read again. Material 21 is not
    // given any count in this test, so it stands for an empty one.
    grid->SetData();
    EXPECT_FLOAT_EQ(grid->Sprite_Round_Color[0]->color().a, 0.3f);

    eh::GameObject* h = &w.engine->create("btn_material_have");
    h->set_active(false);
    auto* held = h->add_component<btn_material_have>();
    held->Mat_Index = 20;
    held->Mat_Have = label(*h, "Count");
    held->Mat_No = label(*h, "No");
    held->Sprite_Material = sprite(*h, "Icon");
    held->Sprite_Color = {sprite(*h, "Color"), sprite(*h, "Color_2")};
    h->set_active(true);
    w.frames(0);
    // The record was set to 0 for material 20 and 2 were then gained without a save, so a 2 here
    // shows that the widget reads the running count and not the stored one.
    EXPECT_EQ(held->Mat_Have->text(), "2");
    EXPECT_FLOAT_EQ(held->Sprite_Color[0]->color().a, 1.0f);
    held->Mat_Index = 21;
    held->SetUI_Mat();
    EXPECT_EQ(held->Mat_Have->text(), "0");
    // An empty material dims to 0.4 in this widget, against 0.3 in the grid above; the two values
    // are kept apart.
    EXPECT_FLOAT_EQ(held->Sprite_Color[0]->color().a, 0.4f);
    // Monster stones: the souls of a kind, green when any.
    held->Mat_Index = 4;
    // The same field now picks a monster: index 4 reads KILL_MON[4], which was set to 9, and the
    // icon comes from the z names instead of the m ones.
    held->SetUI_Monster_Stone();
    EXPECT_EQ(held->Mat_No->text(), "no.4");
    EXPECT_EQ(held->Sprite_Material->sprite_name(), "z4");
    EXPECT_EQ(held->Mat_Have->text(), "9");
    EXPECT_FLOAT_EQ(held->Mat_Have->color().g, 1.0f);
    EXPECT_FLOAT_EQ(held->Mat_Have->color().r, 0.0f);
}

// With EH_SCREENSHOT_DIR set, the lobby with the sword screen open is drawn offscreen there.
TEST(EquipmentScreens, TheSwordScreenDrawsOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    // Skipped before the presenter is made, so a run without the variable needs no drawing at all.
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    LobbyWorld w;
    w.enter([](GameData& d) {
        // Gives the grid a varied look: the copies fall from 16 to 3, and the levels repeat 4, 8,
        // 12, 0, since k % 4 is taken before the multiplication. Some swords can then be upgraded
        // and others cannot: sword 4 holds 13 of 4 needed, sword 3 holds 14 of 52.
        for (int k = 1; k <= 14; ++k) {
            d.Bool_Sword[static_cast<size_t>(k)] = true;
            d.Have_Sword[static_cast<size_t>(k)] = 17 - k;
            d.Upgrade_Sword[static_cast<size_t>(k)] = k % 4 * 4;
        }
        // Replaces the level 4 from the loop. Past 15 both slots are open, so the detail side of
        // the picture has two different conditions to draw, with rarities inside the 2 to 5 range.
        d.Upgrade_Sword[9] = 16;
        d.Elemental_1_Sword[9] = 3;
        d.Elemental_1_Sword_Rare[9] = 4;
        d.Elemental_2_Sword[9] = 7;
        d.Elemental_2_Sword_Rare[9] = 2;
        d.Equiped_Sword = 3;
    });
    open_equipment(w, EqType::Sword);
    w.click(cell(1, 9));
    // Lets the selection settle on the screen before the picture is taken.
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/equipment_sword.png"));
}

}  // namespace
