/*
 * Draws one row of the monster collection: the monster with its kill bar, the material need, the
 * bonus and one of three buttons. Bind finds the widgets and must run first; SETUI loads the entry
 * SCL_Numb into the row's fields and draws from them. Kills and materials are both read as purse
 * balances, while the flag and level come from the player's record and the needs from the rules.
 * The row changes nothing in the record; its buttons carry the entry number for whoever handles
 * them.
 */
#include "character/collections/BTN_MonCollect.h"

#include <algorithm>

#include "character/build_view.h"
#include "character/cells/cell_parts.h"
#include "character/collections/Collection_Actions.h"
#include "character/effects/UIEF_W_Script.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/tables/DataTableManager.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/message.h"

using namespace build_view;

void BTN_MonCollect::Bind(Screen& screen, eh::GameObject& row) {
    using cell_parts::Part;
    using cell_parts::Widget;
    // The background sprite sits on the row object itself, so it is taken from there and not
    // looked up by name.
    Sprite_Top = row.get_component<eh::Sprite>();
    Sprite_Frame_1 = Widget<eh::Sprite>(screen, row, "Frame_1", kName);
    Sprite_Frame_2 = Widget<eh::Sprite>(screen, row, "Frame_2", kName);
    Sprite_Mon = Widget<eh::Sprite>(screen, row, "Sprite_Mon", kName);
    Label_Mon_No = Widget<eh::Label>(screen, row, "Label_Mon_No", kName);
    Label_Name = Widget<eh::Label>(screen, row, "Label_Name", kName);
    Label_Lv = Widget<eh::Label>(screen, row, "Label_Lv", kName);
    Label_Bonus = Widget<eh::Label>(screen, row, "Label_Bonus", kName);
    BAR_MONCL = Widget<eh::Sprite>(screen, row, "BAR_MONCL", kName);
    Label_Kill = Widget<eh::Label>(screen, row, "Label_Kill", kName);
    Sprite_Mat = Widget<eh::Sprite>(screen, row, "Sprite_Mat", kName);
    Label_Mat = Widget<eh::Label>(screen, row, "Label_Mat", kName);
    BTN_BUY = Part(screen, row, "BTN_BUY", kName);
    BTN_UPGRADE = Part(screen, row, "BTN_UPGRADE", kName);
    BTN_MAX = Part(screen, row, "BTN_MAX", kName);
    // The button parts again, this time as sprites, so they can be dimmed apart from being shown
    // or hidden.
    Sprite_Buy = Widget<eh::Sprite>(screen, row, "BTN_BUY", kName);
    Sprite_Upgrade = Widget<eh::Sprite>(screen, row, "BTN_UPGRADE", kName);
}

const eh::MessageTable* BTN_MonCollect::messages() const {
    static const eh::MessageTable table =
        eh::MessageTable::of<BTN_MonCollect>().on("SETUI", &BTN_MonCollect::SETUI).on("UIEF_ON", &BTN_MonCollect::UIEF_ON);
    return &table;
}

