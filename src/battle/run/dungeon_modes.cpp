/*
 * Turns a mode and a stage number into the set-up of one run, or into a reason for refusing it.
 * Dungeon_Stage_Setup checks in order that the mode has an entry, that its stage table holds the
 * stage, and that a stage doubling as an item key names a real item; only then does Setup_From
 * copy the numbers out. Setup_From and Drop_Of check nothing themselves and rely on that order.
 * The finished set-up holds plain values, with no pointer back into the table rows.
 */
#include "battle/run/dungeon_modes.h"

#include "data/record/game_data.h"
#include "data/tables/DataTableManager.h"
#include "data/tables/eq_tables.h"

namespace {

using Rule = Dungeon_Mode::Drop_Rule;
using From = Dungeon_Mode::Drop_From;
// The default rule takes the stage row's columns, so its own type, index and percent go unread.
constexpr Rule kRow{};
// Sword key 1 at 0 percent before any bonus. As drop 1 it comes even when the roll misses, because
// the lower-key fallback for key 1 gives 1; as drop 2 a miss gives nothing.
constexpr Rule kSword_1{From::Fixed, EqType::Sword, 1, 0};

// clang-format off
constexpr Dungeon_Mode kModes[] = {
    //   mode                          table  normal  time  drop 1                                   drop 2                                      sure  ticket record                                slot  red    adv.   next   floor
    {game_mode::Cinder_Depths,     true,  true,  120, kRow,                                    kRow,                                       5,    false, Dungeon_Mode::Record_Kind::Stage,  2,    true,  false, true,  false},
    {game_mode::Ashen_Keep,        true,  true,  120, kRow,                                    kRow,                                       6,    false, Dungeon_Mode::Record_Kind::Stage,  3,    true,  false, true,  false},
    {game_mode::Gold_Vault,        true,  true,  120, kRow,                                    kRow,                                       0,    true,  Dungeon_Mode::Record_Kind::Stage,  4,    false, false, false, false},
    {game_mode::Crystal_Caverns,   true,  true,  120, kRow,                                    kRow,                                       0,    true,  Dungeon_Mode::Record_Kind::Stage,  5,    false, false, false, false},
    {game_mode::Treasure_Guardian, false, true,   60, kSword_1,                                kSword_1,                                   0,    true,  Dungeon_Mode::Record_Kind::Damage, 6,    false, false, false, false},
    {game_mode::Relic_Tower,       true,  true,  120, {From::Stage_Key, EqType::Artifact, 0, 1000}, kSword_1,                          0,    true,  Dungeon_Mode::Record_Kind::Stage,  7,    false, false, false, false},
    {game_mode::Endless_Spire,     true,  true,  120, kSword_1,                                kSword_1,                                   0,    false, Dungeon_Mode::Record_Kind::Stage,  8,    false, false, false, true},
    {game_mode::Adventurer_Trial,  true,  false, 240, kSword_1,                                {From::Stage_Key, EqType::Adventurer, 0, 100}, 0, false, Dungeon_Mode::Record_Kind::Stage,  12,   false, true,  false, false},
};
// clang-format on

Run_Drop Drop_Of(const Rule& rule, int stage, int32_t row_type, int32_t row_index, float row_percent) {
    switch (rule.from) {
        case From::Row: return {row_type, row_index, row_percent};
        case From::Fixed: return {rule.type, rule.index, rule.percent};
        // The stage number itself becomes the item key: stage 7 of Relic_Tower gives artifact 7,
        // at 1000 percent before the bonus, where a draw goes up to 100.
        case From::Stage_Key: return {rule.type, stage, rule.percent};
    }
    return {};
}

}  // namespace

// The result points into the constant table, so it stays valid for the whole program and is not
// the caller's to free.
const Dungeon_Mode* Find_Dungeon_Mode(int mode) {
    for (const Dungeon_Mode& m : kModes)
        if (m.mode == mode) return &m;
    return nullptr;
}

