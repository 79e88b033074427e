// The equipment catalogue: an item is a kind (`EqType`) plus a key 1..N within the kind.
// Each operation serves a fixed set of kinds; any other kind gets the operation's neutral
// value (rarity 1, owned false, count 0) or, for the writes, no change.
#include <algorithm>

#include "data/game_types.h"
#include "data/record/eq_columns.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/key_draw.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "data/tables/eq_tables.h"

using rules::Entry;

namespace {

// The kinds each read and write serves; any other kind gets the neutral value or no change.
// The rarity reads differ in three kinds only: whether artifacts, wings and sword souls
// report their column or the neutral 1.
constexpr EqKinds kRarityByTypeIndex = EqKinds::Range(EqType::Sword, EqType::Pet);
constexpr EqKinds kRarityByIndex =
    EqKinds::Range(EqType::Sword, EqType::Skin) | EqKinds{EqType::Tb, EqType::Soul, EqType::Pet, EqType::Wing, EqType::SwordSoul};
// Owned flags: what `Plus_Eq_Bool` sets, what `Get_Now_Eq_Bool` reads (artifacts count as
// owned always) and what `Get_Eq_Getted` reads.
constexpr EqKinds kOwnedSet = EqKinds::Range(EqType::Sword, EqType::Pet) | EqKinds{EqType::SwordSoul};
constexpr EqKinds kOwnedRead =
    EqKinds::Range(EqType::Sword, EqType::Skin) | EqKinds{EqType::Tb, EqType::Soul, EqType::Pet, EqType::Wing, EqType::SwordSoul};
constexpr EqKinds kGettedRead = EqKinds::Range(EqType::Sword, EqType::Skin) | EqKinds{EqType::Tb, EqType::Soul, EqType::Pet};
// Copies: what `Plus_Eq_Have` adds to, and what the count read shows (skin materials are a
// currency, not spare copies).
constexpr EqKinds kCopiesAdded = EqKinds::Range(EqType::Sword, EqType::Shoes) |
                                 EqKinds{EqType::Necklace, EqType::Skin, EqType::Artifact, EqType::Tb, EqType::Pet};
constexpr EqKinds kCopiesShown =
    EqKinds::Range(EqType::Sword, EqType::Shoes) | EqKinds{EqType::Necklace, EqType::Artifact, EqType::Tb, EqType::Pet};

int Rarity_Column(int kind, int key, EqKinds served) {
    const EqTableView* table = Eq_Table_View(kind);
    return served.has(kind) && table ? table->rarity(rules::Tables(), key) : 1;
}

std::vector<bool>* Owned_Flags(GameData& d, int kind, EqKinds served) {
    const EqColumns* c = Eq_Columns(kind);
    return served.has(kind) && c && c->owned ? &c->owned.of(d) : nullptr;
}

std::vector<int32_t>* Copies(GameData& d, int kind, EqKinds served) {
    const EqColumns* c = Eq_Columns(kind);
    return served.has(kind) && c && c->copies ? &c->copies.of(d) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- rarity and ownership

int DataBaseScript::Get_Eq_Rare_By_Index(int kind, int key) const {
    const int cap = Get_Max_Eq_Index_By_Type(kind);
    return Rarity_Column(kind, key < cap ? key : cap, kRarityByIndex);
}

int DataBaseScript::Get_Rare_By_Eq_type_Index(int kind, int key) const {
    return Rarity_Column(kind, key, kRarityByTypeIndex);
}

int DataBaseScript::Get_Eq_Rare_by_Grade_Numb(int key) const {
    if (key > Get_Max_Eq_Index_By_Type(EqType::Sword)) return 1;
    return rules::Tables().refWeapon[key].WP_RARE;
}

bool DataBaseScript::Get_Eq_Getted(int kind, int key) const {
    const auto* flags = Owned_Flags(rules::Record(), kind, kGettedRead);
    return flags && Entry(*flags, key);
}

bool DataBaseScript::Get_Now_Eq_Bool(int kind, int key) const {
    if (kind == EqType::Artifact) return true;  // artifact pieces are collected before the artifact is owned
    const auto* flags = Owned_Flags(rules::Record(), kind, kOwnedRead);
    return flags && Entry(*flags, key);
}

int DataBaseScript::Get_Now_Eq_Have_Numb(int kind, int key) const {
    const auto* counts = Copies(rules::Record(), kind, kCopiesShown);
    return counts ? Entry(*counts, key) : 0;
}

// ---------------------------------------------------------------- inventory changes

void DataBaseScript::Plus_Eq_Have(int kind, int key, int n) const {
    auto* counts = Copies(rules::Record(), kind, kCopiesAdded);
    if (counts) rules::Set_Entry(*counts, key, rules::Add_Sat(Entry(*counts, key), n));
}

void DataBaseScript::Plus_Eq_Bool(int kind, int key) const {
    if (!Is_EqType(kind)) return;
    GameData& d = rules::Record();
    if (auto* flags = Owned_Flags(d, kind, kOwnedSet)) rules::Set_Entry(*flags, key, true);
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
    // The ability rows' curve: a 32-bit figure, exact up to level 129, held at the int range
    // beyond.
    return static_cast<double>(key) * static_cast<double>(Price_Band_Curve(level));
}

int DataBaseScript::Get_Max_Lv_Rune(int) const { return 5; }

std::array<int, 2> DataBaseScript::Get_Price_Numb_Upgrade_Rune(int rarity, int level) const {
    const int material = material::Craft_Material(rarity >= 1 && rarity <= 6 ? rarity : 6);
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
        case DrawType::Armour:
            return Random_Numb_Selected({EqType::Shield, EqType::Helmet, EqType::Armor, EqType::Belt, EqType::Shoes});
        case DrawType::Accessory: return Random_Numb_Selected({EqType::Ring, EqType::Necklace});
        default: return EqType::Sword;
    }
}

int DataBaseScript::Get_Anti_Magic_Eq_Type_Random() const { return Random_Numb_Selected(kArmourKinds); }

int DataBaseScript::Get_SD_Index_By_Rare(int rarity) const {
    const DataTableManager& t = rules::Tables();
    return rules::Draw_Key(Get_Max_Eq_Index_By_Type(EqType::Shield),
                           [&](int key) { return t.refShield[key].E_RARE == rarity; });
}

int DataBaseScript::Get_EQ_Index_By_Rare(int rarity, int kind) const {
    return rules::Draw_Key(Get_Max_Eq_Index_By_Type(kind),
                           [&](int key) { return Get_Rare_By_Eq_type_Index(kind, key) == rarity; });
}
