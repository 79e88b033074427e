/*
 * Draws one level row from the live record, the rules and the purse. Bind has to run before the
 * first SetUI, since it fills the widget references and takes the row number. SetUI then stores
 * the level, price and value in the row's fields, and CheckBtn colours the button from that stored
 * price. Nothing is bought here; the button carries the row number to the operation.
 */
#include "character/abilities/Btn_0_Ability.h"

#include "character/build_view.h"
#include "character/cells/cell_parts.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/number_text.h"
#include "data/services/purse.h"
#include "frontend/buttons/message_buttons.h"

using namespace build_view;

void Btn_0_Ability::Bind(Screen& screen, eh::GameObject& row, ability_upgrade::Op op) {
    using cell_parts::Part;
    using cell_parts::Widget;
    Op = op;
    Label_Lv = Widget<eh::Label>(screen, row, "Label_Lv", kName);
    Label_Value = Widget<eh::Label>(screen, row, "Label_Value", kName);
    Btn_Upgrade = Part(screen, row, "Btn_Upgrade", kName);
    Sprite_Upgrade = Widget<eh::Sprite>(screen, row, "Btn_Upgrade", kName);
    Sprite_Price = Widget<eh::Sprite>(screen, row, "Btn_Upgrade/Sprite_Price", kName);
    Label_Price = Widget<eh::Label>(screen, row, "Btn_Upgrade/Label_Price", kName);
    Btn_Max = Part(screen, row, "Btn_Max", kName);
    // Without an int message button Numb stays 0, a row that no operation serves, so it can be
    // drawn but not bought.
    if (Int_Message_Button* b = Int_Button(Btn_Upgrade.get())) Numb = b->num;
}

void Btn_0_Ability::SetUI() {
    const DataBaseScript* rules = Rules();
    const GameData* record = Record();
    if (!rules || !record) return;
    const auto& levels = record->LV_Ability;
    lv = Numb >= 0 && static_cast<size_t>(Numb) < levels.size() ? levels[static_cast<size_t>(Numb)] : 0;
    price = ability_upgrade::Price_Of(Op, Numb, *record, *rules);
    value_now = rules->Get_Data_Ability(Numb, lv);
    have_amount = ability_upgrade::Held(price, Purse::Get());

    Text(Label_Lv, "LV." + std::to_string(lv));
    Text(Label_Price, rules->Get_String_Number_Gold(price.amount));
    Picture(Sprite_Price, rules->Get_Sprite_Name_by_Buy_Type(price.buy_type, price.index));
    // The rules give the text before and after the value; at the cap the first part gives way to a
    // plain plus sign.
    const auto back = rules->Get_String_Ability_Back(Numb);
    const std::string value = rules::Float_Text(value_now);
    if (lv < rules->MAXLV_ABILITY(Numb)) {
        Show(Btn_Upgrade, true);
        Set_Num(Btn_Upgrade.get(), Numb);
        Show(Btn_Max, false);
        Text(Label_Value, "[99ff00]" + back[0] + value + back[1]);
    } else {
        Show(Btn_Upgrade, false);
        Show(Btn_Max, true);
        Text(Label_Value, "[99ff00]+" + value + back[1]);
    }
    CheckBtn();
}

// Only dims and tints: the button stays active when the price is not met, and a tap on it is
// refused later by Buy.
void Btn_0_Ability::CheckBtn() {
    const bool affordable = ability_upgrade::Affordable(price, Purse::Get());
    Alpha(Sprite_Upgrade, affordable ? 1.0f : 0.4f);
    Tint(Label_Price, affordable ? kAffordable : kShort);
}
