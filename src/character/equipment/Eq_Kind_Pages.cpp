/*
 * Turns one selected item of a kind into a list of widget states, and ties each kind to the
 * operations behind its buttons. A caller finds the kind's row in kPages through Eq_Kind_Page_Of
 * or Eq_Kind_Pages, then calls its describe function, which reads the record, the tables and
 * mostly the purse and changes none of them. Each describer calls Header first and then appends
 * its own entries; the lookups return the latest entry for a widget, so a later write overrides an
 * earlier one. The small wrappers beside the describers fit eq_kind_actions to the table's
 * function pointer types and are where the record can change.
 */
#include "character/equipment/Eq_Kind_Pages.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "character/equipment/Eq_Cell.h"
#include "character/equipment/Eq_Kind_Actions.h"
#include "data/game_types.h"
#include "data/record/eq_columns.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/tables/DataTableManager.h"
#include "data/tables/eq_tables.h"

using namespace eq_page;

// Searches from the back because a page may write the same label twice: Header puts an empty
// Label_Level and the page may append "Lv.3" later, and the later one must win. Null means the
// view never mentioned the widget. The pointer goes into the vector, so adding another text can
// invalidate it.
const Eq_Page_View::Text* Eq_Page_View::text_of(std::string_view w) const {
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (it->widget == w) return &*it;
    return nullptr;
}
// Returns the latest entry as it stands and does not merge older ones. If a widget gets a sprite
// through look() and then a fade through alpha(), the result holds just the alpha, with sprite and
// tint empty.
const Eq_Page_View::Look* Eq_Page_View::look_of(std::string_view w) const {
    for (auto it = looks.rbegin(); it != looks.rend(); ++it)
        if (it->widget == w) return &*it;
    return nullptr;
}
// Three outcomes: shown, hidden, or nullopt when the view says nothing about the widget. A caller
// must not read nullopt as hidden.
std::optional<bool> Eq_Page_View::shown_of(std::string_view w) const {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (it->widget == w) return it->on;
    return std::nullopt;
}

// The contains test comes before the read, so a kind without a table or an index without a row
// gives 0 instead of a lookup. The describers pass the result on to colours, rarity names and
// level caps.
int Eq_Kind_Rarity(int kind, int index) {
    const EqTableView* table = Eq_Table_View(kind);
    const DataTableManager& t = rules::Tables();
    return table && table->contains(t, index) ? table->rarity(t, index) : 0;
}

