/*
 * Runs the equipment screen of one kind in one of two modes: a fixed set of widgets filled from
 * Describe_Eq, or a page whose table gives the widget names and the functions to call. Both modes
 * share the grid, the key handling and the message names, and page_ decides which branch a method
 * takes. The selected item is kept in Eq_Selection, not here. An accepted change to the record is
 * followed by a save of the purse, a redraw through SetUI, then effects and sound.
 */
#include "lobby/equipment/UI_Inven_Equipment.h"

#include <string>
#include <string_view>

#include "character/collections/Skin_Set_Cells.h"
#include "character/cells/BTN_Weapon.h"
#include "character/effects/UIEF_W_Script.h"
#include "character/equipment/Eq_Kind_Actions.h"
#include "character/equipment/Eq_Screen_Kinds.h"
#include "data/record/eq_columns.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "character/equipment/Eq_Selection.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "battle/lobby_services.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "economy/quests/TrackingManager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "frontend/widgets/ui_widgets.h"
#include "platform/core/log.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

constexpr const char* kWho = "the equipment screen";

// Objects already in the wanted state are left alone, so repeated redraws do not switch them
// again; a missing object is ignored.
void Show(eh::GameObject* o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}
void Text(const eh::Ref<eh::Label>& l, const std::string& s) {
    if (eh::Label* label = l.get()) label->set_text(s);
}
void Text(const eh::Ref<eh::Label>& l, const std::string& s, eh::Color c) {
    if (eh::Label* label = l.get()) {
        label->set_text(s);
        label->set_color(c);
    }
}
void Alpha(const eh::Ref<eh::Sprite>& s, float a) {
    if (eh::Sprite* sprite = s.get()) sprite->set_alpha(a);
}
}  // namespace

// ---------------------------------------------------------------- binding

void UI_Inven_Equipment::Bind(Screen& screen, const Eq_Screen_Kind& entry) {
    // Only the address is kept, so the entry must outlive this screen. Actions and tomerge_eq read
    // it later.
    entry_ = &entry;
    const int kind = entry.kind;
    EQ_TYPE = kind;
    auto label = [&](const char* n) { return eh::Ref<eh::Label>(screen.widget<eh::Label>(n, kWho)); };
    auto sprite = [&](const char* n) { return eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(n, kWho)); };
    auto object = [&](const char* n) { return eh::Ref<eh::GameObject>(screen.object(n, kWho)); };
    Label_Rare = label("Label_Rare");
    Label_Grade = label("Label_Grade");
    Label_Level = label("Label_Level");
    Label_Have = label("Label_Have");
    Label_Eq_Name = label("Label_Eq_Name");
    Label_Sp1 = label("Label_Sp1");
    Label_Sp2 = label("Label_Sp2");
    Label_Total_Data = label("Label_Total_Data");
    Label_Upgrade_Price = label("Label_Upgrade_Price");
    Label_Merge_Price = label("Label_Merge_Price");
    Label_Reset_Price = label("Label_Reset_Price");
    Label_Data = label("Label_Data");
    Label_Value_Passive = label("Label_Value_Passive");
    Label_Data_Block = label("Label_Data_Block");
    Sprite_Equipment = sprite("Sprite_Equipment");
    Sprite_Upgrade = sprite("Sprite_Upgrade");
    Sprite_Merge = sprite("Sprite_Merge");
    Sprite_Reset_Btn = sprite("Sprite_Reset_Btn");
    OB_SP1_Sprite = sprite("OB_SP1_Sprite");
    OB_SP2_Sprite = sprite("OB_SP2_Sprite");
    OB_PASSIVE_Sprite = sprite("OB_PASSIVE_Sprite");
    Sprite_Frame = {sprite("Sprite_Frame_1"), sprite("Sprite_Frame_2")};
    OB_PASSIVE_EFFECT = object("OB_PASSIVE_EFFECT");
    BTNS_ALL = object("BTNS_ALL");
    BTN_EQUIP = object("BTN_EQUIP");
    BTN_EQUIPPED = object("BTN_EQUIPPED");
    BTN_UPGRADE = object("BTN_UPGRADE");
    BTN_UPGRADE_MAX = object("BTN_UPGRADE_MAX");
    BTN_MERGE = object("BTN_MERGE");
    BTN_RESET_SP = object("BTN_RESET_SP");
    BTN_RESET_SP_LOCK = object("BTN_RESET_SP_LOCK");
    BTN_TOLOCK = object("BTN_TOLOCK");
    BTN_TOUNLOCK = object("BTN_TOUNLOCK");
    Btn_Sp_Info = {object("Btn_Sp_Info_1"), object("Btn_Sp_Info_2")};
    if (eh::Sprite* icon = Sprite_Equipment.get()) {
        // A UI_MOVE already on the icon is reused, and its own animation name is kept; the default
        // name fills in only an empty one.
        UI_MOVE* pulse = icon->game_object().get_component<UI_MOVE>();
        if (!pulse) pulse = icon->game_object().add_component<UI_MOVE>();
        pulse->Bool_OnEnable = false;
        if (pulse->Animation_Move.empty()) pulse->Animation_Move = "pulse_once";
        Pulse = pulse;
    }

    Bind_Grid(screen, kind);
}

