// What the monster, equipment and material collections grant, and their level rules.
#include "character/character_rules.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

using Wide = std::array<int64_t, 30>;

// Adds what the collected entries 1..bound grant: S_SCO_SP_VALUE x factor(key) at the
// entry's bonus index. An index outside the array adds nothing.
template <class Row, class Factor>
void Accumulate(const tables::Table<Row>& table, const std::vector<bool>& collected, int bound, Factor factor,
                Wide& acc) {
    // Entry numbers start at 1, so slot 0 of the flags and of the table is never read here.
    for (int k = 1; k <= bound; ++k) {
        if (!On(collected, k)) continue;
        const Row& row = table[k];
        const int i = row.S_SCO_SP_INDEX;
        // The index is checked while still signed, because a negative one cast to size_t would
        // become huge. The product and the running sum are 64-bit, so a large value times a level
        // factor is not cut until Clamped narrows the total.
        if (i >= 0 && i < static_cast<int>(acc.size())) acc[static_cast<size_t>(i)] += int64_t{row.S_SCO_SP_VALUE} * factor(k);
    }
}

// The same for one bonus index only.
template <class Row, class Factor>
int64_t Accumulate_At(const tables::Table<Row>& table, const std::vector<bool>& collected, int bound, Factor factor,
                      int sp_index) {
    int64_t sum = 0;
    for (int k = 1; k <= bound; ++k) {
        if (!On(collected, k)) continue;
        const Row& row = table[k];
        // The index is only compared, never used to address an array, so no range check is needed
        // here.
        sum += row.S_SCO_SP_INDEX == sp_index ? int64_t{row.S_SCO_SP_VALUE} * factor(k) : 0;
    }
    return sum;
}

// Narrows the finished totals to int. Doing this once at the end lets positive and negative grants
// of one collection cancel before any cut is made.
DataBaseScript::CollectionBonus Clamped(const Wide& acc) {
    DataBaseScript::CollectionBonus out{};
    // The loop runs over the size of Wide, so CollectionBonus needs at least that many elements;
    // change the two together.
    for (size_t i = 0; i < acc.size(); ++i) out[i] = Sat(acc[i]);
    return out;
}

// Counts the flags that are on among 1..bound; a flag at 0 or past bound does not count.
int Count_On(const std::vector<bool>& flags, int bound) {
    int n = 0;
    for (int k = 1; k <= bound; ++k) n += On(flags, k) ? 1 : 0;
    return n;
}

// Factor for the two equipment collections, whose entries have no level: each collected entry
// grants its value a single time.
int64_t Once(int) { return 1; }

}  // namespace

DataBaseScript::CollectionBonus DataBaseScript::Get_Data_Eq_Collection_Data_All() const {
    // The braces zero the array; Accumulate only adds to it, so it must start clean.
    Wide acc{};
    Accumulate(Tables().refEqCollect, Record().EQ_COLLECTION, MAX_EQCL_INDEX, Once, acc);
    return Clamped(acc);
}

DataBaseScript::CollectionBonus DataBaseScript::Get_Data_Eq2_Collection_Data_All() const {
    Wide acc{};
    Accumulate(Tables().refEq2Collect, Record().EQ2_COLLECTION, MAX_EQCL2_INDEX, Once, acc);
    return Clamped(acc);
}

// Monster and material entries grant their value once more per level.
DataBaseScript::CollectionBonus DataBaseScript::Get_Data_Mon_Collection_Data_All() const {
    const GameData& d = Record();
    Wide acc{};
    // A row worth 5 at level 3 grants 5 x (1 + 3) = 20, which is the 5 and the +15 that the row
    // text shows. Keep this factor in step with Get_Data_Mon_Collection_Plus_By_Lv.
    Accumulate(Tables().refMonCollect, d.MONSTER_COLLECTION, MAX_MONCL_INDEX,
               [&](int k) { return 1 + int64_t{At(d.MONSTER_COLLECTION_LV, k)}; }, acc);
    return Clamped(acc);
}

DataBaseScript::CollectionBonus DataBaseScript::Get_Data_Mat_Collection_Data_All() const {
    const GameData& d = Record();
    Wide acc{};
    // The level is widened before 1 is added, so the factor itself cannot overflow an int.
    Accumulate(Tables().refMatCollect, d.MATERIAL_COLLECTION, MAX_MATCL_INDEX,
               [&](int k) { return 1 + int64_t{At(d.MATERIAL_COLLECTION_LV, k)}; }, acc);
    return Clamped(acc);
}

