/*
 * Draws one skill's row from the record and the rules. `Bind` comes first, as it finds the widgets
 * and takes the skill number from the row's button. `SetUI` then reads the level and price, writes
 * the labels and chooses between button and max mark. It ends in `CheckBtn`, which compares the
 * stored price with the skill stones held.
 */
#include "character/skills/Btn_2_Skill.h"

#include "character/build_view.h"
#include "character/cells/cell_parts.h"
#include "character/skills/Skill_Upgrades.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "frontend/buttons/message_buttons.h"

using namespace build_view;

void Btn_2_Skill::Bind(Screen& screen, eh::GameObject& row) {
    using cell_parts::Part;
    using cell_parts::Widget;
    Sprite_Rare = Widget<eh::Sprite>(screen, row, "Sprite_Rare", kName);
    Label_Name = Widget<eh::Label>(screen, row, "Label_Name", kName);
    Label_Rare = Widget<eh::Label>(screen, row, "Label_Rare", kName);
    Label_Lv = Widget<eh::Label>(screen, row, "Label_Lv", kName);
    Label_Damage = Widget<eh::Label>(screen, row, "Label_Damage", kName);
    Label_Coldtime = Widget<eh::Label>(screen, row, "Label_Coldtime", kName);
    Label_Cost = Widget<eh::Label>(screen, row, "Label_Cost", kName);
    Btn_Upgrade = Part(screen, row, "Btn_Upgrade", kName);
    // The same object as `Btn_Upgrade`, held as a sprite so that `CheckBtn` can fade it.
    Sprite_Upgrade = Widget<eh::Sprite>(screen, row, "Btn_Upgrade", kName);
    Label_Price = Widget<eh::Label>(screen, row, "Btn_Upgrade/Label_Price", kName);
    Btn_Max = Part(screen, row, "Btn_Max", kName);
    // Without an int message button the row keeps the default skill, 1.
    if (Int_Message_Button* b = Int_Button(Btn_Upgrade.get())) Numb = b->num;
}

void Btn_2_Skill::SetUI() {
    const DataBaseScript* rules = Rules();
    const GameData* record = Record();
    // Until both rules and record exist the row keeps the look it has.
    if (!rules || !record) return;
    // The sign is tested before the cast, since a negative number would turn into a huge size_t. A
    // skill outside the array counts as level 0.
    lv = Numb >= 0 && static_cast<size_t>(Numb) < record->Skill_Lv.size() ? record->Skill_Lv[static_cast<size_t>(Numb)] : 0;
    // Kept in a member because `CheckBtn` needs it after this call.
    price = skill_upgrade::Level_Price(*record, *rules, Numb);
    const int rare = Numb >= 0 && static_cast<size_t>(Numb) < record->Skill_Rare.size()
                         ? record->Skill_Rare[static_cast<size_t>(Numb)]
                         : 0;
    Text(Label_Name, rules->Get_Data_Skill_Name_by_Index(Numb));
    Text(Label_Lv, "LV." + std::to_string(lv));
    Text(Label_Price, rules->Get_String_Number_Gold(price));
    Text(Label_Rare, rules->Get_String_Rare_Name(rare));
    Tint(Label_Rare, rules->Get_Color_By_Star(rare));
    Tint(Sprite_Rare, rules->Get_Color_By_Star(rare));
    // The bracketed tags are inline label colouring, closed by "[-]". With 260 percent and 105
    // flat the player reads "260% + 105", the last number in blue.
    Text(Label_Damage, std::to_string(rules->Get_Total_Data_Skill_Persent_Damage(Numb)) + "% + [6699FF]" +
                           std::to_string(rules->Get_Total_Data_Skill_Static_Damage(Numb)) + "[-]");
    // The cast shows whole seconds, 25 and not 25.0.
    Text(Label_Coldtime, rules->Get_String_Coldtime() + " " +
                             std::to_string(static_cast<int>(rules->Get_Data_Skill_Coldtime_Default(Numb))) +
                             rules->Get_String_Sec());
    Text(Label_Cost, "SP " + std::to_string(rules->Get_Data_Skill_Cost_Default(Numb)));
    // Button and max mark exclude each other: exactly one of them is asked to show, and at the cap
    // it is the mark.
    const bool open = lv < rules->MAXLV_SKILL(Numb);
    Show(Btn_Upgrade, open);
    if (open) Set_Num(Btn_Upgrade.get(), Numb);
    Show(Btn_Max, !open);
    // Has to follow the price being read above, or the colours would reflect the previous draw.
    CheckBtn();
}

// The balance is read afresh, but the price is the one from the last `SetUI`. Holding exactly the
// price is enough. Only the fade and the label colour change here.
void Btn_2_Skill::CheckBtn() {
    have = Purse::Get().Balance(BuyType::Material, material::Skill_Stone);
    const bool affordable = price <= have;
    Alpha(Sprite_Upgrade, affordable ? 1.0f : 0.4f);
    Tint(Label_Price, affordable ? kAffordable : kShort);
}
