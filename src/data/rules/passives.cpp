// Passives of whole equipment kinds and the columns of the selected items.
#include <algorithm>
#include <iterator>

#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

// The rarity multiplies the level plus ten, so a piece at level 0 already counts: rarity 3 gives
// 30 at level 0 and 45 at level 5. The product is taken in 64 bits.
int Armour_Passive(int rare, int level) { return Sat(int64_t{rare} * (int64_t{level} + 10)); }

// A column of the kind's rows summed over its owned items.
template <int Kind, class Row>
int Owned_Column_Sum(const DataBaseScript& db, int32_t Row::*column) {
    // The caller names the column by member pointer, and each value is widened to 64 bits before
    // adding, so the sum is brought back to int only once, at the end.
    return Sat(Sum_Owned_Of<Kind>(db, [column](int, const Row& r) { return int64_t{r.*column}; }));
}

// A column of the worn item's row; 0 while none is worn.
template <int Kind, class Row>
int Worn_Column(int32_t Row::*column) {
    // The worn key comes from the record through the kind's column set. Key 0 or below means
    // nothing is worn, and the table is then not read.
    const int k = Eq_Columns(Kind)->worn.of(Record());
    return k <= 0 ? 0 : Eq_Table<Kind>(Tables())[k].*column;
}

// The passive of one armour piece: its rarity and its upgrade level.
int Armour_Passive_Of(int kind, int key) {
    // The rarity is fixed data from the tables, while the level is the player's own from the
    // record.
    return Armour_Passive(Eq_Table_View(kind)->rarity(Tables(), key), At(Eq_Columns(kind)->upgrade.of(Record()), key));
}

}  // namespace

// ---- one item

float DataBaseScript::Get_Sword_Passive_Ef(int key) const {
    return Get_Eq_1_Passive_Value_by_Lv(Tables().refWeapon[key].WP_RARE, At(Record().Upgrade_Sword, key));
}

// Equals rare * (level + 1): rarity 4 at level 3 gives 12 + 4 = 16. It is worked out in float, so
// large levels lose precision instead of overflowing.
float DataBaseScript::Get_Eq_1_Passive_Value_by_Lv(int rare, int level) const {
    return static_cast<float>(level) * static_cast<float>(rare) + static_cast<float>(rare);
}

int DataBaseScript::Get_SD_Passive(int key) const {
    return Get_Sd_Passive_Value_by_Lv(Tables().refShield[key].E_RARE, At(Record().Upgrade_Sd, key));
}

// Rarity and level are added, not multiplied as for swords and armour: rarity 4 at level 7 gives
// 11.
int DataBaseScript::Get_Sd_Passive_Value_by_Lv(int rare, int level) const { return Add(rare, level); }

int DataBaseScript::Get_E3_Passive(int key) const { return Armour_Passive_Of(EqType::Helmet, key); }
int DataBaseScript::Get_E4_Passive(int key) const { return Armour_Passive_Of(EqType::Armor, key); }
int DataBaseScript::Get_E5_Passive(int key) const { return Armour_Passive_Of(EqType::Ring, key); }
int DataBaseScript::Get_E6_Passive(int key) const { return Armour_Passive_Of(EqType::Belt, key); }
int DataBaseScript::Get_E7_Passive(int key) const { return Armour_Passive_Of(EqType::Shoes, key); }
int DataBaseScript::Get_E9_Passive(int key) const { return Armour_Passive_Of(EqType::Necklace, key); }

// Same formula as the per-piece rules above, but for a rarity and level given by the caller, so it
// can answer for a level the piece doesn't have yet.
int DataBaseScript::Get_Eq_Passive_Value_by_Lv(int rare, int level) const { return Armour_Passive(rare, level); }

int DataBaseScript::Get_Total_Passive_Eq_Dam_Plus() const { return 0; }

// ---- sums over owned items

float DataBaseScript::Get_Total_Passive_Damage_Weapon() const {
    // Adds up in float, as each sword's passive is a float, so unlike the other totals it has no
    // step back to int.
    return Sum_Owned_Keys<float>(*this, EqType::Sword, [this](int k) { return Get_Sword_Passive_Ef(k); });
}

int DataBaseScript::Get_Total_Passive_Def_Sd() const {
    return Sat(Sum_Owned_Keys<int64_t>(*this, EqType::Shield, [this](int k) { return Get_SD_Passive(k); }));
}

int DataBaseScript::Get_Total_Passive_Hp_Eq_by_type(int kind) const {
    // Kinds outside kArmourKinds have no such passive and give 0 before any of their columns are
    // looked up.
    if (std::find(std::begin(kArmourKinds), std::end(kArmourKinds), kind) == std::end(kArmourKinds)) return 0;
    return Sat(Sum_Owned_Keys<int64_t>(*this, kind, [kind](int k) { return Armour_Passive_Of(kind, k); }));
}