// Gives the sum of the four collections at one bonus index without building the four arrays. Its
// factors must stay the same as those in the *_Data_All methods, or a single lookup and the full
// arrays would disagree.
int DataBaseScript::Get_Collection_Grant_At(int sp_index) const {
    const GameData& d = Record();
    const DataTableManager& t = Tables();
    auto clamp = [](int64_t v) { return int64_t{Sat(v)}; };  // each collection's entry is an int
    // Each collection is cut to int before the four are added, just as Clamped cuts its array
    // entry. Cutting only the grand total would give another result when one collection overflows
    // and another is negative.
    const int64_t sum =
        clamp(Accumulate_At(t.refEqCollect, d.EQ_COLLECTION, MAX_EQCL_INDEX, Once, sp_index)) +
        clamp(Accumulate_At(t.refEq2Collect, d.EQ2_COLLECTION, MAX_EQCL2_INDEX, Once, sp_index)) +
        clamp(Accumulate_At(t.refMonCollect, d.MONSTER_COLLECTION, MAX_MONCL_INDEX,
                            [&](int k) { return 1 + int64_t{At(d.MONSTER_COLLECTION_LV, k)}; }, sp_index)) +
        clamp(Accumulate_At(t.refMatCollect, d.MATERIAL_COLLECTION, MAX_MATCL_INDEX,
                            [&](int k) { return 1 + int64_t{At(d.MATERIAL_COLLECTION_LV, k)}; }, sp_index));
    return Sat(sum);
}

// These four answer 1 or 0 as an int, and the collection rows compare the answer with 1.
int DataBaseScript::Check_Mon_Collection_Have(int numb) const { return On(Record().MONSTER_COLLECTION, numb) ? 1 : 0; }
int DataBaseScript::Check_Mat_Collection_Have(int numb) const { return On(Record().MATERIAL_COLLECTION, numb) ? 1 : 0; }
int DataBaseScript::Check_Eq_Collection_Have(int numb) const { return On(Record().EQ_COLLECTION, numb) ? 1 : 0; }
int DataBaseScript::Check_Eq2_Collection_Have(int numb) const { return On(Record().EQ2_COLLECTION, numb) ? 1 : 0; }

// The bound passed here is the collection's own last entry number, so flags stored beyond it do
// not raise the count.
int DataBaseScript::Check_Mon_Collection_Now_On() const { return Count_On(Record().MONSTER_COLLECTION, MAX_MONCL_INDEX); }
int DataBaseScript::Check_Mat_Collection_Now_On() const { return Count_On(Record().MATERIAL_COLLECTION, MAX_MATCL_INDEX); }
int DataBaseScript::Check_Eq_Collection_Now_On() const { return Count_On(Record().EQ_COLLECTION, MAX_EQCL_INDEX); }
int DataBaseScript::Check_Eq2_Collection_Now_On() const { return Count_On(Record().EQ2_COLLECTION, MAX_EQCL2_INDEX); }

// Every monster entry shares the same cap, so the index is ignored; material entries read theirs
// from the table.
int DataBaseScript::Get_Max_Lv_MonCL(int /*index*/) const { return 10; }

int DataBaseScript::Get_Max_Lv_MatCL(int index) const {
    // An index below 2, including 0 and negatives, reads row 1. There is no upper check, so the
    // caller keeps the index within the table, as BTN_MatCollect::SETUI does.
    return Tables().refMatCollect[index < 2 ? 1 : index].S_SCO_MAX_LV;
}

// Returns only the part the level adds, not the total: 5 at level 3 gives 15, and level 0 gives 0,
// which makes the row text leave out its bracket.
int DataBaseScript::Get_Data_Mon_Collection_Plus_By_Lv(int default_sp, int plus_lv) const { return Mul(default_sp, plus_lv); }
int DataBaseScript::Get_Data_Mat_Collection_Plus_By_Lv(int default_sp, int plus_lv) const { return Mul(default_sp, plus_lv); }

// The need grows by its base with each level: a base of 20 is 20 at level 0 and 80 at level 3. The
// level is widened before 1 is added, so the sum stays in 64 bits.
int DataBaseScript::Get_Data_Need_Material_MonCL_upgrade(int default_data, int lv) const {
    return Sat(int64_t{default_data} * (int64_t{lv} + 1));
}
// Same linear growth as the material need, applied to the number of monsters.
int DataBaseScript::Get_Data_Need_Monster_MonCL_upgrade(int default_data, int lv) const {
    return Sat(int64_t{default_data} * (int64_t{lv} + 1));
}
// The need grows with the square of the level: a base of 10 gives 10 at level 0, 20 at level 1 and
// 100 at level 3. Multiplying from the left keeps both level factors in 64 bits.
int DataBaseScript::Get_Data_Need_Material_MatCL_upgrade(int default_data, int lv) const {
    return Sat(int64_t{default_data} + int64_t{default_data} * lv * lv);
}

