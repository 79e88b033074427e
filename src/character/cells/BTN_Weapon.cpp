/*
 * Draws one equipment cell and reports its taps as messages carrying the cell's item index.
 * Binding fills the part references, waking settles the index and hooks up the button, and each
 * draw asks `Eq_Cell` for one finished view that is then copied to the widgets. The values behind
 * the picture, such as level and copies, stay in the cell's fields after the draw. Any part may be
 * null, so each one is checked or handed to a helper by reference.
 */
#include "character/cells/BTN_Weapon.h"

#include "character/cells/cell_parts.h"
#include "character/equipment/Eq_Cell.h"
#include "character/equipment/Eq_Selection.h"
#include "data/data_manager.h"
#include "data/rules/DataBaseScript.h"
#include "frontend/widgets/part_setters.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
using part::Show;
using part::Text;
}  // namespace

void BTN_Weapon::Bind(Screen& screen, eh::GameObject& cell) {
    using cell_parts::Part;
    using cell_parts::Widget;
    Sprite_Item = Widget<eh::Sprite>(screen, cell, "Icon", kName);
    Sprite_Color = {Widget<eh::Sprite>(screen, cell, "Frame", kName), Widget<eh::Sprite>(screen, cell, "Frame_2", kName)};
    Label_Lv = Widget<eh::Label>(screen, cell, "Lv", kName);
    Label_Plus = Widget<eh::Label>(screen, cell, "Plus", kName);
    Label_Have = Widget<eh::Label>(screen, cell, "Have", kName);
    Label_Grade = Widget<eh::Label>(screen, cell, "Grade", kName);
    UIOB_SELECTED = Part(screen, cell, "Selected", kName);
    UIOB_EQUIPED = Part(screen, cell, "Equipped", kName);
    UIOB_LOCK = Part(screen, cell, "Lock", kName);
}

void BTN_Weapon::awake() {
    // The offset is folded into the index itself, so both must be set before the cell wakes: index
    // 3 with offset 20 becomes 23 for drawing and for the message alike. An offset of 0 or less is
    // ignored.
    if (Plus_Index > 0) Eq_Index += Plus_Index;
    eh::Button* b = game_object().get_component<eh::Button>();
    if (!b) b = game_object().add_component<eh::Button>();
    button_ = b;
    // The lambda reads `Eq_Index` when it is called, so an index assigned after waking is the one
    // reported.
    message.Attach(*b, *this, [this] { return static_cast<int>(Eq_Index); });
}

void BTN_Weapon::start() {
    mStarted = true;
    Drawn_Row::start();
}

void BTN_Weapon::on_enable() {
    Drawn_Row::on_enable();
    // Skipped on the enable that comes before `start`; later ones pass on whether the button is in
    // its hover state at that moment.
    if (mStarted)
        if (eh::Button* b = button_.get()) message.Enabled_Again(*this, b->state() == eh::Button::State::Hover, Eq_Index);
}

void BTN_Weapon::SETUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    const Eq_Selection* selection = Eq_Selection::instance.get();
    // With no selection object, item 1 counts as the selected one.
    Selected_Eq = selection ? selection->Selected(Eq_Type) : 1;
    const auto v = Eq_Cell(owner->gameData, *rules, Eq_Type, Eq_Index, Selected_Eq);
    if (!v) return;  // not a kind: the cell keeps what it shows
    item_lv_ = v->level;
    item_plus_ = v->advance;
    item_have_ = v->copies;
    item_bool_ = v->owned;
    item_rare = v->rarity;
    Equiped_Eq = v->worn_index;

    if (eh::Sprite* icon = Sprite_Item.get()) {
        icon->set_sprite_name(v->icon);
        icon->set_color(v->icon_tint);
    }
    Text(Label_Lv, v->level_text);
    Text(Label_Plus, v->advance_text);
    Text(Label_Have, v->copies_text);
    Text(Label_Grade, v->grade_text);
    // The grade's colour is set separately because the text helper is given only the string.
    if (eh::Label* grade = Label_Grade.get()) grade->set_color(v->grade_color);
    for (const auto& frame : Sprite_Color)
        if (eh::Sprite* s = frame.get()) s->set_color(v->frame_color);
    Show(UIOB_LOCK.get(), v->lock_mark);
    Show(UIOB_SELECTED.get(), v->selected_mark);
    Show(UIOB_EQUIPED.get(), v->worn_mark);
}