namespace {

// Takes 64 bits so that plain ints and widened products, such as the Tb's health growth, go
// through the same helper without narrowing.
std::string N(int64_t v) { return std::to_string(v); }
// The held amount comes first: 3 held of 10 needed reads "3 / 10". The Tb page builds its own form
// without the spaces.
std::string Held_Of(int64_t held, int64_t need) { return N(held) + " / " + N(need); }
std::string Lang(int id) { return rules::Tables().GetLanguageData(id); }

// False for a kind without a column set or without an owned column; both are tested before the
// record is touched.
bool Owned(const GameData& d, int kind, int index) {
    const EqColumns* c = Eq_Columns(kind);
    return c && c->owned && rules::Entry(c->owned.of(d), index);
}
// Gives the worn index of the kind, or 0 when the kind has no worn column. Callers pair the
// comparison with an ownership test, so a 0 here cannot mark an unowned item as worn.
int Worn(const GameData& d, int kind) {
    const EqColumns* c = Eq_Columns(kind);
    return c && c->worn ? c->worn.of(d) : 0;
}

// The header every page shares: rarity, grade, name, the item's picture tinted white when
// owned and grey when not, the frames in the rarity's colour; the level and copies cleared.
void Header(Eq_Page_View& v, const DataBaseScript& r, int kind, int index, int rarity, bool owned,
            bool with_grade = true) {
    // One colour, taken from the rarity, is reused for the texts and both frames so they always
    // match.
    const eh::Color colour = r.Get_Color_By_Star(rarity);
    v.text("Label_Rare", r.Get_String_Rare_Name(rarity), colour);
    // Wings and runes pass with_grade as false; the label still gets an entry, an empty text, so
    // the view states it explicitly instead of leaving it out.
    v.text("Label_Grade", with_grade ? r.Get_String_Grade_Name(kind, index) : "", colour);
    // These two are blanked before a page adds its own values, which is why Header has to run
    // first. Called later, it would override the level and count already written.
    v.text("Label_Level", "");
    v.text("Label_Have", "");
    v.text("Label_Eq_Name", r.Get_Name_Equipment(kind, index), colour);
    v.look("Sprite_Equipment", r.Get_Sprite_Name_Eq(kind, index), owned ? eq_cell::kWhite : eq_cell::kGrey);
    // An empty sprite with a tint: the entry carries a colour and names no picture.
    v.look("Sprite_Frame_1", std::nullopt, colour);
    v.look("Sprite_Frame_2", std::nullopt, colour);
}

// An option row: hidden when its key is 0 or less, else its name and value.
void Option_Row(Eq_Page_View& v, const DataBaseScript& r, std::string_view row, std::string_view label, int key,
                int value, float alpha) {
    // The text is emptied along with hiding the row, and the option name is looked up only for a
    // key above 0. The view keeps row and label as string_views, so pass literals or other names
    // that outlive the view.
    v.show(row, key > 0);
    v.text(label, key > 0 ? r.Get_Sp_Name_and_Value_By_Index_Value(key, value) : "");
    v.alpha(row, alpha);
}

// Wraps the number in inline colour markup: a total of 15 gives the language text followed by "
// [99FF66]+15%[-]", where [-] ends the colour.
std::string Total(int text_id, int total) { return Lang(text_id) + " [99FF66]+" + N(total) + "%[-]"; }

// ---------------------------------------------------------------- artifacts

Eq_Page_View Artifact(const GameData& d, const DataBaseScript& r, const Purse&, int index) {
    // Pieces held serve both as the count shown and as the currency for crafting and upgrading, so
    // this page has no use for the purse and leaves that parameter unnamed.
    constexpr int kind = EqType::Artifact;
    Eq_Page_View v;
    const Ref11Artipact& row = rules::Tables().ref11Artipact[index];
    const int rarity = Eq_Kind_Rarity(kind, index);
    const bool owned = Owned(d, kind, index);
    const int level = rules::Entry(d.Eq_11_Artipact_Plus, index);
    const int pieces = rules::Entry(d.Eq_11_Artipact_Have, index);
    // The cap depends on rarity, not on the single item, so the rarity must be read first.
    const int cap = r.Get_Max_Lv_Artifact(rarity);
    const int craft = eq_kind_actions::Artifact_Craft_Price(r, index);
    const int upgrade = eq_kind_actions::Artifact_Upgrade_Price(d, r, index);
    Header(v, r, kind, index, rarity, owned);
    v.text("Label_Have", N(pieces));
    // The option rows of an unowned artifact stay readable at half opacity. This is separate from
    // the dimming of the button faces below, which depends on the pieces held.
    const float rows = owned ? 1.0f : 0.5f;
    // The first option's value comes from the rules object, while the second is taken straight
    // from the table row.
    Option_Row(v, r, "Sprite_Parent_Sp_1", "Label_Sp_1_Value", row.ITME_SP_1_INDEX, r.Get_Artifact_Sp_1_Data(index),
               rows);
    Option_Row(v, r, "Sprite_Parent_Sp_2", "Label_Sp_2_Value", row.ITME_SP_2_INDEX, row.ITME_SP_2_VAL, rows);
    // Pieces of the artifact itself are its price.
    const std::string icon = r.Get_Sprite_Name_Eq(kind, index);
    v.look("Sprite_Buy_Icon", icon);
    v.look("Sprite_Upgrade_Icon", icon);
    v.show("OB_LOCK", false);
    v.text("Label_Color_Passive", Lang(169), owned ? kGreen : kGreyText);
    // The three conditions exclude each other and cover each case: unowned shows buy, owned below
    // the cap shows upgrade, owned at or above the cap shows the maximum sign. Keep them in step
    // when changing one.
    v.show("BTN_BUY", !owned);
    v.show("BTN_UPGRADE", owned && level < cap);
    v.show("BTN_MAXLV", owned && level >= cap);
    if (owned) v.text("Label_Level", "Lv." + N(level));
    // Both price texts are written whatever the ownership; the button flags above decide which one
    // matters. Holding exactly the price counts as enough: 10 of 10 gives full opacity, 9 of 10
    // gives half.
    v.text("Label_Buy_Price", Held_Of(pieces, craft));
    v.alpha("Sprite_Buy", pieces < craft ? 0.5f : 1.0f);
    v.text("Label_Upgrade_Price", Held_Of(pieces, upgrade));
    v.alpha("Sprite_Upgrade", pieces < upgrade ? 0.5f : 1.0f);
    return v;
}

// Fits the obtain pointer type; the purse is ignored because the payment is in pieces kept in the
// record.
bool Artifact_Craft(GameData& d, const DataBaseScript& r, Purse&, int index) {
    return eq_kind_actions::Craft_Artifact(d, r, index);
}
// Ignores the purse for the same reason as crafting, and returns the action's result unchanged.
bool Artifact_Upgrade(GameData& d, const DataBaseScript& r, Purse&, int index) {
    return eq_kind_actions::Upgrade_Artifact(d, r, index);
}

// ---------------------------------------------------------------- Tb

Eq_Page_View Tb(const GameData& d, const DataBaseScript& r, const Purse&, int index) {
    constexpr int kind = EqType::Tb;
    Eq_Page_View v;
    const RefTB& row = rules::Tables().refTB[index];
    const int rarity = Eq_Kind_Rarity(kind, index);
    const bool owned = Owned(d, kind, index);
    const int level = rules::Entry(d.Eq_12_Tb_Lv, index);
    const int copies = rules::Entry(d.Eq_12_Tb_Have, index);
    // The number of copies needed for the next upgrade depends on the current level, so it must be
    // worked out again after each upgrade.
    const int need = r.Get_Need_Price_Upgrade_Eq_With_Eq(kind, index, level);
    const int merge = r.Max_Merge_Numb(kind);
    // Widened before the multiplication so a large level cannot overflow an int. With 50 per level
    // at level 3 this is 150.
    const int64_t growth = int64_t{row.ITME_HP_UP} * level;
    Header(v, r, kind, index, rarity, owned);
    // Zero level and zero copies leave the blanks from Header in place, unlike the artifact page,
    // which prints a count of 0.
    if (level > 0) v.text("Label_Level", "Lv." + N(level));
    if (copies > 0) v.text("Label_Have", N(copies));
    const std::string icon = r.Get_Sprite_Name_Eq(kind, index);
    v.look("Sprite_Upgrade_Icon_Now", icon);
    v.look("Sprite_Merge_Icon_Now", icon);
    v.text("Label_Damup", "+" + N(row.ITME_DAM_UP) + "%");
    v.text("Label_ATK", "+" + N(row.ITME_ATK));
    v.text("Label_DEF", "+" + N(row.ITME_DEF));
    // The base and the growth are shown as separate terms, not summed: a base of 200 with a growth
    // of 150 reads "+200 + 150", the second number in green. At level 0 the second term is
    // dropped.
    v.text("Label_HP", "+" + N(row.ITME_HP) + (growth > 0 ? " + [99FF66]" + N(growth) + "[-]" : ""));
    v.show("BTNS_ALL", owned);
    v.show("BTN_LOCKED", !owned);
    // For an unowned item BTNS_ALL is hidden and BTN_LOCKED shown, and the view has no entries for
    // the button states set here. A reader of the view then gets nullopt for them.
    if (owned) {
        // Upgrading and merging both spend copies of this item, so the same count is compared with
        // two different needs. The merge face fades to 0.6, not 0.5.
        v.alpha("Sprite_Upgrade", copies < need ? 0.5f : 1.0f);
        v.text("Label_Upgrade_Price", N(copies) + "/" + N(need));
        v.alpha("Sprite_Merge", copies < merge ? 0.6f : 1.0f);
        v.text("Label_Merge_Price", N(copies) + "/" + N(merge));
        const bool worn = Worn(d, kind) == index;
        v.show("BTN_EQUIP", !worn);
        v.show("BTN_EQUIPPED", worn);
        const bool at_cap = level >= r.Max_Lv_Equipment(kind, index);
        v.show("BTN_UPGRADE", !at_cap);
        v.show("BTN_UPGRADE_MAX", at_cap);
        // The item with the highest index of the kind gets no merge button, however many copies
        // are held.
        v.show("BTN_MERGE", index < r.Get_Max_Eq_Index_By_Type(kind));
    }
    return v;
}

// The purse is unused: the price on this page is counted in copies of the item.
bool Tb_Upgrade(GameData& d, const DataBaseScript& r, Purse&, int index) {
    return eq_kind_actions::Upgrade_Tb(d, r, index);
}
// Repacks the action's result into the page table's own Merge type, in the order merged, counted.
// The aggregate return relies on that field order.
Eq_Kind_Page::Merge Tb_Merge(GameData& d, const DataBaseScript& r, int index) {
    const eq_kind_actions::Tb_Merge m = eq_kind_actions::Merge_Tb(d, r, index);
    return {m.merged, m.counted};
}

// ---------------------------------------------------------------- souls and wings

// The price row of an item bought once: its price, its icon and the face dimmed when the
// purse cannot pay it now.
void Price_Row(Eq_Page_View& v, const DataBaseScript& r, const Purse& purse, const eq_kind_actions::Price& p) {
    // Price and icon are written even for an item that is owned or not for sale; the caller's
    // button flags decide whether they matter.
    v.text("Label_Buy_Price", r.Get_String_Number_Gold(p.price));
    v.look("Sprite_Buy_Icon", r.Get_Sprite_Name_by_Buy_Type(p.buy_type, p.index));
    // for_sale is tested first, so the purse is not asked about an item that has no sale. Failing
    // either test gives the half-faded face, which is a display state and does not block the
    // purchase itself.
    v.alpha("Sprite_Buy", p.for_sale && purse.Can_Pay(p.buy_type, p.price, p.index) ? 1.0f : 0.5f);
}

Eq_Page_View Soul(const GameData& d, const DataBaseScript& r, const Purse& purse, int index) {
    constexpr int kind = EqType::Soul;
    Eq_Page_View v;
    const RefSwordsoul& row = rules::Tables().refSwordsoul[index];
    const int rarity = Eq_Kind_Rarity(kind, index);
    const bool owned = Owned(d, kind, index);
    // Worked out once and used for the button choice and for the price row, so the two cannot
    // disagree within one view.
    const eq_kind_actions::Price price = eq_kind_actions::Price_Of(d, r, kind, index);
    Header(v, r, kind, index, rarity, owned);
    v.text("Label_Damup", "+" + N(row.ITME_DAM_UP) + "%");
    Option_Row(v, r, "Sprite_Parent_Sp_1", "Label_Sp_1_Value", row.ITME_SP_1_INDEX, row.ITME_SP_1_VAL, 1.0f);
    v.text("Label_Total_Data", Total(942, r.Get_Total_Soul_Eq_Dam_Per()));
    v.show("OB_LOCK", !owned);
    v.text("Label_Color_Passive", Lang(169), owned ? kGreen : kGreyText);
    // A soul is never put on by hand: owning it is shown as equipped, and its table row sets
    // neither wears nor takes_off. Together with the two flags below, exactly one of equipped, buy
    // and not for sale is shown.
    v.show("BTN_EQUIP", false);
    v.show("BTN_EQUIPPED", owned);
    v.show("BTN_BUY", !owned && price.for_sale);
    v.show("BTN_NOT_FOR_SALE", !owned && !price.for_sale);
    Price_Row(v, r, purse, price);
    return v;
}

Eq_Page_View Wing(const GameData& d, const DataBaseScript& r, const Purse& purse, int index) {
    constexpr int kind = EqType::Wing;
    Eq_Page_View v;
    const Ref15Wing& row = rules::Tables().ref15Wing[index];
    const int rarity = Eq_Kind_Rarity(kind, index);
    const bool owned = Owned(d, kind, index);
    const eq_kind_actions::Price price = eq_kind_actions::Price_Of(d, r, kind, index);
    Header(v, r, kind, index, rarity, owned, false);
    Option_Row(v, r, "Sprite_Parent_Sp_1", "Label_Sp_1_Value", row.E_SP1_INDEX, row.E_SP1_VALUE, 1.0f);
    Option_Row(v, r, "Sprite_Parent_Sp_2", "Label_Sp_2_Value", row.E_SP2_INDEX, row.E_SP2_VALUE, 1.0f);
    const eh::Color caption = owned ? kGreen : kGreyText;
    v.text("Label_Passive_Damup_Value", "+" + N(row.E_PASSIVE_DAM_UP) + "%", caption);
    v.text("Label_Total_Data", Total(942, r.Get_Plus_Passive_Wing_DAMUP_PER()));
    v.show("OB_LOCK", !owned);
    v.text("Label_Color_Passive", Lang(169), caption);
    // Ownership is required as well, so a worn index left on an unowned wing shows neither the
    // equipped sign nor the unequip button.
    const bool worn = owned && Worn(d, kind) == index;
    v.show("BTN_BUY", !owned && price.for_sale);
    v.show("BTN_NOT_FOR_SALE", !owned && !price.for_sale);
    v.show("BTN_EQUIP", owned && !worn);
    // The equipped sign and the unequip button appear together; a wing can be taken off, unlike a
    // Tb.
    v.show("BTN_EQUIPPED", worn);
    v.show("BTN_UNEQUIP", worn);
    Price_Row(v, r, purse, price);
    // What the purse holds of the material this wing is paid with (read live, as the price).
    v.look("Sprite_Now_Mat_0", r.Get_Sprite_Name_by_Buy_Type(BuyType::Material, price.index));
    // Without a sale the balance is not asked for and the label reads 0.
    v.text("Label_Now_Mat_0", N(price.for_sale ? purse.Balance(BuyType::Material, price.index) : 0));
    return v;
}

// Fixes the kind so that the shared Buy fits the obtain pointer; Buy_Wing does the same for wings.
bool Buy_Soul(GameData& d, const DataBaseScript& r, Purse& p, int index) {
    return eq_kind_actions::Buy(d, r, p, EqType::Soul, index);
}
bool Buy_Wing(GameData& d, const DataBaseScript& r, Purse& p, int index) {
    return eq_kind_actions::Buy(d, r, p, EqType::Wing, index);
}

// ---------------------------------------------------------------- sword souls

constexpr int kBuffPercent = 10;  // the buff whose value is a percentage, not seconds

// Builds a page with no price and no upgrade: the table gives this kind neither an obtain nor an
// upgrade function, just wearing, taking off and the craft shortcut. The purse is therefore not
// read.
Eq_Page_View Sword_Soul(const GameData& d, const DataBaseScript& r, const Purse&, int index) {
    constexpr int kind = EqType::SwordSoul;
    Eq_Page_View v;
    const Ref17SwordSoul& row = rules::Tables().ref17SwordSoul[index];
    const int rarity = Eq_Kind_Rarity(kind, index);
    const bool owned = Owned(d, kind, index);
    Header(v, r, kind, index, rarity, owned);
    v.text("Label_Damup", "+" + N(row.S_DAMUP) + "%");
    // The two buffs and their durations are paired by position, so both arrays must keep the same
    // order.
    const std::array<int, 2> buffs{row.S_BUFF_1, row.S_BUFF_2};
    const std::array<int, 2> durations{row.S_DURTAION, row.S_DURTAION2};
    for (size_t k = 0; k < 2; ++k) {
        // The same column is read in two units. For buff 10 a value of 30 ends as "30%"; for
        // another buff it is followed by the word for seconds.
        const std::string tail = buffs[k] == kBuffPercent
                                     ? " (" + Lang(827) + " : " + N(durations[k]) + "%)"
                                     : " (" + r.Get_String_Duration() + " : " + N(durations[k]) + r.Get_String_Sec() + ")";
        const std::string_view row_name = k == 0 ? "OB_SKILL_1" : "OB_SKILL_2";
        const std::string_view label = k == 0 ? "Label_Skill_1" : "Label_Skill_2";
        // A buff of 0 means an empty slot: the row is hidden and its text emptied, and the tail
        // already built is dropped. The test is for 0, not for above 0 as in Option_Row.
        v.show(row_name, buffs[k] != 0);
        v.text(label, buffs[k] != 0 ? r.Get_String_Buff_Skill_Name_by_Index(buffs[k]) + tail : "");
    }
    v.text("Label_Skill_Coldtime", Lang(144) + " : " + N(row.S_COLDTIME) + r.Get_String_Sec());
    v.text("Label_Total_Data", Total(526, r.Get_Total_Passive_Dam_EgoSword()));
    const bool worn = owned && Worn(d, kind) == index;
    v.show("BTN_EQUIP", owned && !worn);
    v.show("BTN_EQUIPPED", worn);
    v.show("BTN_UNEQUIP", worn);
    // Both lock widgets follow ownership, so exactly one of locked, equip and equipped is shown.
    v.show("OB_LOCK", !owned);
    v.show("BTN_LOCKED", !owned);
    return v;
}

// ---------------------------------------------------------------- runes

Eq_Page_View Rune(const GameData& d, const DataBaseScript& r, const Purse& purse, int index) {
    constexpr int kind = EqType::Rune;
    Eq_Page_View v;
    const Ref18Rune& row = rules::Tables().ref18Rune[index];
    const int rarity = Eq_Kind_Rarity(kind, index);
    const bool owned = Owned(d, kind, index);
    const int level = rules::Entry(d.Eq_18_Lv, index);
    const int cap = r.Get_Max_Lv_Rune(rarity);
    Header(v, r, kind, index, rarity, owned, false);
    // The option grows by its base with each level, and level 0 already gives one base: 5 at level
    // 0 shows 5, at level 3 it shows 20. The product is made in 64 bits and clamped below, because
    // Option_Row takes an int and a plain cast could wrap.
    const int64_t value = int64_t{row.S_SP_1_VALUE} * (level + 1);
    Option_Row(v, r, "Sprite_Parent_Sp_1", "Label_Sp_1_Value", row.S_SP_1_INDEX,
               static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)), owned ? 1.0f : 0.5f);
    // This has to follow Option_Row, which hides the row for a key of 0 or less; the later entry
    // is the one the lookup returns.
    v.show("Sprite_Parent_Sp_1", true);  // a rune's one option always shows
    v.show("OB_LOCK", false);
    v.text("Label_Color_Passive", Lang(169), owned ? kGreen : kGreyText);
    v.show("BTN_CRAFT", !owned);
    v.show("BTN_UPGRADE", owned && level < cap);
    v.show("BTN_MAXLV", owned && level >= cap);
    if (owned) {
        v.text("Label_Level", "Lv." + N(level));
        // At the cap no upgrade price is asked for or written, matching the hidden upgrade button.
        if (level < cap) {
            // The pair holds the material's index first and the count needed second.
            const std::array<int, 2> price = eq_kind_actions::Rune_Upgrade_Price(d, r, index);
            const int held = purse.Balance(BuyType::Material, price[0]);
            const bool short_of = held < price[1];
            v.text("Label_Upgrade_Price", Held_Of(held, price[1]), short_of ? kRed : kGreen);
            v.look("Sprite_Upgrade_Icon", r.Get_Sprite_Name_by_Buy_Type(BuyType::Material, price[0]));
            v.alpha("Sprite_Upgrade", short_of ? 0.5f : 1.0f);
        }
        // An owned rune ends here, so its view holds no entries for the craft materials and gold.
        return v;
    }
    // The craft block, from what the purse holds now: each part short of its count in red.
    const eq_kind_actions::Rune_Recipe recipe = eq_kind_actions::Rune_Recipe_Of(r, purse, index);
    v.look("Sprite_CRAFT_Mat1_Icon", r.Get_Sprite_Name_by_Buy_Type(0, recipe.material_1));
    v.look("Sprite_CRAFT_Mat2_Icon", r.Get_Sprite_Name_by_Buy_Type(0, recipe.material_2));
    // The held amounts are read from the purse here, while the colours come from the recipe's own
    // shortage flags, which were worked out from the same purse just before.
    v.text("Label_CRAFT_Mat1_Price", Held_Of(purse.Balance(BuyType::Material, recipe.material_1), recipe.count_1),
           recipe.material_1_short ? kRed : kGreen);
    v.text("Label_CRAFT_Mat2_Price", Held_Of(purse.Balance(BuyType::Material, recipe.material_2), recipe.count_2),
           recipe.material_2_short ? kRed : kGreen);
    v.text("Label_CRAFT_Gold_Price", r.Get_String_Number_Gold(recipe.gold), recipe.gold_short ? kRed : kYellow);
    // The face is bright only when the recipe as a whole can be crafted, so one missing part fades
    // it even if the others are shown in green or yellow.
    v.alpha("Sprite_Craft", recipe.can_craft() ? 1.0f : 0.5f);
    return v;
}

