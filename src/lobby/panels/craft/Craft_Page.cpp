/*
 * Shows craft recipes page by page and passes craft buttons to the draw manager. Mount_Craft_Pages
 * builds one view for each kind, start computes the recipe groups, and Show_Page gives the rows
 * their recipes from the current group. The page number lives behind a pointer, so a caller can
 * own it and change it from outside; update notices that. After each craft message the visible
 * rows are drawn again.
 */
#include "lobby/panels/craft/Craft_Page.h"

#include <algorithm>
#include <string>

#include "data/game_types.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "economy/craft/craft_rows.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

// Indexed by the number that Mount_Craft_Pages casts to a Kind, so the order must follow that
// enum.
constexpr const char* kScreens[] = {"Lobby_Craft_Equipment", "Lobby_Craft_Material", "Lobby_Craft_Skin",
                                    "Lobby_Craft_Sword_Soul"};

Shop_Draw_Manager* Crafts() { return Shop_Draw_Manager::instance.get(); }

}  // namespace

// Returns one inner list for each page. For equipment it holds a single kind, whose rarities fill
// the rows; for the others it holds the recipe keys, one a row. Without the tables the result is
// empty, which Page_Count treats as one blank page.
std::vector<std::vector<int32_t>> Craft_Page::Recipe_Groups(Kind kind) {
    std::vector<std::vector<int32_t>> groups;
    if (kind == Equipment) {
        for (int k = EqType::Sword; k <= EqType::Necklace; ++k)
            if (Shop_Draw_Manager::Craftable_Equipment(k, 1)) groups.push_back({k});
        return groups;
    }
    const DataTableManager* t = DataTableManager::Instance.get();
    if (!t) return groups;
    // The keys in order, each with its rarity.
    std::vector<std::pair<int32_t, int32_t>> keys;
    // The callback returns a rarity, or 0 to leave the entry out. The keys are sorted afterwards,
    // so the pages do not depend on the order of the table.
    auto walk = [&](const auto& table, auto take) {
        for (size_t i = 0; i < table.size(); ++i) {
            const int32_t key = table.keys()[i];
            const int32_t star = take(key, table.rows()[i]);
            if (star > 0) keys.emplace_back(key, star);
        }
        std::sort(keys.begin(), keys.end());
    };
    switch (kind) {
        case Material:
            // A material made from another one (the first tier has nothing below it).
            walk(t->refMaterial, [](int key, const RefMaterial& m) {
                // Needs a source material other than itself and an amount above 0. The 1 merely
                // means "take it", as materials are not grouped by rarity.
                return m.ITEM_CRAFT_INDEX > 0 && m.ITEM_CRAFT_INDEX != key && m.ITEM_CRAFT_NEXT_NUMB > 0 ? 1 : 0;
            });
            for (size_t i = 0; i < keys.size(); ++i) {
                // Opens a new group at the first key and after each kRows keys, so back() always
                // has a group to add to and the last page may be shorter.
                if (i % kRows == 0) groups.emplace_back();
                groups.back().push_back(keys[i].first);
            }
            break;
        case Skin:
        case Sword_Soul: {
            if (kind == Skin)
                walk(t->refSkin, [](int key, const RefSkin& r) { return key > 0 ? r.S_STAR : 0; });
            else
                walk(t->ref17SwordSoul, [](int key, const Ref17SwordSoul& r) { return key > 0 ? r.S_STAR : 0; });
            // One rarity a group, rarity r at group r - 1 (the shortcuts open a rarity so).
            for (const auto& [key, star] : keys) {
                if (star > 6) continue;
                // Grows the list up to this rarity. Keys of rarity 1 and 3 alone give three groups
                // with the middle one empty, so rarity 3 still sits at index 2.
                if (groups.size() < static_cast<size_t>(star)) groups.resize(static_cast<size_t>(star));
                // Keys beyond the number of rows are dropped; as the keys are sorted, the lowest
                // ones stay.
                if (groups[static_cast<size_t>(star - 1)].size() < kRows) groups[static_cast<size_t>(star - 1)].push_back(key);
            }
            break;
        }
        default: break;
    }
    return groups;
}

