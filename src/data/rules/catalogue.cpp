// The equipment catalogue: an item is a kind (1..18) plus a key 1..N within the kind.
// Each operation serves a fixed set of kinds; any other kind gets the operation's neutral
// value (rarity 1, owned false, count 0) or, for the writes, no change.
#include <algorithm>

#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/key_draw.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"

using rules::Entry;

namespace {

// The rarity column of a kind's row. The two rarity reads differ in three kinds only:
// whether artifacts, wings and sword souls report their column or the neutral 1.
struct RarityCoverage {
    bool artifact, wing, sword_soul;
};

int Rarity_Column(int kind, int key, RarityCoverage c) {
    const DataTableManager& t = rules::Tables();
    switch (kind) {
        case 1: return t.refWeapon[key].WP_RARE;
        case 2: return t.refShield[key].E_RARE;
        case 3: return t.refHelmet[key].E_RARE;
        case 4: return t.refArmor[key].E_RARE;
        case 5: return t.refRing[key].E_RARE;
        case 6: return t.refBelt[key].E_RARE;
        case 7: return t.refShoes[key].E_RARE;
        case 8: return t.refBook[key].E_RARE;
        case 9: return t.ref9Necklace[key].E_RARE;
        case 10: return t.refSkin[key].S_STAR;
        case 11: return c.artifact ? t.ref11Artipact[key].ITEM_RARE : 1;
        case 12: return t.refTB[key].ITEM_RARE;
        case 13: return t.refSwordsoul[key].ITEM_RARE;
        case 14: return t.ref14Pet[key].S_STAR;
        case 15: return c.wing ? t.ref15Wing[key].E_RARE : 1;
        case 17: return c.sword_soul ? t.ref17SwordSoul[key].S_STAR : 1;
        default: return 1;  // 16, 18 and anything else
    }
}

// The owned flags and spare-copy counts of the worn kinds 1-7 and 9.
std::vector<bool>* Worn_Flags(GameData& d, int kind) {
    switch (kind) {
        case 1: return &d.Bool_Sword;
        case 2: return &d.Bool_Sd;
        case 3: return &d.Bool_Helmet;
        case 4: return &d.Bool_Armor;
        case 5: return &d.Bool_Ring;
        case 6: return &d.Bool_Belt;
        case 7: return &d.Bool_Shoes;
        case 9: return &d.Bool_Necklace;
        default: return nullptr;
    }
}
std::vector<int32_t>* Worn_Counts(GameData& d, int kind) {
    switch (kind) {
        case 1: return &d.Have_Sword;
        case 2: return &d.Have_Sd;
        case 3: return &d.Have_Helmet;
        case 4: return &d.Have_Armor;
        case 5: return &d.Have_Ring;
        case 6: return &d.Have_Belt;
        case 7: return &d.Have_Shoes;
        case 9: return &d.Have_Necklace;
        default: return nullptr;
    }
}

// The owned flags that `Plus_Eq_Bool` sets (also what `Get_Eq_Getted` reads, but for
// artifacts, and what `Get_Now_Eq_Bool` reads, but for artifacts, wings and sword souls).
std::vector<bool>* Owned_Flags(GameData& d, int kind) {
    if (auto* f = Worn_Flags(d, kind)) return f;
    switch (kind) {
        case 8: return &d.Bool_Charm;
        case 10: return &d.Bool_Skin;
        case 11: return &d.Eq_11_Artipact_Bool;
        case 12: return &d.Eq_12_Tb_Bool;
        case 13: return &d.Eq_13_Soul_Bool;
        case 14: return &d.Eq_14_Pet_Bool;
        case 17: return &d.Bool_17_SwordSoul;
        default: return nullptr;
    }
}

// The counts that `Plus_Eq_Have` adds to (skins: their materials, which the count read
// does not show).
std::vector<int32_t>* Added_Counts(GameData& d, int kind) {
    if (auto* c = Worn_Counts(d, kind)) return c;
    switch (kind) {
        case 10: return &d.Materials_Skin;
        case 11: return &d.Eq_11_Artipact_Have;
        case 12: return &d.Eq_12_Tb_Have;
        case 14: return &d.Eq_14_Pet_Have;
        default: return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- rarity and ownership

int DataBaseScript::Get_Eq_Rare_By_Index(int kind, int key) const {
    const int cap = Get_Max_Eq_Index_By_Type(kind);
    return Rarity_Column(kind, key < cap ? key : cap, {.artifact = false, .wing = true, .sword_soul = true});
}

int DataBaseScript::Get_Rare_By_Eq_type_Index(int kind, int key) const {
    return Rarity_Column(kind, key, {.artifact = true, .wing = false, .sword_soul = false});
}

int DataBaseScript::Get_Eq_Rare_by_Grade_Numb(int key) const {
    if (key > Get_Max_Eq_Index_By_Type(1)) return 1;
    return rules::Tables().refWeapon[key].WP_RARE;
}

bool DataBaseScript::Get_Eq_Getted(int kind, int key) const {
    if (kind == 11) return false;
    const auto* flags = Owned_Flags(rules::Record(), kind);
    return flags && kind != 17 && Entry(*flags, key);
}

bool DataBaseScript::Get_Now_Eq_Bool(int kind, int key) const {
    if (kind == 11) return true;  // artifact pieces are collected before the artifact is owned
    GameData& d = rules::Record();
    if (kind == 15) return Entry(d.Bool_15_Wing, key);
    const auto* flags = Owned_Flags(d, kind);
    return flags && Entry(*flags, key);
}

int DataBaseScript::Get_Now_Eq_Have_Numb(int kind, int key) const {
    if (kind == 10) return 0;  // skin materials are a currency, not spare copies
    const auto* counts = Added_Counts(rules::Record(), kind);
    return counts ? Entry(*counts, key) : 0;
}

// ---------------------------------------------------------------- inventory changes

void DataBaseScript::Plus_Eq_Have(int kind, int key, int n) const {
    auto* counts = Added_Counts(rules::Record(), kind);
    if (counts) rules::Set_Entry(*counts, key, rules::Add_Sat(Entry(*counts, key), n));
}

void DataBaseScript::Plus_Eq_Bool(int kind, int key) const {
    if (kind < 1 || kind > 18) return;
    GameData& d = rules::Record();
    if (auto* flags = Owned_Flags(d, kind)) rules::Set_Entry(*flags, key, true);
    rules::Set_Entry(d.RedOn_Equipment, kind, true);
}

bool DataBaseScript::Obtain_Eq(int kind, int key) const {
    if (Get_Now_Eq_Bool(kind, key)) {
        Plus_Eq_Have(kind, key, 1);
        return false;
    }
    Plus_Eq_Bool(kind, key);
    return true;
}

int DataBaseScript::Merge_Eq(int kind, int key) const {
    // The last key of a kind has nothing to merge into.
    if (key < 1 || key >= Get_Max_Eq_Index_By_Type(kind)) return 0;
    const int held = Get_Now_Eq_Have_Numb(kind, key);
    const int size = Max_Merge_Numb(kind);
    if (held < size) return 0;
    const int n = held / size;
    const bool next_new = !Get_Now_Eq_Bool(kind, key + 1);
    if (next_new) Plus_Eq_Bool(kind, key + 1);
    Plus_Eq_Have(kind, key, -n * size);
    Plus_Eq_Have(kind, key + 1, next_new ? n - 1 : n);
    return n;
}

// ---------------------------------------------------------------- caps and costs

int DataBaseScript::Max_Lv_Equipment(int kind, int key) const {
    const int r = Get_Rare_By_Eq_type_Index(kind, key);
    return r >= 2 && r <= 6 ? 5 * r + 10 : 15;
}

int DataBaseScript::Get_Need_Price_Upgrade_Eq_With_Eq(int, int, int level) const {
    return rules::Saturate_Int(4 * int64_t{level} + 4);
}

int DataBaseScript::Max_Merge_Numb(int) const { return 5; }

double DataBaseScript::Get_Price_Upgrade_Equipment(int, int key, int level) const {
    // The curve is a 32-bit figure; it stays exact up to level 129, the highest it fits.
    // Beyond that it is held at the int range instead of wrapping.
    // Far beyond the last level every band is held at the top anyway; bounding the level
    // keeps the 64-bit products exact.
    const int64_t L = std::clamp<int64_t>(level, -100000, 100000);
    int64_t f;
    if (L <= 9) f = 10 * L * L + 10;
    else if (L <= 19) f = 20 * L * L;
    else if (L <= 29) f = 50 * L * L - 10000;
    else if (L <= 39) f = 100 * L * L - 50000;
    else if (L <= 49) f = 3 * L * L * L;
    else if (L <= 59) f = 5 * L * L * L;
    else if (L <= 69) f = 10 * L * L * L;
    else if (L <= 79) f = 25 * L * L * L - 5000000;
    else if (L <= 89) f = 100 * L * L * L - 45000000;
    else f = 1000 * L * L * L;
    return static_cast<double>(key) * static_cast<double>(rules::Saturate_Int(f));
}

int DataBaseScript::Get_Max_Lv_Rune(int) const { return 5; }

std::array<int, 2> DataBaseScript::Get_Price_Numb_Upgrade_Rune(int rarity, int level) const {
    const int material = rarity >= 1 && rarity <= 6 ? 70 + rarity : 76;
    return {material, rules::Saturate_Int(10 * int64_t{level} + 10)};
}

int DataBaseScript::Get_Artifact_Sp_1_Data(int key) const {
    return rules::Add_Sat(rules::Tables().ref11Artipact[key].ITME_SP_1_VAL, Entry(rules::Record().Eq_11_Artipact_Plus, key));
}

int DataBaseScript::MAX_TALENT_LV(int) const { return 10; }

int DataBaseScript::Get_Data_Armor_by_Plus(int, int plus) const { return plus; }

int DataBaseScript::Get_Armor_Added_Ability(int rarity) const {
    switch (rarity) {
        case 2: case 3: return 20;
        case 4: return 7;
        case 5: return 15;
        default: return 0;
    }
}

// ---------------------------------------------------------------- kind and key picks

int DataBaseScript::Get_Eq_Type_by_draw_index(int draw_type) const {
    switch (draw_type) {
        case 1: return Random_Numb_Selected({2, 3, 4, 6, 7});
        case 2: return Random_Numb_Selected({5, 9});
        default: return 1;
    }
}

int DataBaseScript::Get_Anti_Magic_Eq_Type_Random() const { return Random_Numb_Selected({3, 4, 5, 6, 7, 9}); }

int DataBaseScript::Get_SD_Index_By_Rare(int rarity) const {
    const DataTableManager& t = rules::Tables();
    return rules::Draw_Key(Get_Max_Eq_Index_By_Type(2), [&](int key) { return t.refShield[key].E_RARE == rarity; });
}

int DataBaseScript::Get_EQ_Index_By_Rare(int rarity, int kind) const {
    return rules::Draw_Key(Get_Max_Eq_Index_By_Type(kind),
                           [&](int key) { return Get_Rare_By_Eq_type_Index(kind, key) == rarity; });
}
