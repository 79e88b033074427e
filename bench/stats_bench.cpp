// What the hero's stat load costs: every figure it reads from the rules, for a record that
// owns every item of every kind over the shipped tables. The hero recomputes after every
// build change in the lobby.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "character/character_rules.h"
#include "data/data_manager.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "economy/economy_rules.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"

namespace {

// Owns every item of every kind, each upgraded, optioned and levelled; every collection is
// collected and levelled; every ability row bought to a middling level.
void Fill_Everything(GameData& d, const DataBaseScript& db) {
    // Index 0 is left alone, since the items start at 1. The range stops at the kind's last item
    // or the end of the vector, whichever comes first: with 12 items and a vector of 10 entries,
    // indexes 1 to 9 are set.
    auto own = [&](std::vector<bool>& flags, int kind) {
        for (int k = 1; k <= db.Get_Max_Eq_Index_By_Type(kind) && k < static_cast<int>(flags.size()); ++k)
            flags[static_cast<size_t>(k)] = true;
    };
    // Bounded in the same way as own, so a vector shorter than the kind's item count is filled to
    // its end and never written past it.
    auto level = [&](std::vector<int32_t>& levels, int kind, int value) {
        for (int k = 1; k <= db.Get_Max_Eq_Index_By_Type(kind) && k < static_cast<int>(levels.size()); ++k)
            levels[static_cast<size_t>(k)] = value;
    };
    // The second argument is the kind number that Get_Max_Eq_Index_By_Type takes, so it must match
    // the vector beside it. The numbers do not follow the order of the lines: the necklace is kind
    // 9 and the charm, further down, is kind 8.
    own(d.Bool_Sword, 1);
    level(d.Upgrade_Sword, 1, 10);
    own(d.Bool_Sd, 2);
    level(d.Upgrade_Sd, 2, 10);
    own(d.Bool_Helmet, 3);
    own(d.Bool_Armor, 4);
    own(d.Bool_Ring, 5);
    own(d.Bool_Belt, 6);
    own(d.Bool_Shoes, 7);
    own(d.Bool_Necklace, 9);
    // The list holds pointers so that level writes into the record's own vectors and not into
    // copies.
    for (auto* up : {&d.Upgrade_Helmet, &d.Upgrade_Armor, &d.Upgrade_Ring, &d.Upgrade_Belt, &d.Upgrade_Shoes,
                     &d.Upgrade_Necklace})
        level(*up, 3, 10);
    own(d.Bool_Charm, 8);
    own(d.Equiped_Charm, 8);
    own(d.Bool_Skin, 10);
    own(d.Eq_11_Artipact_Bool, 11);
    level(d.Eq_11_Artipact_Plus, 11, 5);
    own(d.Eq_12_Tb_Bool, 12);
    level(d.Eq_12_Tb_Lv, 12, 5);
    own(d.Eq_13_Soul_Bool, 13);
    own(d.Eq_14_Pet_Bool, 14);
    own(d.Bool_15_Wing, 15);
    own(d.Bool_Advanturer, 16);
    own(d.Bool_17_SwordSoul, 17);
    own(d.Eq_18_Bool, 18);
    level(d.Eq_18_Lv, 18, 5);
    // Item 1 goes into each of these five slots. It is the lowest index that own marks, so the
    // slot names an owned item whenever the kind has a row.
    d.Equiped_12_Tb = d.Equiped_14_Pet = d.Equiped_15_Wing = d.Now_Advanturer = d.Equiped_17_SwordSoul = 1;
    // Both option slots of every worn piece hold an option.
    for (auto* slots : {&d.Ele_1_Helmet, &d.Ele_1_Armor, &d.Ele_1_Ring, &d.Ele_1_Belt, &d.Ele_1_Shoes,
                        &d.Ele_1_Necklace})
        (*slots)[1] = 5;
    // The second slot gets option 18 where the first got 5, so the two slots of a piece do not
    // hold the same option key. As above, only index 1 is filled.
    for (auto* slots : {&d.Ele_2_Helmet, &d.Ele_2_Armor, &d.Ele_2_Ring, &d.Ele_2_Belt, &d.Ele_2_Shoes,
                        &d.Ele_2_Necklace})
        (*slots)[1] = 18;
    for (auto* stars : {&d.Ele_1_Helmet_Rare, &d.Ele_2_Helmet_Rare, &d.Ele_1_Armor_Rare, &d.Ele_2_Armor_Rare,
                        &d.Ele_1_Ring_Rare, &d.Ele_2_Ring_Rare, &d.Ele_1_Belt_Rare, &d.Ele_2_Belt_Rare,
                        &d.Ele_1_Shoes_Rare, &d.Ele_2_Shoes_Rare, &d.Ele_1_Necklace_Rare, &d.Ele_2_Necklace_Rare})
        (*stars)[1] = 4;
    // The options from here down are also written at index 1 alone, so a stat that looks them up
    // by another item index meets whatever the record started with.
    d.Ele_1_Sd[1] = 3;
    d.Ele_1_Sd_Rare[1] = 5;
    d.Elemental_1_Sword[1] = 23;
    d.Elemental_1_Sword_Rare[1] = 5;
    d.Elemental_2_Sword[1] = 28;
    d.Elemental_2_Sword_Rare[1] = 5;
    // These collection loops compare with the rules' maximum only and not with the vector size as
    // own does. Each vector therefore needs at least one entry more than its maximum, because
    // index 0 is skipped.
    for (int k = 1; k <= db.MAX_MONCL_INDEX; ++k) {
        d.MONSTER_COLLECTION[static_cast<size_t>(k)] = true;
        d.MONSTER_COLLECTION_LV[static_cast<size_t>(k)] = 10;
    }
    for (int k = 1; k <= db.MAX_EQCL_INDEX; ++k) d.EQ_COLLECTION[static_cast<size_t>(k)] = true;
    for (int k = 1; k <= db.MAX_EQCL2_INDEX; ++k) d.EQ2_COLLECTION[static_cast<size_t>(k)] = true;
    for (int k = 1; k <= db.MAX_MATCL_INDEX; ++k) {
        d.MATERIAL_COLLECTION[static_cast<size_t>(k)] = true;
        d.MATERIAL_COLLECTION_LV[static_cast<size_t>(k)] = 3;
    }
    // Rows 1 to 38 are written without a size check, so LV_Ability must hold at least 39 entries.
    for (int row = 1; row <= 38; ++row) d.LV_Ability[static_cast<size_t>(row)] = 20;
    d.playerLevel = 80;
    // Skills and potions count their four slots from 0, unlike the items and collections above.
    for (int k = 0; k < 4; ++k) {
        d.Skill_Lv[static_cast<size_t>(k)] = 50;
        d.Skill_Lv_Stone[static_cast<size_t>(k)] = 20;
        d.Skill_Rare[static_cast<size_t>(k)] = 5;
        d.Potion_Lv[static_cast<size_t>(k)] = 20;
        d.Potion_Rare[static_cast<size_t>(k)] = 5;
    }
}

// The figures the hero reads when it loads its stats, in its order; summed so none is
// optimised away.
double Hero_Stat_Load(const DataBaseScript& db) {
    // The sword's options are read straight from the shared record, not through db, so that record
    // must be filled before the first call. Fetching shipped() sees to this.
    const GameData& d = DataManager::Instance()->gameData;
    double sum = 0;
    const int dmg = db.Get_Total_Damage();
    // The damage is widened to 64 bits before the multiplication so that an integer product cannot
    // overflow: 50,000,000 times 100 is 5,000,000,000, well past the 32-bit limit of
    // 2,147,483,647. The hit points below are treated in the same way.
    sum += dmg + int64_t{dmg} * db.Get_Total_Plus_Persent_Damage() / 100;
    sum += db.Get_Total_Hit_Success() + db.Get_Total_Magic_Hit_Success();
    const int hp = db.Get_Total_Hp();
    sum += hp + int64_t{hp} * db.Get_Total_Plus_Persent_Hp() / 100;
    // Kept in a local because the reduction is worked out from this total; the defense is then
    // summed once for both uses.
    const int def = db.Get_Total_Defense();
    sum += def + db.Get_Damage_Reduction_by_def(def) + db.Get_Total_Reduction();
    sum += db.Get_Total_Move_Speed() + db.Get_Total_Range(true) + db.Get_Total_Plus_Attack_Speed() * 0.01f;
    sum += db.Get_Total_Miss() + db.Get_Total_Regist();
    // Twenty separate calls, for indexes 0 to 19, so whatever one call costs counts twenty times
    // in the result.
    for (int i = 0; i < 20; ++i) sum += db.Get_Total_Regist_Div(i);
    sum += db.Get_Total_Blocking() + db.Get_Total_Double_Persent();
    sum += db.Get_Total_Critical_Persent() + db.Get_Total_Critical_Damage() + db.Get_Total_Magic_Critical_Persent() +
           db.Get_Total_Magic_Critical_Damage();
    sum += db.Get_Total_Heal_Value() + db.Get_Total_Natural_Heal() + db.Get_Total_Natural_Heal_Time();
    // Three reads for each of twenty indexes, 60 calls in all.
    for (int i = 0; i < 20; ++i)
        sum += db.Get_Duration_Dot_Time_Delay(i) + db.Get_Duration_Time_Buff(i) + db.Get_Duration_Time_Debuff(i);
    sum += db.Get_Coldtime_Roll();
    // The cooldowns of skills 1 to 3 are read here and again in the skill loop below, and the
    // potion cooldowns are read twice as well. Dropping a repeat would leave the load incomplete
    // and the measured time too low.
    for (int k = 1; k <= 3; ++k) sum += db.Get_Data_Skill_Coldtime_Default(k);
    for (int k = 0; k < 4; ++k) sum += db.Get_Potion_Coldtime(k) + db.Get_Potion_Can_Max_Numb(k);
    sum += db.Get_Total_Skill_Speed() * 0.01f + db.Get_Data_Skill_Coldtime_Default(0);
    for (int k = 1; k <= 3; ++k) {
        sum += db.Get_total_Skill_Cri_Per_Up(k) + db.Get_total_Skill_Cri_Dam_Up(k) +
               db.Get_Data_Skill_Coldtime_Default(k) + db.Get_Data_Skill_Damage_Persent_float(k) +
               db.Get_Total_Data_Skill_Static_Damage(k) + db.Get_Data_Skill_Cost_Default(k);
    }
    for (int k = 0; k < 4; ++k) sum += db.Get_Potion_Coldtime(k);
    sum += db.Get_Total_Red_Potion_Ability() + db.Get_Total_Red_Potion_Ability_Persent() +
           db.Get_Total_Red_Potion_Rare_Ability() + db.Get_Total_Red_Potion_Rare_Duration() +
           db.Get_Total_Immune_Potion_Rare_Ability() + db.Get_Total_Green_Potion_Ability_float() +
           db.Get_Total_Pupple_Potion_Ability_float() + db.Get_Total_Green_Potion_Rare_Move_Speed_Ability_float() +
           db.Get_Total_Pupple_Potion_Rare_Cri_Dam_Up_Ability_float();
    const int w = d.Equiped_Sword;
    // One pass for each of the sword's two options, pairing the option key with its star count.
    for (auto [key, star] : {std::pair{d.Elemental_1_Sword[static_cast<size_t>(w)], d.Elemental_1_Sword_Rare[static_cast<size_t>(w)]},
                             std::pair{d.Elemental_2_Sword[static_cast<size_t>(w)], d.Elemental_2_Sword_Rare[static_cast<size_t>(w)]}}) {
        // The value enters the sum as a float but loses its fraction on the way into the damage
        // formula: 12.75 is added as 12.75 and passed on as 12.
        const float v = db.Get_Data_Weapon_Sp_Value(key, star);
        sum += v + db.Get_Persent_Plus_by_Damage(dmg, static_cast<int>(v));
    }
    return sum;
}

// Builds the whole setting the benchmarks read from: rules, preferences, engine, tables, caps and
// a filled record. The constructor's order matters, as later steps use what earlier ones
// installed.
class Shipped {
public:
    Shipped() {
        // Set first, so that lesser messages from the loading below stay out of the benchmark's
        // output.
        eh::log::set_min_level(eh::log::Level::Error);
        // The collection bonuses and shop draws live above the data layer, as in a scene.
        Install_Character_Rules();
        Install_Economy_Rules();
        // Preferences live in memory, so a run neither depends on saved settings nor changes them.
        // Only a raw pointer is installed; store_ keeps the object alive behind it.
        store_ = eh::make_memory_store();
        eh::Prefs::install(store_.get());
        engine_ = std::make_unique<eh::Engine>();
        DataManager::Instance();
        // The settings and caps are read by relative path, so the root has to be set before either
        // read_json call.
        eh::Assets::set_root(EH_SOURCE_ASSET_DIR);
        std::string error;
        // Initialize runs only if the settings were accepted. A failure of either throws, which
        // keeps a benchmark from timing an empty set of tables.
        if (!tables_.Apply_Settings(eh::Assets::read_json("scenes/tables.json"), error) || !tables_.Initialize())
            throw std::runtime_error("the shipped tables do not load: " + error);
        // The address of a member is published here, so this object must not move or die while the
        // tables are in use; the static in shipped() ensures that during the run.
        DataTableManager::Instance = &tables_;
        if (!db_.Apply_Caps(eh::Assets::read_json(DataBaseScript::kCapsFile), error))
            throw std::runtime_error("the shipped caps do not apply: " + error);
        // Comes last because the loops take their limits from db_, which needs its tables and caps
        // by then.
        Fill_Everything(DataManager::Instance()->gameData, db_);
    }
    const DataBaseScript& db() const { return db_; }

private:
    // Members are destroyed in reverse order, so the engine goes before the preference store that
    // was installed ahead of it.
    std::unique_ptr<eh::PrefStore> store_;
    std::unique_ptr<eh::Engine> engine_;
    DataTableManager tables_;
    DataBaseScript db_;
};

// The first call does the loading and later calls return the same object. Each benchmark calls it
// before its timed loop, so the loading is not measured. If the constructor throws, the next call
// tries again.
Shipped& shipped() {
    static Shipped s;
    return s;
}

// DoNotOptimize makes the compiler keep the returned sum, and with it the calls that produce it.
void BM_HeroStatLoad_OwnsEverything(benchmark::State& state) {
    const DataBaseScript& db = shipped().db();
    for (auto _ : state) benchmark::DoNotOptimize(Hero_Stat_Load(db));
}
BENCHMARK(BM_HeroStatLoad_OwnsEverything)->Unit(benchmark::kMicrosecond);

void BM_CombatPower_OwnsEverything(benchmark::State& state) {
    const DataBaseScript& db = shipped().db();
    for (auto _ : state) benchmark::DoNotOptimize(db.Get_Total_Power());
}
BENCHMARK(BM_CombatPower_OwnsEverything)->Unit(benchmark::kMicrosecond);

// Times a single bonus index, 5, to show what one item lookup adds to the totals that are built
// from many.
void BM_ItemBonusOneIndex_OwnsEverything(benchmark::State& state) {
    const DataBaseScript& db = shipped().db();
    for (auto _ : state) benchmark::DoNotOptimize(db.Get_All_Eq_Sp_by_Index(5));
}
BENCHMARK(BM_ItemBonusOneIndex_OwnsEverything)->Unit(benchmark::kMicrosecond);

// Times one collection figure, the added hit points, on its own.
void BM_CollectionBonusOneIndex_OwnsEverything(benchmark::State& state) {
    const DataBaseScript& db = shipped().db();
    for (auto _ : state) benchmark::DoNotOptimize(db.GetData_TotalCL_Added_Hp());
}
BENCHMARK(BM_CollectionBonusOneIndex_OwnsEverything)->Unit(benchmark::kMicrosecond);

}  // namespace
