#include "lobby/panels/shop/Shop_Panel.h"

#include <functional>
#include <iterator>

#include "frontend/screens/Screen.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/Lobby_Badges.h"
#include "lobby/panels/shop/Potion_Shop.h"
#include "lobby/panels/shop/Shop_Script.h"
#include "lobby/panels/shop/Shop_WStone.h"
#include "lobby/panels/shop/Video_Reward_Lobby.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"

namespace {
constexpr int kTabs = 4;
constexpr int kSubTabs0 = 6, kSubTabs1 = 2, kSubTabs3 = 4;

// The shop's tab badges (`Badge_Shop_k` of the screen) from the badge pass's shop flags. The
// free daily item, the day's free draws and the free-shop slots stand on the daily shop's
// free page, the level goals on the goals page, the draw boxes are spent on the draw tab.
// A green badge gives way to a red one on the same tab.
bool Free_Page_Red(const Lobby_Badges& b) { return b.Shop_1_Side_Tap[0] || b.Shop_1_Side_Tap[4]; }
bool Free_Page_Green(const Lobby_Badges& b) {
    return !Free_Page_Red(b) && (b.Shop_0_Side_Tap_Green[0] || b.Shop_1_Side_Tap_Green[0] || b.Shop_1_Side_Tap_Green[4]);
}
bool Goal_Red(const Lobby_Badges& b) { return b.Shop_1_Side_Tap[3]; }
bool Boxes_Green(const Lobby_Badges& b) { return b.Shop_0_Side_Tap_Green[4]; }
constexpr bool (*kShopBadges[])(const Lobby_Badges&) = {
    Free_Page_Red, Free_Page_Green,  // the daily shop's tab
    Goal_Red,                        // the gold and goals tab
    Boxes_Green,                     // the draw tab
    Free_Page_Red, Free_Page_Green,  // the daily shop's free page
    Goal_Red,                        // the goals page
};
}  // namespace

void Shop_Panel::Bind(Screen& screen) {
    instance = this;
    Bind_Tabs(screen, {{"State_Inven_5_Shop", &State_Inven_5_Shop},
                       {"State_Inven_5_0_Shop", &State_Inven_5_0_Shop},
                       {"State_Inven_5_1_Shop", &State_Inven_5_1_Shop},
                       {"State_Inven_5_3_Shop", &State_Inven_5_3_Shop}});
    Draw_Page = screen.object("Page_Draw", "Shop_Panel");
    Key_Cursor = screen.object("Key_Cursor", "Shop_Panel");
    Bind_Badges(screen, "Badge_Shop_", static_cast<int>(std::size(kShopBadges)));
    Badge_Lit = [](const Lobby_Badges& b, size_t k) { return k < std::size(kShopBadges) && kShopBadges[k](b); };
    for (const char* page : {"Page_Shop", "Page_Gold", "Page_Draw", "Page_Exchange"}) pages_.push_back(screen.object(page, "Shop_Panel"));
    eh::GameObject& self = game_object();
    self.add_component<Shop_Script>()->Bind(screen);
    self.add_component<Potion_Shop>()->Bind(screen);
    self.add_component<Shop_WStone>()->Bind(screen);
    self.add_component<Video_Reward_Lobby>()->Bind(screen);
    // The lobby's save ends with the shop's redraws.
    if (GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get()) {
        using R = GameScript_UI_Lobby::Refresh;
        lobby->Register_Refresh(R::Potion_Shop, [] {
            if (Potion_Shop* p = Potion_Shop::instance.get()) p->SetUI_Potion();
        });
        lobby->Register_Refresh(R::Daily_Shop, [] {
            if (Shop_Script* s = Shop_Script::instance.get()) s->SetUI_Daily();
        });
        lobby->Register_Refresh(R::Reset_Panel, [] {
            if (Shop_Script* s = Shop_Script::instance.get()) {
                s->Setui_Reset_Stat();
                s->SetUI_GoldPacks();
                s->SetUI_MagicShop();
                s->Check_GoalPack_UI();
            }
        });
    }
}

void Shop_Panel::on_destroy() {
    if (instance.get() == this) instance = nullptr;
}

// ---------------------------------------------------------------- tabs (open while the gate is closed too)

void Shop_Panel::totap_shop(int numb_) {
    State_Inven_5_Shop = numb_;
    if (numb_ == 1) State_Inven_5_1_Shop = 1;
    Cursor = -1;
    Redraw_Click();
}

void Shop_Panel::totap_shop_0(int numb_) {
    // The potion and ticket pages draw the live counts before they show.
    if (numb_ == 2 || numb_ == 3)
        if (Potion_Shop* p = Potion_Shop::instance.get()) p->SetUI_Potion();
    State_Inven_5_0_Shop = numb_;
    Cursor = -1;
    Redraw_Click();
}

