/*
 * Runs the codex page: a ring of books, each split into pages over a fixed set of cells. Buttons,
 * cell taps and arrow keys change the book, page or selection, and each change ends in `SetUI`,
 * which redraws everything from those three values. Cells are reused, so a page turn only gives
 * them new numbers. `Bind` must come first, because the number of bound cells is the page size and
 * `SetUI` does nothing without them.
 */
#include "character/codex/Lobby_Codex.h"

#include <algorithm>
#include <string>

#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "data/rules/rules_access.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"

namespace {

constexpr const char* kWho = "the codex";

// Each entry gives the cell kind, the equipment type that supplies the item count and names, and
// the text id of the title. The kind and type are separate because books can share a type: gloves
// count and name their items as armour, bombs as shoes. The order here is the order in which books
// turn.
constexpr Lobby_Codex::Book kBooks[] = {
    {Book_Kind::Weapon, EqType::Sword, 4},         {Book_Kind::Skin, EqType::Skin, 2004},
    {Book_Kind::Armor, EqType::Armor, 3216},       {Book_Kind::Glove, EqType::Armor, 3214},
    {Book_Kind::Bomb, EqType::Shoes, 3215},        {Book_Kind::Eq, EqType::Shield, 2025},
    {Book_Kind::Eq, EqType::Helmet, 2026},         {Book_Kind::Eq, EqType::Armor, 2027},
    {Book_Kind::Eq, EqType::Ring, 2028},           {Book_Kind::Eq, EqType::Belt, 2029},
    {Book_Kind::Eq, EqType::Shoes, 2030},          {Book_Kind::Eq, EqType::Charm, 876},
    {Book_Kind::Eq, EqType::Necklace, 2031},       {Book_Kind::Eq, EqType::Artifact, 642},
    {Book_Kind::Eq, EqType::Tb, 857},              {Book_Kind::Eq, EqType::Soul, 2002},
    {Book_Kind::Eq, EqType::Pet, 464},             {Book_Kind::Eq, EqType::Wing, 2003},
    {Book_Kind::Eq, EqType::Adventurer, 1018},     {Book_Kind::Eq, EqType::SwordSoul, 675},
    {Book_Kind::Eq, EqType::Rune, 488},
};

void Text(const eh::Ref<eh::Label>& l, const std::string& s) {
    if (eh::Label* label = l.get()) label->set_text(s);
}
// A missing `State_Main` counts as open, so the keys still work without it.
bool Gate_Open() {
    State_Main* s = State_Main::instance.get();
    return !s || s->UI_ACTIVE;
}
void Click() {
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}

}  // namespace

std::span<const Lobby_Codex::Book> Lobby_Codex::Books() { return kBooks; }

void Lobby_Codex::Bind(Screen& screen) {
    Codex_Page = screen.object("Codex", kWho);
    Label_Book = screen.widget<eh::Label>("Label_Book", kWho);
    Label_Page = screen.widget<eh::Label>("Label_Codex_Page", kWho);
    Label_Obtained = screen.widget<eh::Label>("Label_Obtained", kWho);
    Label_Selected = screen.widget<eh::Label>("Label_Codex_Selected", kWho);
    // Binding again starts from an empty list, so old cells do not inflate the page size.
    Cells.clear();
    for (eh::GameObject* o : screen.list("Codex_Cells", kWho)) {
        if (!o) continue;
        auto* cell = o->add_component<Book_Cell>();
        cell->Bind(screen, *o);
        cell->message.functionName = "toselect_book";
        // Taps come to this object, where the message table maps the name set above to
        // `toselect_book`.
        cell->message.target = &game_object();
        Cells.emplace_back(cell);
    }
}

int Lobby_Codex::Count() const {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return 0;
    // Indexes the table directly, so `Book_Index` must already be in range; `SetUI` clamps it
    // before calling and `Turn_Book` wraps it.
    return rules->Get_Max_Eq_Index_By_Type(kBooks[Book_Index].type);
}

