/*
 * Works out what each stage card and mode panel shows, as plain structs that hold no widgets.
 * World_Card_First_Stage and Mode_Start_Floor choose the stage or floor to open on, and
 * World_Card_Of, Dungeon_Card_Of and Mode_Panel_Of turn a chosen one into its view. Locks come
 * from the best results in the record; tickets fade or block the go button separately.
 */
#include "lobby/panels/dungeon/stage_card_views.h"

#include <algorithm>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"

namespace {
constexpr int kStagesInChapter = 10;
constexpr float kNoTicketAlpha = 0.35f;
constexpr float kNoTicketAlphaMode6 = 0.5f;
}  // namespace

// ---------------------------------------------------------------- world cards

int World_Card_First_Stage(const GameData& record, int chapter) {
    // A record of 0 opens on stage 1, 7 on stage 7 and 12 on stage 10.
    return std::clamp(rules::Entry(record.Max_Stage_in_Chapter_Clear_New, chapter), 1, kStagesInChapter);
}

World_Card_View World_Card_Of(const DataBaseScript& rules, const GameData& record, int chapter, int stage,
                              int now_chapter, int now_stage) {
    World_Card_View v;
    v.chapter = chapter;
    // What follows reads v.stage and not the argument, so the monster, the name and the arrows
    // agree on the clamped stage.
    v.stage = std::clamp(stage, 1, kStagesInChapter);
    const int max_cleared = rules::Entry(record.Max_Stage_in_Chapter_Clear_New, chapter);
    v.level = rules.Lobby_Map_Lv_Map_Num(chapter)[1];
    v.mon_index = rules.Lobby_Map_Monster_Index(chapter, v.stage);
    v.mon_rare = rules.Get_Eq_Rare_By_Index(EqType::Pet, v.mon_index);
    const RefStage& row = rules::Tables().refStage[chapter];
    v.mat_index = {row.MATERIAL_INDEX, row.MATERIAL_2_INDEX};
    for (size_t k = 0; k < 2; ++k) v.mat_rare[k] = rules.Get_Rare_Material(v.mat_index[k]);
    v.eq_type = row.Drop_Eq_Type;
    v.name = rules.Get_String_Name_Dungeon(game_mode::Hunting_Ground, chapter, true);
    // Entry 0 holds the hunting-ground progress: at 5, chapter 5 is open and chapter 6 locked. A
    // locked chapter keeps its bare name and leaves now, lock and go false.
    v.chapter_locked = rules::Entry(record.Max_Dungeon_Clear, 0) < chapter;
    if (!v.chapter_locked) {
        v.name += " - " + std::to_string(v.stage);
        // Settled before lock and go, which both depend on it, so exactly one of the three is
        // true. With a best of 4 while playing stage 4, stage 3 shows go, stage 4 now and stage 5
        // the lock.
        v.now = chapter == now_chapter && v.stage == now_stage;
        v.lock = !v.now && max_cleared < v.stage;
        v.go = !v.now && !v.lock;
    }
    v.left = v.stage > 1;
    v.right = v.stage < kStagesInChapter;
    return v;
}

// ---------------------------------------------------------------- dungeon cards of modes 1-4

