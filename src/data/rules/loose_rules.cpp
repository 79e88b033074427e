// Loose rules: drops and chest rewards, damage intake, timers and counts, weapon upgrade and
// hand type, item caps and upgrade needs, charms, artifacts and adventurers.
#include <algorithm>
#include <cassert>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/rules/pre_rolled.h"
#include "data/tables/DataTableManager.h"
#include "platform/random/random.h"

using rules::Entry;

// An unknown type gives 0, so loops that run from key 1 up to this cap simply do nothing.
int DataBaseScript::Get_Max_Eq_Index_By_Type(int type) const {
    return type >= 0 && type < static_cast<int>(MAX_INDEX_EQ.size()) ? MAX_INDEX_EQ[static_cast<size_t>(type)] : 0;
}

int DataBaseScript::Random_Numb_Selected(std::span<const int> list) const {
    // An empty list stops a build with assertions on; with them off, the next line returns 0
    // before an index is drawn.
    assert(!list.empty() && "a uniform pick needs at least one element");
    if (list.empty()) return 0;
    return list[eh::Random::Index(list.size())];
}

// ---------------------------------------------------------------- drops and rewards

float DataBaseScript::Get_Normal_Drop_Persent_Item(int item_type, int etc_index) const {
    // Only item types 1, 81 and 99 have a separate chance for etc_index 1; the others ignore it.
    const bool boss = etc_index == 1;
    switch (item_type) {
        case 1: return boss ? 20.0f : 10.0f;
        case 51: return 7.0f;
        case 56: return 0.01f;
        case 81: return boss ? 2.0f : 1.0f;
        case 99: return boss ? 20.0f : 4.0f;
        case 100: return 5.0f;
        default: return 1.0f;
    }
}

// One coin per full 1000 damage, and at least one for any damage: 400 gives 1 and 2500 gives 2.
// From 1001000 damage on, the result is a random 990..1000 instead, so a huge hit can pay slightly
// less than the top.
int DataBaseScript::Get_Chest_Coin_by_Dam(int damage) const {
    if (damage <= 0) return 0;
    if (damage < 1000) return 1;
    const int coins = damage / 1000;
    return coins > 1000 ? eh::Random::RangeInclusive(990, 1000) : coins;
}

// Half the damage, rounded down. Damage 1 has its own case because 1 / 2 would give 0. Once half
// exceeds 500000, from damage 1000002 on, the result is a random 490000..499999.
int DataBaseScript::Get_Chest_Gold_by_Dam(int damage) const {
    if (damage <= 0) return 0;
    if (damage == 1) return 1;
    const int gold = damage / 2;
    return gold > 500000 ? eh::Random::RangeInclusive(490000, 499999) : gold;
}

float DataBaseScript::Get_Persent_Draw_Rare(int star) const {
    switch (star) {
        case 2: return 80.0f;
        case 3: return 19.0f;
        case 4: return 5.0f;
        default: return 0.0f;
    }
}

float DataBaseScript::Get_Plus_Persent_Vip() const { return 4.0f; }

// ---------------------------------------------------------------- battle figures

int DataBaseScript::Get_Damage_With_Defense(int damage, int defense) const {
    // Half of the damage ignores defence and the other half is taken after subtracting it. Damage
    // 100 against defence 40 gives 50 + 30 = 80. Each half is at least 1, so damage 100 against
    // defence 200 still gives 51, and the result is never below 2. The 64-bit subtraction can't
    // overflow.
    const int64_t a = damage < 2 ? 1 : damage / 2;
    const int64_t over = int64_t{damage} - defense;
    const int64_t b = over < 2 ? 1 : over / 2;
    return rules::Saturate_Int(a + b);
}

// Turns points into a fraction, 25 into 0.25. The cap of 99 keeps the result below 1.
float DataBaseScript::Get_Ability_Down_AntiMagic(int value) const {
    if (value <= 0) return 0.0f;
    return static_cast<float>(value < 99 ? value : 99) * 0.01f;
}

int DataBaseScript::Get_Total_AntiMagic() const { return 0; }

// ---------------------------------------------------------------- timers and counts

float DataBaseScript::Get_Delay_Time_Cloud() const { return 120.0f; }
int DataBaseScript::Get_AutoBattle_Numb() const { return 50; }
// Follows the auto battle count, so changing that number changes both limits.
int DataBaseScript::Get_Max_Repeat_Numb() const { return Get_AutoBattle_Numb(); }
int DataBaseScript::Get_Total_Ticket_3() const { return 1; }
int DataBaseScript::Get_Total_Ticket_4() const { return 1; }
int DataBaseScript::Get_Max_Stat_Lv(int) const { return 50; }
// Chapters 0 to 3 have 10, 20, 30 and 40 areas; any other chapter, negative ones included, has 50.
int DataBaseScript::Get_Max_Area(int chapter) const { return chapter >= 0 && chapter <= 3 ? 10 * chapter + 10 : 50; }
int DataBaseScript::Get_Max_Area_BossRaid(int) const { return 1; }
int DataBaseScript::Get_Price_Key_mode6_Gold() const { return 2000000; }
int DataBaseScript::Get_Price_Key_1_Gem() const { return 100; }
int DataBaseScript::Get_Price_Key_2_Gem() const { return 100; }

