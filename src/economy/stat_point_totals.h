// The points the shop's resets give back, counted from the record.
#pragma once

struct GameData;

namespace shop_rules {

// Stat points earned: one per hero level and one per level of the four stat-point rows.
int Get_Total_Sp(const GameData& d);
// Passive-skill points: the unspent ones (material 63) and those spent on rows 26..29.
int Get_Total_Pskill(const GameData& d);

}  // namespace shop_rules
