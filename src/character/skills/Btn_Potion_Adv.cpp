/*
 * Draws one potion's row from the record and the rules. `Bind` stores which potion the row stands
 * for and finds its widgets, so it has to run before `SetUI`, which can then be repeated to
 * refresh the texts and colours.
 */
#include "character/skills/Btn_Potion_Adv.h"

#include "character/build_view.h"
#include "character/cells/cell_parts.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/number_text.h"

using namespace build_view;

// The potion number is passed in, as this row has no button to read it from.
void Btn_Potion_Adv::Bind(Screen& screen, eh::GameObject& row, int potion) {
    using cell_parts::Widget;
    Index_Potion = potion;
    Sprite_Rare = Widget<eh::Sprite>(screen, row, "Sprite_Rare", kName);
    Label_Name = Widget<eh::Label>(screen, row, "Label_Name", kName);
    Label_Rare = Widget<eh::Label>(screen, row, "Label_Rare", kName);
    Label_Value = Widget<eh::Label>(screen, row, "Label_Value", kName);
    Label_Coldtime = Widget<eh::Label>(screen, row, "Label_Coldtime", kName);
}

void Btn_Potion_Adv::SetUI() {
    const DataBaseScript* rules = Rules();
    const GameData* record = Record();
    // Leaves the row as it was while either is missing.
    if (!rules || !record) return;
    const int p = Index_Potion;
    // A potion outside the array is drawn as rarity 0.
    const int rare = p >= 0 && static_cast<size_t>(p) < record->Potion_Rare.size() ? record->Potion_Rare[static_cast<size_t>(p)] : 0;
    Text(Label_Name, rules->Get_Data_Potion_Name_by_Index(p));
    Text(Label_Rare, rules->Get_String_Rare_Name(rare));
    Tint(Label_Rare, rules->Get_Color_By_Star(rare));
    Tint(Sprite_Rare, rules->Get_Color_By_Star(rare));
    Text(Label_Value, rules->Get_String_Potion_Value(p));
    // Goes through `Float_Text`, not the cast to int that the skill row uses.
    Text(Label_Coldtime, rules::Float_Text(rules->Get_Potion_Coldtime(p)) + rules->Get_String_Sec());
}
