/*
 * Draws one stat row from two different levels: view_lv, the total from the rules, goes into the
 * level label, while lv, the level bought in the record, drives the effects and the cap test. Bind
 * has to run first to fill the references and the row number. Each completed redraw leaves one of
 * the three button objects shown: upgrade, locked or max.
 */
#include "character/abilities/Btn_Stat_Ability.h"

#include "character/build_view.h"
#include "character/cells/cell_parts.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/number_text.h"
#include "data/services/purse.h"
#include "frontend/buttons/message_buttons.h"

using namespace build_view;

void Btn_Stat_Ability::Bind(Screen& screen, eh::GameObject& row) {
    using cell_parts::Part;
    using cell_parts::Widget;
    Label_Lv = Widget<eh::Label>(screen, row, "Label_Lv", kName);
    Label_Effect_1 = Widget<eh::Label>(screen, row, "Label_Effect_1", kName);
    Label_Effect_2 = Widget<eh::Label>(screen, row, "Label_Effect_2", kName);
    Btn_Upgrade = Part(screen, row, "Btn_Upgrade", kName);
    Btn_Upgrade_Lock = Part(screen, row, "Btn_Upgrade_Lock", kName);
    Btn_Max = Part(screen, row, "Btn_Max", kName);
    // Without an int message button Numb keeps its default of 1, the first stat row.
    if (Int_Message_Button* b = Int_Button(Btn_Upgrade.get())) Numb = b->num;
}

void Btn_Stat_Ability::SetUI() {
    const DataBaseScript* rules = Rules();
    const GameData* record = Record();
    if (!rules || !record) return;
    const auto& levels = record->LV_Ability;
    lv = Numb >= 0 && static_cast<size_t>(Numb) < levels.size() ? levels[static_cast<size_t>(Numb)] : 0;
    switch (Numb) {
        case AbilityRow::Str: view_lv = rules->Get_Total_Str(); break;
        case AbilityRow::Dex: view_lv = rules->Get_Total_Dex(); break;
        case AbilityRow::Int: view_lv = rules->Get_Total_Int(); break;
        case AbilityRow::Vit: view_lv = rules->Get_Total_Vit(); break;
        // STR II lands here: it has no total of its own, so its bought level is shown and the
        // label stays yellow.
        default: view_lv = lv; break;
    }
    Text(Label_Lv, "+" + std::to_string(view_lv));
    // With 10 levels bought, a total of 13 shows +13 in green and a total of 10 shows +10 in
    // yellow.
    Tint(Label_Lv, view_lv > lv ? kAffordable : kYellow);

    const auto effects = rules->Get_Data_Stat_Ability(Numb, lv);
    const auto units = rules->Get_Data_String_Stat_Ability(Numb);
    Text(Label_Effect_1, rules::Float_Text(effects[0]) + units[0]);
    Text(Label_Effect_2, rules::Float_Text(effects[1]) + units[1]);

    have_sp = Purse::Get().Balance(BuyType::Stat_Point);
    if (lv < rules->MAXLV_ABILITY(Numb)) {
        // need_1 stays at its default of 1, which matches the fixed price of one stat point in
        // Price_Of.
        const bool can = have_sp >= need_1;
        Show(Btn_Upgrade, can);
        Set_Num(Btn_Upgrade.get(), Numb);
        Show(Btn_Upgrade_Lock, !can);
        Show(Btn_Max, false);
    } else {
        Show(Btn_Upgrade, false);
        Show(Btn_Upgrade_Lock, false);
        Show(Btn_Max, true);
    }
}