void UI_Inven_Equipment::Bind(Screen& screen, const Eq_Kind_Page& page) {
    // A set page_ is what turns the other methods to page mode. As with the entry, the page is not
    // copied and must outlive the screen.
    page_ = &page;
    EQ_TYPE = page.kind;
    // Both sizes must be in place before Bind_Grid, which works out the row and cell names from
    // them.
    columns_ = page.columns;
    rows_ = page.rows;
    // Cleared first so that binding again does not leave old widgets ahead of the new ones, where
    // the search by name would find them first.
    page_widgets_.clear();
    for (std::string_view name : page.widgets) page_widgets_.emplace_back(name, screen.object(name, kWho));
    if (eh::Sprite* icon = screen.widget<eh::Sprite>("Sprite_Equipment", kWho)) {
        Sprite_Equipment = icon;
        UI_MOVE* pulse = icon->game_object().get_component<UI_MOVE>();
        if (!pulse) pulse = icon->game_object().add_component<UI_MOVE>();
        pulse->Bool_OnEnable = false;
        if (pulse->Animation_Move.empty()) pulse->Animation_Move = "pulse_once";
        Pulse = pulse;
    }
    Bind_Grid(screen, page.kind);
    if (page.summary)
        if (eh::GameObject* o = screen.object(page.summary, kWho)) {
            // The summary is added only when the page names an object for it and the layout has
            // that object; Page_SetUI refreshes it when it is there.
            auto* summary = o->add_component<SkinCL_Infor>();
            summary->Bool_Tb = true;
            summary->Bind(screen, *o, 4);
            Summary = summary;
        }
}

// The grid: every cell of the layout, numbered from 1 in reading order; which of them stand
// follows the kind's last item when the screen draws.
void UI_Inven_Equipment::Bind_Grid(Screen& screen, int kind) {
    Btns_Equipment.clear();
    Grid_Rows.clear();
    // A row missing from the layout still takes a place in the list, so position r stays row r + 1
    // for Show_Grid.
    for (int r = 1; r <= rows_; ++r) Grid_Rows.emplace_back(screen.object("Grid_Row_" + std::to_string(r), kWho));
    for (int index = 1; index <= rows_ * columns_; ++index) {
        eh::GameObject* cell = screen.object("Cell_" + std::to_string(index), kWho);
        // Missing cells are skipped, not stored empty. Show_Grid goes by position in
        // Btns_Equipment, which equals Eq_Index - 1 only while the layout has every cell from 1
        // on.
        if (!cell) continue;
        auto* b = cell->add_component<BTN_Weapon>();
        b->Eq_Type = kind;
        b->Eq_Index = index;
        // The name must match an entry in messages(), through which the cell's message reaches
        // toselect_eq on this object.
        b->message.functionName = "toselect_eq";
        b->message.target = &game_object();
        b->Bind(screen, *cell);
        Btns_Equipment.emplace_back(b);
    }
}

// ---------------------------------------------------------------- life

void UI_Inven_Equipment::start() {
    // Set before the first draw. Until then on_enable draws nothing, and from then on each
    // enabling redraws, so changes made while the screen was hidden show up.
    started_ = true;
    SetUI();
}

void UI_Inven_Equipment::on_enable() {
    if (started_) SetUI();
}

