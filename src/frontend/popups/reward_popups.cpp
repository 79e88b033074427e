/*
 * Draws the reward popups: each receiver looks up its widgets in `Bind`, then a message handler
 * turns a short list of numbers into pictures, "+count" texts and colours. Pictures and colours
 * that depend on the item come from the shared rules object, and the handlers leave those parts as
 * they are while it is absent. The small helpers skip a widget that was not bound, so a handler
 * can run on a partly bound screen. The message tables, built once per class, connect the sent
 * messages to the handlers.
 */
#include "frontend/popups/reward_popups.h"

#include <string>

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

// Fetched anew at each use, as the rules may be absent; callers test for null.
const DataBaseScript* Rules() { return DataBaseScript::instance.get(); }

// Puts the plus before any number as it stands: 3 gives "+3", and 0 would give "+0".
std::string Plus(int32_t n) { return "+" + std::to_string(n); }

template <class W>
void Set_Text(const eh::Ref<W>& label, const std::string& text) {
    if (W* l = label.get()) l->set_text(text);
}
void Set_Picture(const eh::Ref<eh::Sprite>& sprite, const std::string& name) {
    if (eh::Sprite* s = sprite.get()) s->set_sprite_name(name);
}
// The rules give the hue; the layout keeps its alpha (a faint glow stays faint).
template <class W>
void Set_Color(const eh::Ref<W>& widget, eh::Color c) {
    if (W* w = widget.get()) w->set_color({c.r, c.g, c.b, w->color().a});
}

// Binds a list of the screen to a fixed array, index for index. The list's length is checked
// against N by `Screen::list`, which still returns a shorter or longer list, so the loop stops at
// the smaller of the two and slots beyond it stay unset.
template <class W, size_t N>
void Bind_List(Screen& screen, const char* name, const char* who, std::array<eh::Ref<W>, N>& out) {
    const std::vector<eh::GameObject*> objects = screen.list(name, who, static_cast<int>(N));
    for (size_t i = 0; i < N && i < objects.size(); ++i) {
        // A plain object is stored directly. Any other type is a widget on that object, so it is
        // fetched again by name, which also reports an object of the wrong kind.
        if constexpr (std::is_same_v<W, eh::GameObject>)
            out[i] = objects[i];
        else
            out[i] = objects[i] ? screen.widget<W>(objects[i]->name(), who) : nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- three rewards

void UI_GET_ITEMS_3::Bind(Screen& screen, const eh::Settings&) {
    constexpr const char* who = "UI_GET_ITEMS_3";
    POS_PARENT = screen.object("POS_PARENT", who);
    Bind_List(screen, "OB_ITEMS", who, OB_ITEMS);
    Bind_List(screen, "Label_Numb", who, Label_Numb);
    Bind_List(screen, "Sprite_Mat", who, Sprite_Mat);
    Bind_List(screen, "Sprite_Bg_Color", who, Sprite_Bg_Color);
    Bind_List(screen, "Sprite_Round_Color", who, Sprite_Round_Color);
    // Remembered before any message moves the row. `Set_Items_3` measures from this value, so it
    // has to be read while the row still stands where the layout put it.
    if (eh::GameObject* p = POS_PARENT.get()) row_x_ = p->transform().local_position().x;
}

// Splits nine numbers into three triples, then packs the entries to show from the left and shifts
// the whole row to centre them. With counts 5, 0, 2 the first entry stands at -200 and the third
// at 0; the row moves by 300 - 200 = 100, so they appear at -100 and 100 around the row's bound
// place.
void UI_GET_ITEMS_3::Set_Items_3(const popup_msg::Int9& items) {
    for (size_t i = 0; i < 3; ++i) {
        item_type[i] = items[i * 3];
        item_index[i] = items[i * 3 + 1];
        item_numb[i] = items[i * 3 + 2];
    }
    // Counts the entries shown so far, and so is also the next free place. It restarts here
    // because the popup can be sent new items.
    numb_count = 0;
    const DataBaseScript* db = Rules();
    for (size_t i = 0; i < 3; ++i) {
        eh::GameObject* entry = OB_ITEMS[i].get();
        // A hidden entry takes no place, as `numb_count` is not raised for it. Its texts and
        // pictures keep their former values.
        if (item_numb[i] < 1) {
            if (entry) entry->set_active(false);
            continue;
        }
        if (entry) {
            // Switched on again explicitly, since an earlier message may have hidden this entry.
            entry->set_active(true);
            pos_inven = {static_cast<float>(numb_count * 200 - 200), 0, 0};
            entry->transform().set_local_position(pos_inven);
        }
        if (db) {
            Set_Picture(Sprite_Mat[i], db->Get_Sprite_Name_by_Buy_Type(item_type[i], item_index[i]));
            const eh::Color c = db->Get_Rare_Color_by_Buy_Type(item_type[i], item_index[i]);
            Set_Color(Sprite_Bg_Color[i], c);
            Set_Color(Sprite_Round_Color[i], c);
            Set_Color(Label_Numb[i], c);
        }
        // Written outside the rules check, so the count is right even where picture and colours
        // could not be set.
        Set_Text(Label_Numb[i], Plus(item_numb[i]));
        ++numb_count;
    }
    if (eh::GameObject* p = POS_PARENT.get()) {
        // The design's row stands at 300 - shown x 100 from where three entries stand centred.
        pos_parents_inven = p->transform().local_position();
        // Measured from `row_x_`, not from the current x, so a second message does not add its
        // shift to the first. Three shown entries shift the row by 0, two by 100, one by 200.
        pos_parents_inven.x = row_x_ + static_cast<float>(300 - numb_count * 100);
        p->transform().set_local_position(pos_parents_inven);
    }
}

const eh::MessageTable* UI_GET_ITEMS_3::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<UI_GET_ITEMS_3>();
        popup::On(t, popup_msg::Set_Items_3, &UI_GET_ITEMS_3::Set_Items_3);
        t.on("DesThis", &UI_GET_ITEMS_3::DesThis);
        return eh::MessageTable(t);
    }();
    return &table;
}