// Here the purse is passed on, since materials and gold are paid from it, unlike artifact
// crafting.
bool Rune_Craft(GameData& d, const DataBaseScript& r, Purse& p, int index) {
    return eq_kind_actions::Craft_Rune(d, r, p, index);
}
bool Rune_Upgrade(GameData& d, const DataBaseScript& r, Purse& p, int index) {
    return eq_kind_actions::Upgrade_Rune(d, r, p, index);
}

// ---------------------------------------------------------------- the widgets of each page

#define EH_PAGE_HEADER                                                                                         \
    "Sprite_Frame_1", "Sprite_Frame_2", "Sprite_Equipment", "Label_Rare", "Label_Grade", "Label_Level", \
        "Label_Have", "Label_Eq_Name", "OB_LOCK"

// Must name each widget that Artifact and its helpers write; a new entry in the describer needs
// its name added here. The same holds for the five lists below and their describers. The shared
// header part also includes OB_LOCK, which Header itself does not set.
constexpr std::string_view kArtifactWidgets[] = {
    EH_PAGE_HEADER,        "Label_Color_Passive", "Sprite_Parent_Sp_1", "Label_Sp_1_Value",    "Sprite_Parent_Sp_2",
    "Label_Sp_2_Value",    "BTN_BUY",             "Sprite_Buy",         "Sprite_Buy_Icon",     "Label_Buy_Price",
    "BTN_UPGRADE",         "Sprite_Upgrade",      "Sprite_Upgrade_Icon", "Label_Upgrade_Price", "BTN_MAXLV"};