Dungeon_Card_View Dungeon_Card_Of(const DataBaseScript& rules, const GameData& record, int mode, int stage) {
    Dungeon_Card_View v;
    v.mode = mode;
    v.stage = stage;
    const std::array<int, 8> d = rules.Get_Dungeon_UI_Data(mode, stage);
    const int material = d[3];
    // Elements 4-5 and 6-7 are kind and index pairs for slots 1 and 2. Slot 0 is the material, so
    // its kind is a filler that the loop, starting at 1, does not read.
    const std::array<int, 3> kind{0, d[4], d[6]}, index{material, d[5], d[7]};
    v.name = rules.Get_String_Name_Dungeon(mode, stage, true);
    // Slot 0: the stage's material, shown by its picture and frames only.
    v.slots[0].rarity = rules.Get_Rare_Material(material);
    v.slots[0].sprite = rules.Get_Sprite_Name_by_Buy_Type(buy_type::Material_Icon, material);
    for (size_t k = 1; k < 3; ++k) {
        Dungeon_Card_View::Slot& s = v.slots[k];
        s.rarity = rules.Get_Rare_By_Eq_type_Index(kind[k], index[k]);
        s.number = "no." + std::to_string(index[k]);
        s.grade = rules.Get_String_Grade_Name(kind[k], index[k]);
        s.sprite = rules.Get_Sprite_Name_Eq(kind[k], index[k]);
        s.owned = rules.Get_Now_Eq_Bool(kind[k], index[k]);
    }
    // Has to follow the loop, because it overrides what the loop put in slot 2. The other modes
    // keep that slot's number and picture and lose only the grade text.
    if (mode == game_mode::Gold_Vault || mode == game_mode::Crystal_Caverns) {
        // The third slot is the run's experience reward.
        v.slots[2] = {"", "", "Icon_Exp", 2, false};
    } else {
        v.slots[2].grade.clear();
    }
    v.go_function = "togo_dungeon_" + std::to_string(mode);
    // One stage past the best is open: with a best of 4, stage 5 is open and stage 6 locked. A
    // missing ticket only fades the button and does not lock the card.
    v.locked = rules::Entry(record.Max_Dungeon_Clear, mode) < stage - 1;
    v.go_alpha = rules.Now_Dungeon_Ticket(mode) < 1 ? kNoTicketAlpha : 1.0f;
    return v;
}

// ---------------------------------------------------------------- entry panels of modes 5-8

int Mode_Last_Floor(const DataBaseScript& rules, int mode) { return std::max(rules.Max_Dungeon_Stage(mode), 1); }

// With 50 floors, a best of 12 opens on 13. A best of 50 stays on 50, except in the endless mode,
// which gives 51; Mode_Panel_Of then shows the lock there.
int Mode_Start_Floor(const DataBaseScript& rules, const GameData& record, int mode) {
    const int next = rules::Entry(record.Max_Dungeon_Clear, mode) + 1;
    if (mode == game_mode::Endless_Spire) return std::max(next, 1);
    return std::clamp(next, 1, Mode_Last_Floor(rules, mode));
}

// The floor argument matters only to the artifact and grade modes; the other two read their text
// from the record.
Mode_Panel_View Mode_Panel_Of(const DataBaseScript& rules, const GameData& record, int mode, int floor) {
    Mode_Panel_View v;
    const int cleared = rules::Entry(record.Max_Dungeon_Clear, mode);
    switch (mode) {
        case game_mode::Treasure_Guardian:
            // This mode's record entry is a score, so it is formatted as a large number and plays
            // no part in the go test.
            v.floor = rules.Get_String_Number_Gold(cleared);
            v.go = rules.Now_Dungeon_Ticket(mode) > 0;
            break;
        case game_mode::Relic_Tower: {
            v.floor = std::to_string(floor) + "F";
            v.go_alpha = rules.Now_Dungeon_Ticket(mode) > 0 ? 1.0f : kNoTicketAlphaMode6;
            v.go = cleared + 1 >= floor;
            // Without a table or a row for the floor, drop_index stays 1 and the rarity below is
            // that of artifact 1.
            if (const auto* table = rules::Tables().Get_Stage_Mode_Table(mode))
                if (const RefStage_Mode* row = table->find(floor)) v.drop_index = row->DROP_EQ_1_INDEX;
            v.drop_rare = rules::Tables().ref11Artipact[v.drop_index].ITEM_RARE;
            break;
        }
        case game_mode::Endless_Spire:
            v.floor = std::to_string(cleared + 1) + "F";
            v.go = cleared + 1 <= rules.Max_Dungeon_Stage(mode);
            break;
        case game_mode::Adventurer_Trial:
            v.floor = std::to_string(floor) + "." + rules.Get_String_Advanturer_Grade(floor);
            v.go = cleared + 1 >= floor;
            // A cleared grade keeps its go button: with 3 cleared, grade 3 is marked and open,
            // grade 4 open and grade 5 locked.
            if (cleared >= floor) {
                v.clear = "CLEARED";
                v.grey_background = true;
            }
            break;
        // The view starts with go true, so an unknown mode has to turn it off.
        default: v.go = false; break;
    }
    return v;
}

