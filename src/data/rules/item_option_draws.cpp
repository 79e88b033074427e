// Rarity and star rolls, option key draws and the support-box picks.
#include <algorithm>

#include "data/rules/DataBaseScript.h"
#include "data/rules/key_draw.h"
#include "data/rules/stat_support.h"
#include "platform/random/random.h"

using namespace stats;

namespace {

// Rarity thresholds on a number in [0, 100].
int Rarity_Of(float r) {
    // Thresholds are tested from the rarest up, so the first one that holds decides and their
    // order must stay. A uniform number gives rarity 5 about 3% of the time, 4 about 7%, 3 about
    // 20%, 2 about 30% and 1 about 40%. A roll of exactly 10 is still rarity 4, while 10.5 is
    // rarity 3.
    if (r <= 3.0f) return 5;
    if (r <= 10.0f) return 4;
    if (r <= 30.0f) return 3;
    if (r <= 60.0f) return 2;
    return 1;
}

int Roll_100_Rarity() { return Rarity_Of(eh::Random::Range(0.0f, 100.0f)); }

// Shares its first three thresholds with Rarity_Of, but one star never comes up: everything above
// 30, about 70% of rolls, is two stars.
int Roll_100_Star() {
    const float r = eh::Random::Range(0.0f, 100.0f);
    if (r <= 3.0f) return 5;
    if (r <= 10.0f) return 4;
    if (r <= 30.0f) return 3;
    return 2;
}

// The class of a weapon type: 1..7 one-handed styles, 8..10 the other, anything else 0.
int Weapon_Class(int weapon_type) {
    if (weapon_type >= 1 && weapon_type <= 7) return 1;
    if (weapon_type >= 8 && weapon_type <= 10) return 2;
    return 0;
}

// The conditioned key draw shared by every rule (see key_draw.h); a key without a row never
// fits.
template <class Row, class Fits>
int Sample(const tables::Table<Row>& table, int n, Fits fits) {
    // The null test comes first because the tables may have gaps in 1..n; a gap counts as a missed
    // try. When no key fits at all, Draw_Key returns 1, so a caller can get key 1 even though it
    // fails the condition.
    return rules::Draw_Key(n, [&](int key) {
        const Row* row = table.find(key);
        return row && fits(key, *row);
    });
}

// The list holds one entry per copy, so a key picked three times counts as 3.
int Held_Count(const std::vector<int>& held, int key) {
    return static_cast<int>(std::count(held.begin(), held.end(), key));
}

}  // namespace

int DataBaseScript::Get_Weapon_sp_Unlock_Lv(int slot) const {
    if (slot == 1) return 5;
    if (slot == 2) return 15;
    return 50;
}

int DataBaseScript::Get_Rare_Weapon_Sp() const { return Roll_100_Rarity(); }
int DataBaseScript::Get_Rare_Equipment_Sp() const { return Roll_100_Rarity(); }

// The rarity depends on the pre-rolled number alone. Each call takes one of them, so
// Get_WP_SP_Index takes three for a weapon of rarity above 3.
int DataBaseScript::Get_Rare_Wp_Passive_Skill() const {
    (void)eh::Random::Range(0.0f, 100.0f);  // drawn and set aside
    return Rarity_Of(Next_Pre_Rolled());
}

int DataBaseScript::Get_Star_Value_Weapon_Sp() const { return Roll_100_Star(); }
int DataBaseScript::Get_Star_Value_Equipment_Sp() const { return Roll_100_Star(); }

// The rarity is rolled before any key is looked at, so neither the excluded key nor the number of
// rows of a rarity shifts the rarity odds.
int DataBaseScript::Get_Draw_Weapon_Sp_Index(int excluded, int type) const {
    return Get_Weapon_Sp_Rare_Rare(excluded, type, Get_Rare_Weapon_Sp());
}

// Keys start at 1, so passing 0 as the excluded key excludes nothing. The type must match exactly
// here, while Get_Wp_Passive_Skill also takes rows of type 0.
int DataBaseScript::Get_Weapon_Sp_Rare_Rare(int excluded, int type, int rare) const {
    return Sample(Tables().refWeapon_sp, MAX_INDEX_WEAPON_SP, [&](int key, const RefWeapon_sp& row) {
        return row.S_TYPE == type && row.S_RARE == rare && key != excluded;
    });
}

