// The hero's stat totals allocate nothing: every figure the stat load reads is computed with
// the heap untouched, for a hero wearing and owning items of every kind.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "support/rules_world.h"

// GCC takes the malloc/free pair of the replaced operators for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Gates the count, so allocations by the test framework, the fixture and the table setup are left
// out. Both variables are atomic because the replaced operator new serves each thread of the
// program.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// Replaces the plain global operator new for the whole test program, not only for this file. The
// standard library's default new[] forwards here, so array allocations count too. malloc may
// answer a request for 0 bytes with null, so 1 byte is asked for instead; a null result then means
// memory ran out.
void* operator new(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The memory came from malloc and so must go back through free. The sized form is replaced as
// well, since the compiler may call either one.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace stats_test {

using StatsTest = test_support::RulesOnTablesInCode;
namespace {

class StatsNoAllocation : public StatsTest {};

TEST_F(StatsNoAllocation, StatTotalsLeaveTheHeapAlone) {
    for (int kind = 1; kind <= 18; ++kind) db.MAX_INDEX_EQ[static_cast<size_t>(kind)] = 2;
    db.MAX_MONCL_INDEX = db.MAX_EQCL_INDEX = db.MAX_EQCL2_INDEX = db.MAX_MATCL_INDEX = 2;
    // The rows keep their default values because the test watches the heap, not the figures. Keys
    // 1 and 2 fill each table up to the caps of 2 set above.
    for (int k = 1; k <= 2; ++k) {
        t.refWeapon.add(k, RefWeapon{});
        t.refShield.add(k, Ref2Shield{});
        t.refHelmet.add(k, Ref3Helmet{});
        t.refArmor.add(k, Ref4Armor{});
        t.refRing.add(k, Ref5Ring{});
        t.refBelt.add(k, Ref6Belt{});
        t.refShoes.add(k, Ref7Shoes{});
        t.refBook.add(k, Ref8Book{});
        t.ref9Necklace.add(k, Ref9Necklace{});
        t.refSkin.add(k, RefSkin{});
        t.ref11Artipact.add(k, Ref11Artipact{});
        t.refTB.add(k, RefTB{});
        t.refSwordsoul.add(k, RefSwordsoul{});
        t.ref14Pet.add(k, Ref14Pet{});
        t.ref15Wing.add(k, Ref15Wing{});
        t.ref16Advanturer.add(k, Ref16Advanturer{});
        t.ref17SwordSoul.add(k, Ref17SwordSoul{});
        t.ref18Rune.add(k, Ref18Rune{});
        t.refMonCollect.add(k, RefMonCollect{});
        t.refEqCollect.add(k, RefEqCollect{});
        t.refEq2Collect.add(k, RefEq2Collect{});
        t.refMatCollect.add(k, RefMatCollect{});
        t.refEq_sp.add(k, RefEq_sp{});
    }
    GameData& d = rec();
    for (auto* owned : {&d.Bool_Sword, &d.Bool_Sd, &d.Bool_Helmet, &d.Bool_Armor, &d.Bool_Ring, &d.Bool_Belt,
                        &d.Bool_Shoes, &d.Bool_Necklace, &d.Equiped_Charm, &d.Bool_Skin, &d.Eq_11_Artipact_Bool,
                        &d.Eq_12_Tb_Bool, &d.Eq_13_Soul_Bool, &d.Eq_14_Pet_Bool, &d.Bool_15_Wing,
                        &d.Bool_17_SwordSoul, &d.Eq_18_Bool, &d.MONSTER_COLLECTION, &d.EQ_COLLECTION,
                        &d.EQ2_COLLECTION, &d.MATERIAL_COLLECTION})
        (*owned)[1] = (*owned)[2] = true;
    d.Ele_1_Helmet[1] = 2;
    d.Ele_1_Helmet_Rare[1] = 3;
    // These fields point at key 1, for which each of the four tables has a row.
    d.Equiped_12_Tb = d.Equiped_14_Pet = d.Equiped_15_Wing = d.Now_Advanturer = 1;

    // Adding up the results keeps the calls in use, and the sum is checked at the end.
    double sum = 0;
    auto load = [&] {
        sum += db.Get_Total_Damage() + db.Get_Total_Plus_Persent_Damage() + db.Get_Total_Hit_Success() +
               db.Get_Total_Magic_Hit_Success() + db.Get_Total_Hp() + db.Get_Total_Plus_Persent_Hp() +
               db.Get_Total_Defense() + db.Get_Damage_Reduction_by_def(10) + db.Get_Total_Reduction() +
               db.Get_Total_Move_Speed() + db.Get_Total_Plus_Attack_Speed() + db.Get_Total_Miss() +
               db.Get_Total_Regist() + db.Get_Total_Regist_Div(3) + db.Get_Total_Blocking() +
               db.Get_Total_Double_Persent() + db.Get_Total_Critical_Persent() + db.Get_Total_Critical_Damage() +
               db.Get_Total_Natural_Heal() + db.Get_Total_Skill_Speed() + db.Get_Potion_Can_Max_Numb(0) +
               db.Get_Total_Red_Potion_Ability() + db.Get_Data_Skill_Damage_Persent_float(1) +
               db.Get_Total_Data_Skill_Static_Damage(2) + db.Get_total_Skill_Cri_Per_Up(3) +
               db.Get_Plus_Value_Drop_Gold_Total(100) + db.Get_Plus_Value_Drop_Item_Total(5.0f) +
               db.Get_Plus_Value_Exp_Up_Total(100) + db.Get_Total_Power() + db.Get_Data_Weapon_Sp_Value(23, 5);
    };
    load();  // first calls may set up statics
    g_allocations = 0;
    g_counting = true;
    load();
    // Read before the string below is built, so its allocation isn't charged to the load. That
    // string's 64 characters don't fit the inline buffer of the common standard libraries, so it
    // adds exactly one. The expected total of 1 proves that the counter works and that the 0 means
    // something.
    const long during_load = g_allocations.load();
    std::string text(64, 'x');  // the count sees a real allocation
    // Counting stops before the checks, because the framework may allocate while it reports.
    g_counting = false;
    EXPECT_EQ(during_load, 0);
    EXPECT_EQ(g_allocations.load(), 1) << text.size();
    EXPECT_GT(sum, 0.0);
}

}  // namespace
}  // namespace stats_test