void Lobby_Codex::SetUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner || Cells.empty()) return;
    Book_Index = std::clamp(Book_Index, 0, static_cast<int32_t>(std::size(kBooks)) - 1);
    const Book& book = kBooks[Book_Index];
    const int count = Count();
    const int per_page = static_cast<int>(Cells.size());
    // Rounds up: 45 items on 20 cells give (45 + 19) / 20 = 3 pages. An empty book still has one
    // page, which keeps the clamp below valid.
    const int pages = std::max(1, (count + per_page - 1) / per_page);
    Page = std::clamp(Page, 0, pages - 1);
    int obtained = 0;
    // Counts over the whole book, not just the visible page. The loop number is passed as both
    // `num` and `index` because each kind reads only one of them, and a true flag adds 1.
    for (int i = 1; i <= count; ++i)
        obtained += codex::Describe(owner->gameData, *rules, book.kind, i, book.type, i).obtained;
    for (int c = 0; c < per_page; ++c) {
        Book_Cell* cell = Cells[static_cast<size_t>(c)].get();
        if (!cell) continue;
        // Numbers start at 1: on page index 2 with 20 cells, the fifth cell (c = 4) shows 2 * 20 +
        // 4 + 1 = 45.
        const int number = Page * per_page + c + 1;
        cell->kind = book.kind;
        // Both fields are set so that the cell's number is right whichever kind the book has.
        cell->num = cell->Index_Eq = number;
        cell->Type_Eq = book.type;
        const bool shown = number <= count;
        // On the last page, cells past the count are hidden. The state is changed only when it
        // differs, so turning a page does not disable and enable every cell.
        if (cell->game_object().active_self() != shown) cell->game_object().set_active(shown);
        if (shown) cell->SetData();
    }
    const DataTableManager& t = rules::Tables();
    Text(Label_Book, t.GetLanguageData(book.text_id));
    Text(Label_Page, std::to_string(Page + 1) + " / " + std::to_string(pages));
    Text(Label_Obtained, std::to_string(obtained) + " / " + std::to_string(count));
    // A selection of 0 means none, and any number outside the book gets the same fallback text.
    if (Selected >= 1 && Selected <= count)
        Text(Label_Selected, "No." + std::to_string(Selected) + "  " + rules->Get_Name_Equipment(book.type, Selected));
    else
        Text(Label_Selected, t.GetLanguageData(3217));
}

void Lobby_Codex::Turn_Book(int step) {
    const int n = static_cast<int>(std::size(kBooks));
    // Wraps in both directions. With 21 books, stepping back from 0 gives -1 % 21 = -1, then -1 +
    // 21 = 20, the last book; adding n is needed because the C++ remainder keeps the negative
    // sign.
    Book_Index = ((Book_Index + step) % n + n) % n;
    // Page and selection belong to the book being left, so both are reset before the redraw.
    Page = 0;
    Selected = 0;
    SetUI();
    Click();
}

void Lobby_Codex::Turn_Page(int step) {
    const int per_page = static_cast<int>(Cells.size());
    // The zero check avoids dividing by zero when no cells are bound.
    const int pages = per_page > 0 ? std::max(1, (Count() + per_page - 1) / per_page) : 1;
    const int to = Page + step;
    // Pages stop at the ends, unlike books, and a refused step makes neither a redraw nor a sound.
    if (to < 0 || to >= pages) return;
    Page = to;
    SetUI();
    Click();
}

void Lobby_Codex::toselect_book(int number) {
    // The selection is kept across page turns, so its name stays on show after its cell has
    // scrolled away.
    Selected = number;
    SetUI();
    Click();
}

void Lobby_Codex::update() {
    eh::GameObject* page = Codex_Page.get();
    // Keys count only while the page is visible through all its parents and the gate is open;
    // otherwise arrows pressed elsewhere would turn a hidden codex.
    if (!page || !page->active_in_hierarchy() || !Gate_Open()) return;
    const eh::Input& in = eh::Input::get();
    if (in.key_pressed(eh::Key::Left)) Turn_Page(-1);
    if (in.key_pressed(eh::Key::Right)) Turn_Page(1);
    if (in.key_pressed(eh::Key::Up)) Turn_Book(-1);
    if (in.key_pressed(eh::Key::Down)) Turn_Book(1);
}

const eh::MessageTable* Lobby_Codex::messages() const {
    using C = Lobby_Codex;
    // Built on the first call and shared by all instances. The strings must match the names the
    // senders use, such as the `functionName` given to the cells in `Bind`.
    static const eh::MessageTable table = eh::MessageTable::of<C>()
                                              .on("toleft_book", &C::toleft_book)
                                              .on("toright_book", &C::toright_book)
                                              .on("toleft_codex_page", &C::toleft_codex_page)
                                              .on("toright_codex_page", &C::toright_codex_page)
                                              .on("toselect_book", &C::toselect_book);
    return &table;
}