void UI_Inven_Equipment::update() {
    // Keys count only while the screen is visible and the gate is open, so a window that holds the
    // gate keeps them from acting here.
    if (!game_object().active_in_hierarchy() || !State_Main::Gate_Open()) return;
    const eh::Input& in = eh::Input::get();
    // Each arrow works from the same starting index, so two pressed in one frame do not add up:
    // the later test wins. With 5 columns and item 7 selected, Up gives 2 and Down gives 12. Left
    // and Right run on across row ends.
    const int at = Selected();
    int to = at;
    if (in.key_pressed(eh::Key::Left)) to = at - 1;
    if (in.key_pressed(eh::Key::Right)) to = at + 1;
    if (in.key_pressed(eh::Key::Up)) to = at - columns_;
    if (in.key_pressed(eh::Key::Down)) to = at + columns_;
    // A move past either end is dropped, not wrapped or clamped: Left on item 1 gives 0 and the
    // selection stays. The upper bound is the one Show_Grid stored, so nothing can be picked by
    // key before the first draw has set it.
    if (to != at && to >= 1 && to <= last_index_) toselect_eq(to);
    if (in.key_pressed(eh::Key::U)) toupgrade_eq();
    if (in.key_pressed(eh::Key::M)) tomerge_eq();
    if (in.key_pressed(eh::Key::E)) toequip_eq();
    // These two keys have a meaning only in page mode; the page then decides whether the kind can
    // be obtained or taken off.
    if (page_ && in.key_pressed(eh::Key::C)) Obtain();
    if (page_ && in.key_pressed(eh::Key::T)) tounequip_eq();
}

// The cells of the kind's items stand, the others and whole rows past them do not. A kind
// with more items than the layout has cells shows the first ones and says so once.
void UI_Inven_Equipment::Show_Grid(int last_index) {
    // The work is done only when the count changes, which also keeps the error below from being
    // logged at every redraw.
    if (last_index == last_index_) return;
    // This is the number of items, not of cells, even when the layout is too small. The range
    // checks of the arrow keys and of toselect_eq go by it.
    last_index_ = last_index;
    const int cells = static_cast<int>(Btns_Equipment.size());
    if (last_index > cells)
        eh::log::error("equipment screen of kind " + std::to_string(EQ_TYPE) + ": " + std::to_string(last_index) +
                       " items but " + std::to_string(cells) + " cells in the layout");
    for (int i = 0; i < cells; ++i)
        if (BTN_Weapon* b = Btns_Equipment[static_cast<size_t>(i)].get()) Show(&b->game_object(), i < last_index);
    // Rounds up to whole rows: with 5 columns, 10 items give 1 + 9 / 5 = 2 rows and 11 give 3.
    // Zero needs its own case, since -1 / 5 is 0 in C++ and one empty row would stand.
    const int rows = last_index > 0 ? 1 + (last_index - 1) / columns_ : 0;
    for (size_t r = 0; r < Grid_Rows.size(); ++r) Show(Grid_Rows[r].get(), static_cast<int>(r) < rows);
}

int32_t UI_Inven_Equipment::Selected() const {
    const Eq_Selection* s = Eq_Selection::instance.get();
    // With no selection object about, the first item counts as selected.
    return s ? s->Selected(EQ_TYPE) : 1;
}

void UI_Inven_Equipment::toinfor_sp(int slot) {
    // Slots count from 1 but slot_key from 0, so the range test has to come before the lookup.
    if (!State_Main::Gate_Open() || slot < 1 || slot > 2 || EQ_TYPE != EqType::Sword) return;
    // Read from the last redraw, so the message describes the slot the player is looking at. A key
    // of 0 has nothing to tell.
    const int32_t option = Shown.slot_key[static_cast<size_t>(slot - 1)];
    if (option == 0) return;
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage_Infor_Skill(option);
}

// ---------------------------------------------------------------- redraw

