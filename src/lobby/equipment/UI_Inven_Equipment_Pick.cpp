/*
 * Runs the select-and-equip panels of the adventurer, pet, charm and skin kinds, and at its end
 * the selector that opens reveal cards. Bind takes the widgets from a screen and points the item
 * cells' messages at the panel; it has to run before a redraw has anything to fill. A cell
 * message, key or page button then changes the selection in Eq_Selection, the page, or the worn
 * item in the player's record, and SetUI redraws everything from that state. The charm and skin
 * panels hook into this path by overriding Bind_Own, Draw_Own, SetUI and Move_Selection.
 */
#include "lobby/equipment/UI_Inven_Equipment_Pick.h"

#include <algorithm>
#include <string>

#include "battle/lobby_services.h"
#include "character/cells/BTN_Weapon.h"
#include "character/collections/Skin_Set_Cells.h"
#include "character/effects/UIEF_W_Script.h"
#include "character/equipment/Eq_Selection.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "data/state_main.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "frontend/widgets/ui_widgets.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

constexpr const char* kWho = "a select-and-equip panel";
constexpr float kGridScale = 0.8f;

// Compares with the object's own flag, not its state in the hierarchy, so the test holds even
// while the whole panel is hidden. A redraw that changes nothing makes no set_active call, and a
// null object is passed over.
void Show(eh::GameObject* o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}
// An empty reference is skipped, which lets SetUI write every label without asking which kind has
// it.
void Text(const eh::Ref<eh::Label>& l, const std::string& s) {
    if (eh::Label* label = l.get()) label->set_text(s);
}
void Text(const eh::Ref<eh::Label>& l, const std::string& s, eh::Color c) {
    if (eh::Label* label = l.get()) {
        label->set_text(s);
        label->set_color(c);
    }
}
// The value labels of each kind (what `eq_pick::Describe` fills).
std::vector<const char*> Value_Widgets(int kind) {
    // A charm gets an empty list because its two option rows are bound and drawn by its own class.
    // The names are string literals, so values_ can keep the bare pointers for as long as the
    // panel lives.
    switch (kind) {
        case EqType::Adventurer: return {"Label_Damup", "Label_Hpup", "Label_Potionup"};
        case EqType::Pet: return {"Label_Passive_Dropup", "Label_Passive_Asup"};
        case EqType::Skin: return {"Label_Passive", "Label_Equiped"};
        default: return {};
    }
}

}  // namespace

// ---------------------------------------------------------------- binding

void UI_Inven_Equipment_Pick::Bind(Screen& screen, int kind) {
    EQ_TYPE = kind;
    auto label = [&](const char* n) { return eh::Ref<eh::Label>(screen.widget<eh::Label>(n, kWho)); };
    auto object = [&](const char* n) { return eh::Ref<eh::GameObject>(screen.object(n, kWho)); };
    Label_Rare = label("Label_Rare");
    Label_Grade = label("Label_Grade");
    Label_Level = label("Label_Level");
    Label_Have = label("Label_Have");
    Label_Eq_Name = label("Label_Eq_Name");
    Sprite_Equipment = screen.widget<eh::Sprite>("Sprite_Equipment", kWho);
    Sprite_Frame = {screen.widget<eh::Sprite>("Sprite_Frame_1", kWho), screen.widget<eh::Sprite>("Sprite_Frame_2", kWho)};
    OB_LOCK = object("OB_LOCK");
    BTN_EQUIP = object("BTN_EQUIP");
    BTN_EQUIPPED = object("BTN_EQUIPPED");
    BTN_LOCKED = object("BTN_LOCKED");
    // Labels that a kind lacks stay empty references, and the redraw passes over them.
    if (kind != EqType::Adventurer) Label_Color_Passive = label("Label_Color_Passive");
    if (kind == EqType::Pet || kind == EqType::Skin) Label_Total_Data = label("Label_Total_Data");
    values_.clear();
    for (const char* w : Value_Widgets(kind)) values_.push_back({w, label(w)});
    if (eh::Sprite* icon = Sprite_Equipment.get()) {
        UI_MOVE* pulse = icon->game_object().get_component<UI_MOVE>();
        if (!pulse) pulse = icon->game_object().add_component<UI_MOVE>();
        pulse->Bool_OnEnable = false;
        // An animation name already on the widget is kept; "pulse_once" only fills an empty one.
        if (pulse->Animation_Move.empty()) pulse->Animation_Move = "pulse_once";
        Pulse = pulse;
    }
    // The paged grid: "Cell_1" .. in reading order.
    Btns_Equipment.clear();
    // Skins skip the paged grid, which leaves Cells_Per_Page at 0. Show_Page, Move_Selection and
    // toright_page take that 0 as "no pages" and so never divide by it.
    if (kind != EqType::Skin) {
        Pager = object("Pager");
        Label_Page = label("Label_Page");
        for (eh::GameObject* cell : screen.list("Cells", kWho)) {
            if (!cell) continue;
            auto* b = cell->add_component<BTN_Weapon>();
            b->Eq_Type = kind;
            // The number is taken before the cell is added, so the first cell gets item 1. A null
            // cell is skipped and uses up no number. Show_Page overwrites these numbers whenever
            // the page is drawn.
            b->Eq_Index = static_cast<int32_t>(Btns_Equipment.size()) + 1;
            b->message.functionName = "toselect_eq";
            b->message.target = &game_object();
            b->Bind(screen, *cell);
            Btns_Equipment.emplace_back(b);
        }
        Cells_Per_Page = static_cast<int32_t>(Btns_Equipment.size());
    }
    // Runs last, once the shared parts are in place. The adventurer and pet panels keep the empty
    // base version.
    Bind_Own(screen);
}

