/*
 * Draws one row of either equipment collection from the rules, the player's record and the tables.
 * Bind looks up the row's widgets and fixes which collection it belongs to; SETUI then reads the
 * entry numbered SCL_Numb and redraws everything, keeping what it read in the row's fields.
 * Nothing is bought here: the collect button only carries the entry number. Bind has to come
 * before SETUI, and SCL_Numb has to be set before each redraw that should show another entry.
 */
#include "character/collections/BTN_EqCollect.h"

#include "character/build_view.h"
#include "character/cells/cell_parts.h"
#include "character/effects/UIEF_W_Script.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "platform/engine/message.h"

using namespace build_view;

namespace {

// Turns the four index and count column pairs into an array of {item index, needed count}. It is a
// template because the two collections have separate row types with the same column names.
template <class Row>
std::array<std::array<int32_t, 2>, 4> Needs_Of(const Row& r) {
    return {{{r.S_SCO_EQ1_INDEX, r.S_SCO_EQ1_NUM},
             {r.S_SCO_EQ2_INDEX, r.S_SCO_EQ2_NUM},
             {r.S_SCO_EQ3_INDEX, r.S_SCO_EQ3_NUM},
             {r.S_SCO_EQ4_INDEX, r.S_SCO_EQ4_NUM}}};
}

}  // namespace

void BTN_EqCollect::Bind(Screen& screen, eh::GameObject& row, bool second) {
    using cell_parts::Part;
    using cell_parts::Widget;
    BOOL_EQ2 = second;
    Sprite_Top = row.get_component<eh::Sprite>();
    // Slots count from 0 but their parts are named from 1, so Slots[0] binds "Slot_1".
    for (size_t i = 0; i < Slots.size(); ++i) Slots[i].Bind(screen, row, "Slot_" + std::to_string(i + 1), kName);
    Label_Name = Widget<eh::Label>(screen, row, "Label_Name", kName);
    Label_Bonus = Widget<eh::Label>(screen, row, "Label_Bonus", kName);
    BTN_BUY = Part(screen, row, "BTN_BUY", kName);
    // The same part as BTN_BUY, held as a sprite so that SETUI can dim it; the object reference is
    // used to show it and to give it its number.
    Sprite_Buy = Widget<eh::Sprite>(screen, row, "BTN_BUY", kName);
    BTN_ON = Part(screen, row, "BTN_ON", kName);
}

const eh::MessageTable* BTN_EqCollect::messages() const {
    // Built on the first call and shared by all rows; being static, it outlives the call, so the
    // returned pointer stays valid.
    static const eh::MessageTable table =
        eh::MessageTable::of<BTN_EqCollect>().on("SETUI", &BTN_EqCollect::SETUI).on("UIEF_ON", &BTN_EqCollect::UIEF_ON);
    return &table;
}

void BTN_EqCollect::SETUI() {
    const DataBaseScript* rules = Rules();
    const GameData* record = Record();
    if (!rules || !record) return;
    const DataTableManager& t = rules::Tables();
    std::array<std::array<int32_t, 2>, 4> needs{};
    int sp_index = 0, sp_value = 0;
    const int bound = BOOL_EQ2 ? rules->MAX_EQCL2_INDEX : rules->MAX_EQCL_INDEX;
    // An entry number outside the chosen collection leaves the row as it was last drawn, and the
    // fields keep their old values.
    if (SCL_Numb < 1 || SCL_Numb > bound) return;
    if (BOOL_EQ2) {
        const RefEq2Collect* r = t.refEq2Collect.find(SCL_Numb);
        if (!r) return;
        needs = Needs_Of(*r);
        sp_index = r->S_SCO_SP_INDEX;
        sp_value = r->S_SCO_SP_VALUE;
    } else {
        const RefEqCollect* r = t.refEqCollect.find(SCL_Numb);
        if (!r) return;
        needs = Needs_Of(*r);
        sp_index = r->S_SCO_SP_INDEX;
        sp_value = r->S_SCO_SP_VALUE;
    }
    static constexpr std::array<int, 4> kFirst{EqType::Sword, EqType::Shield, EqType::Ring, EqType::Necklace};
    static constexpr std::array<int, 4> kSecond{EqType::Helmet, EqType::Armor, EqType::Belt, EqType::Shoes};
    // Holds pointers so the record's count lists are not copied. Their order must match kFirst and
    // kSecond and the columns in Needs_Of, since one loop index serves them all.
    const std::array<const std::vector<int32_t>*, 4> have =
        BOOL_EQ2 ? std::array<const std::vector<int32_t>*, 4>{&record->Have_Helmet, &record->Have_Armor, &record->Have_Belt,
                                                              &record->Have_Shoes}
                 : std::array<const std::vector<int32_t>*, 4>{&record->Have_Sword, &record->Have_Sd, &record->Have_Ring,
                                                              &record->Have_Necklace};
    Bool_Have = (BOOL_EQ2 ? rules->Check_Eq2_Collection_Have(SCL_Numb) : rules->Check_Eq_Collection_Have(SCL_Numb)) == 1;
    // Starts true and is cleared by any slot that is short, so needs of 3, 1, 1, 1 with 2, 1, 1, 1
    // held end as false.
    Bool_Can_Buy = true;
    for (size_t i = 0; i < 4; ++i) {
        const int kind = (BOOL_EQ2 ? kSecond : kFirst)[i];
        EQ_INDEX[i] = needs[i][0];
        EQ_NUM[i] = needs[i][1];
        EQ_HAVE[i] = rules::Entry(*have[i], EQ_INDEX[i]);
        EQ_RARE[i] = rules->Get_Rare_By_Eq_type_Index(kind, EQ_INDEX[i]);
        if (EQ_HAVE[i] < EQ_NUM[i]) Bool_Can_Buy = false;
        Slots[i].Draw(rules->Get_Sprite_Name_Eq(kind, EQ_INDEX[i]), rules->Get_Color_By_Star(EQ_RARE[i]), EQ_INDEX[i],
                      EQ_HAVE[i], EQ_NUM[i], !Bool_Have);
    }
    Text(Label_Name, "no." + std::to_string(SCL_Numb) + " " + t.GetLanguageData(342));
    Tint(Sprite_Top, Bool_Have ? rules->Get_Color_Green_Dark() : rules->Get_Color_Gray_Dark());
    Tint(Label_Bonus, kWhite);
    Alpha(Label_Bonus, Bool_Have ? 1.0f : 0.6f);
    Text(Label_Bonus, rules->Get_String_Collection_Data(sp_index, sp_value));
    Show(BTN_BUY, !Bool_Have);
    // The number is what tells the receiver of the button's message which entry was pressed, so it
    // is renewed whenever the button shows.
    if (!Bool_Have) Set_Num(BTN_BUY.get(), SCL_Numb);
    Show(BTN_ON, Bool_Have);
    // This only dims the button; it stays visible while a need is short.
    Alpha(Sprite_Buy, Bool_Can_Buy ? 1.0f : 0.5f);
}

void BTN_EqCollect::UIEF_ON(int ef_num) {
    UIEF_W_Script* fx = UIEF_W_Script::instance.get();
    if (!fx) return;
    // Plays the effect on each slot's frame and passes over a slot whose frame is not there.
    for (const Collection_Slot& s : Slots)
        if (eh::Sprite* frame = s.Frame_1.get()) fx->MAKE_WIDGET_EF_ROW(ef_num, &frame->game_object());
}