int DataBaseScript::Get_Draw_Equipment_Sp_Index(int excluded, int type) const {
    return Get_Equipment_Sp_Rare_Rare(excluded, type, Get_Rare_Equipment_Sp());
}

int DataBaseScript::Get_Equipment_Sp_Rare_Rare(int excluded, int type, int rare) const {
    return Sample(Tables().refEq_sp, MAX_INDEX_EQUIPMENT_SP, [&](int key, const RefEq_sp& row) {
        return row.S_TYPE == type && row.S_RARE == rare && key != excluded;
    });
}

// The result is a condition index, not a key of refEq_sp. Both ends can come up, and a condition
// added between Stun and Miss_Down joins the draw.
int DataBaseScript::Get_Draw_Equipment_Shield_Sp_Index() const {
    return eh::Random::RangeInclusive(ConditionIndex::Stun, ConditionIndex::Miss_Down);
}

std::array<int, 3> DataBaseScript::Get_WP_SP_Index(int weapon_key) const {
    const RefWeapon& w = Tables().refWeapon[weapon_key];
    const int rare = w.WP_RARE;
    std::array<int, 3> r{};
    // These rolls are made for every weapon; above rarity 3 the loop below replaces all three with
    // pre-rolled ones.
    for (int& roll : r) roll = Get_Rare_Weapon_Sp();
    if (rare > 3) {
        for (int& roll : r) roll = Get_Rare_Wp_Passive_Skill();
    }
    // Each draw excludes the keys before it, so the order matters: k2 needs k1, and k3 needs both.
    // The zeros exclude nothing. All three are drawn even when the switch below drops some of
    // them.
    const int k1 = Get_Wp_Passive_Skill(w.WP_W_TYPE, r[0], 0, 0);
    const int k2 = Get_Wp_Passive_Skill(w.WP_W_TYPE, r[1], k1, 0);
    const int k3 = Get_Wp_Passive_Skill(w.WP_W_TYPE, r[2], k1, k2);
    // The weapon's rarity sets how many options are kept, and 0 marks an empty place. With k1 = 12
    // and k2 = 40, a rarity 2 weapon gets {12, 0, 0} and a rarity 4 weapon {12, 40, 0}.
    switch (rare) {
        case 1: return {0, 0, 0};
        case 2: return {k1, 0, 0};
        case 3:
        case 4: return {k1, k2, 0};
        default: return {k1, k2, k3};
    }
}

// Rows of type 0 fit every weapon. Weapon type 9 is class 2 and so draws from rows of type 0 and
// 2; a weapon type outside 1..10 has class 0 and draws from type 0 only.
int DataBaseScript::Get_Wp_Passive_Skill(int weapon_type, int rare, int excluded_1, int excluded_2) const {
    const int cls = Weapon_Class(weapon_type);
    return Sample(Tables().refWeapon_sp, MAX_INDEX_WEAPON_SP, [&](int key, const RefWeapon_sp& row) {
        return row.S_RARE == rare && (row.S_TYPE == 0 || row.S_TYPE == cls) && key != excluded_1 &&
               key != excluded_2;
    });
}

// ---- support boxes

int DataBaseScript::Get_Support_Box_Rare_Rare_Labyrinth(const std::vector<int>& held, int rare) const {
    // S_MAX limits the copies held: a row with S_MAX 3 drops out once the list contains its key
    // three times.
    return Sample(Tables().refWeapon_sp, MAX_INDEX_WEAPON_SP, [&](int key, const RefWeapon_sp& row) {
        return row.S_RARE == rare && Held_Count(held, key) < row.S_MAX;
    });
}

int DataBaseScript::Get_Support_Box_Rare_Rare(const std::vector<int>& held, int type, int rare) const {
    return Sample(Tables().refWeapon_sp, MAX_INDEX_WEAPON_SP, [&](int key, const RefWeapon_sp& row) {
        return row.S_RARE == rare && row.S_TYPE == type && Held_Count(held, key) < row.S_MAX;
    });
}