void UI_Inven_Equipment::SetUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    // Without the rules or the record the screen keeps what it last showed.
    if (!rules || !owner) return;
    // Done before either mode draws, as it also sets the bound that later selections are checked
    // against.
    Show_Grid(rules->Get_Max_Eq_Index_By_Type(EQ_TYPE));
    if (page_) return Page_SetUI();
    const auto d = Describe_Eq(owner->gameData, *rules, EQ_TYPE, Selected());
    // An item that cannot be described leaves the widgets and Shown as they were.
    if (!d) return;
    // Kept as a member because toinfor_sp needs the slot keys after the redraw is over.
    Shown = *d;
    const Eq_Detail& e = Shown;

    // Header.
    Text(Label_Rare, e.rarity_text, e.rarity_color);
    Text(Label_Grade, e.grade_text, e.rarity_color);
    Text(Label_Level, e.level_text);
    Text(Label_Have, e.copies_text);
    Text(Label_Eq_Name, e.name, e.rarity_color);
    if (eh::Sprite* icon = Sprite_Equipment.get()) {
        icon->set_sprite_name(e.icon);
        icon->set_color(e.icon_tint);
    }
    for (const auto& f : Sprite_Frame)
        if (eh::Sprite* s = f.get()) s->set_color(e.rarity_color);
    // Back to full first, because a redraw for another item may have dimmed it; the re-roll branch
    // below sets the final value when a re-roll is offered.
    Alpha(Sprite_Reset_Btn, 1);

    // Values.
    Text(Label_Data, e.value_text);
    Text(Label_Data_Block, e.block_text);
    // A kind or item without this text hides the label's object instead of leaving an empty line;
    // a label missing from the layout passes null, which Show ignores.
    Show(Label_Data_Block.get() ? &Label_Data_Block->game_object() : nullptr, !e.block_text.empty());
    Show(OB_PASSIVE_EFFECT.get(), e.passive_shown);
    Text(Label_Value_Passive, e.passive_text);
    Text(Label_Total_Data, e.total_text);
    Alpha(OB_PASSIVE_Sprite, e.passive_icon_alpha);

    // Slots.
    Alpha(OB_SP1_Sprite, e.slot_alpha[0]);
    Alpha(OB_SP2_Sprite, e.slot_alpha[1]);
    Text(Label_Sp1, e.slot_text[0], e.slot_color[0]);
    Text(Label_Sp2, e.slot_text[1], e.slot_color[1]);
    // The same two conditions toinfor_sp tests, so an info button stands only where a press would
    // open something.
    for (size_t k = 0; k < 2; ++k) Show(Btn_Sp_Info[k].get(), EQ_TYPE == EqType::Sword && e.slot_key[k] != 0);

    // Buttons.
    Show(BTNS_ALL.get(), e.actions_shown);
    // With the actions hidden their widgets are not refreshed, so they keep older values until an
    // item with actions is drawn.
    if (e.actions_shown) {
        Alpha(Sprite_Upgrade, e.upgrade_alpha);
        Text(Label_Upgrade_Price, e.upgrade_price_text);
        Alpha(Sprite_Merge, e.merge_alpha);
        Text(Label_Merge_Price, e.merge_price_text);
        // Each flag drives a pair of objects in opposite ways, so one of the two stands: equip or
        // equipped, upgrade or maximum.
        Show(BTN_EQUIP.get(), !e.worn);
        Show(BTN_EQUIPPED.get(), e.worn);
        Show(BTN_UPGRADE.get(), !e.at_cap);
        Show(BTN_UPGRADE_MAX.get(), e.at_cap);
        // The re-roll has more than two outcomes: offered shows the button, locked shows its lock,
        // and anything else hides both.
        Show(BTN_RESET_SP.get(), e.reroll == Eq_Detail::Reroll::Offered);
        Show(BTN_RESET_SP_LOCK.get(), e.reroll == Eq_Detail::Reroll::Locked);
        if (e.reroll == Eq_Detail::Reroll::Offered) {
            Text(Label_Reset_Price, e.reroll_price_text);
            Alpha(Sprite_Reset_Btn, e.reroll_alpha);
        }
        Show(BTN_MERGE.get(), e.merge_shown);
        Show(BTN_TOLOCK.get(), !e.locked);
        Show(BTN_TOUNLOCK.get(), e.locked);
    } else {
        // The lock buttons are switched off by name here, besides the hiding of BTNS_ALL above.
        Show(BTN_TOLOCK.get(), false);
        Show(BTN_TOUNLOCK.get(), false);
    }

    // The whole grid is refreshed, since a merge alters the copies of the next item as well as
    // those of the selected one.
    for (const auto& c : Btns_Equipment)
        if (BTN_Weapon* b = c.get()) b->SETUI();
}

