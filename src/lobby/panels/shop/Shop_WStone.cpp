/*
 * Swaps token materials for other materials and boxes, and keeps the prices on show in step with
 * the purse. Bind turns the screen's cells into Rows, and SetUI prices each row from its token,
 * list and number, at the start, once a second while visible and after a trade. A tap arrives by
 * message name, goes through one of the small buy methods and ends in Trade, which alone changes
 * the purse here. Bind has to run before SetUI has anything to draw.
 */
#include "lobby/panels/shop/Shop_WStone.h"

#include <string>

#include "character/build_view.h"
#include "character/cells/cell_parts.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "economy/shop/shop_actions.h"
#include "frontend/buttons/message_buttons.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "lobby/panels/shop/shop_view.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/engine/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

using namespace build_view;
using shop_rules::Token;

namespace {

// The screen's rows of each token, by its name there.
struct Token_Page {
    Token token;
    const char* name;
};
// SetUI pairs Label_Held[k] with entry k, so this order is also the order of the labels. The name
// completes the widget names: "PCoin" gives "Label_Held_PCoin" and "Sub_PCoin".
constexpr Token_Page kPages[] = {{Token::Stone, "Stone"}, {Token::P_Coin, "PCoin"}, {Token::S_Coin, "SCoin"}, {Token::Lens, "Lens"}};

}  // namespace

// The rows are every "Ex_NAME_n" of the screen from 0 on; each buy button's message tells its
// list (a "buy_box..." message the box list) and its number the material bought.
void Shop_WStone::Bind(Screen& screen) {
    for (const Token_Page& page : kPages) {
        // Pushed before the check on the Sub_ object, so a token without a list still takes its
        // slot and the later labels keep their index.
        Label_Held.push_back(screen.widget<eh::Label>(std::string("Label_Held_") + page.name, kName));
        eh::GameObject* sub = screen.object(std::string("Sub_") + page.name, kName);
        if (!sub) continue;
        for (eh::GameObject* cell : sub->transform().children()) {
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            if (cell->name().rfind("Ex_", 0) != 0) continue;
            Row row;
            row.token = page.token;
            eh::GameObject* button = cell_parts::Part(screen, *cell, "Btn_Buy", kName);
            // Without such a button the row keeps its defaults, the material list and number 1,
            // and is still added.
            if (const Int_Message_Button* b = Int_Button(button)) {
                row.index_this = b->num;
                // The prefix also takes in "buy_box_pcoin" and "buy_box_lens", while
                // "buy_material_pcoin" leaves box false.
                row.box = b->functionName.rfind("buy_box", 0) == 0;
            }
            row.Label_Num = cell_parts::Widget<eh::Label>(screen, *cell, "Label_Num", kName);
            row.Label_Buy_Price = cell_parts::Widget<eh::Label>(screen, *cell, "Btn_Buy/Label_Buy_Price", kName);
            row.Sprite_Btn_Buy = cell_parts::Widget<eh::Sprite>(screen, *cell, "Btn_Buy/Sprite_Btn_Buy", kName);
            Rows.push_back(std::move(row));
        }
    }
}

void Shop_WStone::update() {
    if (!game_object().active_in_hierarchy()) return;
    // Unscaled time keeps the redraw going at the same pace when game time is slowed or stopped.
    redraw_clock_ += eh::Time::unscaled_delta();
    if (redraw_clock_ < 1.0f) return;
    redraw_clock_ = 0;
    SetUI();
}

void Shop_WStone::SetUI() {
    const DataBaseScript* rules = Rules();
    if (!rules) return;
    const Purse& purse = Purse::Get();
    for (size_t k = 0; k < Label_Held.size() && k < std::size(kPages); ++k)
        Text(Label_Held[k], rules->Get_String_Number_Gold(purse.Balance(BuyType::Material, shop_rules::Token_Material(kPages[k].token))));
    for (const Row& row : Rows) {
        const shop_rules::Exchange_Price p = shop_rules::Exchange(row.token, row.box, row.index_this);
        Text(row.Label_Num, "x" + std::to_string(p.count));
        shop_view::Draw_Price(row.Label_Buy_Price, row.Sprite_Btn_Buy, rules->Get_String_Number_Gold(p.cost),
                              purse.Can_Pay(BuyType::Material, p.cost, shop_rules::Token_Material(row.token)));
    }
}

// A refused trade returns before anything is saved, redrawn or played. After a successful one the
// purse is saved first, then the redraw shows the new balances. The popup takes its count from the
// same Exchange call that fills the row's "x" label.
void Shop_WStone::Trade(Token token, bool box, int i) {
    if (!shop_actions::Trade(token, box, i, Purse::Get())) return;
    Purse::Get().Save();
    SetUI();
    shop_view::Success_Sound();
    if (EffectManager* p = EffectManager::instance.get()) p->SystemMessage_Get_Material(i, shop_rules::Exchange(token, box, i).count);
}

// The button's number arrives as i; each method only fixes the token and the list. Lenses have a
// box method and no material one.
void Shop_WStone::buy_material(int i) { Trade(Token::Stone, false, i); }
void Shop_WStone::buy_box(int i) { Trade(Token::Stone, true, i); }
void Shop_WStone::buy_material_pcoin(int i) { Trade(Token::P_Coin, false, i); }
void Shop_WStone::buy_box_pcoin(int i) { Trade(Token::P_Coin, true, i); }
void Shop_WStone::buy_material_scoin(int i) { Trade(Token::S_Coin, false, i); }
void Shop_WStone::buy_box_scoin(int i) { Trade(Token::S_Coin, true, i); }
void Shop_WStone::buy_box_lens(int i) { Trade(Token::Lens, true, i); }

const eh::MessageTable* Shop_WStone::messages() const {
    // Built on the first call and shared by all instances, since it holds method pointers and no
    // object. A button's functionName has to equal one of these strings to reach its method.
    static const eh::MessageTable table = eh::MessageTable::of<Shop_WStone>()
                                              .on("buy_material", &Shop_WStone::buy_material)
                                              .on("buy_box", &Shop_WStone::buy_box)
                                              .on("buy_material_pcoin", &Shop_WStone::buy_material_pcoin)
                                              .on("buy_box_pcoin", &Shop_WStone::buy_box_pcoin)
                                              .on("buy_material_scoin", &Shop_WStone::buy_material_scoin)
                                              .on("buy_box_scoin", &Shop_WStone::buy_box_scoin)
                                              .on("buy_box_lens", &Shop_WStone::buy_box_lens);
    return &table;
}