void BTN_MonCollect::SETUI() {
    const DataBaseScript* rules = Rules();
    const GameData* record = Record();
    if (!rules || !record) return;
    // The number is checked against the collection's range before the table is asked; on a miss
    // the old drawing and fields stay.
    const RefMonCollect* row = SCL_Numb >= 1 && SCL_Numb <= rules->MAX_MONCL_INDEX
                                   ? rules::Tables().refMonCollect.find(SCL_Numb)
                                   : nullptr;
    if (!row) return;
    const Purse& purse = Purse::Get();
    SP_INDEX = row->S_SCO_SP_INDEX;
    SP_VALUE = row->S_SCO_SP_VALUE;
    MON_INDEX = row->S_SCO_MON_INDEX;
    MON_NUM = row->S_SCO_MON_NUM;
    MAT_INDEX = row->S_SCO_MAT_INDEX;
    MAT_NUM = row->S_SCO_MAT_NUM;
    RARE = row->S_SCO_RARE;
    Bool_Have = rules->Check_Mon_Collection_Have(SCL_Numb) == 1;
    LV = rules::Entry(record->MONSTER_COLLECTION_LV, SCL_Numb);
    MAX_LV = rules->Get_Max_Lv_MonCL(SCL_Numb);
    // The bonus the level adds on top of SP_VALUE, so 5 at level 3 gives 15 here and the text
    // shows both numbers.
    SP_VALUE_Plus = rules->Get_Data_Mon_Collection_Plus_By_Lv(SP_VALUE, LV);
    // Kills are kept as a purse balance under the monster's number, so the entry number must not
    // be used here.
    KILL_NOW = purse.Balance(BuyType::Soul, MON_INDEX);
    MAT_HAVE = purse.Balance(BuyType::Material, MAT_INDEX);
    NEED_MAT = rules->Get_Data_Need_Material_MonCL_upgrade(MAT_NUM, LV);
    // The kill need for the next level: a base of 100 becomes 100 x (3 + 1) = 400 at level 3. At
    // level 0 it equals the base.
    NEED_MON = rules->Get_Data_Need_Monster_MonCL_upgrade(MON_NUM, LV);

    Text(Label_Name, "no." + std::to_string(SCL_Numb) + " " + rules::Tables().GetLanguageData(342));
    Tint(Sprite_Top, Bool_Have ? rules->Get_Color_Green_Dark() : rules->Get_Color_Gray_Dark());
    Tint(Label_Bonus, kWhite);
    // The bonus text is faded until the entry is collected.
    Alpha(Label_Bonus, Bool_Have ? 1.0f : 0.6f);
    Picture(Sprite_Mon, "z" + std::to_string(MON_INDEX));
    Text(Label_Mon_No, "no." + std::to_string(MON_INDEX));
    Tint(Sprite_Frame_1, rules->Get_Color_By_Star(RARE));
    Tint(Sprite_Frame_2, rules->Get_Color_By_Star(RARE));
    Text(Label_Lv, "LV." + std::to_string(LV));
    Picture(Sprite_Mat, "m" + std::to_string(MAT_INDEX));
    // The balance is cast to a whole number so that the text shows no decimals.
    Text(Label_Mat, std::to_string(static_cast<long long>(MAT_HAVE)) + " / " + std::to_string(NEED_MAT));
    Tint(Label_Mat, MAT_HAVE >= NEED_MAT ? kAffordable : kShort);
    Text(Label_Bonus, rules->Get_String_Mon_Collection_Data(SP_INDEX, SP_VALUE, SP_VALUE_Plus));

    // Starts as the need for collecting and is replaced below by the next level's need once the
    // entry is collected. It is a double so the bar's division keeps its fraction.
    double need = MON_NUM;
    if (!Bool_Have) {
        Show(BTN_BUY, true);
        // The number goes only to the button that is shown, as the other one cannot be pressed
        // while hidden.
        Set_Num(BTN_BUY.get(), SCL_Numb);
        Show(BTN_UPGRADE, false);
        Show(BTN_MAX, false);
    } else if (LV < MAX_LV) {
        // From here on the label and the bar measure progress to the next level and not to
        // collecting.
        need = NEED_MON;
        Show(BTN_BUY, false);
        Show(BTN_UPGRADE, true);
        Set_Num(BTN_UPGRADE.get(), SCL_Numb);
        Show(BTN_MAX, false);
    } else {
        Show(BTN_BUY, false);
        Show(BTN_UPGRADE, false);
        Show(BTN_MAX, true);
    }
    // The same condition as the last branch above, so the max mark, the grey count and the full
    // bar appear together.
    const bool at_max = Bool_Have && LV >= MAX_LV;
    if (at_max) {
        // At the cap there is no next need, so the count stands alone.
        Text(Label_Kill, rules->Get_String_Number_Gold(KILL_NOW));
        Tint(Label_Kill, rules->Get_Color_Gray());
        if (eh::Sprite* bar = BAR_MONCL.get()) bar->set_fill_amount(1);
    } else {
        Text(Label_Kill, rules->Get_String_Number_Gold(KILL_NOW) + " / " + rules->Get_String_Number_Gold(need));
        // Three colours: the affordable one when the need is met, white when some kills are made,
        // the short one at zero.
        Tint(Label_Kill, KILL_NOW >= need ? kAffordable : (KILL_NOW > 0 ? kWhite : kShort));
        // The fill is the share of the need, held at 1: 250 of 1000 fills a quarter, 1500 of 1000
        // fills it all. A need of 0 takes the other branch, which avoids dividing by zero and
        // shows a full bar.
        if (eh::Sprite* bar = BAR_MONCL.get())
            bar->set_fill_amount(need > 0 ? static_cast<float>(std::min(1.0, KILL_NOW / need)) : 1.0f);
    }
    // Dimming follows collection_actions, which is given the record, the rules and the purse, and
    // not the colours chosen above.
    Alpha(Sprite_Buy, collection_actions::Can_Enable_Mon(*record, *rules, purse, SCL_Numb) ? 1.0f : 0.5f);
    Alpha(Sprite_Upgrade, collection_actions::Can_Level_Mon(*record, *rules, purse, SCL_Numb) ? 1.0f : 0.5f);
}

void BTN_MonCollect::UIEF_ON(int ef_num) {
    // A single frame carries the effect here, as the row has one monster; nothing happens if the
    // effect object or the frame is missing.
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get())
        if (eh::Sprite* frame = Sprite_Frame_1.get()) fx->MAKE_WIDGET_EF_ROW(ef_num, &frame->game_object());
}