// ---- badge counts

int DataBaseScript::Check_Red_On_MonCL_Numb(int star) const {
    const GameData& d = Record();
    const auto& table = Tables().refMonCollect;
    int n = 0;
    for (int k = 1; k <= MAX_MONCL_INDEX; ++k) {
        // A collected entry has nothing left to collect, so it is not counted, even when it could
        // be levelled.
        if (On(d.MONSTER_COLLECTION, k)) continue;
        const RefMonCollect& row = table[k];
        // The kill count is looked up by the row's monster number, not by the entry number k. Only
        // the kills decide; the row's material need is not compared.
        if (row.S_SCO_RARE == star && At(d.KILL_MON, row.S_SCO_MON_INDEX) >= row.S_SCO_MON_NUM) ++n;
    }
    return n;
}

namespace {

// Not collected, of that rarity, and every one of the four item needs held.
template <class Row>
int Count_Equipment_Ready(const tables::Table<Row>& table, const std::vector<bool>& collected, int bound, int star,
                          const std::array<const std::vector<int32_t>*, 4>& have) {
    int n = 0;
    for (int k = 1; k <= bound; ++k) {
        if (On(collected, k)) continue;
        const Row& row = table[k];
        if (row.S_SCO_RARE != star) continue;
        // Position matters: have[0] is compared with need 1, have[1] with need 2 and so on, so
        // callers pass the counts in the order of the table's columns. Holding exactly the needed
        // number is enough.
        if (At(*have[0], row.S_SCO_EQ1_INDEX) >= row.S_SCO_EQ1_NUM && At(*have[1], row.S_SCO_EQ2_INDEX) >= row.S_SCO_EQ2_NUM &&
            At(*have[2], row.S_SCO_EQ3_INDEX) >= row.S_SCO_EQ3_NUM && At(*have[3], row.S_SCO_EQ4_INDEX) >= row.S_SCO_EQ4_NUM)
            ++n;
    }
    return n;
}

}  // namespace

int DataBaseScript::Check_Red_On_EqCL_Numb(int star) const {
    const GameData& d = Record();
    // Sword, shield, ring, necklace: the order BTN_EqCollect also uses for the first collection.
    return Count_Equipment_Ready(Tables().refEqCollect, d.EQ_COLLECTION, MAX_EQCL_INDEX, star,
                                 {&d.Have_Sword, &d.Have_Sd, &d.Have_Ring, &d.Have_Necklace});
}

int DataBaseScript::Check_Red_On_Eq2CL_Numb(int star) const {
    const GameData& d = Record();
    // Helmet, armor, belt, shoes: the order BTN_EqCollect also uses for the second collection.
    return Count_Equipment_Ready(Tables().refEq2Collect, d.EQ2_COLLECTION, MAX_EQCL2_INDEX, star,
                                 {&d.Have_Helmet, &d.Have_Armor, &d.Have_Belt, &d.Have_Shoes});
}

int DataBaseScript::Check_Red_On_MatCL_Numb(int star) const {
    const GameData& d = Record();
    const auto& table = Tables().refMatCollect;
    int n = 0;
    for (int k = 1; k <= MAX_MATCL_INDEX; ++k) {
        if (On(d.MATERIAL_COLLECTION, k)) continue;
        const RefMatCollect& r = table[k];
        // The rarity is tested first, so the five material lookups run only for rows of the asked
        // star.
        if (r.S_SCO_RARE != star) continue;
        // An empty slot (index 0, need 0) compares the count at material 0 with its need.
        if (At(d.Material_Have, r.S_SCO_M1_INDEX) >= r.S_SCO_M1_NUM && At(d.Material_Have, r.S_SCO_M2_INDEX) >= r.S_SCO_M2_NUM &&
            At(d.Material_Have, r.S_SCO_M3_INDEX) >= r.S_SCO_M3_NUM && At(d.Material_Have, r.S_SCO_M4_INDEX) >= r.S_SCO_M4_NUM &&
            At(d.Material_Have, r.S_SCO_M5_INDEX) >= r.S_SCO_M5_NUM)
            ++n;
    }
    return n;
}

void Install_Character_Rules() {
    // Puts a function into the static hook, so code that calls through it reaches the collection
    // sum without naming this file. The hook leads here only once this has run.
    DataBaseScript::upper_rules.Collection_Grant_At = [](const DataBaseScript& rules, int sp_index) {
        return rules.Get_Collection_Grant_At(sp_index);
    };
}