// ---------------------------------------------------------------- life

void UI_Inven_Equipment_Pick::start() {
    started_ = true;
    SetUI();
}

void UI_Inven_Equipment_Pick::on_enable() {
    // An enable that comes before start draws nothing; start makes the first draw, and later
    // enables pick up changes made while the panel was hidden.
    if (started_) SetUI();
}

void UI_Inven_Equipment_Pick::update() {
    if (!game_object().active_in_hierarchy() || !State_Main::Gate_Open()) return;
    const eh::Input& in = eh::Input::get();
    const int at = Selected();
    int to = at;
    // Each test starts again from `at`, so keys pressed together do not add up: the last match in
    // the order left, right, up, down wins. With 6 columns and item 8 selected, Up asks for 2 and
    // Down for 14.
    if (in.key_pressed(eh::Key::Left)) to = at - 1;
    if (in.key_pressed(eh::Key::Right)) to = at + 1;
    if (in.key_pressed(eh::Key::Up)) to = at - Columns;
    if (in.key_pressed(eh::Key::Down)) to = at + Columns;
    // The target is not range-checked here. Move_Selection is virtual and refuses what its own
    // grid does not hold.
    if (to != at) Move_Selection(to);
    if (in.key_pressed(eh::Key::E)) toequip_eq();
}

void UI_Inven_Equipment_Pick::Move_Selection(int to) {
    if (to < 1 || to > Last_Index()) return;
    // The page is set before toselect_eq because the redraw there shows whatever Page says. Items
    // count from 1 and pages from 0: with 36 cells to a page, item 36 is on page 0 and item 37 on
    // page 1.
    if (Cells_Per_Page > 0) Page = (to - 1) / Cells_Per_Page;
    toselect_eq(to);
}

int32_t UI_Inven_Equipment_Pick::Selected() const {
    const Eq_Selection* s = Eq_Selection::instance.get();
    // Without a selection object, the first item counts as selected.
    return s ? s->Selected(EQ_TYPE) : 1;
}

int32_t UI_Inven_Equipment_Pick::Last_Index() const {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Without the rules the last index is 0, so every index from 1 up is refused as out of range.
    return rules ? rules->Get_Max_Eq_Index_By_Type(EQ_TYPE) : 0;
}

// ---------------------------------------------------------------- redraw

// The page's cells show items page x cells + 1 ..; those past the kind's last item hide.
void UI_Inven_Equipment_Pick::Show_Page() {
    if (Cells_Per_Page <= 0) return;
    const int last = Last_Index();
    // Rounds up, so a partly filled page counts: 40 items in 36 cells give (40 + 35) / 36 = 2
    // pages. At least one page is kept, or the clamp below would get an upper bound of -1 for a
    // kind with no items.
    const int pages = std::max(1, (last + Cells_Per_Page - 1) / Cells_Per_Page);
    Page = std::clamp(Page, 0, pages - 1);
    for (size_t i = 0; i < Btns_Equipment.size(); ++i)
        if (BTN_Weapon* b = Btns_Equipment[i].get()) {
            const int index = Page * Cells_Per_Page + static_cast<int>(i) + 1;
            // The same cells serve every page, so each must have its new item number before SetUI
            // calls its SETUI.
            b->Eq_Index = index;
            Show(&b->game_object(), index <= last);
        }
    Show(Pager.get(), pages > 1);
    Text(Label_Page, std::to_string(Page + 1) + " / " + std::to_string(pages));
}

