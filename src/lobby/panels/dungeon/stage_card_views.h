// What the world cards, the dungeon cards and the entry panels of modes 5-8 show, each a
// pure function of the save record and the tables (through the rules object), so a card's
// redraw is "compute the view, then apply it to the card's widgets".
#pragma once
#include <array>
#include <string>

class DataBaseScript;
struct GameData;

// ---- a world card: one hunting-ground chapter with its stage selector 1-10
struct World_Card_View {
    int chapter = 1, stage = 1;  // the stage shown
    int level = 0;               // the chapter's monster level ("Lv." + level)
    int mon_index = 1, mon_rare = 1;
    std::string name;  // the chapter's name, " - " + stage when open
    std::array<int, 2> mat_index{}, mat_rare{};
    int eq_type = 1;
    bool chapter_locked = false;  // beyond the best chapter: only name, drops and the lock
    bool go = false, lock = false, now = false;
    bool left = false, right = false;
};
// The stage a card opens on: the best stage reached in its chapter (1 when none), within 1-10.
// The chapter is the card's own number (`Numb` + `plus_chpater`), computed first.
int World_Card_First_Stage(const GameData& record, int chapter);
World_Card_View World_Card_Of(const DataBaseScript& rules, const GameData& record, int chapter, int stage,
                              int now_chapter, int now_stage);

// ---- a dungeon card: one stage of modes 1-4
struct Dungeon_Card_View {
    struct Slot {
        std::string number, grade, sprite;
        int rarity = 1;
        bool owned = false;
    };
    int mode = 1, stage = 1;
    std::string name, level;  // the level label stays empty for modes 1-4
    std::array<Slot, 3> slots{};
    bool locked = false;        // the lock instead of the go button
    float go_alpha = 1;         // 0.35 with no ticket left today
    std::string go_function;    // "togo_dungeon_" + mode
};
Dungeon_Card_View Dungeon_Card_Of(const DataBaseScript& rules, const GameData& record, int mode, int stage);

// ---- the entry panels of modes 5-8
struct Mode_Panel_View {
    std::string floor;     // "12F", the grade "3.Name", or the mode-5 best score
    bool go = true;        // the go button (else the lock)
    float go_alpha = 1;
    // Mode 6: the floor's certain artifact drop.
    int drop_index = 1, drop_rare = 1;
    // Mode 8: the grade list 1-11 and the shown grade's clear mark.
    std::string clear;  // "CLEARED" on a cleared grade
    bool grey_background = false;
};
// The floor or grade a panel opens on: mode 6 the next floor, mode 8 the next grade, each
// held at the mode's last one; mode 7 always the next floor (it may pass the last).
int Mode_Start_Floor(const DataBaseScript& rules, const GameData& record, int mode);
// The highest floor the arrows reach (the mode's last floor or grade).
int Mode_Last_Floor(const DataBaseScript& rules, int mode);
Mode_Panel_View Mode_Panel_Of(const DataBaseScript& rules, const GameData& record, int mode, int floor);
