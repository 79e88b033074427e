// The stage rules: the hero's experience, monsters by level, the hunting ground's chapters
// and the dungeon stages' cards and counts. The drop tables are in stage_drops.cpp.
#include <algorithm>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "platform/random/random.h"

namespace {

// A uniform integer lo..hi (both included) where the ends come from a wider figure, and the
// rule's floor: a result below 2 becomes 1.
int Draw_At_Least_One(int64_t lo, int64_t hi) {
    // The ends are saturated from 64 bits before the draw, so a huge level cannot wrap round and
    // turn the range upside down.
    const int v = eh::Random::RangeInclusive(rules::Saturate_Int(lo), rules::Saturate_Int(hi));
    // At level 1 `Get_Exp_by_enemy` draws from -2..7, and the four values -2 to 1 all come out as
    // 1.
    return v < 2 ? 1 : v;
}

}  // namespace

// ---------------------------------------------------------------- hero experience

int DataBaseScript::Need_Exp(int level) const {
    // Past about 3300 the need passes the int range, and past about 2^28 the square passes 64
    // bits: an edited level saturates first.
    const int64_t L = level < 0 ? -int64_t{level} : int64_t{level};
    if (L > 1'000'000) return rules::kIntMax;
    // Level 10 needs 200 x 100 + 200 = 20200. Level 3276 is the last whose need fits an int; from
    // 3277 on the result saturates. A negative level needs as much as its positive twin.
    return rules::Saturate_Int(200 * L * L + 200);
}

int DataBaseScript::Get_Exp_by_PlayerLv(int earned) const {
    const int L = rules::Record().playerLevel;
    // A hero at the level cap gains nothing; this must return before the floor below, which would
    // otherwise grant 1.
    if (L >= MAX_HERO_LV) return 0;
    int granted = earned;
    // The bands are tested from the highest down and the first match wins. A kill worth 3000 gives
    // 6 at level 85 (divided by 500) and 3 at level 95 (divided by 1000); up to level 40 it is
    // granted whole.
    if (L >= 91) granted = earned / 1000;
    else if (L >= 81) granted = earned / 500;
    else if (L >= 71) granted = earned / 250;
    else if (L >= 61) granted = earned / 100;
    else if (L >= 51) granted = earned / 20;
    else if (L >= 41) granted = earned / 5;
    // Whole division can leave 0, as 900 / 1000 does, so every hero below the cap still gets at
    // least 1.
    return granted < 2 ? 1 : granted;
}

float DataBaseScript::Get_Now_Player_Exp_Float() const {
    const GameData& d = rules::Record();
    const int e = rules::Float_To_Int(d.playerExp);
    const int n = Need_Exp(d.playerLevel);  // at least 200
    // Both sides become floats before dividing, since whole division would give 0 for any partly
    // filled bar. A full bar and a capped hero both fall through to 1.
    if (e < n && d.playerLevel < MAX_HERO_LV) return static_cast<float>(e) / static_cast<float>(n);
    return 1.0f;
}

// ---------------------------------------------------------------- monsters by level

int DataBaseScript::Get_Enemy_Hp_By_Lv(int base_hp, int level) const {
    // A tenth of the base is added per level. Multiplying before dividing keeps small bases
    // growing: 55 at level 3 is 55 + 165 / 10 = 71. The 64-bit product cannot overflow.
    return rules::Saturate_Int(int64_t{base_hp} + int64_t{base_hp} * level / 10);
}

int DataBaseScript::Get_Enemy_Damage_By_Lv(int base_damage, int level) const {
    // Damage grows by a seventieth of the base per level, cut to a whole number: 50 stays 50 at
    // level 1 and becomes 51 at level 2.
    return rules::Saturate_Int(int64_t{base_damage} + int64_t{base_damage} * level / 70);
}

int DataBaseScript::Get_Exp_by_enemy(int level) const {
    return Draw_At_Least_One(2 * int64_t{level} - 4, 2 * int64_t{level} + 5);
}

int DataBaseScript::Get_Exp_by_enemy_boss(int level) const { return rules::Saturate_Int(20 * int64_t{level} + 100); }

int DataBaseScript::Get_Gold_by_enemy(int level) const {
    // Level 30 gives 12, so the gold falls in 7..16. The centre reaches 700 at level 10364; above
    // that it is itself drawn from 650..699, which costs a second random draw.
    const int a = level <= 10364 ? level / 15 + 10 : eh::Random::RangeInclusive(650, 699);
    return Draw_At_Least_One(int64_t{a} - 5, int64_t{a} + 4);
}

int DataBaseScript::Get_Random_Tick_Number(int n) const { return Draw_At_Least_One(int64_t{n} - 5, int64_t{n} + 4); }

