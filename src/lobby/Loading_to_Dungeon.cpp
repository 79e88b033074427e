/*
 * Turns a mode and a stage number into the texts, colours and icons of the drop slots. Bind has to
 * run before start, because start reads the two numbers and fills the widgets at once.
 * SetUI_Dungeon works in two halves: it copies the stage's row into parallel arrays, then draws
 * each slot from them. Slot k stands for the same drop in each array, and Bool_Item decides
 * whether it is drawn. A widget whose reference is empty is skipped.
 */
#include "lobby/Loading_to_Dungeon.h"

#include <string>

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

void Loading_to_Dungeon::Bind(Screen& screen) {
    Label_Dungeon_Name = screen.widget<eh::Label>("Label_Dungeon_Name", kName);
    OB_DROP_ITEM_ALL = screen.object("OB_DROP_ITEM_ALL", kName);
    OB_ARTIFACT_SCROLL = screen.object("OB_ARTIFACT_SCROLL", kName);
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = "_" + std::to_string(i);
        const auto k = static_cast<size_t>(i);
        OB_DROP_ITEMS[k] = screen.object("OB_DROP_ITEMS" + n, kName);
        Label_No[k] = screen.widget<eh::Label>("Label_No" + n, kName);
        Label_Grade[k] = screen.widget<eh::Label>("Label_Grade" + n, kName);
        Label_Drop_Persent[k] = screen.widget<eh::Label>("Label_Drop_Persent" + n, kName);
        Sprite_Eq[k] = screen.widget<eh::Sprite>("Sprite_Eq" + n, kName);
        Sprite_Bg[k] = screen.widget<eh::Sprite>("Sprite_Bg" + n, kName);
        Sprite_Round[k] = screen.widget<eh::Sprite>("Sprite_Round" + n, kName);
    }
}

void Loading_to_Dungeon::start() {
    // A key that was never stored gives 0, which replaces the member's initial 1.
    Now_Mode = eh::Prefs::GetInt("GAME_MODE", 0);
    Now_Stage = eh::Prefs::GetInt("GAME_STAGE", 0);
    SetUI_Dungeon();
}

void Loading_to_Dungeon::SetUI_Dungeon() {
    using namespace game_mode;
    // Cleared first, so a repeated call cannot keep showing slots of the stage drawn before.
    Bool_Item = {};
    const DataBaseScript* rules = DataBaseScript::instance.get();
    const DataTableManager* tables = DataTableManager::Instance.get();
    // Leaves before any widget is touched, so the screen then stays as the scene set it.
    if (!rules || !tables) return;

    // Modes outside these five look up no row, so their three slots stay hidden.
    const bool staged = Now_Mode == Cinder_Depths || Now_Mode == Ashen_Keep || Now_Mode == Gold_Vault ||
                        Now_Mode == Crystal_Caverns || Now_Mode == Relic_Tower;
    if (staged) {
        const RefStage_Mode* row = nullptr;
        if (const auto* table = tables->Get_Stage_Mode_Table(Now_Mode)) row = table->find(Now_Stage);
        if (row) {
            // Type 0 marks the material in slot 0. Its rarity comes from the material lookup,
            // which is why the loop over equipment rarities starts at 1.
            Eq_Type = {0, row->DROP_EQ_1_TYPE, row->DROP_EQ_2_TYPE};
            Eq_Index = {row->MATERIAL_INDEX, row->DROP_EQ_1_INDEX, row->DROP_EQ_2_INDEX};
            Drop_Persent = {row->MATERIAL_PERSENT, row->DROP_EQ_1_PERSENT, row->DROP_EQ_2_PERSENT};
            Eq_Rare[0] = rules->Get_Rare_Material(Eq_Index[0]);
            for (size_t k = 1; k < kSlots; ++k) Eq_Rare[k] = rules->Get_Rare_By_Eq_type_Index(Eq_Type[k], Eq_Index[k]);
            // A stage that the table lacks shows no drop at all.
            const int shown = Now_Mode == Cinder_Depths || Now_Mode == Ashen_Keep ? 3 : 2;
            // With shown at 2, slot 2 stays hidden although its type, index and chance were filled
            // in above.
            for (int k = 0; k < shown; ++k) Bool_Item[static_cast<size_t>(k)] = true;
        }
    }
    if (eh::GameObject* all = OB_DROP_ITEM_ALL.get())
        all->set_active(!(Now_Mode == Treasure_Guardian || Now_Mode == Endless_Spire || Now_Mode == Adventurer_Trial));
    if (eh::GameObject* scroll = OB_ARTIFACT_SCROLL.get()) scroll->set_active(Now_Mode == Relic_Tower);

    for (size_t k = 0; k < kSlots; ++k) {
        if (eh::GameObject* slot = OB_DROP_ITEMS[k].get()) slot->set_active(Bool_Item[k]);
        // A hidden slot is left here, so array values that no row has filled are not looked up.
        if (!Bool_Item[k]) continue;
        const int kind = Eq_Type[k], index = Eq_Index[k];
        if (eh::Label* l = Label_No[k].get()) l->set_text("no." + std::to_string(index));
        if (eh::Label* l = Label_Grade[k].get()) {
            l->set_text(rules->Get_String_Grade_Name(kind, index));
            l->set_color(rules->Get_Color_By_Grade(index));
        }
        const eh::Color star = rules->Get_Color_By_Star(Eq_Rare[k]);
        if (eh::Sprite* s = Sprite_Bg[k].get()) s->set_color(star);
        if (eh::Sprite* s = Sprite_Round[k].get()) s->set_color(star);
        if (eh::Sprite* s = Sprite_Eq[k].get()) s->set_sprite_name(rules->Get_Sprite_Name_Eq(kind, index));
        // A scratch value that each drawn slot overwrites. The row's chance is first adjusted by
        // the rules, and the class found from the result picks both the word and its colour, so
        // the two agree.
        Persent_Ins_Total = rules->Get_Plus_Value_Drop_Item_Total(Drop_Persent[k]);
        const int drop_class = rules->Get_Int_Drop_Rare_by_Persent(Persent_Ins_Total);
        if (eh::Label* l = Label_Drop_Persent[k].get()) {
            l->set_text(rules->Get_String_Drop_Rate_by_Int(drop_class));
            l->set_color(rules->Get_Color_by_Drop_INT(drop_class));
        }
    }
    // The title is set for modes without drops too, since it needs no stage row.
    if (eh::Label* name = Label_Dungeon_Name.get()) name->set_text(rules->Get_String_Name_Dungeon(Now_Mode, Now_Stage, true));
}
