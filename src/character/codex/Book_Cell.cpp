/*
 * Turns one codex entry into a finished view and draws that view on a cell. `Describe` works out
 * the texts, colours, stars and obtained state without touching a widget, so it can also be called
 * just to ask whether an item was obtained. `SetData` keeps its result in `Shown` and copies it to
 * the parts. The number drawn and the number sent both depend on the kind: equipment uses its item
 * index, the others use `num`.
 */
#include "character/codex/Book_Cell.h"

#include "character/cells/cell_parts.h"
#include "data/data_manager.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace codex {

namespace {
constexpr eh::Color kWhite{1, 1, 1, 1};
constexpr eh::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr eh::Color kBlack{0, 0, 0, 1};
// Lifts 0, 1 and negative stars to 1 and leaves 2 and above alone.
int At_Least_1(int star) { return star < 2 ? 1 : star; }
}  // namespace

Book_View Describe(const GameData& d, const DataBaseScript& r, Book_Kind kind, int num, int type, int index) {
    const DataTableManager& t = rules::Tables();
    Book_View v;
    // Must agree with `Book_Cell::Number`, or a tap would report a different number from the one
    // shown.
    const int shown = kind == Book_Kind::Eq ? index : num;
    v.number_text = "No." + std::to_string(shown);
    v.number_color = kGrey;
    v.frame_color = {kWhite, kWhite};
    int star = 1;
    // True for kinds whose star comes from the rules or tables; their frame shows the rarity even
    // before the item is obtained.
    bool table_star = true;
    switch (kind) {
        case Book_Kind::Weapon:
            v.icon = "G" + std::to_string(num);
            v.obtained = rules::Entry(d.Bool_Sword, num);
            // The row is looked up only after `contains` confirms it; a missing row counts as star
            // 0, which becomes 1.
            star = At_Least_1(t.refWeapon.contains(num) ? t.refWeapon[num].WP_RARE : 0);
            break;
        case Book_Kind::Skin:
            v.icon = "s" + std::to_string(num);
            v.obtained = rules::Entry(d.Bool_Skin, num);
            star = At_Least_1(t.refSkin.contains(num) ? t.refSkin[num].S_STAR : 0);
            break;
        case Book_Kind::Eq:
            v.icon = "e_" + std::to_string(type) + "_" + std::to_string(index);
            v.obtained = r.Get_Eq_Getted(type, index);
            star = At_Least_1(r.Get_Rare_By_Eq_type_Index(type, index));
            break;
        case Book_Kind::Armor:
            v.icon = "AM_" + std::to_string(num);
            v.obtained = rules::Entry(d.Bool_Armor, num);
            table_star = false;
            break;
        case Book_Kind::Glove:  // the armour flags, as the glove page has always read them
            v.icon = "GL_" + std::to_string(num);
            v.obtained = rules::Entry(d.Bool_Armor, num);
            table_star = false;
            break;
        case Book_Kind::Bomb:  // the shoes flags, as the bomb page has always read them
            v.icon = "BB_" + std::to_string(num);
            v.obtained = rules::Entry(d.Bool_Shoes, num);
            table_star = false;
            break;
    }
    if (table_star) v.frame_color = {r.Get_Color_Star(star), r.Get_Color_Star(star)};
    if (!v.obtained) {
        // A grey tint leaves the picture recognisable, while black reduces it to a silhouette for
        // the armour, glove and bomb kinds.
        v.icon_tint = table_star ? kGrey : kBlack;
        // Returning here leaves `stars` at 0 and the number grey.
        return v;
    }
    v.icon_tint = kWhite;
    v.number_color = kWhite;
    v.stars = star;
    // An armour entry thus goes from a white frame with 0 stars to the star 1 colour with 1 star
    // once obtained.
    if (!table_star) v.frame_color = {r.Get_Color_Star(1), r.Get_Color_Star(1)};
    return v;
}

}  // namespace codex

void Book_Cell::Bind(Screen& screen, eh::GameObject& cell) {
    using cell_parts::Part;
    using cell_parts::Widget;
    constexpr const char* kWho = "a codex cell";
    Label_Index = Widget<eh::Label>(screen, cell, "Label_Index", kWho);
    Sprite_Weapon = Widget<eh::Sprite>(screen, cell, "Sprite_Weapon", kWho);
    Sprite_Round_Color = {Widget<eh::Sprite>(screen, cell, "Frame", kWho), Widget<eh::Sprite>(screen, cell, "Frame_2", kWho)};
    OB_LOCK = Part(screen, cell, "OB_LOCK", kWho);
    OB_STAR = Part(screen, cell, "OB_STAR", kWho);
    // The star row needs its component before `SetData` can send it "SetStar".
    if (eh::GameObject* stars = OB_STAR.get()) cell_parts::Bind_Star_Row(*stars);
}

void Book_Cell::awake() {
    eh::Button* b = game_object().get_component<eh::Button>();
    if (!b) b = game_object().add_component<eh::Button>();
    button_ = b;
    // `Number()` is evaluated inside the lambda, so changes of kind or index after waking are
    // respected.
    message.Attach(*b, *this, [this] { return static_cast<int>(Number()); });
}

void Book_Cell::start() {
    // Set before drawing; an enable that comes earlier returns at once, since the cell may not
    // have been given its entry yet.
    mStarted = Start_Bool = true;
    SetData();
}

void Book_Cell::on_enable() {
    if (!mStarted) return;
    if (eh::Button* b = button_.get()) message.Enabled_Again(*this, b->state() == eh::Button::State::Hover, Number());
    if (Start_Bool) SetData();
}

void Book_Cell::SetData() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    // The whole view is replaced, so nothing from a previous entry survives when a page reuses the
    // cell.
    Shown = codex::Describe(owner->gameData, *rules, kind, num, Type_Eq, Index_Eq);
    if (eh::Label* l = Label_Index.get()) {
        l->set_text(Shown.number_text);
        l->set_color(Shown.number_color);
    }
    if (eh::Sprite* s = Sprite_Weapon.get()) {
        s->set_sprite_name(Shown.icon);
        s->set_color(Shown.icon_tint);
    }
    for (size_t i = 0; i < 2; ++i)
        if (eh::Sprite* f = Sprite_Round_Color[i].get()) f->set_color(Shown.frame_color[i]);
    if (eh::GameObject* lock = OB_LOCK.get()) lock->set_active(!Shown.obtained);
    if (eh::GameObject* stars = OB_STAR.get()) {
        // Lock and stars are opposites: exactly one of the two is active after a draw, and the
        // star count is sent only when the row is shown.
        stars->set_active(Shown.obtained);
        if (Shown.obtained) stars->send("SetStar", Shown.stars);
    }
}

// Sends the message directly with the current number, without waiting for the button.
void Book_Cell::Send() { message.Send(game_object(), Number()); }