void UI_Inven_Equipment_Pick::SetUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    // Comes first because it gives the cells their items and hides the spare ones; the loop at the
    // end draws only cells that are still active.
    Show_Page();
    // Draw_Own reads Shown, so it has to be filled before that hook runs. The details follow the
    // selection, not the page, and so may describe an item on a page not now in view.
    Shown = eq_pick::Describe(owner->gameData, *rules, EQ_TYPE, Selected());
    const Eq_Pick_View& v = Shown;
    Text(Label_Rare, v.rarity_text, v.rarity_color);
    Text(Label_Grade, v.grade_text);
    // Blanked on each redraw, so that no text from the layout stays in these two labels.
    Text(Label_Level, "");
    Text(Label_Have, "");
    Text(Label_Eq_Name, v.name, v.name_color);
    if (eh::Sprite* icon = Sprite_Equipment.get()) {
        icon->set_sprite_name(v.icon);
        icon->set_color(v.icon_tint);
    }
    for (const auto& f : Sprite_Frame)
        if (eh::Sprite* s = f.get()) s->set_color(v.frame_color);
    for (const Value_Label& l : values_)
        for (const Eq_Pick_View::Value& value : v.values)
            if (std::string_view(value.widget) == l.widget) Text(l.label, value.text);
    if (eh::Label* caption = Label_Color_Passive.get()) caption->set_color(v.caption_color);
    Text(Label_Total_Data, v.total_text);
    Show(BTN_EQUIP.get(), v.equip_shown);
    Show(BTN_EQUIPPED.get(), v.worn_shown);
    Show(OB_LOCK.get(), v.lock_shown);
    Show(BTN_LOCKED.get(), v.lock_shown);
    Draw_Own();
    for (const auto& c : Btns_Equipment)
        if (BTN_Weapon* b = c.get(); b && b->game_object().active_self()) b->SETUI();
}

// ---------------------------------------------------------------- actions