// ---------------------------------------------------------------- actions

void UI_Inven_Equipment::toselect_eq(int index) {
    if (index < 1 || index > last_index_) return;  // a cell of no item of this kind
    // Stored before the redraw, because SetUI asks Selected() which item to draw. Picking the
    // current item again still redraws and clicks.
    if (Eq_Selection* s = Eq_Selection::instance.get()) s->Select(EQ_TYPE, index);
    SetUI();
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

void UI_Inven_Equipment::Change_Player_Data() { LobbyServices::Get().Change_Player_Ability(); }

// Every action reads the record as it is now, not the last redraw: the item must be owned,
// its key within the kind, the copies held now enough, the level below its cap, the next
// item there, and the lock open for a re-roll. A refused upgrade or merge changes nothing
// and tells why in a toast; the redraw dims what cannot be paid.
const eq_actions::Action_Set& UI_Inven_Equipment::Actions() const {
    // The fallback also serves page mode for the lock and the re-roll, as binding a page sets no
    // entry.
    return entry_ && entry_->actions ? *entry_->actions : eq_actions::kWorn;
}

namespace {
constexpr int kShortToUpgradeText = 3300, kShortToMergeText = 3301, kAtCapText = 3302, kLastItemText = 3303,
              kMergedIntoText = 3304;

void Toast(int text_id, const std::string& tail, SystemMessageStyle style) {
    // The text comes from the tables and the toast from the effect manager, so with either absent
    // the refusal or result stays silent.
    const DataTableManager* tables = DataTableManager::Instance.get();
    EffectManager* fx = EffectManager::instance.get();
    if (!tables || !fx) return;
    fx->SystemMessage(tables->GetLanguageData(text_id) + tail, style);
}

// Held_Of(3, 5) gives " (3 / 5)"; the leading space parts it from the text it is added to.
std::string Held_Of(int32_t held, int32_t need) { return " (" + std::to_string(held) + " / " + std::to_string(need) + ")"; }
}  // namespace

void UI_Inven_Equipment::Tell_Refused(bool merge) const {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    // The operation gives no reason for its refusal, so the item is described afresh and the
    // reason worked out from that. When none of the cases below fits, no toast appears.
    const auto d = Describe_Eq(owner->gameData, *rules, EQ_TYPE, Selected());
    if (!d || !d->owned) return;  // nothing to act on: the buttons are hidden
    if (merge) {
        // Being the last item is told first, as more copies would not help there. Otherwise 3
        // copies against a merge size of 5 give text 3301 with " (3 / 5)".
        if (Selected() >= rules->Get_Max_Eq_Index_By_Type(EQ_TYPE)) Toast(kLastItemText, "", system_message_style::Warning);
        else if (d->copies < d->merge_size)
            Toast(kShortToMergeText, Held_Of(d->copies, d->merge_size), system_message_style::Warning);
    } else if (d->level >= d->level_cap) {
        // The cap comes before the copies for the same reason: at the cap, the count no longer
        // matters.
        Toast(kAtCapText, "", system_message_style::Warning);
    } else if (d->copies < d->upgrade_need) {
        Toast(kShortToUpgradeText, Held_Of(d->copies, d->upgrade_need), system_message_style::Warning);
    }
}

void UI_Inven_Equipment::Tell_Merged(int copies_before) const {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    // The merge adds to the item after the selected one, and the selection itself has not moved,
    // hence the + 1.
    const auto next = Describe_Eq(owner->gameData, *rules, EQ_TYPE, Selected() + 1);
    if (!next) return;
    // The number made is the difference in copies: 2 before and 4 now give " x2". A difference of
    // zero or less leaves the number out and names the item alone.
    const int made = next->copies - copies_before;
    Toast(kMergedIntoText, " " + next->name + (made > 0 ? " x" + std::to_string(made) : std::string()),
          system_message_style::Done);
}

void UI_Inven_Equipment::toupgrade_eq() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (page_) {
        // The tests run from left to right, so the page's function is called only once it is known
        // to exist. Unlike the fixed screen, a page gives no toast when it refuses.
        if (!rules || !owner || !page_->upgrade || !page_->upgrade(owner->gameData, *rules, Purse::Get(), Selected()))
            return;
        // Upgrades reach the quest counters only for pages that ask for it, and only after the
        // operation has succeeded.
        if (TrackingManager* t = TrackingManager::instance.get(); t && page_->upgrade_counted) t->TRK_UPGRADE_Equipment();
        return Page_After(true, Sound::Upgrade, true);
    }
    if (!rules || !owner) return;
    // A refusal ends here, before the counter, the save and the effects.
    if (!Actions().upgrade(owner->gameData, *rules, EQ_TYPE, Selected())) return Tell_Refused(false);
    if (TrackingManager* t = TrackingManager::instance.get()) t->TRK_UPGRADE_Equipment();
    After(true, true, true);
}

