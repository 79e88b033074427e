/*
 * Turns the draw rules and the player's record into plain view structs of texts, colours and
 * numbers, without touching a widget. `Describe_Draw_Odds` collects the raw shares, passes them
 * through `Lay_Out_Draw_Odds` to fit them into 100 %, and formats one line per grade.
 * `Describe_Tb_View` goes its own way: its step chances are printed as the rules give them, with
 * no fitting.
 */
#include "lobby/info_popups/Draw_Odds.h"

#include <algorithm>
#include <cstddef>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/number_text.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"

// With shares of 40 for grade 4, 30 for grade 3 and 50 for grade 2, the sum is 70 when grade 2 is
// reached, so it shows 30 of its 50; the sum then stands at 120 and grade 1 shows 0.
std::vector<float> Lay_Out_Draw_Odds(const std::vector<float>& share) {
    std::vector<float> shown(share.size(), 0.0f);
    // Without an entry for grade 1 there is nothing to lay out, and `share.size() - 1` below would
    // wrap around on an empty list.
    if (share.size() < 2) return shown;
    // Summed in double so the rest of grade 1 carries no rounding of its own.
    double sum = 0.0;
    for (std::size_t g = share.size() - 1; g >= 2; --g) {
        // A negative share counts as 0, so it cannot hand room back to the lower grades.
        const double s = std::max(0.0f, share[g]);
        const double room = std::max(0.0, 100.0 - sum);
        shown[g] = static_cast<float>(std::min(s, room));
        sum += s;
    }
    shown[1] = static_cast<float>(std::max(0.0, 100.0 - sum));
    return shown;
}

Draw_Odds_View Describe_Draw_Odds(const DataBaseScript& rules, const GameData& record, int draw_type, int top_grade) {
    Draw_Odds_View view;
    const int level = rules::Entry(record.Draw_Eq_Lv, draw_type);
    view.title = rules.Get_String_Draw_Level_String(draw_type, level);
    // At least grade 1 is described, which also gives `share` the two entries the layout needs.
    top_grade = std::max(1, top_grade);
    std::vector<float> share(static_cast<std::size_t>(top_grade) + 1, 0.0f);
    // Grade 1 is left at 0 because the layout works it out as the rest and never reads its share.
    for (int g = 2; g <= top_grade; ++g) share[static_cast<std::size_t>(g)] = rules.Get_Persent_Draw_Equipment_by_Type(g, draw_type);
    const std::vector<float> shown = Lay_Out_Draw_Odds(share);
    for (int g = 1; g <= top_grade; ++g) {
        Draw_Odds_Line line;
        line.grade = g;
        line.name = rules.Get_String_Grade_Name(EqType::Sword, g);
        line.colour = rules.Get_Color_By_Grade(g);
        line.percent = rules.View_Persent_Draw_String(shown[static_cast<std::size_t>(g)]) + "%";
        view.lines.push_back(std::move(line));
    }
    return view;
}

Tb_View Describe_Tb_View(const DataBaseScript& rules, const GameData& record) {
    Tb_View view;
    const int level = record.TB_DRAW_LV;
    const int exp = record.TB_DRAW_EXP;
    const int need = rules.Need_Exp_DRAW_TB(level);
    // A need of 0 or less shows a full bar instead of dividing by it; 30 of 120 gives 0.25.
    view.bar = need > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.0f, 1.0f) : 1.0f;
    view.level = rules.Get_String_Draw_Level_String(DrawType::Tb, level);
    view.exp = std::to_string(exp) + " / " + std::to_string(need);
    // At the top level there is no next level to count towards, so the texts and bar set above are
    // replaced.
    if (level >= rules.Max_Draw_Lv_Tb()) {
        view.bar = 1.0f;
        view.level = "Level MAX";
        view.exp = "";
    }
    const auto& tb = rules::Tables().refTB;
    for (int s = 1; s <= 9; ++s) {
        Tb_View_Step step;
        step.percent = rules::Float_Text(rules.Get_Draw_Tb_Persent(s)) + "%";
        step.item = rules.Get_TB_INDEX_By_Rare(s, level);
        step.number = "no." + std::to_string(step.item);
        const RefTB* row = tb.find(step.item);
        // An item without a table row takes the colour of rarity 1.
        step.colour = rules.Get_Color_By_Star(row ? row->ITEM_RARE : 1);
        step.sprite = rules.Get_Sprite_Name_Eq(EqType::Tb, step.item);
        view.steps.push_back(std::move(step));
    }
    return view;
}
