/*
 * Counts the points from the record alone: the level or the unspent points, plus a consecutive run
 * of ability rows, summed in 64 bits before stats::Sat narrows the result.
 */
#include "economy/stat_point_totals.h"

#include "data/record/game_data.h"
#include "data/rules/stat_support.h"

namespace shop_rules {

int Get_Total_Sp(const GameData& d) {
    int64_t sum = d.playerLevel;
    for (int row = AbilityRow::Sp_Gold; row <= AbilityRow::Sp_Black_Gem; ++row) sum += stats::At(d.LV_Ability, row);
    return stats::Sat(sum);
}

int Get_Total_Pskill(const GameData& d) {
    int64_t sum = stats::At(d.Material_Have, Material::Passive_Point);
    for (int row = AbilityRow::Weight; row <= AbilityRow::Hp_Passive; ++row) sum += stats::At(d.LV_Ability, row);
    return stats::Sat(sum);
}

}  // namespace shop_rules