void UI_Inven_Equipment_Pick::toselect_eq(int index) {
    // Also turns away the skin grid's cell 0, whose index is 0.
    if (index < 1 || index > Last_Index()) return;  // a cell of no item of this kind
    if (Eq_Selection* s = Eq_Selection::instance.get()) s->Select(EQ_TYPE, index);
    // Virtual: on the skin panel this lays out the owned or star grid as well.
    SetUI();
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

// The record as it is now decides: the item must be one of the kind's and owned.
void UI_Inven_Equipment_Pick::toequip_eq() {
    // The gate is tested here too, since the button's message arrives without passing through
    // update.
    if (!State_Main::Gate_Open()) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    // A refused equip ends here, with nothing saved, redrawn or played.
    if (!rules || !owner || !eq_pick::Equip(owner->gameData, *rules, EQ_TYPE, Selected())) return;
    Purse::Get().Save();
    SetUI();
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->MAKE_EF_Equipment_UP_Scale(EQ_TYPE);
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Equip(0);
    // Must follow the equip, so that the hero's numbers are derived from the record with the new
    // item in it.
    Change_Player_Data();
}

void UI_Inven_Equipment_Pick::toleft_page() {
    if (Page <= 0) return;
    // Turning the page leaves the selection alone; only the cells change. SetUI clamps the page
    // again.
    --Page;
    SetUI();
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

void UI_Inven_Equipment_Pick::toright_page() {
    // Stops when the pages up to this one already cover the last item. With 36 cells and 72 items,
    // page 0 may turn (36 < 72) and page 1 may not (72 >= 72).
    if (Cells_Per_Page <= 0 || (Page + 1) * Cells_Per_Page >= Last_Index()) return;
    ++Page;
    SetUI();
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

void UI_Inven_Equipment_Pick::Change_Player_Data() { LobbyServices::Get().Change_Player_Ability(); }

const eh::MessageTable* UI_Inven_Equipment_Pick::messages() const {
    using S = UI_Inven_Equipment_Pick;
    // Built once, on the first call, and shared by every panel that uses it. The charm and skin
    // tables include it, so their cells and equip buttons reach these same handlers.
    static const eh::MessageTable table = eh::MessageTable::of<S>()
                                              .on("toselect_eq", &S::toselect_eq)
                                              .on("toequip_eq", &S::toequip_eq)
                                              .on("toleft_page", &S::toleft_page)
                                              .on("toright_page", &S::toright_page)
                                              .on("Change_Player_Data", &S::Change_Player_Data);
    return &table;
}

// ---------------------------------------------------------------- charm

void UI_Inven_Equipment_Charm::Bind_Own(Screen& screen) {
    auto label = [&](const char* n) { return eh::Ref<eh::Label>(screen.widget<eh::Label>(n, kWho)); };
    Label_Sp1_name = label("Label_Sp1_name");
    Label_Sp2_name = label("Label_Sp2_name");
    Label_Sp1 = label("Label_Sp1");
    Label_Sp2 = label("Label_Sp2");
    OB_SP1_Sprite = screen.object("OB_SP1_Sprite", kWho);
    OB_SP2_Sprite = screen.object("OB_SP2_Sprite", kWho);
    // Without this object Summary is left unset, and the redraw and the page turns pass over it.
    if (eh::GameObject* o = screen.object("SkinCL_Charm", kWho)) {
        auto* summary = o->add_component<SkinCL_Infor>();
        summary->Bool_Charm = true;
        summary->Rows_Per_Page = kSummaryRowsPerPage;
        summary->Bind(screen, *o, 30);
        Summary = summary;
    }
}

// Both option rows: hidden when their option is 0, at half opacity for a charm not owned.
void UI_Inven_Equipment_Charm::Draw_Own() {
    // Three parallel arrays pair option k with its row, name and value. They hold pointers to the
    // members, so the references themselves are not copied.
    const eh::Ref<eh::GameObject>* rows[2] = {&OB_SP1_Sprite, &OB_SP2_Sprite};
    const eh::Ref<eh::Label>* names[2] = {&Label_Sp1_name, &Label_Sp2_name};
    const eh::Ref<eh::Label>* values[2] = {&Label_Sp1, &Label_Sp2};
    for (int k = 0; k < 2; ++k) {
        const Eq_Pick_View::Option& o = Shown.options[k];
        eh::GameObject* row = rows[k]->get();
        Show(row, o.shown);
        if (row)
            if (auto* s = row->get_component<eh::Sprite>()) s->set_alpha(o.alpha);
        Text(*names[k], o.name);
        Text(*values[k], o.value, o.value_color);
    }
    // Refreshed on every redraw, so the sums are drawn again after a charm is equipped.
    if (SkinCL_Infor* summary = Summary.get()) summary->SetUI_Set();
}

void UI_Inven_Equipment_Charm::toleft_summary() {
    if (SkinCL_Infor* summary = Summary.get()) summary->Turn_Row_Page(-1);
}

void UI_Inven_Equipment_Charm::toright_summary() {
    if (SkinCL_Infor* summary = Summary.get()) summary->Turn_Row_Page(1);
}

void UI_Inven_Equipment_Charm::update() {
    UI_Inven_Equipment_Pick::update();
    // The base returns early without telling its caller, so the same test is needed again before
    // Tab is read.
    if (!game_object().active_in_hierarchy() || !State_Main::Gate_Open()) return;
    if (eh::Input::get().key_pressed(eh::Key::Tab)) toright_summary();
}

const eh::MessageTable* UI_Inven_Equipment_Charm::messages() const {
    using C = UI_Inven_Equipment_Charm;
    static const eh::MessageTable table = eh::MessageTable::of<C>()
                                              .include(UI_Inven_Equipment_Pick::messages())
                                              .on("toleft_summary", &C::toleft_summary)
                                              .on("toright_summary", &C::toright_summary);
    return &table;
}

// ---------------------------------------------------------------- skin

void UI_Inven_Equipment_Skin::Bind_Own(Screen& screen) {
    Grid_Have = screen.object("Grid_Have", kWho);
    // The grid's places are those of full-size cells; it is drawn at 0.8 to fit its page.
    if (eh::GameObject* g = Grid_Have.get()) g->transform().set_local_scale({kGridScale, kGridScale, 1});
    Btns_Equipment_Have.clear();
    for (eh::GameObject* cell : screen.list("Btns_Equipment_Have", kWho)) {
        BTN_Weapon* b = nullptr;
        if (cell) {
            b = cell->add_component<BTN_Weapon>();
            b->Eq_Type = EqType::Skin;
            // The position in the list is the skin number, counted from 0.
            b->Eq_Index = static_cast<int32_t>(Btns_Equipment_Have.size());
            b->message.functionName = "toselect_eq";
            b->message.target = &game_object();
            b->Bind(screen, *cell);
        }
        // A missing cell still takes its place as an empty reference. Skipping it would shift the
        // later cells, and SetUI_Have_Inven, which looks cells up by skin number, would draw the
        // wrong ones.
        Btns_Equipment_Have.emplace_back(b);
    }
}

void UI_Inven_Equipment_Skin::SetUI() {
    // The base draws the header and details but no cells here, as its own cell list is empty for
    // skins. The grid is laid out afterwards.
    UI_Inven_Equipment_Pick::SetUI();
    // Tab_State is tested first because calling an empty std::function throws; without one, tab 0
    // is used.
    SetUI_Have_Inven(Tab_State ? Tab_State() : 0);
}

void UI_Inven_Equipment_Skin::SetUI_Have_Inven(int star) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    // Kept so that Move_Selection can ask for the same grid as the one on screen.
    tap_num = star;
    numb_index = 0;
    const auto grid = eq_pick::Skin_Grid(owner->gameData, *rules, star, static_cast<int>(Btns_Equipment_Have.size()));
    for (const eq_pick::Grid_Cell& c : grid) {
        // Relies on Skin_Grid giving only skin numbers below the cell count passed to it.
        BTN_Weapon* b = Btns_Equipment_Have[static_cast<size_t>(c.skin)].get();
        if (!b) continue;
        Show(&b->game_object(), c.shown);
        if (!c.shown) continue;
        b->game_object().transform().set_local_position({c.x, c.y, 0});
        b->SETUI();
        // Counts only the cells really shown, not hidden ones or those without a widget.
        ++numb_index;
    }
}

// The arrows walk the skins the grid shows, in its order.
void UI_Inven_Equipment_Skin::Move_Selection(int to) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    const auto grid = eq_pick::Skin_Grid(owner->gameData, *rules, tap_num, static_cast<int>(Btns_Equipment_Have.size()));
    std::vector<int> shown;
    for (const eq_pick::Grid_Cell& c : grid)
        if (c.shown) shown.push_back(c.skin);
    if (shown.empty()) return;
    const int at = Selected();
    auto it = std::find(shown.begin(), shown.end(), at);
    // -1 marks a selected skin that this tab does not show; any arrow then goes to the first one
    // shown.
    const int from = it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
    // The base update passes item number plus step, but shown skins need not be numbered in a row,
    // so the step is recovered and applied to the position. With 3, 7, 9 shown and 7 selected,
    // Right passes 8: step 1, position 1 to 2, skin 9. Down passes 13: step 6, position 7,
    // refused.
    const int step = to - at;  // ±1 or ±a row
    const int next = from < 0 ? 0 : from + step;
    if (next < 0 || next >= static_cast<int>(shown.size())) return;
    toselect_eq(shown[static_cast<size_t>(next)]);
}

void UI_Inven_Equipment_Skin::tocraft_skin_inven() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get();
    if (!rules || !lobby) return;
    const int rarity = eq_pick::Skin_Craft_Rarity(*rules, Selected());
    // A rarity of 0 or less opens no craft page.
    if (rarity > 0) lobby->tocraft_hero(rarity);
}