// ---------------------------------------------------------------- closing by itself

void UI_GET_ITEMS::Bind(Screen&, const eh::Settings& entry) { time_destory = entry.number("time_destory", 5, 0, 600); }

// The timer ends in `DesThis`, the same close that the message of that name reaches.
void UI_GET_ITEMS::start() {
    Start_Close_Timer(kClose_Seconds, [this] { DesThis(); });
}

const eh::MessageTable* UI_GET_ITEMS::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<UI_GET_ITEMS>().on("DesThis", &UI_GET_ITEMS::DesThis);
    return &table;
}

// ---------------------------------------------------------------- material line

void UI_Get_Mat::Bind(Screen& screen, const eh::Settings&) {
    Label_Get_Numb = screen.widget<eh::Label>("Label_Get_Numb", "UI_Get_Mat");
    Sprite_MAT = screen.widget<eh::Sprite>("Sprite_MAT", "UI_Get_Mat");
}

// {12, 3} shows the picture m12 and "+3"; the picture's name is made from the number alone, so
// this needs no rules.
void UI_Get_Mat::Set_Material(const popup_msg::Int2& data) {
    Set_Picture(Sprite_MAT, "m" + std::to_string(data[0]));
    Set_Text(Label_Get_Numb, Plus(data[1]));
}

// The message carries a kind but no index, so the rules are asked with index 0. Without rules the
// old picture stays while the count is still updated.
void UI_Get_Mat::Set_Item(const popup_msg::Int2& data) {
    if (const DataBaseScript* db = Rules()) Set_Picture(Sprite_MAT, db->Get_Sprite_Name_by_Buy_Type(data[0], 0));
    Set_Text(Label_Get_Numb, Plus(data[1]));
}

const eh::MessageTable* UI_Get_Mat::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<UI_Get_Mat>();
        popup::On(t, popup_msg::Set_Material, &UI_Get_Mat::Set_Material);
        popup::On(t, popup_msg::Set_Item, &UI_Get_Mat::Set_Item);
        return eh::MessageTable(t);
    }();
    return &table;
}