// ---------------------------------------------------------------- the hunting ground

int DataBaseScript::Lobby_Map_Monster_Index(int chapter, int stage) const {
    // A stage outside 1..10 has no column, so it answers 1 before the table is read.
    if (stage < 1 || stage > 10) return 1;
    const RefStage& row = rules::Tables().refStage[chapter];
    // The member pointers stand in stage order, so stage 1 reads the first entry; reordering them
    // would change which monster a stage gets.
    const int RefStage::*kColumn[] = {&RefStage::STAGE_M1, &RefStage::STAGE_M2, &RefStage::STAGE_M3,
                                      &RefStage::STAGE_M4, &RefStage::STAGE_M5, &RefStage::STAGE_M6,
                                      &RefStage::STAGE_M7, &RefStage::STAGE_M8, &RefStage::STAGE_M9,
                                      &RefStage::STAGE_M10};
    return row.*kColumn[stage - 1];
}

std::array<int, 2> DataBaseScript::Lobby_Map_Lv_Map_Num(int chapter) const {
    // Zero and negative chapters use row 1.
    int row = std::max(chapter, 1);
    int64_t n = 0;
    if (chapter > 100) {
        // Chapters past 100 reuse rows 1..100. Chapter 250 takes row 50 with n = 2, while chapter
        // 200 takes row 100 with n = 1; the minus one below keeps 200 in the same round as 101.
        row = chapter % 100 == 0 ? 100 : chapter % 100;
        n = (chapter - 1) / 100;
    }
    // The extra level grows with the square of the round: chapter 250 adds 400 to row 50's level.
    const int level = rules::Saturate_Int(int64_t{rules::Tables().refStage[row].NORMAL_LV} + 100 * n * n);
    return {row, level};
}

float DataBaseScript::Lobby_Map_Drop_Up_By_Stage(int n) const {
    if (n <= 100) return 0.0f;
    // Going through an int makes the bonus a whole number: 101 gives 7 and 200 gives 14.
    return static_cast<float>(rules::Float_To_Int(0.07f * static_cast<float>(n)));
}

// ---------------------------------------------------------------- dungeon stages

std::array<int, 8> DataBaseScript::Get_Dungeon_UI_Data(int mode, int stage) const {
    using namespace game_mode;
    // The modes whose stage cards show; the adventurer trial has a table but no card.
    switch (mode) {
        case Cinder_Depths: case Ashen_Keep: case Gold_Vault: case Crystal_Caverns: case Relic_Tower:
        case Endless_Spire: break;
        default: return {};
    }
    const tables::Table<RefStage_Mode>* table = rules::Tables().Get_Stage_Mode_Table(mode);
    // A mode without a table answers eight zeros, just like a mode without a card.
    if (!table) return {};
    const RefStage_Mode& r = (*table)[stage];
    return {r.STAGE_LV,       r.BOSS_INDEX,      r.STAGE_BG_INDEX, r.MATERIAL_INDEX,
            r.DROP_EQ_1_TYPE, r.DROP_EQ_1_INDEX, r.DROP_EQ_2_TYPE, r.DROP_EQ_2_INDEX};
}

int DataBaseScript::Max_Dungeon_Stage(int mode) const {
    // The sign is checked before the cast, because a negative mode would turn into a huge index.
    return mode >= 0 && mode < static_cast<int>(MAX_DUNGEON_STAGE.size()) ? MAX_DUNGEON_STAGE[static_cast<size_t>(mode)]
                                                                          : 0;
}

int DataBaseScript::Dungeon_Repeat_Numb() const { return 50; }
int DataBaseScript::Max_Raid_Ticekt() const { return 1; }
float DataBaseScript::Max_Raid_Time() const { return 600.0f; }
int DataBaseScript::Max_Tower_Ticekt() const { return 1; }
float DataBaseScript::Max_Tower_Time() const { return 600.0f; }
int DataBaseScript::Max_Mode_6_Ticekt() const { return 5; }

std::array<int, 2> DataBaseScript::Get_Mission_Level(int map) const {
    static constexpr std::array<int, 2> kByMap[] = {{0, 1}, {0, 3}, {5, 15}, {50, 30}, {100, 70}, {200, 100}};
    return map >= 0 && map <= 5 ? kByMap[map] : std::array<int, 2>{0, 2};
}

std::array<int, 2> DataBaseScript::Get_BossRaid_Level(int map, int map_level) const {
    if (map < 1 || map > 5) return {0, 10};
    // Only `map_level` moves the first figure: 1 gives 10 and 5 gives 170. `map` merely has to lie
    // in 1..5.
    return {rules::Saturate_Int(40 * int64_t{map_level} - 30), 10};
}
