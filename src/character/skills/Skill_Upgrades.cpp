/*
 * Checks and carries out orb, advance and level purchases directly on the game record and the
 * purse. Prices and caps come from DataBaseScript, while the record supplies the current rarity,
 * levels and orb flags. Buy_Orb, Advance and Buy_Level first test whether the purchase is open,
 * then pay, and only after payment write the record. Small range-checked readers sit below them,
 * so a record with short vectors reads as zero or null instead of being indexed out of bounds.
 */
#include "character/skills/Skill_Upgrades.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"

namespace skill_upgrade {

namespace {

// A missing entry reads as 0, the same as a stored 0; callers that must tell them apart check the
// size or use Slot.
int Entry(const std::vector<int32_t>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : 0;
}

// The writing counterpart of Entry. The pointer goes into the vector, so it holds only while the
// vector is not resized.
int32_t* Slot(std::vector<int32_t>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < a.size() ? &a[static_cast<size_t>(i)] : nullptr;
}

bool Orb_In_Range(int orb) { return orb >= 1 && orb <= kOrbs; }

}  // namespace

// Skills count from 1 and potions from 0, so index 0 is served for a potion but not for a skill.
bool Is_Served(Kind kind, int index) {
    return kind == Kind::Skill ? index >= SkillIndex::Skill_1 && index <= SkillIndex::Skill_3
                               : index >= PotionIndex::Red && index <= PotionIndex::Purple;
}

std::vector<bool>* Orbs(GameData& record, Kind kind, int index) {
    if (!Is_Served(kind, index)) return nullptr;
    std::vector<bool>* flags = nullptr;
    if (kind == Kind::Skill) {
        switch (index) {
            case 1: flags = &record.Skill_Jewel_1; break;
            case 2: flags = &record.Skill_Jewel_2; break;
            default: flags = &record.Skill_Jewel_3; break;
        }
    } else {
        switch (index) {
            case 0: flags = &record.Potion_Jewel_0; break;
            case 1: flags = &record.Potion_Jewel_1; break;
            case 2: flags = &record.Potion_Jewel_2; break;
            default: flags = &record.Potion_Jewel_3; break;
        }
    }
    // Orb k is stored at entry k and entry 0 is not used, so five orbs need at least six entries.
    // A shorter vector gives null, which readers take as no orb set and Buy_Orb as a refusal.
    return flags->size() > static_cast<size_t>(kOrbs) ? flags : nullptr;
}

const std::vector<bool>* Orbs(const GameData& record, Kind kind, int index) {
    // The cast only reuses the lookup above, which writes nothing, and the result is const again.
    return Orbs(const_cast<GameData&>(record), kind, index);
}

int Rarity(const GameData& record, Kind kind, int index) {
    // A stored or missing 0 counts as rarity 1, so prices are never asked for rarity 0.
    return std::max(1, Entry(kind == Kind::Skill ? record.Skill_Rare : record.Potion_Rare, index));
}

bool Orb_Set(const GameData& record, Kind kind, int index, int orb) {
    const std::vector<bool>* flags = Orbs(record, kind, index);
    return flags && Orb_In_Range(orb) && (*flags)[static_cast<size_t>(orb)];
}

int Orbs_Set(const GameData& record, Kind kind, int index) {
    int n = 0;
    for (int k = 1; k <= kOrbs; ++k) n += Orb_Set(record, kind, index, k) ? 1 : 0;
    return n;
}

std::array<int, 7> Orb_Cost(const GameData& record, const DataBaseScript& rules, Kind kind, int index, int orb) {
    const int rare = Rarity(record, kind, index);
    return kind == Kind::Skill ? rules.GetData_Skill_Orbs_Material(index, orb, rare)
                               : rules.GetData_Potion_Orbs_Material(index, orb, rare);
}

// Entry m names a material and entry 3 + m how many of it are needed: {4, 5, 6, 10, 20, 30, 100}
// asks for 10 of material 4, 20 of 5, 30 of 6 and 100 gold.
bool Can_Pay_Orb(const std::array<int, 7>& cost, const Purse& purse) {
    for (int m = 0; m < 3; ++m)
        if (purse.Balance(BuyType::Material, cost[static_cast<size_t>(m)]) < cost[static_cast<size_t>(3 + m)]) return false;
    return purse.Gold() >= cost[6];
}

bool Buy_Orb(GameData& record, const DataBaseScript& rules, Purse& purse, Kind kind, int index, int orb) {
    std::vector<bool>* flags = Orbs(record, kind, index);
    int32_t* level = Slot(kind == Kind::Skill ? record.Skill_Lv_Stone : record.Potion_Lv, index);
    // An orb already set is refused here, so a second tap cannot pay for it again.
    if (!flags || !level || !Orb_In_Range(orb) || (*flags)[static_cast<size_t>(orb)]) return false;
    const std::array<int, 7> cost = Orb_Cost(record, rules, kind, index, orb);
    if (!Can_Pay_Orb(cost, purse)) return false;
    // Two of the three materials may be the same one: each is paid in turn from what is left.
    for (int m = 0; m < 3; ++m)
        if (!purse.Pay(BuyType::Material, cost[static_cast<size_t>(3 + m)], cost[static_cast<size_t>(m)])) return false;
    if (!purse.Pay_Gold(cost[6])) return false;
    (*flags)[static_cast<size_t>(orb)] = true;
    // At the largest int32 the level stays where it is, as adding one would overflow; the orb
    // still counts as bought.
    if (*level < std::numeric_limits<int32_t>::max()) *level += 1;
    return true;
}

bool Can_Advance(const GameData& record, const DataBaseScript& rules, Kind kind, int index) {
    // Five set orbs also prove that the flag vector exists, which Advance relies on when it
    // dereferences Orbs.
    if (!Is_Served(kind, index) || Orbs_Set(record, kind, index) < kOrbs) return false;
    const int cap = kind == Kind::Skill ? rules.Get_Max_Rare_Skill_Advance() : rules.Get_Max_Rare_Potion_Advance();
    return Entry(kind == Kind::Skill ? record.Skill_Rare : record.Potion_Rare, index) < cap;
}

int Advance_Price(const GameData& record, const DataBaseScript& rules, Kind kind, int index) {
    const int rare = Rarity(record, kind, index);
    return kind == Kind::Skill ? rules.Get_Price_Skill_Advance(rare) : rules.Get_Price_Potion_Advance(rare);
}

bool Advance(GameData& record, const DataBaseScript& rules, Purse& purse, Kind kind, int index) {
    if (!Can_Advance(record, rules, kind, index)) return false;
    int32_t* rare = Slot(kind == Kind::Skill ? record.Skill_Rare : record.Potion_Rare, index);
    // The price belongs to the rarity being left, so it is read before the rarity goes up.
    const int price = Advance_Price(record, rules, kind, index);
    if (!rare || purse.Gold() < price || !purse.Pay_Gold(price)) return false;
    std::vector<bool>& flags = *Orbs(record, kind, index);
    // The orbs start over for the new rarity. A stored rarity of 0 counts as 1 below and becomes
    // 2, in line with what Rarity reports.
    for (int k = 1; k <= kOrbs; ++k) flags[static_cast<size_t>(k)] = false;
    *rare = std::max(1, *rare) + 1;
    return true;
}

double Level_Price(const GameData& record, const DataBaseScript& rules, int skill) {
    return rules.Get_Price_Upgrade_Skill(skill, Entry(record.Skill_Lv, skill));
}

bool Level_Open(const GameData& record, const DataBaseScript& rules, int skill) {
    // The size is tested separately because Entry would turn a missing slot into level 0, which
    // looks open, and Buy_Level indexes the vector directly.
    return Is_Served(Kind::Skill, skill) && static_cast<size_t>(skill) < record.Skill_Lv.size() &&
           Entry(record.Skill_Lv, skill) < rules.MAXLV_SKILL(skill);
}

bool Buy_Level(GameData& record, const DataBaseScript& rules, Purse& purse, int skill) {
    if (!Level_Open(record, rules, skill)) return false;
    const double price = Level_Price(record, rules, skill);
    // Written as a negated comparison so that NaN is refused along with negative prices.
    if (!(price >= 0) || price > purse.Balance(BuyType::Material, material::Skill_Stone)) return false;
    if (!purse.Pay(BuyType::Material, static_cast<int32_t>(price), material::Skill_Stone)) return false;
    record.Skill_Lv[static_cast<size_t>(skill)] += 1;
    return true;
}

}  // namespace skill_upgrade
