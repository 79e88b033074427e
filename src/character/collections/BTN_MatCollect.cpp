/*
 * Draws one row of the material collection and decides which of its three states it shows: not
 * collected, collected below the level cap, or at the cap. Bind looks up the widgets and must come
 * first; SETUI then reads the entry SCL_Numb, works out the needs for its level and redraws the
 * row. Held materials come from the purse, the level and collected flag from the record, and the
 * answers on whether it can be collected or levelled from collection_actions. The buttons only
 * carry the entry number.
 */
#include "character/collections/BTN_MatCollect.h"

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
#include "platform/engine/message.h"

using namespace build_view;

void BTN_MatCollect::Bind(Screen& screen, eh::GameObject& row) {
    using cell_parts::Part;
    using cell_parts::Widget;
    Sprite_Top = row.get_component<eh::Sprite>();
    for (size_t i = 0; i < Slots.size(); ++i) Slots[i].Bind(screen, row, "Slot_" + std::to_string(i + 1), kName);
    Label_Name = Widget<eh::Label>(screen, row, "Label_Name", kName);
    Label_Bonus = Widget<eh::Label>(screen, row, "Label_Bonus", kName);
    BTN_BUY = Part(screen, row, "BTN_BUY", kName);
    BTN_UPGRADE = Part(screen, row, "BTN_UPGRADE", kName);
    BTN_ON = Part(screen, row, "BTN_ON", kName);
    // The two button parts are bound a second time as sprites, because SETUI dims the sprite but
    // shows or hides the object.
    Sprite_Buy = Widget<eh::Sprite>(screen, row, "BTN_BUY", kName);
    Sprite_Upgrade = Widget<eh::Sprite>(screen, row, "BTN_UPGRADE", kName);
}

const eh::MessageTable* BTN_MatCollect::messages() const {
    static const eh::MessageTable table =
        eh::MessageTable::of<BTN_MatCollect>().on("SETUI", &BTN_MatCollect::SETUI).on("UIEF_ON", &BTN_MatCollect::UIEF_ON);
    return &table;
}

void BTN_MatCollect::SETUI() {
    const DataBaseScript* rules = Rules();
    const GameData* record = Record();
    if (!rules || !record) return;
    // The range is tested before the lookup; a bad number gives null and the row keeps its last
    // drawing.
    const RefMatCollect* r = SCL_Numb >= 1 && SCL_Numb <= rules->MAX_MATCL_INDEX ? rules::Tables().refMatCollect.find(SCL_Numb)
                                                                                 : nullptr;
    if (!r) return;
    const Purse& purse = Purse::Get();
    MAT_INDEX = {r->S_SCO_M1_INDEX, r->S_SCO_M2_INDEX, r->S_SCO_M3_INDEX, r->S_SCO_M4_INDEX, r->S_SCO_M5_INDEX};
    MAT_NUM = {r->S_SCO_M1_NUM, r->S_SCO_M2_NUM, r->S_SCO_M3_NUM, r->S_SCO_M4_NUM, r->S_SCO_M5_NUM};
    Bool_Have = rules->Check_Mat_Collection_Have(SCL_Numb) == 1;
    LV = rules::Entry(record->MATERIAL_COLLECTION_LV, SCL_Numb);
    MAX_LV = rules->Get_Max_Lv_MatCL(SCL_Numb);
    // The collected test is needed as well: without it an uncollected entry whose cap is 0 would
    // count as capped at level 0.
    const bool at_cap = Bool_Have && LV >= MAX_LV;
    for (size_t i = 0; i < 5; ++i) {
        MAT_NEXT[i] = rules->Get_Data_Need_Material_MatCL_upgrade(MAT_NUM[i], LV);
        // Before collecting, the plain need is shown; afterwards, the need of the next level. A
        // need of 10 shows as 10 while uncollected and as 10 + 10 x 2 x 2 = 50 at level 2.
        MAT_VIEW[i] = Bool_Have ? MAT_NEXT[i] : MAT_NUM[i];
        MAT_HAVE[i] = purse.Balance(BuyType::Material, MAT_INDEX[i]);
        // Material 0 marks an unused slot. It is hidden but still filled in below, so the five
        // arrays are complete after each redraw.
        Show(Slots[i].Slot, MAT_INDEX[i] != 0);
        Slots[i].Draw("m" + std::to_string(MAT_INDEX[i]), rules->Get_Color_By_Star(rules->Get_Rare_Material(MAT_INDEX[i])),
                      MAT_INDEX[i], MAT_HAVE[i], MAT_VIEW[i], !at_cap);
    }
    // Both answers come from collection_actions and not from the numbers drawn above, and they
    // decide only how bright the buttons are.
    Bool_Can_Buy = collection_actions::Can_Enable_Mat(*record, *rules, purse, SCL_Numb);
    Bool_Can_Upgrade = collection_actions::Can_Level_Mat(*record, *rules, purse, SCL_Numb);
    const auto& t = rules::Tables();
    // The level is added to the name only once the entry is collected.
    Text(Label_Name, "no." + std::to_string(SCL_Numb) + " " + t.GetLanguageData(342) +
                         (Bool_Have ? " (Lv." + std::to_string(LV) + ")" : ""));
    Tint(Sprite_Top, Bool_Have ? rules->Get_Color_Green_Dark() : rules->Get_Color_Gray_Dark());
    Tint(Label_Bonus, kWhite);
    Alpha(Label_Bonus, Bool_Have ? 1.0f : 0.6f);
    // The last argument is the extra from the level alone: a value of 5 at level 3 passes 5 and
    // 15.
    Text(Label_Bonus, rules->Get_String_Mat_Collection_Data(r->S_SCO_SP_INDEX, r->S_SCO_SP_VALUE,
                                                            rules->Get_Data_Mat_Collection_Plus_By_Lv(r->S_SCO_SP_VALUE, LV)));
    // Exactly one of the three parts shows: collect while not collected, upgrade below the cap,
    // the mark at the cap.
    Show(BTN_BUY, !Bool_Have);
    if (!Bool_Have) Set_Num(BTN_BUY.get(), SCL_Numb);
    Show(BTN_UPGRADE, Bool_Have && !at_cap);
    if (Bool_Have && !at_cap) Set_Num(BTN_UPGRADE.get(), SCL_Numb);
    Show(BTN_ON, at_cap);
    // Alpha is set on both sprites whichever button shows, so neither keeps a stale dimming when
    // the row changes state.
    Alpha(Sprite_Buy, Bool_Can_Buy ? 1.0f : 0.5f);
    Alpha(Sprite_Upgrade, Bool_Can_Upgrade ? 1.0f : 0.5f);
}

void BTN_MatCollect::UIEF_ON(int ef_num) {
    // Without an effect object on the screen the message does nothing.
    UIEF_W_Script* fx = UIEF_W_Script::instance.get();
    if (!fx) return;
    for (const Collection_Slot& s : Slots)
        if (eh::Sprite* frame = s.Frame_1.get()) fx->MAKE_WIDGET_EF_ROW(ef_num, &frame->game_object());
}