Stage_Setup Setup_From(const Dungeon_Mode& mode, int stage, const RefStage_Mode* row) {
    Stage_Setup s;
    s.mode = mode.mode;
    s.stage = stage;
    s.with_normal = mode.with_normal;
    s.time_limit = mode.time_limit;
    if (row) {
        s.enemy_lv = s.boss_lv = row->STAGE_LV;
        s.enemies = {row->STAGE_M1, row->STAGE_M2, row->STAGE_M3, row->STAGE_M4, row->STAGE_M5};
        s.boss = row->BOSS_INDEX;
        s.exp = row->GET_EXP;
        s.gold = row->GET_GOLD;
        s.ruby = row->GET_RUBY;
        s.bcoin = row->GET_BCOIN;
        s.black_gem = row->GET_BLACKGEM;
        s.sp_material = {0, row->MATERIAL_INDEX, row->MATERIAL_PERSENT};
        // The row's drop columns are passed whatever the rule, but count only under a Row rule;
        // Endless_Spire, with both drops fixed, ignores them.
        s.drop_1 = Drop_Of(mode.drop_1, stage, row->DROP_EQ_1_TYPE, row->DROP_EQ_1_INDEX, row->DROP_EQ_1_PERSENT);
        s.drop_2 = Drop_Of(mode.drop_2, stage, row->DROP_EQ_2_TYPE, row->DROP_EQ_2_INDEX, row->DROP_EQ_2_PERSENT);
    } else {
        // The boss-score mode: its chest and companions at level 1, no fixed rewards, and
        // material 1 at 10 %.
        s.enemy_lv = s.boss_lv = 1;
        s.enemies = kChest_Companions;
        s.boss = kChest_Boss;
        s.sp_material = {0, 1, 10};
        // Zeros stand in for the row's columns; the one mode without a table has fixed rules for
        // both drops, so they are not read.
        s.drop_1 = Drop_Of(mode.drop_1, stage, 0, 0, 0);
        s.drop_2 = Drop_Of(mode.drop_2, stage, 0, 0, 0);
    }
    return s;
}

std::optional<Stage_Setup> Dungeon_Stage_Setup(int mode, int stage, const DataTableManager& tables, std::string* why) {
    auto fail = [&](std::string reason) -> std::optional<Stage_Setup> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    const Dungeon_Mode* m = Find_Dungeon_Mode(mode);
    if (!m) return fail("there is no dungeon mode " + std::to_string(mode));
    const RefStage_Mode* row = nullptr;
    if (m->has_table) {
        const auto* table = tables.Get_Stage_Mode_Table(mode);
        row = table ? table->find(stage) : nullptr;
        if (!row) return fail("mode " + std::to_string(mode) + " has no stage " + std::to_string(stage));
    }
    // A stage that is also an item's key must name an item of its kind's table (and, for the
    // adventurers, one the record's flags reach).
    static const GameData shape;
    // Only Relic_Tower's drop 1 and Adventurer_Trial's drop 2 are keyed by stage; the other modes
    // pass this loop unchecked.
    for (const Dungeon_Mode::Drop_Rule* rule : {&m->drop_1, &m->drop_2}) {
        if (rule->from != Dungeon_Mode::Drop_From::Stage_Key) continue;
        const EqTableView* view = Eq_Table_View(rule->type);
        bool held = view && view->contains(tables, stage);
        // Valid grades run from 0 to one below the flag array's size. The default-built record
        // supplies that size alone, not the player's flags.
        if (rule->type == EqType::Adventurer) held = held && stage >= 0 && static_cast<size_t>(stage) < shape.Bool_Advanturer.size();
        if (!held)
            return fail("stage " + std::to_string(stage) + " of mode " + std::to_string(mode) + " names item " +
                        std::to_string(stage) + " of kind " + std::to_string(rule->type) + ", which the game lacks");
    }
    return Setup_From(*m, stage, row);
}
