// The daily shop's offers, rolled by the new-day reset, and the draws they are made of.
#include "economy/economy_rules.h"

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "platform/random/random.h"

// Meaning goes by position. The first entry is 10 plus a rarity of 1 to 4, so 11 to 14; the last
// is fixed at 1.
std::array<int, 6> DataBaseScript::Get_Daily_Item_Shop_index_numb() const {
    std::array<int, 6> offers{};
    offers[0] = 10 + Get_Draw_Rare();
    offers[1] = eh::Random::Range(1, 5);
    const std::array<int, 2> box = Get_Index_Box_Draw();
    offers[2] = box[0];
    offers[3] = box[1];
    offers[4] = Draw_Weapon_by_Rare(Get_Draw_Rare());
    offers[5] = 1;
    return offers;
}

// The limits are cumulative: 1% gives 4, the next 5% gives 3, the next 30% gives 2, and the
// remaining 64% gives 1.
int DataBaseScript::Get_Draw_Rare() const {
    const float r = eh::Random::Range(0.0f, 100.0f);
    if (r < 1.0f) return 4;
    if (r < 6.0f) return 3;
    if (r < 36.0f) return 2;
    return 1;
}

// One roll decides both numbers: 20 is above 6 but within 21, giving {1, 2}.
std::array<int, 2> DataBaseScript::Get_Index_Box_Draw() const {
    const int n = eh::Random::Range(1, 101);
    if (n == 1) return {2, 2};
    if (n == 2) return {4, 2};
    if (n <= 4) return {2, 1};
    if (n <= 6) return {4, 1};
    if (n <= 21) return {1, 2};
    if (n <= 36) return {3, 2};
    if (n <= 68) return {1, 1};
    return {3, 1};
}

// Redraws until the rarity matches, so matching weapons are equally likely. A cap below 1 or 10000
// misses gives key 1, whatever its rarity.
int DataBaseScript::Draw_Weapon_by_Rare(int rarity) const {
    const DataTableManager& t = rules::Tables();
    const int cap = Get_Max_Eq_Index_By_Type(EqType::Sword);
    if (cap < 1) return 1;
    for (int i = 0; i < 10000; ++i) {
        const int key = eh::Random::RangeInclusive(1, cap);
        if (t.refWeapon[key].WP_RARE == rarity) return key;
    }
    return 1;
}

void Install_Economy_Rules() {
    DataBaseScript::upper_rules.Daily_Shop_Offers = [](const DataBaseScript& rules) {
        return rules.Get_Daily_Item_Shop_index_numb();
    };
}
