/*
 * Keeps each row of the craft panel in step with the player's purse. Bind finds the row's widgets
 * by name; SetUI then looks up the recipe for the row's key, copies it into the Need_ and Value_
 * fields, draws icons, counts and price, and ends with CheckBtn, which dims what cannot be paid.
 * The order matters, because the drawing and payment helpers read those fields rather than the
 * recipe. Crafting itself does not happen here: a row just loads its key into the message
 * components of its buttons.
 */
#include "economy/craft/craft_rows.h"

#include <string>

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "data/tables/DataTableManager.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "frontend/buttons/message_buttons.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "frontend/widgets/part_setters.h"

namespace {

// A craft button that cannot be paid.
constexpr float kDimmed = 0.35f;
const eh::Color kGreen{0.45f, 1, 0.45f, 1};
const eh::Color kRed{1, 0.3f, 0.3f, 1};

// A null color leaves the label in the color it already has. An empty reference is skipped, which
// lets rows share drawing code without all binding the same widgets.
void Set_Text(const eh::Ref<eh::Label>& label, const std::string& text, const eh::Color* color = nullptr) {
    if (eh::Label* l = label.get()) {
        l->set_text(text);
        if (color) l->set_color(*color);
    }
}
void Set_Sprite(const eh::Ref<eh::Sprite>& sprite, const std::string& name) {
    if (eh::Sprite* s = sprite.get()) s->set_sprite_name(name);
}
void Set_Tint(const eh::Ref<eh::Sprite>& sprite, eh::Color c) {
    if (eh::Sprite* s = sprite.get()) s->set_color(c);
}
// Dimming is purely visual; the button object stays active and keeps its message.
void Set_Alpha(const eh::Ref<eh::Sprite>& sprite, bool can) {
    if (eh::Sprite* s = sprite.get()) s->set_alpha(can ? 1.0f : kDimmed);
}
using part::Show;
const DataBaseScript* Rules() { return DataBaseScript::instance.get(); }
// Without the rules object the amount is cut to a whole number, so 1234.9 reads "1234".
std::string Gold_Text(double gold) {
    const DataBaseScript* db = Rules();
    return db ? db->Get_String_Number_Gold(gold) : std::to_string(static_cast<int64_t>(gold));
}
// The pair becomes the argument the button sends when pressed, so it has to be refreshed whenever
// the row's key changes. A button without the component is left alone.
void Set_Pair(const eh::Ref<eh::GameObject>& button, const std::array<int32_t, 2>& pair) {
    if (eh::GameObject* b = button.get())
        if (auto* m = b->get_component<BTN_MSG_ARRAY>()) m->SetArray(pair);
}
void Set_Number(const eh::Ref<eh::GameObject>& button, int n) {
    if (eh::GameObject* b = button.get())
        if (auto* m = b->get_component<BTN_MSG_INT>()) m->SetNum(n);
}

}  // namespace

// ---------------------------------------------------------------- every row

void Craft_Row::Bind(Screen& screen, int slot) { Bind_Materials(screen, slot, 2); }

// Names put the material position before the slot: position 1 of slot 3 is "Sprite_Need_Mat_1_3".
// With materials at 1 the second icon and count stay unbound, while both frame sprites are bound
// in either case.
void Craft_Row::Bind_Materials(Screen& screen, int slot, int materials) {
    for (int j = 0; j < 2; ++j) {
        const std::string k = std::to_string(j) + "_" + std::to_string(slot);
        if (j < materials) {
            Sprite_Need_Mat[j] = eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>("Sprite_Need_Mat_" + k, "a craft row"));
            Label_Craft_Need_Mat[j] = eh::Ref<eh::Label>(screen.widget<eh::Label>("Label_Craft_Need_Mat_" + k, "a craft row"));
        }
        Sprite_Color_Next_Item[j] = eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>("Sprite_Color_Next_Item_" + k, "a craft row"));
    }
    Label_Craft_Price = eh::Ref<eh::Label>(screen.widget<eh::Label>(Slot("Label_Craft_Price", slot), "a craft row"));
    Label_Rare_Next_Item = eh::Ref<eh::Label>(screen.widget<eh::Label>(Slot("Label_Rare_Next_Item", slot), "a craft row"));
    Sprite_Btn_Craft = eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(Slot("Sprite_Btn_Craft", slot), "a craft row"));
    Btn_Craft = eh::Ref<eh::GameObject>(screen.object(Slot("Btn_Craft", slot), "a craft row"));
}