const eh::MessageTable* UI_Inven_Equipment_Skin::messages() const {
    using S = UI_Inven_Equipment_Skin;
    static const eh::MessageTable table = eh::MessageTable::of<S>()
                                              .include(UI_Inven_Equipment_Pick::messages())
                                              .on("tocraft_skin_inven", &S::tocraft_skin_inven);
    return &table;
}

// ---------------------------------------------------------------- reveal selector

void UI_Skin_Merge::Open_All_Merge() {
    for (const auto& card : OB_SONS)
        if (eh::GameObject* o = card.get()) o->send("toAutoPass");
}

void UI_Skin_Merge::Open_One_Merge(int numb) {
    // Cards count from 0; a number outside the list is ignored, as is an empty card reference.
    if (numb < 0 || static_cast<size_t>(numb) >= OB_SONS.size()) return;
    if (eh::GameObject* o = OB_SONS[static_cast<size_t>(numb)].get()) o->send("toAutoPass");
}

void UI_Skin_Merge::Set_Elect(int index) {
    if (index < 0 || static_cast<size_t>(index) >= OB_ELECTS.size()) return;
    Show(OB_ELECTS[static_cast<size_t>(index)].get(), true);
}

const eh::MessageTable* UI_Skin_Merge::messages() const {
    using S = UI_Skin_Merge;
    static const eh::MessageTable table = eh::MessageTable::of<S>()
                                              .on("Open_All_Merge", &S::Open_All_Merge)
                                              .on("Open_One_Merge", &S::Open_One_Merge)
                                              .on("Set_Elect", &S::Set_Elect);
    return &table;
}
