// The eight dungeon modes on the battle side, declared once: where a stage's set-up comes
// from, its time limit, whether normal monsters come with the boss, what the two equipment
// drops are, whether a run spends a ticket, which record it raises, which leaderboard it
// reports to and which buttons its result panel shows. The run's set-up, its payout and its
// result panel all read this one table.
//
// From a mode and a stage (the hand-off keys "GAME_MODE" and "GAME_STAGE", plain store
// values that anything could have written) comes the stage's set-up, or the reason there is
// none: a mode outside 1..8, a stage its table has no row for, or a stage beyond an array it
// indexes (the artifact of a relic floor, the adventurer of a trial grade).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "data/game_types.h"

class DataTableManager;
struct RefStage_Mode;

// One of a stage's two equipment drops, or its special material.
struct Run_Drop {
    int32_t type = 0;   // `EqType` (unused for the material)
    int32_t index = 0;  // item key, or material index
    float percent = 0;  // chance in percent
};

struct Dungeon_Mode {
    enum class Drop_From : int32_t { Row, Fixed, Stage_Key };
    // Where one equipment drop comes from: the stage row's columns, a fixed item, or an
    // item of a fixed kind whose key is the stage.
    struct Drop_Rule {
        Drop_From from = Drop_From::Row;
        int32_t type = 0, index = 0;
        float percent = 0;
    };
    enum class Record_Kind : int32_t { Stage, Damage };

    int32_t mode = 0;
    bool has_table = true;          // the set-up comes from the mode's stage table
    bool with_normal = true;        // normal monsters come with the boss
    float time_limit = 120;         // the boss's time limit, seconds
    Drop_Rule drop_1, drop_2;
    int32_t first_drop_sure_to = 0; // up to this stage an unowned drop 1 is certain (0: never)
    bool ticketed = false;          // a clear spends a ticket; re-entering needs one left
    Record_Kind record = Record_Kind::Stage;  // what `Max_Dungeon_Clear`[mode] keeps
    int32_t leaderboard_slot = 0;
    bool red_dot = false;           // a new record lights the mode's red dot; leaving a defeat clears it
    bool adventurer = false;        // a clear marks the grade's adventurer obtained
    bool next_stage_button = false; // `BTN_MODE_1`: the next stage, below the mode's last
    bool next_floor_button = false; // `BTN_MODE_7_NextBtn`: the next floor, below the mode's last
};

// The mode's entry; null outside 1..8.
const Dungeon_Mode* Find_Dungeon_Mode(int mode);

// What one run is set up with (before its random rolls).
struct Stage_Setup {
    int32_t mode = 0, stage = 0;
    int32_t enemy_lv = 1, boss_lv = 1;
    std::array<int32_t, 5> enemies{};  // monster kinds at the five spawn points
    bool with_normal = true;
    int32_t boss = 1;
    float time_limit = 60;
    // the run's fixed rewards
    int32_t exp = 0, gold = 0, ruby = 0, bcoin = 0, black_gem = 0;
    Run_Drop sp_material;  // index and percent
    Run_Drop drop_1, drop_2;
};

// The boss-score mode's fixed set.
inline constexpr std::array<int32_t, 5> kChest_Companions{141, 142, 143, 142, 141};
inline constexpr int32_t kChest_Boss = 141;

// The stage's set-up, or why there is none (`why` is for the log). The tables are the
// run's; a row is read only for a mode that has a table.
std::optional<Stage_Setup> Dungeon_Stage_Setup(int mode, int stage, const DataTableManager& tables,
                                               std::string* why = nullptr);
// The set-up of a mode from its stage row (null for the boss-score mode's fixed set).
Stage_Setup Setup_From(const Dungeon_Mode& mode, int stage, const RefStage_Mode* row);