void UI_Inven_Equipment::tomerge_eq() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    if (page_) {
        // A page without a merge function ignores the message and the key.
        if (!page_->merge) return;
        const Eq_Kind_Page::Merge m = page_->merge(owner->gameData, *rules, Selected());
        if (!m.merged) return;
        // The operation itself reports how much to count, which need not be one for each press.
        if (TrackingManager* t = TrackingManager::instance.get()) t->TRK_MERGE_EQUIPMENT(m.counted);
        return Page_After(true, Sound::Upgrade, false);
    }
    // Whether a merge of several sets counts by set is the entry's choice; with no entry, every
    // set counts.
    const eq_actions::Merge_Count count = entry_ ? entry_->merge_count : eq_actions::Merge_Count::Every_Set;
    // Must be read before the merge: the operation changes these copies, and Tell_Merged needs the
    // old number to work out how many were made. With no next item the count starts at 0.
    const auto next = Describe_Eq(owner->gameData, *rules, EQ_TYPE, Selected() + 1);
    const int copies_before = next ? next->copies : 0;
    const eq_actions::Merge_Result r = Actions().merge(owner->gameData, *rules, EQ_TYPE, Selected(), count);
    if (!r.merged) return Tell_Refused(true);
    if (TrackingManager* t = TrackingManager::instance.get()) t->TRK_MERGE_EQUIPMENT(r.counted);
    // The last argument is false, so a merge does not make the hero re-read its stats, while an
    // upgrade does.
    After(true, true, false);
    Tell_Merged(copies_before);
}

void UI_Inven_Equipment::toreset_eq() {
    if (!State_Main::Gate_Open()) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    // A refused re-roll ends without a toast, unlike an upgrade or a merge on this screen.
    if (!rules || !owner || !Actions().reroll(owner->gameData, *rules, EQ_TYPE, Selected())) return;
    After(true, true, true);
}

void UI_Inven_Equipment::toequip_eq() {
    if (!State_Main::Gate_Open()) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (page_) {
        // The page must both allow wearing and have the wear accepted; otherwise nothing is saved
        // or redrawn.
        if (!rules || !owner || !page_->wears || !eq_kind_actions::Wear(owner->gameData, *rules, EQ_TYPE, Selected()))
            return;
        return Page_After(false, Sound::Equip, true);
    }
    if (!rules || !owner || !Actions().equip(owner->gameData, *rules, EQ_TYPE, Selected())) return;
    // The same steps as After(false, false, true): no spawned widget effect, the equip sound, and
    // the hero refreshed at the end.
    Purse::Get().Save();
    SetUI();
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) fx->MAKE_EF_Equipment_UP_Scale(EQ_TYPE);
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Equip(0);
    Change_Player_Data();
}

void UI_Inven_Equipment::tobuy_eq() {
    // Both obtain messages are registered for every kind, so each acts only when the page names it
    // as its own. The C key goes to Obtain directly and needs no such match. The page's name must
    // not be null, as a string_view is built from it.
    if (page_ && std::string_view(page_->obtain_message) == "tobuy_eq") Obtain();
}

void UI_Inven_Equipment::tocraft() {
    if (page_ && std::string_view(page_->obtain_message) == "tocraft") Obtain();
}