// The rarity is uniform here, 20% for each of 1..5, unlike Get_Support_Box_Rare, which uses the
// weighted roll.
int DataBaseScript::Get_Support_Box_Rare_Labyrinth(const std::vector<int>& held) const {
    return Get_Support_Box_Rare_Rare_Labyrinth(held, eh::Random::RangeInclusive(1, 5));
}

std::array<int, 3> DataBaseScript::Get_Support_Box(const std::vector<int>& held) const {
    const int a = Get_Support_Box_Rare_Labyrinth(held);
    int b = Get_Support_Box_Rare_Labyrinth(held);
    if (b == a) b = Get_Support_Box_Rare_Labyrinth(held);
    int c = Get_Support_Box_Rare_Labyrinth(held);
    if (c == b) c = Get_Support_Box_Rare_Labyrinth(held);
    return {a, b, c};
}

int DataBaseScript::Get_Support_Box_Rare(const std::vector<int>& held, int type) const {
    return Get_Support_Box_Rare_Rare(held, type, Get_Rare_Weapon_Sp());
}

// Type 1 and rarity 5 are fixed, with no rarity roll. The S_MAX limit still applies, and once
// every such row is full the draw falls back to key 1.
int DataBaseScript::Get_Support_Box_Devil(const std::vector<int>& held) const {
    return Get_Support_Box_Rare_Rare(held, 1, 5);
}

int DataBaseScript::Get_Support_Box_Ability_Up_Type() const {
    static const std::vector<int> kTypes{1, 2, 3, 4, 17, 26, 27};
    return Random_Numb_Selected(kTypes);
}

int DataBaseScript::Get_Support_Box_Heal_Type() const {
    static const std::vector<int> kTypes{9, 10, 28};
    return Random_Numb_Selected(kTypes);
}

// The ability key comes first and the heal key second. The two lists share no key, so the results
// always differ; keep that in mind when extending either list.
std::array<int, 2> DataBaseScript::Get_Support_Box_Help(const std::vector<int>& /*held*/) const {
    const int up = Get_Support_Box_Ability_Up_Type();
    return {up, Get_Support_Box_Heal_Type()};
}

// Fills eight places. Every call of rr rolls its own rarity and draws without regard to the other
// places, so a key can appear more than once.
std::array<int, 8> DataBaseScript::Get_Support_Box_Roullete(const std::vector<int>& held, int ad_flag) const {
    auto rr = [&](int type) { return Get_Support_Box_Rare_Rare(held, type, Get_Rare_Weapon_Sp()); };
    auto rr_any = [&] { return rr(eh::Random::RangeInclusive(1, 3)); };
    std::array<int, 8> out{};
    // With the flag set, two places come from the amount keys 35..37 and six from the weapon
    // option table. Without it, five places come from the lower keys 33..35 and three from the
    // table.
    if (ad_flag != 0) {
        static const std::vector<int> kList{35, 36, 37};
        auto pick = [&] { return Random_Numb_Selected(kList); };
        out[0] = pick();
        out[1] = rr_any();
        out[2] = rr(3);
        out[3] = rr(1);
        out[4] = rr(3);
        out[5] = rr_any();
        out[6] = pick();
        out[7] = rr(1);
    } else {
        static const std::vector<int> kList{33, 34, 35};
        auto pick = [&] { return Random_Numb_Selected(kList); };
        out[0] = pick();
        out[1] = pick();
        out[2] = pick();
        out[3] = rr(2);
        out[4] = rr(1);
        out[5] = pick();
        out[6] = pick();
        out[7] = rr(1);
    }
    return out;
}

// Gives the amount for the keys that stand for one, among them the roulette's 33..37. Every other
// key gives 0, so a key added to the roulette's pick lists needs a case here too.
int DataBaseScript::Get_Support_Box_Gold_Gem_Get(int box_key) const {
    switch (box_key) {
        case 33: return 20;
        case 34: return 30;
        case 35: return 50;
        case 36: return 250;
        case 37: return 500;
        case 51: return 5;
        case 52: return 10;
        case 53: return 15;
        case 54: return 20;
        case 55: return 25;
        default: return 0;
    }
}
