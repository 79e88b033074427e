/*
 * Builds a constant table with one row of function pointers per equipment kind, so that shared
 * screen code can draw and roll these kinds without branching on them. The small adapters above
 * the table give rule calls of differing names, arguments and return types the one signature that
 * each pointer field needs. The lookups at the end hand out the table's own rows, which live as
 * long as the program and are not the caller's to free.
 */
#include "character/equipment/Eq_Screen_Kinds.h"

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "data/tables/eq_tables.h"

namespace {

// `Column` is a pointer to a member of the row type, so each instantiation is an ordinary function
// that reads one int column of one kind's table and can be stored in `base`, `per_level` or
// `block`. The index goes to the table's own operator[] as it comes.
template <int Kind, auto Column>
int Column_Of(const DataTableManager& t, int index) {
    return Eq_Table<Kind>(t)[index].*Column;
}

float Sword_Passive(const DataBaseScript& r, int rarity, int level) { return r.Get_Eq_1_Passive_Value_by_Lv(rarity, level); }
// The shield and armour results are cast because `passive` returns float for all kinds.
float Shield_Passive(const DataBaseScript& r, int rarity, int level) {
    return static_cast<float>(r.Get_Sd_Passive_Value_by_Lv(rarity, level));
}
float Armour_Passive(const DataBaseScript& r, int rarity, int level) {
    return static_cast<float>(r.Get_Eq_Passive_Value_by_Lv(rarity, level));
}
// The cast drops the fraction, since `total` returns int. Sword and shield ignore the kind because
// their rules cover a single kind; the armour total needs it, as six kinds share that function.
int Sword_Total(const DataBaseScript& r, int) { return static_cast<int>(r.Get_Total_Passive_Damage_Weapon()); }
int Shield_Total(const DataBaseScript& r, int) { return r.Get_Total_Passive_Def_Sd(); }
int Armour_Total(const DataBaseScript& r, int kind) { return r.Get_Total_Passive_Hp_Eq_by_type(kind); }

// The sword's rule returns several strings, of which the first is the slot text. The star plays no
// part in it, unlike in the shield and armour texts.
std::string Sword_Slot(const DataBaseScript& r, int key, int) { return r.Get_Name_Weapon_Sp(key)[0]; }
std::string Shield_Slot(const DataBaseScript& r, int key, int star) {
    return r.Get_Sp_Shield_Name_and_Value_By_Index(key, star);
}
std::string Armour_Slot(const DataBaseScript& r, int key, int star) { return r.Get_Sp_Name_and_Value_By_Index(key, star); }

// Only the sword passes `excluded` on to its draw; the other two ignore it. This agrees with
// `slots_differ`, which is set on the sword's row alone.
int Sword_Key(const DataBaseScript& r, int excluded) { return r.Get_Draw_Weapon_Sp_Index(excluded, 0); }
int Shield_Key(const DataBaseScript& r, int) { return r.Get_Draw_Equipment_Shield_Sp_Index(); }
int Armour_Key(const DataBaseScript& r, int) { return r.Get_Draw_Equipment_Sp_Index(0, 0); }
int Sword_Star(const DataBaseScript& r) { return r.Get_Star_Value_Weapon_Sp(); }
int Armour_Star(const DataBaseScript& r) { return r.Get_Star_Value_Equipment_Sp(); }

constexpr int kSwordTotalText = 942, kShieldTotalText = 527, kArmourTotalText = 528;

// Makes the row of a detail panel kind, which varies only in its base column and the orange flag.
// `per_level` and `block` stay null, so a caller has to test them before calling. The merge count
// keeps its default, `Every_Set`.
template <int Kind, auto Base>
constexpr Eq_Screen_Kind Armour(bool orange) {
    return {.kind = Kind, .style = Eq_Screen_Style::Panel, .base = &Column_Of<Kind, Base>, .passive = &Armour_Passive,
            .total = &Armour_Total, .total_text_id = kArmourTotalText, .slot_text = &Armour_Slot,
            .draw_key = &Armour_Key, .draw_star = &Armour_Star, .orange_value = orange};
}

// Row order matters, because `Eq_Screen_Kinds` exposes it as the tab order. Within a row the
// designated initialisers must follow the order in which the struct declares its fields, or the
// code does not compile.
const Eq_Screen_Kind kScreens[] = {
    {.kind = EqType::Sword, .style = Eq_Screen_Style::Weapon, .base = &Column_Of<EqType::Sword, &RefWeapon::WP_DAMAGE>,
     .per_level = &Column_Of<EqType::Sword, &RefWeapon::WP_DAMAGE_by_Lv>, .passive = &Sword_Passive,
     .total = &Sword_Total, .total_text_id = kSwordTotalText, .slot_text = &Sword_Slot, .draw_key = &Sword_Key,
     .draw_star = &Sword_Star, .slots_differ = true, .merge_count = eq_actions::Merge_Count::Less_Unlock},
    {.kind = EqType::Shield, .style = Eq_Screen_Style::Shield, .base = &Column_Of<EqType::Shield, &Ref2Shield::E_DEF>,
     .per_level = &Column_Of<EqType::Shield, &Ref2Shield::E_DEF_by_Lv>,
     .block = &Column_Of<EqType::Shield, &Ref2Shield::E_BLOCK>, .passive = &Shield_Passive, .total = &Shield_Total,
     .total_text_id = kShieldTotalText, .slot_text = &Shield_Slot, .rolled_by_star = true, .draw_key = &Shield_Key,
     .draw_star = &Armour_Star, .merge_count = eq_actions::Merge_Count::Less_Unlock},
    Armour<EqType::Helmet, &Ref3Helmet::E_HP>(false),
    Armour<EqType::Armor, &Ref4Armor::E_HP>(false),
    Armour<EqType::Ring, &Ref5Ring::E_ATTACK_SPEED>(true),
    Armour<EqType::Belt, &Ref6Belt::E_HP>(false),
    Armour<EqType::Shoes, &Ref7Shoes::E_HP>(false),
    Armour<EqType::Necklace, &Ref9Necklace::E_ATTACKSPEED>(true),
};

}  // namespace

// The loop variable has to be a reference: the address returned is then that of the table row and
// not of a copy that dies with the loop.
const Eq_Screen_Kind* Eq_Screen_Of(int kind) {
    for (const Eq_Screen_Kind& k : kScreens)
        if (k.kind == kind) return &k;
    return nullptr;
}

std::span<const Eq_Screen_Kind> Eq_Screen_Kinds() { return kScreens; }