// Crafts or buys the selected item: the operation works out the price, recipe and the
// purse's balances again now, so a balance spent elsewhere since the redraw refuses it.
void UI_Inven_Equipment::Obtain() {
    // Pages with no obtain function stop here, so the C key has no effect on them.
    if (!State_Main::Gate_Open() || !page_ || !page_->obtain) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner || !page_->obtain(owner->gameData, *rules, Purse::Get(), Selected())) return;
    // One path serves buying and crafting; the page's flag only picks the sound that follows.
    Page_After(true, page_->obtain_buy_sound ? Sound::Buy : Sound::Upgrade, true);
}

void UI_Inven_Equipment::tounequip_eq() {
    if (!State_Main::Gate_Open() || !page_ || !page_->takes_off) return;
    DataManager* owner = DataManager::Instance();
    // The columns are tested for null before they are read. A worn key of 0 means nothing is on,
    // so there is nothing to save or animate.
    if (!owner || Eq_Columns(EQ_TYPE) == nullptr || Eq_Columns(EQ_TYPE)->worn.of(owner->gameData) == 0) return;
    // Takes off whatever item of the kind is worn, not the selected one: the call gets the kind
    // but no index.
    if (!eq_kind_actions::Take_Off(owner->gameData, EQ_TYPE)) return;
    Page_After(false, Sound::Equip, true);
}

// The craft panel's page of the selected sword soul's rarity.
void UI_Inven_Equipment::tocraft_inven() {
    if (!page_ || !page_->craft_shortcut) return;
    GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get();
    // A rarity of 0 or less opens no page. This only leads to another panel, so nothing is saved
    // or redrawn.
    const int rarity = Eq_Kind_Rarity(EQ_TYPE, Selected());
    if (lobby && rarity > 0) lobby->tocraft_egosword(rarity);
}

void UI_Inven_Equipment::Page_After(bool spawn, Sound sound, bool hero) {
    // The purse is saved before the redraw and effects, and callers come here only once their
    // operation has been accepted.
    Purse::Get().Save();
    SetUI();
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) {
        // The widget effect is for changes to the item itself, such as an upgrade, a merge or a
        // craft. Putting on or taking off passes false and gets only the scale effect.
        if (spawn) fx->MAKE_WIDGET_EF_Equipment_UP(0, EQ_TYPE);
        fx->MAKE_EF_Equipment_UP_Scale(EQ_TYPE);
    }
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) {
        switch (sound) {
            case Sound::Upgrade: c->AudioPlay_Upgrade(0); break;
            case Sound::Equip: c->AudioPlay_Equip(0); break;
            case Sound::Buy: c->AudioPlay_Buy(0); break;
        }
    }
    // Comes last, after the record is saved and the screen shows it. Merges pass false here.
    if (hero) Change_Player_Data();
}

// A kind's page: its view put on its widgets.
void UI_Inven_Equipment::Page_SetUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner || !page_ || !page_->describe) return;
    // A local copy, because the fallback below may replace it and the description must then use
    // the new value.
    int index = Selected();
    // A selection that is no item of the kind (a worn key past the table in the record) falls
    // back to the first item.
    if (!eq_kind_actions::Is_Item(owner->gameData, *rules, EQ_TYPE, index)) {
        // The corrected index is also stored, since the actions ask Selected() again and would
        // otherwise work on a different item from the one drawn.
        index = 1;
        if (Eq_Selection* s = Eq_Selection::instance.get()) s->Select(EQ_TYPE, index);
        // If even the first item does not exist, the page keeps what it last showed.
        if (!eq_kind_actions::Is_Item(owner->gameData, *rules, EQ_TYPE, index)) return;
    }
    // The view is built from the record and purse as they are now; the loops below only copy it
    // onto the widgets.
    Page_Shown = page_->describe(owner->gameData, *rules, Purse::Get(), index);
    // Two kinds of miss differ here. A name the page did not list is logged at each redraw, while
    // a listed name with no object in the layout gives null quietly; the callers skip both.
    auto find = [&](std::string_view name) -> eh::GameObject* {
        for (const auto& [n, o] : page_widgets_)
            if (n == name) return o.get();
        eh::log::error("equipment page of kind " + std::to_string(EQ_TYPE) + ": no widget " + std::string(name));
        return nullptr;
    };
    for (const Eq_Page_View::Shown& s : Page_Shown.shown) Show(find(s.widget), s.on);
    for (const Eq_Page_View::Text& t : Page_Shown.texts)
        if (eh::GameObject* o = find(t.widget))
            if (auto* l = o->get_component<eh::Label>()) {
                l->set_text(t.text);
                // The colour is optional. When the view gives none the label keeps its present
                // one, so a colour set for one item stays until a later view sets another.
                if (t.color) l->set_color(*t.color);
            }
    // Sprite name, tint and alpha are each optional in the same way: a look that gives only an
    // alpha leaves the picture and tint alone.
    for (const Eq_Page_View::Look& k : Page_Shown.looks)
        if (eh::GameObject* o = find(k.widget))
            if (auto* w = o->get_component<eh::Sprite>()) {
                if (k.sprite) w->set_sprite_name(*k.sprite);
                if (k.tint) w->set_color(*k.tint);
                if (k.alpha) w->set_alpha(*k.alpha);
            }
    for (const auto& c : Btns_Equipment)
        if (BTN_Weapon* b = c.get()) b->SETUI();
    // The set summary redraws with the page, so a skin just obtained or upgraded is taken into
    // account.
    if (SkinCL_Infor* summary = Summary.get()) summary->SetUI_Set();
}

