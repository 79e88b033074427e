/*
 * Runs the collection panel from the messages its buttons send. Tab and page messages change
 * Tabs_Collection.state or Page and then redraw; action messages go through Collection_Actions
 * and, on success, through Done, which saves, refreshes the hero, redraws and plays sound and
 * effect. A redraw starts with SetUI_Pages, which hands the rows their entry numbers, and only
 * then lets the rows draw. Bind has to fill the row lists before any of this shows something.
 */
#include "character/collections/Lobby_Collection.h"

#include <algorithm>
#include <string>

#include "character/build_hooks.h"
#include "character/collections/BTN_EqCollect.h"
#include "character/collections/BTN_MatCollect.h"
#include "character/collections/BTN_MonCollect.h"
#include "character/collections/Skin_Set_Cells.h"
#include "character/codex/Lobby_Codex.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/tables/DataTableManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/engine/message.h"

using namespace build_view;
using namespace collection_actions;

void Lobby_Collection::Bind(Screen& screen) {
    Tabs_Collection.Bind(screen, "State_Inven_7_Collection", kName);
    Label_Page = screen.widget<eh::Label>("Label_Page", kName);
    // Both columns hang from the top, so a short second column starts level with the first.
    for (size_t k = 0; k < Label_Bonus_Summary.size(); ++k) {
        Label_Bonus_Summary[k] = screen.widget<eh::Label>(k == 0 ? "Label_Bonus_Summary" : "Label_Bonus_Summary_2", kName);
        if (eh::Label* l = Label_Bonus_Summary[k].get()) l->set_vertical_align(eh::VAlign::Top);
    }
    Pager = screen.object("Pager", kName);
    auto rows = [&](const char* list) { return screen.list(list, kName, kRowsPerPage); };
    for (eh::GameObject* o : rows("UIOB_1_MONCL")) {
        // A missing row object is left out instead of stored as null, so the rows that exist still
        // show consecutive entries.
        if (!o) continue;
        auto* r = o->add_component<BTN_MonCollect>();
        r->Bind(screen, *o);
        UIOB_1_MONCL.emplace_back(r);
    }
    // Both equipment families use the same row class; the flag tells the row which one it belongs
    // to and picks the list that keeps it.
    for (auto [list, second] : {std::pair{"UIOB_2_EQCL", false}, std::pair{"UIOB_3_EQCL2", true}})
        for (eh::GameObject* o : rows(list)) {
            if (!o) continue;
            auto* r = o->add_component<BTN_EqCollect>();
            r->Bind(screen, *o, second);
            (second ? UIOB_3_EQCL2 : UIOB_2_EQCL).emplace_back(r);
        }
    for (eh::GameObject* o : rows("UIOB_4_MATCL")) {
        if (!o) continue;
        auto* r = o->add_component<BTN_MatCollect>();
        r->Bind(screen, *o);
        UIOB_4_MATCL.emplace_back(r);
    }
    // The skin sets: set k on row k (from 1).
    for (eh::GameObject* o : screen.list("UIOB_5_SKINCL", kName)) {
        if (!o) continue;
        auto* r = o->add_component<BTN_SkinCollect>();
        // Taken before the row is stored, so the first gets 1. These numbers stay fixed, as
        // SetUI_Pages does not renumber the skin sets.
        r->SCL_Numb = static_cast<int32_t>(UIOB_5_SKINCL.size()) + 1;
        r->Bind(screen, *o);
        UIOB_5_SKINCL.emplace_back(r);
    }
    // The summary of every collection with a bar per group.
    if (eh::GameObject* o = screen.object("SkinCL_All", kName)) {
        auto* all = o->add_component<SkinCL_Infor>();
        // Set before Bind, which reads Bool_With_All to decide whether to look up the group bars;
        // Bool_ALL_Cl goes into the choice of mode at each redraw.
        all->Bool_ALL_Cl = all->Bool_With_All = true;
        // The one row bound is Row_0, which the summary's line loop skips, so this component
        // drives just the bars; the bonus lines are written by SetUI_Summary.
        all->Bind(screen, *o, 1);
        Left_Infor.emplace_back(all);
    }
    auto* codex = game_object().add_component<Lobby_Codex>();
    codex->Bind(screen);
    Codex = codex;
}

