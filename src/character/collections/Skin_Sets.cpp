/*
 * Turns the player's record and the rules object into plain view structs that a panel can draw
 * without asking the rules again. Describe_Set looks up the set's row and calls Describe_Icon for
 * each filled slot, counting owned skins as it goes. Describe_Summary works from the mode that
 * Mode_Of picks out of the panel's flags: it gathers bonus values by index, turns the positive
 * ones into rows, then adds the completion figures. A view starts from its defaults, so whatever a
 * path does not fill stays hidden, zero or empty.
 */
#include "character/collections/Skin_Sets.h"

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"

namespace skin_sets {

namespace {

constexpr eh::Color kWhite{1, 1, 1, 1};
constexpr eh::Color kBlack{0, 0, 0, 1};
constexpr eh::Color kGreen{0.6f, 1.0f, 0.4f, 1.0f};
constexpr eh::Color kRed{1.0f, 0.31f, 0.31f, 1.0f};

// The fraction is handed over unscaled (a quarter as 0.25); here just the sign is appended.
std::string Percent_Of(const DataBaseScript& r, float f) { return r.View_Persent_Exp_String(f) + "%"; }
// A size of 0 or less gives 0 instead of dividing by zero. The result is not clamped: 3 of 12
// gives 0.25, and a count above the size gives more than 1.
float Fraction(int count, int size) { return size > 0 ? static_cast<float>(count) / static_cast<float>(size) : 0.0f; }

}  // namespace

Icon_View Describe_Icon(const GameData& d, const DataBaseScript& r, int skin) {
    const DataTableManager& t = rules::Tables();
    Icon_View v;
    v.shown = true;
    v.skin = skin;
    v.owned = rules::Entry(d.Bool_Skin, skin);
    // A skin number without a table row falls back to star 0, and its frame colour is then asked
    // for star 0.
    v.star = t.refSkin.contains(skin) ? t.refSkin[skin].S_STAR : 0;
    v.icon = "s" + std::to_string(skin);
    // Ownership changes the tint and the frame alpha alone; the icon name, star colour and number
    // are filled either way, so an unowned skin is still drawn, in black.
    v.icon_tint = v.owned ? kWhite : kBlack;
    v.frame_color = r.Get_Color_Star(v.star);
    v.frame_alpha = v.owned ? 1.0f : 0.25f;
    v.number_text = "no." + std::to_string(skin);
    return v;
}

Set_View Describe_Set(const GameData& d, const DataBaseScript& r, int set) {
    const DataTableManager& t = rules::Tables();
    Set_View v;
    if (!t.refSkinCollect.contains(set)) return v;
    v.has_row = true;
    const RefSkinCollect& row = t.refSkinCollect[set];
    const int slots[6] = {row.S_SCO_S1, row.S_SCO_S2, row.S_SCO_S3, row.S_SCO_S4, row.S_SCO_S5, row.S_SCO_S6};
    // The icon index follows the slot, not the count: slots 5, 0, 7 fill icons 0 and 2, leave icon
    // 1 hidden and give a set size of 2.
    for (size_t i = 0; i < 6; ++i) {
        const int s = slots[i];
        if (s == 0) continue;  // an empty slot hides its icon
        ++v.set_size;
        v.icons[i] = Describe_Icon(d, r, s);
        if (v.icons[i].owned) ++v.owned;
    }
    // Both counts skip empty slots, so a set of four skins is complete at 4, not at 6. Owning
    // three of them reads "(3/4)" in red.
    v.complete = v.owned == v.set_size;
    v.bonus_color = v.complete ? kGreen : kWhite;
    v.count_color = v.complete ? kGreen : kRed;
    // The value goes between the second and third part: parts "A", "+", "%" with value 5 would
    // read "A +5%".
    const auto parts = r.Get_String_Sp_Data(row.S_SCO_SP_INDEX);
    v.bonus_text = parts[0] + " " + parts[1] + std::to_string(row.S_SCO_SP_VALUE) + parts[2];
    v.count_text = "(" + std::to_string(v.owned) + "/" + std::to_string(v.set_size) + ")";
    return v;
}

Mode Mode_Of(bool monster, bool eq1, bool eq2, bool material, bool all, bool charm, bool tb) {
    if (monster) return Mode::Monster;
    if (eq1) return Mode::Eq1;
    if (eq2) return Mode::Eq2;
    if (material) return Mode::Material;
    if (all) return Mode::All;
    if (charm) return Mode::Charm;
    if (tb) return Mode::Tb;
    return Mode::Monster;
}

Summary_View Describe_Summary(const DataBaseScript& r, Mode mode, int label_count, bool with_all) {
    Summary_View v;
    // Tb has four fixed texts and no list, so it returns before the rows, fraction and percent
    // text are filled. The first value is a percentage, the other three are flat.
    if (mode == Mode::Tb) {
        const int values[4] = {r.Get_Plus_Passive_TB_DAMUP_PER(), r.Get_Plus_Passive_TB_ATK(), r.Get_Plus_Passive_TB_DEF(),
                               r.Get_Plus_Passive_TB_HP()};
        for (size_t k = 0; k < 4; ++k) {
            v.tb_text[k] = "+" + std::to_string(values[k]) + (k == 0 ? "%" : "");
            v.tb_green[k] = values[k] > 0;
        }
        return v;
    }
    // Bonus indexes stop at 29 however many labels the panel has; a panel with fewer labels gets
    // fewer rows.
    const int labels = std::min(label_count, 30);
    // Counts and sizes share one order (monster, first equipment, second equipment, material),
    // which the group bars below rely on too. Change them together.
    const int counts[4] = {r.Check_Mon_Collection_Now_On(), r.Check_Eq_Collection_Now_On(), r.Check_Eq2_Collection_Now_On(),
                           r.Check_Mat_Collection_Now_On()};
    const int sizes[4] = {r.MAX_MONCL_INDEX, r.MAX_EQCL_INDEX, r.MAX_EQCL2_INDEX, r.MAX_MATCL_INDEX};
    DataBaseScript::CollectionBonus values{};
    switch (mode) {
        case Mode::Monster: values = r.Get_Data_Mon_Collection_Data_All(); break;
        case Mode::Eq1: values = r.Get_Data_Eq_Collection_Data_All(); break;
        case Mode::Eq2: values = r.Get_Data_Eq2_Collection_Data_All(); break;
        case Mode::Material: values = r.Get_Data_Mat_Collection_Data_All(); break;
        case Mode::All: {
            const DataBaseScript::CollectionBonus groups[4] = {
                r.Get_Data_Mon_Collection_Data_All(), r.Get_Data_Eq_Collection_Data_All(),
                r.Get_Data_Eq2_Collection_Data_All(), r.Get_Data_Mat_Collection_Data_All()};
            // The groups are added index by index: 2, 0, 5 and 1 at index 3 make a single row 3
            // with 8.
            for (int k = 0; k < labels; ++k)
                for (const auto& g : groups) values[static_cast<size_t>(k)] += g[static_cast<size_t>(k)];
            break;
        }
        case Mode::Charm:
            for (int k = 1; k < labels; ++k) values[static_cast<size_t>(k)] = r.Get_Total_Book_Passive(k);
            break;
        case Mode::Tb: break;
    }
    int n = 0;
    // At least one row is kept, since a negative label count cast to size_t would ask for a huge
    // vector.
    v.rows.resize(static_cast<size_t>(std::max(labels, 1)));
    for (int k = 1; k < labels; ++k) {
        const int value = values[static_cast<size_t>(k)];
        Summary_View::Row& row = v.rows[static_cast<size_t>(k)];
        if (value <= 0) continue;
        row.shown = true;
        // Rows keep their bonus index but are stacked without gaps, as n counts the shown ones:
        // with values at indexes 2 and 5 alone, row 2 sits at 0 and row 5 at -20.
        row.y = -20.0f * static_cast<float>(n);
        switch (mode) {
            case Mode::Monster: row.text = r.Get_String_Mon_Collection_Data(k, value, 0); break;
            case Mode::Eq1: row.text = r.Get_String_Eq_Collection_Data(k, value); break;
            case Mode::Eq2: row.text = r.Get_String_Eq2_Collection_Data(k, value); break;
            case Mode::Material: row.text = r.Get_String_Mat_Collection_Data(k, value, 0); break;
            // All and Charm mix or bypass the groups, so they use the general bonus text.
            default: row.text = r.Get_String_Collection_Data(k, value); break;
        }
        ++n;
    }
    switch (mode) {
        case Mode::Monster: v.fraction = Fraction(counts[0], sizes[0]); break;
        case Mode::Eq1: v.fraction = Fraction(counts[1], sizes[1]); break;
        case Mode::Eq2: v.fraction = Fraction(counts[2], sizes[2]); break;
        case Mode::Material: v.fraction = Fraction(counts[3], sizes[3]); break;
        case Mode::All:
            // Counts and sizes are pooled, not averaged: groups of 10/10 and 0/30, the others
            // empty, give 0.25 rather than 0.5.
            v.fraction = Fraction(counts[0] + counts[1] + counts[2] + counts[3], sizes[0] + sizes[1] + sizes[2] + sizes[3]);
            break;
        case Mode::Charm: v.fraction = Fraction(r.Get_Numb_Charm_Have(), r.Get_Max_Eq_Index_By_Type(EqType::Charm)); break;
        case Mode::Tb: break;
    }
    v.percent_text = Percent_Of(r, v.fraction);
    // with_all matters in the All mode alone; elsewhere the group arrays keep their zeros and
    // empty texts.
    if (mode == Mode::All && with_all) {
        v.with_groups = true;
        for (size_t g = 0; g < 4; ++g) {
            v.group_fraction[g] = Fraction(counts[g], sizes[g]);
            v.group_text[g] = Percent_Of(r, v.group_fraction[g]);
        }
    }
    return v;
}

}  // namespace skin_sets