void UI_Inven_Equipment::Lock(bool locked) {
    if (!State_Main::Gate_Open()) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    // The wanted state is passed in, not toggled, so one body serves both locking and unlocking. A
    // refusal changes nothing on screen.
    if (!rules || !owner || !Actions().lock(owner->gameData, *rules, EQ_TYPE, Selected(), locked)) return;
    Purse::Get().Save();
    SetUI();
    // Only a click follows: locking runs no item effect and does not refresh the hero.
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

void UI_Inven_Equipment::After(bool spawn, bool upgrade_sound, bool hero) {
    // The fixed screen's counterpart of Page_After, reached only after an accepted action. Saving
    // comes first, then the redraw, so the effects start over widgets that already show the new
    // state.
    Purse::Get().Save();
    SetUI();
    if (UIEF_W_Script* fx = UIEF_W_Script::instance.get()) {
        if (spawn) fx->MAKE_WIDGET_EF_Equipment_UP(0, EQ_TYPE);
        fx->MAKE_EF_Equipment_UP_Scale(EQ_TYPE);
    }
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) {
        // With two sounds to choose from a flag is enough here; the buying sound belongs to pages
        // alone.
        if (upgrade_sound) c->AudioPlay_Upgrade(0);
        else c->AudioPlay_Equip(0);
    }
    // Asked for by upgrades and re-rolls; a merge leaves it out.
    if (hero) Change_Player_Data();
}

// ---------------------------------------------------------------- messages

// The layout sends the "_eq" names; the sword screen's design names are the same handlers.
const eh::MessageTable* UI_Inven_Equipment::messages() const {
    using S = UI_Inven_Equipment;
    // Built once, at the first call, and shared by all screens of this class. That works because
    // it holds member functions, not objects. A name used by the layout or by Bind_Grid must have
    // its entry here to reach a handler.
    static const eh::MessageTable table = eh::MessageTable::of<S>()
                                              .on("toselect_eq", &S::toselect_eq)
                                              .on("Change_Player_Data", &S::Change_Player_Data)
                                              .on("toupgrade_eq", &S::toupgrade_eq)
                                              .on("tomerge_eq", &S::tomerge_eq)
                                              .on("toreset_eq", &S::toreset_eq)
                                              .on("toequip_eq", &S::toequip_eq)
                                              .on("tolock_eq", &S::tolock_eq)
                                              .on("tounlock_eq", &S::tounlock_eq)
                                              .on("tobuy_eq", &S::tobuy_eq)
                                              .on("tocraft", &S::tocraft)
                                              .on("tounequip_eq", &S::tounequip_eq)
                                              .on("tocraft_inven", &S::tocraft_inven)
                                              .on("toinfor_sp", &S::toinfor_sp)
                                              .on("toupgrade_weapon", &S::toupgrade_eq)
                                              .on("tomerge_weapon", &S::tomerge_eq)
                                              .on("toreset_weapon", &S::toreset_eq)
                                              .on("toequip_weapon", &S::toequip_eq)
                                              .on("tolock_weapon", &S::tolock_eq)
                                              .on("tounlock_weapon", &S::tounlock_eq);
    return &table;
}