// StartBool is what lets on_enable draw. An enable that comes before start does nothing, so the
// first drawing belongs to start, and later ones refresh at once instead of waiting for the timer.
void Craft_Row::start() {
    StartBool = true;
    SetUI();
}
void Craft_Row::on_enable() {
    if (StartBool) SetUI();
}
// Runs on unscaled time, so a changed game speed does not alter the refresh rate. The timer
// returns to zero rather than keeping the remainder: with frames of 0.4 s and a limit of 1 s, the
// redraw comes at 1.2 s.
void Craft_Row::update() {
    Stream_Time += eh::Time::unscaled_delta();
    if (Stream_Time > Time_Repeat) {
        SetUI();
        Stream_Time = 0;
    }
}

// Expects Need_Mat_Index, Value_Need and Value_Need_Gold to hold the current recipe already. The
// held amounts are stored in the row as they are drawn.
void Craft_Row::Draw_Two_Materials(int rarity) {
    const Purse& p = Purse::Get();
    const DataBaseScript* db = Rules();
    Value_Now_Gold = p.Gold();
    for (size_t j = 0; j < 2; ++j) {
        Value_Now[j] = p.Balance(BuyType::Material, Need_Mat_Index[j]);
        Set_Sprite(Sprite_Need_Mat[j], "m" + std::to_string(Need_Mat_Index[j]));
        // Exactly enough counts as met: 5 / 5 is green, 4 / 5 is red.
        const eh::Color& c = Value_Now[j] < Value_Need[j] ? kRed : kGreen;
        Set_Text(Label_Craft_Need_Mat[j], std::to_string(Value_Now[j]) + " / " + std::to_string(Value_Need[j]), &c);
    }
    const eh::Color& price = Value_Need_Gold <= Value_Now_Gold ? kGreen : kRed;
    Set_Text(Label_Craft_Price, Gold_Text(Value_Need_Gold), &price);
    // Counts and price can be drawn without the rules object, but the rarity's name and color come
    // from it, hence the exit at this point and not at the top.
    if (!db) return;
    const eh::Color star = db->Get_Color_Star(rarity);
    Set_Text(Label_Rare_Next_Item, db->Get_String_Rare_Name(rarity), &star);
    for (auto& s : Sprite_Color_Next_Item) Set_Tint(s, star);
}

// Reads the purse afresh instead of the drawn Value_Now. The need is widened to 64 bits before
// multiplying: 300,000,000 times 11 is 3,300,000,000, more than an int32_t can hold.
bool Craft_Row::Can_Pay_Times(int times) const {
    const Purse& p = Purse::Get();
    for (size_t j = 0; j < 2; ++j)
        if (int64_t{p.Balance(BuyType::Material, Need_Mat_Index[j])} < int64_t{Value_Need[j]} * times) return false;
    return p.Gold() >= Value_Need_Gold * times;
}

// ---------------------------------------------------------------- equipment

void Btn_eq_Craft::Bind(Screen& screen, int slot) {
    Craft_Row::Bind(screen, slot);
    Label_Grade = eh::Ref<eh::Label>(screen.widget<eh::Label>(Slot("Label_Grade", slot), "a craft row"));
    Sprite_Btn_Craft_11x = eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(Slot("Sprite_Btn_Craft_11x", slot), "a craft row"));
    Sprite_Next_Icon = eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(Slot("Sprite_Next_Icon", slot), "a craft row"));
    Btn_Craft_11x = eh::Ref<eh::GameObject>(screen.object(Slot("Btn_Craft_11x", slot), "a craft row"));
}