int DataBaseScript::Get_Total_Passive_Hp_Equipments() const {
    int64_t sum = 0;
    // Each kind's total is already an int, and the five or more are added in 64 bits before the
    // final conversion. A kind added to kArmourKinds is included here without further change.
    for (int kind : kArmourKinds) sum += Get_Total_Passive_Hp_Eq_by_type(kind);
    return Sat(sum);
}

int DataBaseScript::Get_Plus_Passive_TB_ATK() const {
    return Owned_Column_Sum<EqType::Tb>(*this, &RefTB::ITME_ATK);
}

int DataBaseScript::Get_Plus_Passive_TB_DEF() const {
    return Owned_Column_Sum<EqType::Tb>(*this, &RefTB::ITME_DEF);
}

int DataBaseScript::Get_Plus_Passive_TB_HP() const {
    const GameData& d = Record();
    // Unlike the attack and defence sums, this one depends on each item's own level: a base of 100
    // with 20 per level gives 160 at level 3. It therefore needs the key as well as the row, and
    // can't use Owned_Column_Sum.
    return Sat(Sum_Owned_Of<EqType::Tb>(*this, [&](int k, const RefTB& r) {
        return int64_t{r.ITME_HP} + int64_t{r.ITME_HP_UP} * At(d.Eq_12_Tb_Lv, k);
    }));
}

int DataBaseScript::Get_Total_Soul_Eq_Dam_Per() const {
    return Owned_Column_Sum<EqType::Soul>(*this, &RefSwordsoul::ITME_DAM_UP);
}

int DataBaseScript::Get_Plus_Passive_Wing_DAMUP_PER() const {
    return Owned_Column_Sum<EqType::Wing>(*this, &Ref15Wing::E_PASSIVE_DAM_UP);
}

int DataBaseScript::Get_Total_Passive_Dam_EgoSword() const {
    return Owned_Column_Sum<EqType::SwordSoul>(*this, &Ref17SwordSoul::S_DAMUP);
}

// Counts every owned pet, worn or not, whereas Get_Total_Equiped_Damup_Pet reads only the worn
// one.
int DataBaseScript::Get_Total_Passive_get_gold_Pet() const {
    return Owned_Column_Sum<EqType::Pet>(*this, &Ref14Pet::S_DROPUP);
}

int DataBaseScript::Get_Total_Passive_Itemdrop_Skin() const {
    return Owned_Column_Sum<EqType::Skin>(*this, &RefSkin::S_P_Drop_UP);
}

// ---- columns of the selected items

int DataBaseScript::Get_Plus_Passive_TB_DAMUP_PER() const { return Worn_Column<EqType::Tb>(&RefTB::ITME_DAM_UP); }

int DataBaseScript::Get_Total_Equiped_Damup_Pet() const { return Worn_Column<EqType::Pet>(&Ref14Pet::S_ASUP); }

int DataBaseScript::Get_Total_Equiped_Attack_Speed_Skin() const { return Worn_Column<EqType::Skin>(&RefSkin::S_A_Damage_UP); }

int DataBaseScript::Get_Total_Equip_Ring_Dam_Persent() const { return Tables().refRing[Record().Equiped_Ring].E_ATTACK_SPEED; }

int DataBaseScript::Get_Total_Equip_Necklace_AttackSpeed_Persent() const {
    return Tables().ref9Necklace[Record().Equiped_Necklace].E_ATTACKSPEED;
}

int DataBaseScript::Get_Total_Equip_Equipment_Hp_Persent() const {
    const GameData& d = Record();
    const DataTableManager& t = Tables();
    // Only helmet, armour, belt and shoes add health here; ring and necklace have their own rules
    // above. Widening the first term makes the whole sum 64-bit.
    const int64_t sum = int64_t{t.refHelmet[d.Equiped_Helmet].E_HP} + t.refArmor[d.Equiped_Armor].E_HP +
                        t.refBelt[d.Equiped_Belt].E_HP + t.refShoes[d.Equiped_Shoes].E_HP;
    return Sat(sum);
}

// This and the two rules below depend on the worn adventurer alone: owning more of them adds
// nothing, and with none worn all three give 0.
int DataBaseScript::Get_Total_Advanturer_Dam_Per_up() const { return Worn_Column<EqType::Adventurer>(&Ref16Advanturer::S_DAMUP); }

int DataBaseScript::Get_Total_Advanturer_Hp_Per_up() const { return Worn_Column<EqType::Adventurer>(&Ref16Advanturer::S_HPUP); }

int DataBaseScript::Get_Total_Advanturer_Potion_Per_up() const { return Worn_Column<EqType::Adventurer>(&Ref16Advanturer::S_POTIONUP); }
