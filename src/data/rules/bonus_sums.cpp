// The item bonus by bonus index and the shield's resistance by condition.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

// The two option slots of the worn piece of an armour kind.
float Worn_Option_Bonus(const DataBaseScript& db, int kind, int sp_index) {
    const GameData& d = Record();
    // The result is dereferenced at once, so kind must be one that Eq_Columns has an entry for.
    // The callers here pass armour kinds.
    const EqColumns& c = *Eq_Columns(kind);
    const int equipped = c.worn.of(d);
    // Key 0 means that nothing is worn, so the option columns are not read for it.
    if (equipped == 0) return 0.0f;
    const int o1 = At(c.option[0].of(d), equipped), o2 = At(c.option[1].of(d), equipped);
    const float a = db.Get_Data_Equipment_Sp_Value(o1, At(c.option_star[0].of(d), equipped));
    const float b = db.Get_Data_Equipment_Sp_Value(o2, At(c.option_star[1].of(d), equipped));
    // Both slots may carry the same bonus, and then both count: 4 and 6 at the same index give 10.
    return (o1 == sp_index ? a : 0.0f) + (o2 == sp_index ? b : 0.0f);
}

}  // namespace

float DataBaseScript::Get_Data_Sp_EQ_3_by_index(int i) const { return Worn_Option_Bonus(*this, EqType::Helmet, i); }
float DataBaseScript::Get_Data_Sp_EQ_4_by_index(int i) const { return Worn_Option_Bonus(*this, EqType::Armor, i); }
float DataBaseScript::Get_Data_Sp_EQ_5_by_index(int i) const { return Worn_Option_Bonus(*this, EqType::Ring, i); }
float DataBaseScript::Get_Data_Sp_EQ_6_by_index(int i) const { return Worn_Option_Bonus(*this, EqType::Belt, i); }
float DataBaseScript::Get_Data_Sp_EQ_7_by_index(int i) const { return Worn_Option_Bonus(*this, EqType::Shoes, i); }
float DataBaseScript::Get_Data_Sp_EQ_9_by_index(int i) const { return Worn_Option_Bonus(*this, EqType::Necklace, i); }

int DataBaseScript::Get_Total_Book_Passive(int i) const {
    // This sum names worn_flags explicitly, while the artifact, soul and rune sums use the
    // helper's default. Dropping the argument would change which charms are counted.
    return Sat(Sum_Owned_Of<EqType::Charm, &EqColumns::worn_flags>(*this, [i](int, const Ref8Book& row) {
        return int64_t{row.E_SP1_INDEX == i ? row.E_SP1_VALUE : 0} + (row.E_SP2_INDEX == i ? row.E_SP2_VALUE : 0);
    }));
}

int DataBaseScript::Get_Data_11_Artipact_ab_by_index(int i) const {
    return Sat(Sum_Owned_Of<EqType::Artifact>(*this, [this, i](int k, const Ref11Artipact& row) {
        // The first value depends on the artifact's key and goes through Get_Artifact_Sp_1_Data,
        // which is why the lambda captures this. The second is read straight from the row.
        return int64_t{row.ITME_SP_1_INDEX == i ? Get_Artifact_Sp_1_Data(k) : 0} +
               (row.ITME_SP_2_INDEX == i ? row.ITME_SP_2_VAL : 0);
    }));
}

int DataBaseScript::Get_Data_13_Soul_ab_by_index(int i) const {
    return Sat(Sum_Owned_Of<EqType::Soul>(*this, [i](int, const RefSwordsoul& row) {
        return int64_t{row.ITME_SP_1_INDEX == i ? row.ITME_SP_1_VAL : 0} + (row.ITME_SP_2_INDEX == i ? row.ITME_SP_2_VAL : 0);
    }));
}

int DataBaseScript::Get_Data_15_Wing_ab_by_index(int i) const {
    const int w = Record().Equiped_15_Wing;
    // Only the single equipped wing counts, unlike the sums over a whole kind. Zero or a negative
    // key means none and must not reach the table lookup.
    if (w <= 0) return 0;
    const Ref15Wing& row = Tables().ref15Wing[w];
    int64_t sum = 0;
    if (row.E_SP1_INDEX == i) sum += row.E_SP1_VALUE;
    if (row.E_SP2_INDEX == i) sum += row.E_SP2_VALUE;
    return Sat(sum);
}

int DataBaseScript::Get_Data_18_Rune_ab_by_index(int i) const {
    const GameData& d = Record();
    return Sat(Sum_Owned_Of<EqType::Rune>(*this, [&d, i](int k, const Ref18Rune& row) {
        // Level 0 already grants the full value once and each level adds it again: a value of 3 at
        // level 4 gives 3 * 5 = 15. The level is widened before the 1 is added, so neither step
        // overflows int.
        return row.S_SP_1_INDEX == i ? int64_t{row.S_SP_1_VALUE} * (int64_t{At(d.Eq_18_Lv, k)} + 1) : int64_t{0};
    }));
}

float DataBaseScript::Get_All_Eq_Sp_by_Index(int i) const {
    // The six worn armour pieces first, in kind order, then the whole-kind bonuses.
    float sum = Worn_Option_Bonus(*this, kArmourKinds[0], i);
    // Starts at 1 because the first kind already seeded the sum. Float addition depends on order,
    // so reordering the terms can move a result across a whole number, which callers that truncate
    // would see.
    for (size_t n = 1; n < std::size(kArmourKinds); ++n) sum += Worn_Option_Bonus(*this, kArmourKinds[n], i);
    sum += static_cast<float>(Get_Total_Book_Passive(i));
    sum += static_cast<float>(Get_Data_11_Artipact_ab_by_index(i));
    sum += static_cast<float>(Get_Data_13_Soul_ab_by_index(i));
    sum += static_cast<float>(Get_Data_15_Wing_ab_by_index(i));
    sum += static_cast<float>(Get_Data_18_Rune_ab_by_index(i));
    return sum;
}

// The argument is a shield condition, not a bonus index, and this figure is not part of
// Get_All_Eq_Sp_by_Index.
float DataBaseScript::Get_Data_Sp_EQ_Shield_2_by_index(int condition) const {
    const GameData& d = Record();
    const EqColumns& shield = *Eq_Columns(EqType::Shield);
    const int e = shield.worn.of(d);
    if (e == 0) return 0.0f;
    int64_t sum = 0;
    for (size_t slot = 0; slot < 2; ++slot) {
        // A star of 0 is an empty slot, whose condition 0 must not count as a stun resistance.
        const int o = At(shield.option[slot].of(d), e), s = At(shield.option_star[slot].of(d), e);
        // Five points per star, added over both slots: the same condition with stars 3 and 2 gives
        // 15 + 10 = 25.
        if (o == condition && s > 0) sum += int64_t{5} * s;
    }
    return static_cast<float>(Sat(sum));
}