const eh::MessageTable* Lobby_Collection::messages() const {
    using L = Lobby_Collection;
    // Built on the first call and then shared; the strings must match the names the buttons send.
    static const eh::MessageTable table = eh::MessageTable::of<L>()
                                              .on("totap_7", &L::totap_7)
                                              .on("toleft_page", &L::toleft_page)
                                              .on("toright_page", &L::toright_page)
                                              .on("toenable_mon_collection", &L::toenable_mon_collection)
                                              .on("toupgrade_mon_collection", &L::toupgrade_mon_collection)
                                              .on("toenable_eq_collection", &L::toenable_eq_collection)
                                              .on("toenable_eq2_collection", &L::toenable_eq2_collection)
                                              .on("toenable_mat_collection", &L::toenable_mat_collection)
                                              .on("toupgrade_mat_collection", &L::toupgrade_mat_collection);
    return &table;
}

// ---------------------------------------------------------------- tabs and pages

int Lobby_Collection::Pages(int family) const {
    const DataBaseScript* rules = Rules();
    if (!rules) return 1;
    const int bound = Bound(*rules, static_cast<Family>(family));
    // Rounds up: 23 entries at ten a page give (23 + 9) / 10 = 3 pages. An empty family still has
    // one page, so the pager never reads "1 / 0".
    return std::max(1, (bound + kRowsPerPage - 1) / kRowsPerPage);
}

void Lobby_Collection::totap_7(int numb_) {
    // A number outside the tabs is dropped before the state changes, and makes no sound either.
    if (numb_ < 0 || numb_ >= Tabs_Collection.Count()) return;
    Tabs_Collection.state = numb_;
    SetUI_Colletion();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

void Lobby_Collection::toleft_page() {
    const int t = Tabs_Collection.state;
    // Tabs 0 to 3 are the families with pages; the other tabs have no place in Page. The first
    // page is an end, without wrapping to the last.
    if (t < 0 || t >= 4 || Page[static_cast<size_t>(t)] <= 0) return;
    --Page[static_cast<size_t>(t)];
    SetUI_Colletion();
}

void Lobby_Collection::toright_page() {
    const int t = Tabs_Collection.state;
    // Pages takes the family, which is the tab plus one. With 3 pages, page index 2 stops here
    // because 2 + 1 is not below 3.
    if (t < 0 || t >= 4 || Page[static_cast<size_t>(t)] + 1 >= Pages(t + 1)) return;
    ++Page[static_cast<size_t>(t)];
    SetUI_Colletion();
}

void Lobby_Collection::SetUI_Pages() {
    Tabs_Collection.Apply();
    const DataBaseScript* rules = Rules();
    if (!rules) return;
    // Each row shows the entry of its place on its family's page; places past the last
    // entry stand empty.
    auto place = [&](auto& rows, int family) {
        const int bound = Bound(*rules, static_cast<Family>(family));
        // Page index 2 starts at entry 21. If the family ends at 23, the first three rows stay
        // visible and the rows for 24 to 30 are hidden.
        const int first = Page[static_cast<size_t>(family - 1)] * kRowsPerPage + 1;
        for (size_t i = 0; i < rows.size(); ++i)
            if (auto* r = rows[i].get()) {
                r->SCL_Numb = first + static_cast<int>(i);
                Show(&r->game_object(), r->SCL_Numb <= bound);
            }
    };
    // All four families are placed whatever tab is open, each from its own page, so a family keeps
    // its page while another is shown.
    place(UIOB_1_MONCL, Monsters);
    place(UIOB_2_EQCL, Equipment_1);
    place(UIOB_3_EQCL2, Equipment_2);
    place(UIOB_4_MATCL, Materials);
    const int t = Tabs_Collection.state;
    const bool paged = t >= 0 && t < 4;
    Show(Pager, paged);
    if (paged) Text(Label_Page, std::to_string(Page[static_cast<size_t>(t)] + 1) + " / " + std::to_string(Pages(t + 1)));
}

void Lobby_Collection::SetUI_Colletion() {
    // Must come first, because the rows below draw the entry number that this assigns.
    SetUI_Pages();
    for (const auto& r : UIOB_1_MONCL)
        if (r) r->SETUI();
    for (const auto& r : UIOB_2_EQCL)
        if (r) r->SETUI();
    for (const auto& r : UIOB_3_EQCL2)
        if (r) r->SETUI();
    for (const auto& r : UIOB_4_MATCL)
        if (r) r->SETUI();
    for (const auto& r : UIOB_5_SKINCL)
        if (r) r->SETUI();
    for (const auto& i : Left_Infor)
        if (i) i->SetUI_Set();
    if (Lobby_Codex* c = Codex.get()) c->SetUI();
    SetUI_Summary();
}

void Lobby_Collection::SetUI_Summary() {
    const DataBaseScript* rules = Rules();
    if (!rules) return;
    const auto& t = rules::Tables();
    std::array<std::string, 2> columns;
    int n = 0;
    // At most 26 lines can come up, which is exactly two columns of 13.
    for (int sp = 1; sp <= 26; ++sp) {
        const int v = rules->Get_Collection_Grant_At(sp);
        if (v <= 0) continue;
        // n counts printed lines and not bonus numbers, so the second column begins with the
        // fourteenth bonus that has a value.
        std::string& column = columns[n < kBonusLinesPerColumn ? 0 : 1];
        if (!column.empty()) column += "\n";
        column += rules->Get_String_Collection_Data(sp, v);
        ++n;
    }
    if (n == 0) columns[0] = t.GetLanguageData(601);
    // Both columns are written even when empty, which clears what an earlier redraw left in them.
    for (size_t k = 0; k < columns.size(); ++k) Text(Label_Bonus_Summary[k], columns[k]);
}

void Lobby_Collection::Upgrade_UI_In_UIOB(int type, int index, int ef_num) {
    // A generic lambda, since the row lists hold different classes. The row is redrawn before its
    // effect starts.
    auto on = [&](auto& rows) {
        for (const auto& r : rows)
            if (r && r->SCL_Numb == index) {
                r->SETUI();
                r->UIEF_ON(ef_num);
            }
    };
    switch (type) {
        case Monsters: on(UIOB_1_MONCL); break;
        case Equipment_1: on(UIOB_2_EQCL); break;
        case Equipment_2: on(UIOB_3_EQCL2); break;
        case Materials: on(UIOB_4_MATCL); break;
        default: break;
    }
}

// ---------------------------------------------------------------- actions

void Lobby_Collection::Done(Family family, int entry, bool level) {
    // The actions change the record and purse without saving, so the save comes first here; the
    // hero and the panel then read the new state.
    Purse::Get().Save();
    Build_Hooks::Get().Change_Player_Ability();
    SetUI_Colletion();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) {
        if (level) click->AudioPlay_Success(0);
        else click->AudioPlay_Equip(0);
    }
    // Last, so that the effect starts after the full redraw and on the row of the entry just
    // changed.
    Upgrade_UI_In_UIOB(family, entry, kRowEffect);
}