// ---------------------------------------------------------------- weapon upgrade and hand type

int DataBaseScript::Get_mat_Index_Upgrade_Wp(int rarity) const { return rarity >= 1 && rarity <= 6 ? rarity + 10 : 1; }

// Get_Success_Upgrade_Sword tests the same 6 as a plain number, so the two must change together.
int DataBaseScript::Get_Safe_Wp_Upgrade() const { return 6; }

// Below level 6 the upgrade always succeeds. From there the chance falls by 13 points a level: 50
// at level 6, 37 at 7, 24 at 8 and 11 at 9. Level 10 would give -2, so from there it is held at 1.
// The arithmetic is 64-bit so that a huge level can't overflow.
bool DataBaseScript::Get_Success_Upgrade_Sword(int level) const {
    if (level < 6) return true;
    const int64_t chance = 128 - int64_t{13} * level;
    const float t = chance < 1 ? 1.0f : static_cast<float>(chance);
    // Levels 6 and 7 roll fresh; from level 8 on the roll is pre-rolled, so closing the game
    // before the try is saved cannot change its outcome.
    const float roll = level < 8 ? eh::Random::Range(0.0f, 100.0f) : rules::Next_Pre_Rolled();
    return roll <= t;
}

// Returns five numbers: an amount that grows with rarity, then two pairs of item index and count.
// Only the last count grows with level, by one every two levels. Rarity 3 at level 5 gives {19, 9,
// 1, 13, 3}: 2 * 3 * 3 + 1 = 19, and 1 + 5 / 2 = 3.
std::array<int, 5> DataBaseScript::Get_Break_Items(int rarity, int level) const {
    struct Yield {
        int A, n, B, m;
    };
    static constexpr Yield kByRarity[] = {
        {1, 1, 1, 1},    // any other rarity
        {7, 1, 11, 1},   {8, 1, 12, 1},  {9, 1, 13, 1},
        {10, 1, 14, 1},  {46, 1, 15, 1}, {46, 3, 15, 10},
    };
    // A row's position is its rarity, and row 0 serves every rarity outside 1..6, which also keeps
    // the index inside the array.
    const Yield& y = kByRarity[rarity >= 1 && rarity <= 6 ? rarity : 0];
    const int first = rules::Saturate_Int(2 * int64_t{rarity} * rarity + 1);
    return {first, y.A, y.n, y.B, y.m + level / 2};
}

bool DataBaseScript::IsTwohand_Weapon(int type) const {
    switch (type) {
        case 2: case 4: case 5: case 8: return false;
        default: return true;  // 3, 6 and 7, and every type outside 2..8
    }
}

bool DataBaseScript::IsTwohand_Weapon_by_index(int key) const {
    return IsTwohand_Weapon(rules::Tables().refWeapon[key].WP_W_TYPE);
}

std::string DataBaseScript::Get_String_Twohand(int type) const {
    const int id = IsTwohand_Weapon(type) ? 888 : 889;
    const DataTableManager& t = rules::Tables();
    // The text is asked for only if the table has it; otherwise the result is empty.
    return t.refLanguage.contains(id) ? t.GetLanguageData(id) : std::string();
}

// ---------------------------------------------------------------- item caps and upgrade needs

int DataBaseScript::Max_Lv_Items(int rarity) const { return rarity >= 1 && rarity <= 6 ? 5 * rarity : 15; }

int DataBaseScript::Max_Rare_Items() const { return 6; }

// Grows with the square of the level: level 1 needs 3, level 4 needs 33.
int DataBaseScript::Need_numb_Upgrade_Eq(int level) const { return rules::Saturate_Int(2 * int64_t{level} * level + 1); }

int DataBaseScript::Get_Material_Break_Eq(int type, int rarity) const {
    // This test must come first, since the arrays below have five entries and are read at rarity -
    // 1. The same 21 is returned for a type without a list.
    if (rarity < 1 || rarity > 5) return 21;
    static constexpr int kArmour[] = {22, 23, 24, 25, 46};
    static constexpr int kShoes[] = {27, 28, 29, 30, 46};
    static constexpr int kNecklace[] = {32, 33, 34, 35, 46};
    switch (type) {
        case EqType::Helmet: case EqType::Armor: case EqType::Ring: case EqType::Belt: case EqType::Skin:
            return kArmour[rarity - 1];
        case EqType::Shoes: return kShoes[rarity - 1];
        case EqType::Necklace: return kNecklace[rarity - 1];
        default: return 21;
    }
}