void Craft_Page::Bind(Screen& screen, Kind kind, int32_t* page_state) {
    Page_Kind = kind;
    // With a null pointer the page keeps the state it already points to.
    if (page_state) Page = page_state;
    for (int j = 0; j < kRows; ++j) {
        eh::GameObject* o = screen.object("Row_" + std::to_string(j), "a craft page");
        Row_Objects[j] = eh::Ref<eh::GameObject>(o);
        // A missing row leaves its slot without a view, and Show_Page and Redraw_Rows pass over
        // such slots.
        if (!o) continue;
        Craft_Row* row = nullptr;
        // The class added here must match the kind, because Show_Page casts the row back to it
        // without a check.
        switch (kind) {
            case Equipment: row = o->add_component<Btn_eq_Craft>(); break;
            case Material: row = o->add_component<Btn_Material_Craft>(); break;
            case Skin: row = o->add_component<Btn_skin_Craft>(); break;
            case Sword_Soul: row = o->add_component<Btn_egosword_Craft>(); break;
        }
        row->Bind(screen, j);
        Rows[j] = row;
    }
    Label_Page = eh::Ref<eh::Label>(screen.widget<eh::Label>("Label_Page", "a craft page"));
    // The other kinds leave this reference unset, so Show_Page skips the icon for them.
    if (kind == Equipment) Sprite_Page_Icon = eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>("Sprite_Page_Icon", "a craft page"));
}

// The tables have loaded by the first frame.
void Craft_Page::start() {
    Groups = Recipe_Groups(static_cast<Kind>(Page_Kind));
    Show_Page();
}

void Craft_Page::update() {
    // Catches a page number written from outside through the shared pointer. The page buttons call
    // Show_Page themselves, so they cause no second redraw here.
    if (*Page != shown_page_) Show_Page();
}

const eh::MessageTable* Craft_Page::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Craft_Page>()
                                              .on("toprev_craft", &Craft_Page::toprev_craft)
                                              .on("tonext_craft", &Craft_Page::tonext_craft)
                                              .on("tocraft_eq", &Craft_Page::tocraft_eq)
                                              .on("tocraft_eq_11x", &Craft_Page::tocraft_eq_11x)
                                              .on("tocraft_mat", &Craft_Page::tocraft_mat)
                                              .on("tocraft_mat_11x", &Craft_Page::tocraft_mat_11x)
                                              .on("tocraft_skin", &Craft_Page::tocraft_skin)
                                              .on("tocraft_egosword", &Craft_Page::tocraft_egosword);
    return &table;
}

// At least 1, so that the clamp in Show_Page ends at page 0 and the label reads "1 / 1" when there
// are no recipes.
int Craft_Page::Page_Count() const { return Groups.empty() ? 1 : static_cast<int>(Groups.size()); }

void Craft_Page::Show_Page() {
    const int pages = Page_Count();
    // The corrected number is written back to the shared state: with 5 pages, 7 becomes 4 and -1
    // becomes 0.
    if (*Page >= pages) *Page = pages - 1;
    if (*Page < 0) *Page = 0;
    shown_page_ = *Page;
    // Static, so the reference below stays valid when there is no group to point at.
    static const std::vector<int32_t> kNone;
    const std::vector<int32_t>& group = static_cast<size_t>(*Page) < Groups.size() ? Groups[static_cast<size_t>(*Page)] : kNone;
    for (int j = 0; j < kRows; ++j) {
        Craft_Row* row = Rows[j];
        if (!row) continue;
        bool shown = true;
        // On an equipment page the rows differ in rarity: with group {3}, row 0 shows kind 3 at
        // rarity 1 and row 1 the same kind at rarity 2.
        if (Page_Kind == Equipment) {
            auto* eq = static_cast<Btn_eq_Craft*>(row);
            shown = !group.empty();
            if (shown) {
                eq->Craft_Type = group[0];
                eq->Craft_Rare = j + 1;
            }
        } else {
            const size_t k = static_cast<size_t>(j);
            // A group of two keys fills rows 0 and 1 and hides the rest.
            shown = k < group.size();
            if (shown) {
                if (Page_Kind == Material) static_cast<Btn_Material_Craft*>(row)->Numb = group[k];
                if (Page_Kind == Skin) static_cast<Btn_skin_Craft*>(row)->Skin_Index = group[k];
                if (Page_Kind == Sword_Soul) static_cast<Btn_egosword_Craft*>(row)->Eq_Index = group[k];
            }
        }
        if (eh::GameObject* o = Row_Objects[j].get()) o->set_active(shown);
        // Comes after the recipe has been set above, since the row draws itself from those fields.
        // Hidden rows keep their old recipe.
        if (shown) row->SetUI();
    }
    if (eh::Label* l = Label_Page.get()) l->set_text(std::to_string(*Page + 1) + " / " + std::to_string(pages));
    // The icon shows the page's kind at rarity 1: kind 3 gives "e_3_1".
    if (eh::Sprite* s = Sprite_Page_Icon.get(); s && !group.empty())
        s->set_sprite_name("e_" + std::to_string(group[0]) + "_1");
}