// ---------------------------------------------------------------- battle equipment card

void UI_Ingame_get_item::Bind(Screen& screen, const eh::Settings&) {
    constexpr const char* who = "UI_Ingame_get_item";
    Sprite_Item = screen.widget<eh::Sprite>("Sprite_Item", who);
    Sprite_Round_Color = screen.widget<eh::Sprite>("Sprite_Round_Color", who);
    Sprite_Background = screen.widget<eh::Sprite>("Sprite_Background", who);
    Sprite_Background_Glow = screen.widget<eh::Sprite>("Sprite_Background_Glow", who);
    Label_Grade = screen.widget<eh::Label>("Label_Grade", who);
    Label_No = screen.widget<eh::Label>("Label_No", who);
}

// The number label is emptied before the rules are tested, so it is blank in either case. Without
// rules the grade, picture and colours stay as they were.
void UI_Ingame_get_item::SetData(const popup_msg::Int2& data) {
    const int kind = data[0], key = data[1];
    Set_Text(Label_No, "");
    const DataBaseScript* db = Rules();
    if (!db) return;
    const int star = db->Get_Rare_By_Eq_type_Index(kind, key);
    Set_Text(Label_Grade, db->Get_String_Grade_Name(kind, key));
    Set_Picture(Sprite_Item, db->Get_Sprite_Name_Eq(kind, key));
    const eh::Color star_color = db->Get_Color_Star(star);
    // For an adventurer the key itself selects the frame colour; for other kinds the frame takes
    // the colour of the star rank. The grade text uses the star colour in both cases.
    const eh::Color frame = kind == EqType::Adventurer ? db->Get_Color_Advanturer_Grade(key) : star_color;
    Set_Color(Sprite_Round_Color, frame);
    Set_Color(Sprite_Background, frame);
    Set_Color(Sprite_Background_Glow, frame);
    Set_Color(Label_Grade, star_color);
}

const eh::MessageTable* UI_Ingame_get_item::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<UI_Ingame_get_item>();
        popup::On(t, popup_msg::SetData, &UI_Ingame_get_item::SetData);
        return eh::MessageTable(t);
    }();
    return &table;
}

// ---------------------------------------------------------------- break result

void Break_Item_Message::Bind(Screen& screen, const eh::Settings&) {
    constexpr const char* who = "Break_Item_Message";
    // Label 0 belongs to the fixed first icon, label 1 to `Sprite_MAT1` and label 2 to
    // `Sprite_MAT2`; `Set_Materials` relies on this order.
    Bind_List(screen, "Label_Get_Numb", who, Label_Get_Numb);
    Sprite_MAT1 = screen.widget<eh::Sprite>("Sprite_MAT1", who);
    Sprite_MAT2 = screen.widget<eh::Sprite>("Sprite_MAT2", who);
}

// {5, 2, 10, 3, 4} shows "+5" by the fixed icon, m2 with "+10" and m3 with "+4". Parts that a
// shorter list does not reach keep what they showed.
void Break_Item_Message::Set_Materials(const popup_msg::IntList& data) {
    // Gives null past the end, so each value is tested on its own before it is used.
    auto at = [&](size_t i) -> const int32_t* { return i < data.size() ? &data[i] : nullptr; };
    if (const int32_t* first = at(0)) Set_Text(Label_Get_Numb[0], Plus(*first));
    if (const int32_t* a = at(1)) Set_Picture(Sprite_MAT1, "m" + std::to_string(*a));
    if (const int32_t* n = at(2)) Set_Text(Label_Get_Numb[1], Plus(*n));
    if (const int32_t* b = at(3)) Set_Picture(Sprite_MAT2, "m" + std::to_string(*b));
    if (const int32_t* n = at(4)) Set_Text(Label_Get_Numb[2], Plus(*n));
}

const eh::MessageTable* Break_Item_Message::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<Break_Item_Message>();
        popup::On(t, popup_msg::Set_Materials, &Break_Item_Message::Set_Materials);
        return eh::MessageTable(t);
    }();
    return &table;
}