int DataBaseScript::Need_Material_Upgrade_Wp(int level) const { return rules::Add_Sat(level, 1); }

int DataBaseScript::Need_Price_Upgrade_Items(int level) const {
    // Without the clamp, 50 * L * L could overflow even 64 bits. At a million the product is
    // already far beyond an int, so clamping doesn't change the final price. Level 3 costs 50 * 9
    // + 100 = 550.
    const int64_t L = std::clamp<int64_t>(level, -1000000, 1000000);  // beyond, the price is held at the top
    return rules::Saturate_Int(50 * L * L + 100);
}

int DataBaseScript::Need_Material_Upgrade_Talent(int level) const { return rules::Saturate_Int(2 * int64_t{level} + 1); }

// Linear, unlike the item price: level 0 costs 100 and level 4 costs 900.
int DataBaseScript::Need_Gold_Upgrade_Talent(int level) const { return rules::Saturate_Int(200 * int64_t{level} + 100); }

// ---------------------------------------------------------------- charms, artifacts and adventurers

int DataBaseScript::Get_Numb_Charm_Have() const {
    const GameData& d = rules::Record();
    int owned = 0;
    for (int k = 1; k <= Get_Max_Eq_Index_By_Type(EqType::Charm); ++k) owned += Entry(d.Bool_Charm, k) ? 1 : 0;
    return owned;
}

// Page 0 covers keys 1..100 and page 1 covers 101..200; any other page answers false. The search
// stops at the first charm that is owned but not equipped.
bool DataBaseScript::Check_Charm_Not_Equiped(int page) const {
    if (page != 0 && page != 1) return false;
    const GameData& d = rules::Record();
    const int first = page == 0 ? 1 : 101;
    for (int k = first; k < first + 100; ++k)
        if (Entry(d.Bool_Charm, k) && !Entry(d.Equiped_Charm, k)) return true;
    return false;
}

// Tells whether at least one artifact can be crafted or upgraded now. One not yet owned needs the
// craft price in copies; an owned one below level 5 needs that price times 4 * level + 4. With
// craft price 4 and level 2 that is 4 * 12 = 48 copies. The formula and the limit of 5 repeat
// Get_Price_Numb_Upgrade_Artifact and Get_Max_Lv_Artifact, so change them together.
bool DataBaseScript::Check_Artifact_Not_Craft_Upgrade() const {
    const GameData& d = rules::Record();
    const DataTableManager& t = rules::Tables();
    for (int k = 1; k <= Get_Max_Eq_Index_By_Type(EqType::Artifact); ++k) {
        const int64_t copies = Entry(d.Eq_11_Artipact_Have, k);
        const int64_t craft = Get_Price_Numb_Craft_Artifact(t.ref11Artipact[k].ITEM_RARE);
        const int level = Entry(d.Eq_11_Artipact_Plus, k);
        if (!Entry(d.Eq_11_Artipact_Bool, k)) {
            if (copies >= craft) return true;
        } else if (level < 5 && copies >= craft * (4 * int64_t{level} + 4)) {
            return true;
        }
    }
    return false;
}

int DataBaseScript::Get_Price_Numb_Craft_Artifact(int rarity) const {
    static constexpr int kCopies[] = {1, 4, 8, 32, 64, 128};
    return rarity >= 1 && rarity <= 6 ? kCopies[rarity - 1] : 10;
}

int DataBaseScript::Get_Max_Lv_Artifact(int) const { return 5; }

// At level 0 a rarity 1 artifact takes 4 copies; at level 4 a rarity 6 one takes 20 * 128 = 2560.
int DataBaseScript::Get_Price_Numb_Upgrade_Artifact(int rarity, int level) const {
    return rules::Saturate_Int((4 * int64_t{level} + 4) * Get_Price_Numb_Craft_Artifact(rarity));
}

bool DataBaseScript::Check_Bool_Not_Best_Advanturer() const {
    const GameData& d = rules::Record();
    // Only the adventurers the tables hold count: keys 1 .. the cap.
    int best = 0;
    // Runs from the top down, so the first owned key found is the highest and the loop can stop.
    // If none is owned, best stays 0. A higher key counts as better; no stats are compared.
    for (int i = Get_Max_Eq_Index_By_Type(EqType::Adventurer); i >= 1; --i)
        if (Entry(d.Bool_Advanturer, i)) {
            best = i;
            break;
        }
    return d.Now_Advanturer < best;
}