void Lobby_Collection::toenable_mon_collection(int index_numb) {
    const DataBaseScript* rules = Rules();
    GameData* record = Record();
    // The entry number from the message is checked inside the action. When it returns false, Done
    // is skipped and nothing is saved, redrawn or played.
    if (rules && record && Enable_Mon(*record, *rules, Purse::Get(), index_numb)) Done(Monsters, index_numb, false);
}

void Lobby_Collection::toupgrade_mon_collection(int index_numb) {
    const DataBaseScript* rules = Rules();
    GameData* record = Record();
    if (rules && record && Level_Mon(*record, *rules, Purse::Get(), index_numb)) Done(Monsters, index_numb, true);
}

void Lobby_Collection::toenable_eq_collection(int SCL_Numb) {
    const DataBaseScript* rules = Rules();
    GameData* record = Record();
    // No purse is passed, as equipment copies lie in the record; Done still saves through the
    // purse.
    if (rules && record && Enable_Eq(*record, *rules, SCL_Numb, false)) Done(Equipment_1, SCL_Numb, false);
}

void Lobby_Collection::toenable_eq2_collection(int SCL_Numb) {
    const DataBaseScript* rules = Rules();
    GameData* record = Record();
    if (rules && record && Enable_Eq(*record, *rules, SCL_Numb, true)) Done(Equipment_2, SCL_Numb, false);
}

void Lobby_Collection::toenable_mat_collection(int SCL_Numb) {
    const DataBaseScript* rules = Rules();
    GameData* record = Record();
    if (rules && record && Enable_Mat(*record, *rules, Purse::Get(), SCL_Numb)) Done(Materials, SCL_Numb, false);
}

void Lobby_Collection::toupgrade_mat_collection(int SCL_Numb) {
    const DataBaseScript* rules = Rules();
    GameData* record = Record();
    // The final true marks a level, which gives the success sound in place of the equip sound.
    if (rules && record && Level_Mat(*record, *rules, Purse::Get(), SCL_Numb)) Done(Materials, SCL_Numb, true);
}