void Btn_eq_Craft::SetUI() {
    const DataBaseScript* db = Rules();
    if (!db || !Shop_Draw_Manager::Craftable_Equipment(Craft_Type, Craft_Rare)) return;
    // The recipe reads as first material, its count, second material, its count, gold.
    const std::array<int, 5> r = db->GetData_Craft_Equipment(Craft_Type, Craft_Rare);
    Need_Mat_Index = {r[0], r[2]};
    Value_Need = {r[1], r[3]};
    Value_Need_Gold = r[4];
    // Both buttons carry the same type and rarity; the number of items is not part of the message.
    senddata_ = {Craft_Type, Craft_Rare};
    Set_Pair(Btn_Craft, senddata_);
    Set_Pair(Btn_Craft_11x, senddata_);
    // Must follow the recipe fields set above. The icon drawn further down is the first of the
    // rarity's block of six: rarity 3 shows item 13 out of 13 to 18.
    Draw_Two_Materials(Craft_Rare);
    const eh::Color star = db->Get_Color_Star(Craft_Rare);
    Set_Text(Label_Grade, db->Get_String_Grade_View(Craft_Rare), &star);
    // The first item of the rarity stands for the six it may give.
    Set_Sprite(Sprite_Next_Icon, db->Get_Sprite_Name_Eq(Craft_Type, 6 * Craft_Rare - 5));
    CheckBtn();
}

// Eleven crafts cost eleven times the single recipe, with no discount: a need of 5 asks for 55.
void Btn_eq_Craft::CheckBtn() {
    Set_Alpha(Sprite_Btn_Craft, Can_Pay_Times(1));
    Set_Alpha(Sprite_Btn_Craft_11x, Can_Pay_Times(11));
}

// ---------------------------------------------------------------- materials

void Btn_Material_Craft::Bind(Screen& screen, int slot) {
    // This recipe has a single material, so the second icon and count are not looked up.
    Bind_Materials(screen, slot, 1);
    Sprite_End_Mat = eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(Slot("Sprite_End_Mat", slot), "a craft row"));
    Sprite_Btn_Craft_11x = eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(Slot("Sprite_Btn_Craft_11x", slot), "a craft row"));
    Label_Craft_End_Mat = eh::Ref<eh::Label>(screen.widget<eh::Label>(Slot("Label_Craft_End_Mat", slot), "a craft row"));
    Btn_Craft_11x = eh::Ref<eh::GameObject>(screen.object(Slot("Btn_Craft_11x", slot), "a craft row"));
    // Has to come after Bind_Materials, which fills the references copied here.
    Sprite_Color_Next = Sprite_Color_Next_Item;  // the material row's frame sprites
}

void Btn_Material_Craft::SetUI() {
    const DataBaseScript* db = Rules();
    const DataTableManager* t = DataTableManager::Instance.get();
    // The table check also protects the refMaterial lookup for the name below.
    if (!db || !t || !t->refMaterial.contains(Numb)) return;
    const int m = Numb;
    End_Mat_Index = m;
    // The recipe reads as needed material, its count, gold, and the number printed before the held
    // amount of the result.
    const std::array<int, 4> r = db->GetData_Craft_Material(m);
    Need_Mat_Index = {r[0], 0};
    Value_Need = {r[1], 0};
    Value_Need_Gold = r[2];
    Next_Mat_Numb = r[3];
    Value_Need_11x = 11 * r[1];
    // Multiplying by 11.0 makes this a double: a price of 200,000,000 gives 2,200,000,000, beyond
    // a 32-bit int.
    Value_Need_Gold_11x = 11.0 * r[2];
    Set_Number(Btn_Craft, m);
    Set_Number(Btn_Craft_11x, m);
    const Purse& p = Purse::Get();
    Value_Now_Gold = p.Gold();
    Value_Now[0] = p.Balance(BuyType::Material, r[0]);
    Value_End_Now = p.Balance(BuyType::Material, m);
    Set_Sprite(Sprite_Need_Mat[0], "m" + std::to_string(r[0]));
    Set_Sprite(Sprite_End_Mat, "m" + std::to_string(m));
    const eh::Color& price = Value_Need_Gold <= Value_Now_Gold ? kGreen : kRed;
    Set_Text(Label_Craft_Price, Gold_Text(Value_Need_Gold), &price);
    const eh::Color& need = Value_Now[0] < Value_Need[0] ? kRed : kGreen;
    Set_Text(Label_Craft_Need_Mat[0], std::to_string(Value_Now[0]) + "/" + std::to_string(Value_Need[0]), &need);
    // A number of 2 with 15 of the result held reads "2(15)".
    Set_Text(Label_Craft_End_Mat, std::to_string(Next_Mat_Numb) + "(" + std::to_string(Value_End_Now) + ")");
    const eh::Color c = db->Get_Color_Material(m);
    for (auto& s : Sprite_Color_Next) Set_Tint(s, c);
    Set_Text(Label_Rare_Next_Item, t->Get_Name_Data(t->refMaterial[m].ITEM_NAME_INT), &c);
    CheckBtn();
}