// Wraps around: from page 0 of 5 it goes to page 4. While the input gate is closed the press has
// no effect and makes no click.
void Craft_Page::toprev_craft() {
    if (!State_Main::Gate_Open()) return;
    *Page = *Page > 0 ? *Page - 1 : Page_Count() - 1;
    Show_Page();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

// Wraps the other way, from page 4 of 5 back to page 0.
void Craft_Page::tonext_craft() {
    if (!State_Main::Gate_Open()) return;
    *Page = *Page + 1 < Page_Count() ? *Page + 1 : 0;
    Show_Page();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
}

// Redraws all the rows on show, not just the one pressed. Hidden rows are skipped, because
// Show_Page draws a row whenever it brings it back.
void Craft_Page::Redraw_Rows() {
    for (Craft_Row* row : Rows)
        if (row && row->game_object().active_in_hierarchy()) row->SetUI();
}

// The manager does the crafting and the redraw follows it, so the rows read the state after the
// craft. The other craft handlers keep the same order.
void Craft_Page::tocraft_eq(const std::array<int32_t, 2>& key) {
    if (Shop_Draw_Manager* s = Crafts()) s->tocraft_eq(key);
    Redraw_Rows();
}
void Craft_Page::tocraft_eq_11x(const std::array<int32_t, 2>& key) {
    if (Shop_Draw_Manager* s = Crafts()) s->tocraft_eq_11x(key);
    Redraw_Rows();
}
void Craft_Page::tocraft_mat(int m) {
    if (Shop_Draw_Manager* s = Crafts()) s->tocraft_mat(m);
    Redraw_Rows();
}
void Craft_Page::tocraft_mat_11x(int m) {
    if (Shop_Draw_Manager* s = Crafts()) s->tocraft_mat_11x(m);
    Redraw_Rows();
}
void Craft_Page::tocraft_skin(int skin) {
    if (Shop_Draw_Manager* s = Crafts()) s->tocraft_skin(skin);
    Redraw_Rows();
}
void Craft_Page::tocraft_egosword(int i) {
    if (Shop_Draw_Manager* s = Crafts()) s->tocraft_egosword(i);
    Redraw_Rows();
}

void Mount_Craft_Pages(eh::Engine& engine, Screen& panel_screen, const std::array<int32_t*, 4>& page_states) {
    for (int k = 0; k < 4; ++k) {
        eh::GameObject* page = panel_screen.object("UI_INVEN_15_Craft_" + std::to_string(k), "the craft panel");
        // A panel without this page object goes without that view, and the remaining kinds are
        // still mounted.
        if (!page) continue;
        eh::GameObject& holder = engine.create(kScreens[k], page);
        auto* view = holder.add_component<Craft_Page>();
        // The view is added to the holder before the screen is built with that holder. Bind comes
        // after the build, as it looks up rows and labels in the finished tree, and finish closes
        // the sequence.
        Screen screen = Screen::Build(engine, *page, kScreens[k], &holder);
        view->Bind(screen, static_cast<Craft_Page::Kind>(k), page_states[static_cast<size_t>(k)]);
        screen.finish();
    }
}
