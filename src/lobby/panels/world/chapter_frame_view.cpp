/*
 * Turns a chapter number into what its frame displays, keeping no state. Chapter_Frame_Of walks
 * the ten stages and passes each as a running number to Chapter_Stage_View_Of, which splits it
 * again, takes the level from the tables and the look from the record. The previews stay as kind
 * and key pairs, the form Dropitem_Of takes.
 */
#include "lobby/panels/world/chapter_frame_view.h"

#include <algorithm>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"

// Counting from zero keeps a tenth stage in its own chapter: 10 gives 9 / 10 + 1 = 1 and 9 % 10 +
// 1 = 10, while 11 gives 2 and 1. Zero and negatives read as 1.
Chapter_Stage Chapter_Stage_Of(int running) {
    const int n = std::max(running, 1);
    return {(n - 1) / kChapterStages + 1, (n - 1) % kChapterStages + 1};
}

int Running_Stage(int chapter, int stage) { return kChapterStages * (std::max(chapter, 1) - 1) + std::clamp(stage, 1, kChapterStages); }

Chapter_Stage_View Chapter_Stage_View_Of(const DataBaseScript& rules, const GameData& record, int running) {
    Chapter_Stage_View v;
    const Chapter_Stage at = Chapter_Stage_Of(running);
    v.running = Running_Stage(at.chapter, at.stage);
    v.chapter = at.chapter;
    v.stage = at.stage;
    v.stage_string = std::to_string(v.running);
    // The level the field gives this stage's monsters.
    const auto [row, base] = rules.Lobby_Map_Lv_Map_Num(v.chapter);
    const RefStage* stage_row = rules::Tables().refStage.find(row);
    // With no table row the level is the base alone.
    v.level = "LV." + std::to_string(base + (stage_row ? v.stage * stage_row->LV_UP : 0));
    // Both bests are at least 1, so chapter 1 stage 1 is never locked.
    const int best_chapter = std::max(rules::Entry(record.Max_Dungeon_Clear, 0), 1);
    const int best_stage = std::clamp(rules::Entry(record.Max_Stage_in_Chapter_Clear_New, v.chapter), 1, kChapterStages);
    // With best chapter 3 and best stage 4 there, 3-4 is Next, 3-5 Locked and 3-3 Cleared.
    if (v.chapter > best_chapter || v.stage > best_stage)
        v.look = Stage_Look::Locked;
    else if (v.chapter == best_chapter && v.stage == best_stage)
        v.look = Stage_Look::Next;
    else
        v.look = Stage_Look::Cleared;
    v.touch = v.look != Stage_Look::Locked;
    return v;
}

Dropitem_View Dropitem_Of(const DataBaseScript& rules, int kind, int key) {
    Dropitem_View v;
    v.number = "No." + std::to_string(key);
    v.sprite = kind == EqType::Charm ? "e_8_1" : "e_" + std::to_string(kind) + "_" + std::to_string(key);
    v.color = rules.Get_Color_Star(rules.Get_Eq_Rare_By_Index(kind, key));
    v.owned = rules.Get_Eq_Getted(kind, key);
    return v;
}

Chapter_Frame_View Chapter_Frame_Of(const DataBaseScript& rules, const GameData& record, int chapter) {
    Chapter_Frame_View v;
    v.chapter = std::max(chapter, 1);
    v.name = rules.Get_String_Name_Chapter(v.chapter);
    for (int k = 0; k < kChapterStages; ++k)
        v.stages[static_cast<size_t>(k)] = Chapter_Stage_View_Of(rules, record, Running_Stage(v.chapter, k + 1));
    const RefStage* row = rules::Tables().refStage.find(v.chapter);
    v.eq = {row ? row->Drop_Eq_Type : EqType::Sword, 1};
    v.book = {EqType::Charm, 1};
    return v;
}
