// The per-kind view of the record: every per-kind member of the record is in its kind's view,
// and every array the view names holds the keys the shipped caps reach.
#include <map>
#include <string_view>

#include "data/record/eq_columns.h"
#include "data/record/new_record.h"
#include "support/rules_world.h"

namespace rules_test {

using Rules = test_support::RulesOnShippedTables;
namespace {

// The kind a record member belongs to by its name; 0 for none. The sword soul is tested
// before the sword, whose marker its names contain.
int Kind_By_Name(std::string_view name) {
    static constexpr std::pair<std::string_view, int> kMarkers[] = {
        {"_17_SwordSoul", EqType::SwordSoul}, {"_Sword", EqType::Sword},     {"_Sd", EqType::Shield},
        {"_Helmet", EqType::Helmet},          {"_Armor", EqType::Armor},     {"_Ring", EqType::Ring},
        {"_Belt", EqType::Belt},              {"_Shoes", EqType::Shoes},     {"_Charm", EqType::Charm},
        {"_Necklace", EqType::Necklace},      {"_Skin", EqType::Skin},       {"Eq_11_", EqType::Artifact},
        {"_12_Tb", EqType::Tb},               {"_13_Soul", EqType::Soul},    {"_14_Pet", EqType::Pet},
        {"_15_Wing", EqType::Wing},           {"Advanturer", EqType::Adventurer}, {"_18", EqType::Rune},
    };
    for (const auto& [marker, kind] : kMarkers)
        if (name.find(marker) != std::string_view::npos) return kind;
    return 0;
}

// A member the record holds for one kind and the view of that kind does not name would be
// missed by every rule that goes through the view (the cap check among them).
TEST_F(Rules, EveryPerKindMemberOfTheRecordIsInItsKindsView) {
    GameData d;
    std::map<const void*, int> named;  // member -> the kind whose view names it
    for (int kind = eq_type::kFirst; kind <= eq_type::kLast; ++kind) {
        const EqColumns* c = Eq_Columns(kind);
        ASSERT_NE(c, nullptr) << kind;
        EXPECT_EQ(c->kind, kind);
        auto claim = [&](const void* member, std::string_view name) {
            const auto [it, fresh] = named.emplace(member, kind);
            EXPECT_TRUE(fresh) << name << " is named by kinds " << it->second << " and " << kind;
        };
        if (c->worn) claim(&c->worn.of(d), c->worn.name);
        c->for_each_array([&](const auto& column) { claim(&column.of(d), column.name); });
    }
    int per_kind = 0;
    for (const FieldInfo& f : GameData::Fields()) {
        if (f.kind != FieldKind::Int && f.kind != FieldKind::IntArray && f.kind != FieldKind::BoolArray) continue;
        const int kind = Kind_By_Name(f.name);
        if (kind == 0) continue;
        ++per_kind;
        const auto it = named.find(f.address(d));
        EXPECT_TRUE(it != named.end() && it->second == kind) << f.name << " is not in the view of kind " << kind;
    }
    EXPECT_EQ(per_kind, static_cast<int>(named.size())) << "the view names a member no kind's name marks";
    EXPECT_EQ(Eq_Columns(0), nullptr);
    EXPECT_EQ(Eq_Columns(19), nullptr);
}

// Keys 0..cap of every kind index each of its arrays in a new record, so no rule's write
// through the view falls off an array.
TEST_F(Rules, EveryKindsArraysHoldTheShippedCaps) {
    GameData d;
    SeedNewRecord(d);
    for (int kind = eq_type::kFirst; kind <= eq_type::kLast; ++kind) {
        const int cap = test_support::shipped_caps()["MAX_INDEX_EQ"][kind].get<int>();
        Eq_Columns(kind)->for_each_array([&](const auto& column) {
            EXPECT_GT(static_cast<int64_t>(column.of(d).size()), cap) << column.name << " of kind " << kind;
        });
    }
}

// The rune's worn key is repaired like every other kind's: 0 means none.
TEST_F(Rules, RuneWornKeyOutsideItsCapIsRepaired) {
    GameData& d = record();
    d.Equiped_18 = 37;
    EXPECT_EQ(db_.Check_Worn_Keys(d), 1);
    EXPECT_EQ(d.Equiped_18, 0);
    d.Equiped_18 = 36;
    EXPECT_EQ(db_.Check_Worn_Keys(d), 0);
}

}  // namespace
}  // namespace rules_test