void Shop_Panel::totap_shop_1(int numb_) {
    State_Inven_5_1_Shop = numb_;
    Cursor = -1;
    Redraw_Click();
}

void Shop_Panel::totap_shop_3(int numb_) {
    State_Inven_5_3_Shop = numb_;
    Cursor = -1;
    Redraw_Click();
}

// ---------------------------------------------------------------- keys

int32_t* Shop_Panel::Sub_State(int* count) {
    switch (State_Inven_5_Shop) {
        case 0: *count = kSubTabs0; return &State_Inven_5_0_Shop;
        case 1: *count = kSubTabs1; return &State_Inven_5_1_Shop;
        case 3: *count = kSubTabs3; return &State_Inven_5_3_Shop;
        default: *count = 0; return nullptr;
    }
}

// The buttons of the open page that can be pressed now, in the screen's order (the tab rows
// are the keys' own).
std::vector<eh::GameObject*> Shop_Panel::Page_Buttons() const {
    std::vector<eh::GameObject*> out;
    const size_t tab = static_cast<size_t>(State_Inven_5_Shop);
    eh::GameObject* page = tab < pages_.size() ? pages_[tab].get() : nullptr;
    if (!page || !page->active_in_hierarchy()) return out;
    std::function<void(eh::GameObject*)> walk = [&](eh::GameObject* o) {
        if (!o->active_self()) return;
        if (o->name().rfind("Tab_", 0) == 0) return;
        if (const eh::Button* b = o->get_component<eh::Button>(); b && b->interactable()) {
            out.push_back(o);
            return;
        }
        for (eh::GameObject* c : o->transform().children()) walk(c);
    };
    walk(page);
    return out;
}

void Shop_Panel::Move_Cursor(int step) {
    const std::vector<eh::GameObject*> buttons = Page_Buttons();
    eh::GameObject* cursor = Key_Cursor.get();
    if (buttons.empty() || !cursor) {
        Cursor = -1;
        if (cursor) cursor->set_active(false);
        return;
    }
    const int n = static_cast<int>(buttons.size());
    Cursor = Cursor < 0 ? (step > 0 ? 0 : n - 1) : ((Cursor + step) % n + n) % n;
    eh::GameObject* at = buttons[static_cast<size_t>(Cursor)];
    cursor->transform().set_position(at->transform().position());
    if (eh::Widget* w = cursor->get_component<eh::Widget>())
        if (const eh::Widget* target = at->get_component<eh::Widget>()) w->set_size(target->size() + eh::Vec2{10, 10});
    if (!cursor->active_self()) cursor->set_active(true);
}

void Shop_Panel::Press_Cursor() {
    const std::vector<eh::GameObject*> buttons = Page_Buttons();
    if (Cursor < 0 || Cursor >= static_cast<int>(buttons.size())) return;
    if (eh::Button* b = buttons[static_cast<size_t>(Cursor)]->get_component<eh::Button>()) b->on_pointer_click(eh::PointerInfo{});
    // The press may have hidden the button: the cursor stays on the same place in the list.
    Move_Cursor(0);
}

void Shop_Panel::update() {
    eh::GameObject* cursor = Key_Cursor.get();
    if (!game_object().active_in_hierarchy() || !Gate_Open()) return;
    const eh::Input& in = eh::Input::get();
    if (in.key_pressed(eh::Key::Left)) totap_shop((State_Inven_5_Shop + kTabs - 1) % kTabs);
    if (in.key_pressed(eh::Key::Right)) totap_shop((State_Inven_5_Shop + 1) % kTabs);
    int count = 0;
    if (int32_t* sub = Sub_State(&count); sub && count > 0) {
        const int up = in.key_pressed(eh::Key::Up) ? -1 : in.key_pressed(eh::Key::Down) ? 1 : 0;
        if (up) {
            const int to = (*sub + up + count) % count;
            switch (State_Inven_5_Shop) {
                case 0: totap_shop_0(to); break;
                case 1: totap_shop_1(to); break;
                default: totap_shop_3(to); break;
            }
        }
    }
    if (in.key_pressed(eh::Key::Tab)) Move_Cursor(1);
    if (in.key_pressed(eh::Key::Return) || in.key_pressed(eh::Key::Space)) Press_Cursor();
    if (Cursor < 0 && cursor && cursor->active_self()) cursor->set_active(false);
}

const eh::MessageTable* Shop_Panel::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Shop_Panel>()
                                              .on("totap_shop", &Shop_Panel::totap_shop)
                                              .on("totap_shop_0", &Shop_Panel::totap_shop_0)
                                              .on("totap_shop_1", &Shop_Panel::totap_shop_1)
                                              .on("totap_shop_3", &Shop_Panel::totap_shop_3);
    return &table;
}
