// What the chapter frame of the world map shows, as pure functions of the record and the
// tables: a chapter's ten stages by their running number, each with its look and its two drop
// previews.
//
// A stage button compares the stage with the hunt's progress in the same terms: its chapter
// against the best chapter reached, its stage against the best stage reached in that chapter
// (as the world cards do). Comparing the running number with the best chapter would mix the two.
#pragma once
#include <array>
#include <string>

#include "platform/core/math.h"

class DataBaseScript;
struct GameData;

inline constexpr int kChapterStages = 10;

// The chapter and stage of running stage n (1 is chapter 1 stage 1, 11 chapter 2 stage 1).
struct Chapter_Stage {
    int chapter = 1, stage = 1;
};
Chapter_Stage Chapter_Stage_Of(int running);
int Running_Stage(int chapter, int stage);

enum class Stage_Look {
    Locked,   // not reached: the locked look alone, no touch
    Next,     // the stage the hunt has reached in the best chapter: unlocked and on
    Cleared,  // behind it: unlocked and cleared
};
struct Chapter_Stage_View {
    int running = 1, chapter = 1, stage = 1;
    std::string stage_string;  // the running number
    std::string level;         // "LV." + the stage's monster level
    Stage_Look look = Stage_Look::Locked;
    bool touch = false;
};
Chapter_Stage_View Chapter_Stage_View_Of(const DataBaseScript& rules, const GameData& record, int running);

// A drop preview cell: an item of a kind by key.
struct Dropitem_View {
    std::string number;  // "No." + key
    std::string sprite;  // "e_" + kind + "_" + key; a charm always "e_8_1"
    eh::Color color{1, 1, 1, 1};
    bool owned = false;
};
Dropitem_View Dropitem_Of(const DataBaseScript& rules, int kind, int key);

struct Chapter_Frame_View {
    int chapter = 1;
    std::string name;
    std::array<Chapter_Stage_View, kChapterStages> stages;
    // Each stage's two previews: the chapter's equipment kind (its first key, as the world
    // card shows it) and the first charm.
    std::array<int, 2> eq{}, book{};
};
Chapter_Frame_View Chapter_Frame_Of(const DataBaseScript& rules, const GameData& record, int chapter);