constexpr std::string_view kTbWidgets[] = {
    EH_PAGE_HEADER,  "Label_Damup",    "Label_ATK",       "Label_DEF",           "Label_HP",
    "BTNS_ALL",      "BTN_LOCKED",     "BTN_UPGRADE",     "Sprite_Upgrade",      "Sprite_Upgrade_Icon_Now",
    "Label_Upgrade_Price", "BTN_UPGRADE_MAX", "BTN_MERGE", "Sprite_Merge",       "Sprite_Merge_Icon_Now",
    "Label_Merge_Price", "BTN_EQUIP",  "BTN_EQUIPPED"};
constexpr std::string_view kSoulWidgets[] = {
    EH_PAGE_HEADER, "Label_Damup",     "Label_Color_Passive", "Sprite_Parent_Sp_1", "Label_Sp_1_Value",
    "Label_Total_Data", "BTN_EQUIP",   "BTN_EQUIPPED",        "BTN_BUY",            "BTN_NOT_FOR_SALE",
    "Sprite_Buy",   "Sprite_Buy_Icon", "Label_Buy_Price"};
constexpr std::string_view kWingWidgets[] = {
    EH_PAGE_HEADER,        "Label_Color_Passive", "Label_Passive_Damup_Value", "Sprite_Parent_Sp_1",
    "Label_Sp_1_Value",    "Sprite_Parent_Sp_2",  "Label_Sp_2_Value",          "Label_Total_Data",
    "BTN_BUY",             "BTN_NOT_FOR_SALE",    "Sprite_Buy",                "Sprite_Buy_Icon",
    "Label_Buy_Price",     "BTN_EQUIP",           "BTN_EQUIPPED",              "BTN_UNEQUIP",
    "Sprite_Now_Mat_0",    "Label_Now_Mat_0"};