// Compares a fresh purse reading with the totals SetUI stored. Before the first SetUI those totals
// are zero, so SetUI has to run first for the dimming to mean anything.
void Btn_Material_Craft::CheckBtn() {
    const Purse& p = Purse::Get();
    const int held = p.Balance(BuyType::Material, Need_Mat_Index[0]);
    Set_Alpha(Sprite_Btn_Craft, held >= Value_Need[0] && p.Gold() >= Value_Need_Gold);
    Set_Alpha(Sprite_Btn_Craft_11x, held >= Value_Need_11x && p.Gold() >= Value_Need_Gold_11x);
}

// ---------------------------------------------------------------- skins and sword souls

void Btn_Owned_Craft::Bind(Screen& screen, int slot) {
    Craft_Row::Bind(screen, slot);
    Sprite_Next_Icon = eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(Slot("Sprite_Next_Icon", slot), "a craft row"));
    Btn_Have = eh::Ref<eh::GameObject>(screen.object(Slot("Btn_Have", slot), "a craft row"));
}

// Shared by skins and sword souls, which differ just in table and key. The recipe is drawn even
// for an owned item; ownership swaps the craft button for Btn_Have, and the key is loaded only
// while crafting is still offered.
void Btn_Owned_Craft::Draw_Owned(int kind, int index, const std::array<int, 5>& r, int star, bool owned) {
    const DataBaseScript* db = Rules();
    Craft_Rare = star;
    Bool_This = owned;
    Need_Mat_Index = {r[0], r[2]};
    Value_Need = {r[1], r[3]};
    Value_Need_Gold = r[4];
    if (db) Set_Sprite(Sprite_Next_Icon, db->Get_Sprite_Name_Eq(kind, index));
    Draw_Two_Materials(star);
    Show(Btn_Craft, !owned);
    Show(Btn_Have, owned);
    if (!owned) Set_Number(Btn_Craft, index);
    CheckBtn();
}

void Btn_Owned_Craft::CheckBtn() { Set_Alpha(Sprite_Btn_Craft, Can_Pay_Times(1)); }

void Btn_skin_Craft::SetUI() {
    const DataBaseScript* db = Rules();
    const DataTableManager* t = DataTableManager::Instance.get();
    // The key must be in the table before its star is read, since that star serves as the row's
    // rarity.
    if (!db || !t || !t->refSkin.contains(Skin_Index)) return;
    Draw_Owned(EqType::Skin, Skin_Index, db->GetData_Craft_Skin(Skin_Index), t->refSkin[Skin_Index].S_STAR,
               db->Get_Now_Eq_Bool(EqType::Skin, Skin_Index));
}

void Btn_egosword_Craft::Bind(Screen& screen, int slot) {
    Btn_Owned_Craft::Bind(screen, slot);
    Label_no = eh::Ref<eh::Label>(screen.widget<eh::Label>(Slot("Label_no", slot), "a craft row"));
}

void Btn_egosword_Craft::SetUI() {
    const DataBaseScript* db = Rules();
    const DataTableManager* t = DataTableManager::Instance.get();
    if (!db || !t || !t->ref17SwordSoul.contains(Eq_Index)) return;
    Set_Text(Label_no, "no." + std::to_string(Eq_Index));
    // The kind passed here selects both the icon and the ownership test, so it has to match the
    // table the star comes from.
    Draw_Owned(EqType::SwordSoul, Eq_Index, db->GetData_Craft_Egosword(Eq_Index), t->ref17SwordSoul[Eq_Index].S_STAR,
               db->Get_Now_Eq_Bool(EqType::SwordSoul, Eq_Index));
}
