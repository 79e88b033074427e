/*
 * Turns one item's record entries and rules into ready-made display values. Describe_Eq first
 * copies the raw numbers into an Eq_Detail, then derives the texts, colours and alphas from that
 * copy, so the later sections depend on the earlier ones. What differs between kinds comes from
 * the Eq_Screen_Kind: its functions supply the values and its style picks the wording. Prices come
 * from the same sources as eq_actions uses, which keeps the buttons in step with what the
 * operations accept.
 */
#include "character/equipment/Eq_Detail.h"

#include "character/equipment/Eq_Actions.h"
#include "character/equipment/Eq_Cell.h"
#include "character/equipment/Eq_Screen_Kinds.h"
#include "data/record/eq_columns.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/number_text.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"

namespace {

std::string N(int32_t v) { return std::to_string(v); }
std::string Held_Of(int32_t held, int32_t need) { return N(held) + " / " + N(need); }

}  // namespace

std::optional<Eq_Detail> Describe_Eq(const GameData& d, const DataBaseScript& r, int kind, int index) {
    const Eq_Screen_Kind* screen = Eq_Screen_Of(kind);
    const EqColumns* c = Eq_Columns(kind);
    if (!screen || !c) return std::nullopt;
    const DataTableManager& t = rules::Tables();
    Eq_Detail e;
    e.kind = kind;
    e.index = index;
    e.worn_index = c->worn.of(d);
    e.level = rules::Entry(c->upgrade.of(d), index);
    e.owned = rules::Entry(c->owned.of(d), index);
    e.copies = rules::Entry(c->copies.of(d), index);
    e.locked = rules::Entry(c->locked.of(d), index);
    for (size_t s = 0; s < 2; ++s) {
        e.slot_key[s] = rules::Entry(c->option[s].of(d), index);
        e.slot_star[s] = rules::Entry(c->option_star[s].of(d), index);
    }
    e.rarity = r.Get_Rare_By_Eq_type_Index(kind, index);
    e.base_value = screen->base(t, index);
    // The whole gain from levels, not one step: a step of 3 at level 4 gives 12. Needs e.level to
    // be read already, and stays 0 for kinds without a per-level value.
    if (screen->per_level) e.per_level_value = screen->per_level(t, index) * e.level;
    if (screen->block) e.block = screen->block(t, index);

    e.upgrade_need = eq_actions::Upgrade_Cost(r, kind, index, d);
    e.merge_size = r.Max_Merge_Numb(kind);
    e.reroll_price = eq_actions::kRerollCost;
    e.reroll_level = r.Get_Weapon_sp_Unlock_Lv(2);
    e.level_cap = r.Max_Lv_Equipment(kind, index);
    e.passive = screen->passive(r, e.rarity, e.level);
    e.total = screen->total(r, kind);

    // Header.
    e.rarity_text = r.Get_String_Rare_Name(e.rarity);
    e.grade_text = r.Get_String_Grade_Name(kind, index);
    // Level 0 leaves the label empty, and so does a copy count of 0 below.
    e.level_text = e.level == 0 ? "" : "Lv." + N(e.level);
    e.copies_text = e.copies == 0 ? "" : N(e.copies);
    e.name = r.Get_Name_Equipment(kind, index);
    e.icon = r.Get_Sprite_Name_Eq(kind, index);
    e.rarity_color = r.Get_Color_By_Star(e.rarity);
    e.icon_tint = e.owned ? eq_cell::kWhite : eq_cell::kGrey;

    // Values.
    const std::string base = N(e.base_value);
    // The bracketed codes are inline colour markup; the closing one ends the colour.
    const std::string plus_level = " + [99FF66]" + N(e.per_level_value) + "[-]";
    const bool with_level = e.per_level_value > 0;
    // With a base of 20 and a level gain of 12, Weapon reads 20% + 12 and Shield +20% + 12, the 12
    // being coloured. Panel shows the base alone, and only Shield fills the block text.
    switch (screen->style) {
        case Eq_Screen_Style::Weapon:
            e.value_text = base + "%" + (with_level ? plus_level : "");
            e.passive_text = "+" + rules::Float_Text(e.passive) + "%";
            break;
        case Eq_Screen_Style::Shield:
            e.value_text = "+" + base + "%" + (with_level ? plus_level : "");
            e.block_text = "+" + N(e.block) + "%";
            e.passive_text = "+" + rules::Float_Text(e.passive);
            break;
        case Eq_Screen_Style::Panel:
            e.value_text = screen->orange_value ? "[FF9900]+" + base + "%[-]" : "+" + base + "%";
            e.passive_text = "+" + rules::Float_Text(e.passive);
            break;
    }
    e.passive_shown = e.passive > 0;
    e.total_text = t.GetLanguageData(screen->total_text_id) + " [99FF66]+" + N(e.total) +
                   (screen->style == Eq_Screen_Style::Weapon ? "%[-]" : "[-]");
    e.passive_icon_alpha = e.owned ? 1.0f : 0.5f;

    // Slots.
    for (size_t s = 0; s < 2; ++s) {
        // Kinds differ in which value marks a slot as filled, the star or the key; an unfilled
        // slot is drawn at half alpha.
        const bool rolled = screen->rolled_by_star ? e.slot_star[s] > 0 : e.slot_key[s] > 0;
        e.slot_alpha[s] = rolled ? 1.0f : 0.5f;
        e.slot_color[s] = r.Get_Color_By_Star(e.slot_star[s]);
        e.slot_text[s] = screen->slot_text(r, e.slot_key[s], e.slot_star[s]);
    }

    // Buttons.
    e.actions_shown = e.owned;
    // For an item not owned these fields keep their defaults: empty prices, full alphas,
    // Reroll::Hidden and no merge button.
    if (e.owned) {
        // Dimming reflects only the copies held; the level cap is reported separately in at_cap.
        e.upgrade_alpha = e.copies < e.upgrade_need ? 0.5f : 1.0f;
        e.upgrade_price_text = Held_Of(e.copies, e.upgrade_need);
        e.merge_alpha = e.copies < e.merge_size ? 0.6f : 1.0f;
        e.merge_price_text = Held_Of(e.copies, e.merge_size);
        e.worn = e.worn_index == index;
        e.at_cap = e.level >= e.level_cap;
        // The level is tested before the lock, so a locked item below the re-roll level reads
        // Hidden, not Locked.
        if (e.level < e.reroll_level) e.reroll = Eq_Detail::Reroll::Hidden;
        else if (e.locked) e.reroll = Eq_Detail::Reroll::Locked;
        else e.reroll = Eq_Detail::Reroll::Offered;
        e.reroll_price_text = Held_Of(e.copies, e.reroll_price);
        e.reroll_alpha = e.copies < e.reroll_price ? 0.5f : 1.0f;
        // The kind's last item has no next one to merge into, matching the refusal in Merge.
        e.merge_shown = index < r.Get_Max_Eq_Index_By_Type(kind);
    }
    return e;
}