constexpr std::string_view kSwordSoulWidgets[] = {
    EH_PAGE_HEADER, "Label_Damup",  "OB_SKILL_1",   "Label_Skill_1", "OB_SKILL_2", "Label_Skill_2",
    "Label_Skill_Coldtime", "Label_Total_Data", "BTN_EQUIP", "BTN_EQUIPPED", "BTN_UNEQUIP", "BTN_LOCKED"};
constexpr std::string_view kRuneWidgets[] = {
    EH_PAGE_HEADER,           "Label_Color_Passive",    "Sprite_Parent_Sp_1",     "Label_Sp_1_Value",
    "BTN_CRAFT",              "Sprite_Craft",           "Sprite_CRAFT_Mat1_Icon", "Sprite_CRAFT_Mat2_Icon",
    "Label_CRAFT_Mat1_Price", "Label_CRAFT_Mat2_Price", "Label_CRAFT_Gold_Price", "BTN_UPGRADE",
    "Sprite_Upgrade",         "Sprite_Upgrade_Icon",    "Label_Upgrade_Price",    "BTN_MAXLV"};
#undef EH_PAGE_HEADER

// One row per kind, and a kind must appear once because the lookup stops at the first match. A
// member left out keeps its default: a null function means no such button, and the grid is 6 by 6,
// which artifacts override with 8 by 7. Designated initialisers must follow the order in which
// Eq_Kind_Page declares its members. An upgrade counts for quests just where upgrade_counted is
// set, so a rune upgrade does not.
const Eq_Kind_Page kPages[] = {
    {.kind = EqType::Artifact, .tab = 1, .screen = "UI_Inven_Equipment_11_Artipact",
     .columns = 8, .rows = 7, .widgets = kArtifactWidgets, .describe = &Artifact, .obtain = &Artifact_Craft,
     .upgrade = &Artifact_Upgrade, .upgrade_counted = true},
    {.kind = EqType::Tb, .tab = 2, .screen = "UI_Inven_Equipment_12_Tb", .widgets = kTbWidgets,
     .describe = &Tb, .upgrade = &Tb_Upgrade, .upgrade_counted = true, .merge = &Tb_Merge, .wears = true, .summary = "SkinCL_Tb"},
    {.kind = EqType::Soul, .tab = 3, .screen = "UI_Inven_Equipment_13_Soul",
     .widgets = kSoulWidgets, .describe = &Soul, .obtain = &Buy_Soul},
    {.kind = EqType::Wing, .tab = 4, .screen = "UI_Inven_Equipment_15_Wing",
     .widgets = kWingWidgets, .describe = &Wing, .obtain = &Buy_Wing, .wears = true, .takes_off = true},
    {.kind = EqType::SwordSoul, .tab = 5, .screen = "UI_Inven_Equipment_17_Egosword",
     .widgets = kSwordSoulWidgets, .describe = &Sword_Soul, .wears = true, .takes_off = true, .craft_shortcut = true},
    {.kind = EqType::Rune, .tab = 6, .screen = "UI_Inven_Equipment_18_Rune",
     .widgets = kRuneWidgets, .describe = &Rune, .obtain = &Rune_Craft, .obtain_message = "tocraft",
     .obtain_buy_sound = true, .upgrade = &Rune_Upgrade},
};

}  // namespace

// A linear search is enough for so short a table. The pointer refers to static data, so callers
// may keep it and must not free it.
const Eq_Kind_Page* Eq_Kind_Page_Of(int kind) {
    for (const Eq_Kind_Page& p : kPages)
        if (p.kind == kind) return &p;
    return nullptr;
}

std::span<const Eq_Kind_Page> Eq_Kind_Pages() { return kPages; }
