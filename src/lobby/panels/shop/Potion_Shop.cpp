/*
 * Sells potions for gold and dungeon tickets for gems, and refills the potions in return for a
 * video ad. A purchase asks shop_actions to carry it out, then saves the purse, redraws and plays
 * the sound; a refusal returns before all three. The refill takes two steps: tofree_potion_ads
 * requests the video, and the grant registered in on_awake calls tobuy_potion_all_ads.
 * SetUI_Potion reads the counts, prices and countdown anew at each redraw.
 */
#include "lobby/panels/shop/Potion_Shop.h"

#include "character/build_view.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "economy/shop/shop_actions.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "lobby/panels/shop/shop_view.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/engine/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

using namespace build_view;
using namespace shop_view;
namespace sa = shop_actions;

namespace {
constexpr eh::Color kRed{1, 0.3f, 0.3f, 1}, kGreen{0.4f, 1, 0.4f, 1};
}

void Potion_Shop::Bind(Screen& screen) {
    for (size_t p = 0; p < 4; ++p) {
        const std::string n = std::to_string(p);
        Label_Potion_Have[p] = Label_Of(screen, "Label_Potion_Have_" + n, kName);
        Label_Potion_Price[p] = Label_Of(screen, "Label_Potion_Price_" + n, kName);
        Sprite_Potion_Buy[p] = Sprite_Of(screen, "Sprite_Potion_Buy_" + n, kName);
        BTN_BUY_POTION[p] = Object(screen, "BTN_BUY_POTION_" + n, kName);
        BTN_BUY_LOCK[p] = Object(screen, "BTN_BUY_LOCK_" + n, kName);
    }
    BTN_ADS_POTION = Object(screen, "BTN_ADS_POTION", kName);
    BTN_ADS_POTION_LOCK = Object(screen, "BTN_ADS_POTION_LOCK", kName);
    Label_Timer_Potion_Ads = Label_Of(screen, "Label_Timer_Potion_Ads", kName);
    // These arrays are indexed by the mode number itself, so elements below the first ticket mode
    // stay empty. The redraw loop uses the same bounds.
    for (size_t m = sa::kFirstTicketMode; m <= sa::kLastTicketMode; ++m) {
        const std::string n = std::to_string(m);
        Label_Ticket_Have[m] = Label_Of(screen, "Label_Ticket_Have_" + n, kName);
        Label_Ticket_Price[m] = Label_Of(screen, "Label_Ticket_Price_" + n, kName);
        Label_Ticket_Today[m] = Label_Of(screen, "Label_Ticket_Today_" + n, kName);
        Sprite_Ticket_Buy[m] = Sprite_Of(screen, "Sprite_Ticket_Buy_" + n, kName);
        BTN_BUY_Ticket[m] = Object(screen, "BTN_BUY_Ticket_" + n, kName);
        BTN_BUY_LOCK_Ticket[m] = Object(screen, "BTN_BUY_LOCK_Ticket_" + n, kName);
        BTN_BUY_FULL_Ticket[m] = Object(screen, "BTN_BUY_FULL_Ticket_" + n, kName);
    }
}

void Potion_Shop::on_awake() {
    SceneSingleton<Potion_Shop>::on_awake();
    grant_ = Reward_Grants::Register(RewardAdType::Potion_Refill, [this] { tobuy_potion_all_ads(); });
}

void Potion_Shop::on_destroy() {
    // The registered callback captures this object, so the grant is let go before the base
    // teardown and must not outlive the shop.
    grant_ = {};
    SceneSingleton<Potion_Shop>::on_destroy();
}

void Potion_Shop::start() { SetUI_Potion(); }

// While shown, the refill's countdown ticks every frame and the rows follow the purse once a
// second.
void Potion_Shop::update() {
    if (!game_object().active_in_hierarchy()) return;
    const sa::Countdowns clock = Clock();
    const DataBaseScript* rules = Rules();
    // Written only while the countdown runs. Once it ends, the next SetUI_Potion swaps the locked
    // button for the open one, within about a second.
    if (rules && clock.Running(buff_slot::Potion_Refill))
        Text(Label_Timer_Potion_Ads, rules->SecondToTime_3(static_cast<int>(clock.Left(buff_slot::Potion_Refill))));
    // Unscaled time keeps the redraw at its pace when the game's time scale changes.
    redraw_clock_ += eh::Time::unscaled_delta();
    if (redraw_clock_ < 1.0f) return;
    // Reset to zero rather than reduced by one, so a frame of 2.5 seconds causes one redraw and
    // not two.
    redraw_clock_ = 0;
    SetUI_Potion();
}

void Potion_Shop::tobuy_potion(int potion) {
    const DataBaseScript* rules = Rules();
    // Buy_Potion changes the purse and the stock, so it comes last in the test and runs only when
    // the rules exist.
    if (!rules || !sa::Buy_Potion(potion, Potions(), *rules, Purse::Get())) return;
    Purse::Get().Save();
    SetUI_Potion();
    Buy_Sound();
}

void Potion_Shop::tofree_potion_ads() {
    // Tested before the video is requested, so a player is not shown an ad while the refill is
    // still counting down.
    if (!Gate_Open() || Clock().Running(buff_slot::Potion_Refill)) return;
    Reward_Ads::Get().Show_Video_Ads_Admob(RewardAdType::Potion_Refill, 0);
}

// Called by the ad grant and absent from the message table. It does not ask the input gate, since
// the video has already been requested by then.
void Potion_Shop::tobuy_potion_all_ads() {
    const DataBaseScript* rules = Rules();
    sa::Countdowns clock = Clock();
    if (!rules || !sa::Refill_Potions(Potions(), *rules, clock)) return;
    Purse::Get().Save();
    SetUI_Potion();
    Buy_Sound();
}

// Only fills the stock: saving, redrawing and the sound are left to the caller.
void Potion_Shop::Full_Charge_Potion() {
    if (const DataBaseScript* rules = Rules()) sa::Full_Charge(Potions(), *rules);
}

void Potion_Shop::tobuy_key(int mode) {
    GameData* r = Record();
    const DataBaseScript* rules = Rules();
    if (!r || !rules || !sa::Buy_Ticket(mode, *r, *rules, Purse::Get())) return;
    Purse::Get().Save();
    SetUI_Potion();
    Buy_Sound();
}

void Potion_Shop::SetUI_Potion() {
    const DataBaseScript* rules = Rules();
    const GameData* r = Record();
    if (!rules || !r) return;
    const Purse& purse = Purse::Get();
    const std::span<int32_t> held = Potions();
    for (size_t p = 0; p < 4; ++p) {
        // A stock list shorter than four entries shows 0 for the rest.
        const int have = p < held.size() ? held[p] : 0;
        const int limit = rules->Get_Potion_Can_Max_Numb(static_cast<int>(p));
        const int price = rules->Get_Potion_Price(static_cast<int>(p));
        Text(Label_Potion_Have[p], std::to_string(have) + " / " + std::to_string(limit));
        // Empty is tested first: with a limit of 100, a stock of 0 is red, 40 white and 100 green.
        Tint(Label_Potion_Have[p], have < 1 ? kRed : have >= limit ? kGreen : kWhite);
        Show(BTN_BUY_POTION[p], have < limit);
        Show(BTN_BUY_LOCK[p], have >= limit);
        // Affordability changes only how the price is drawn. The buy button stays up, and
        // Buy_Potion gives the answer when it is pressed.
        Draw_Price(Label_Potion_Price[p], Sprite_Potion_Buy[p], std::to_string(price), purse.Can_Pay(BuyType::Gold, price));
    }
    const bool waiting = Clock().Running(buff_slot::Potion_Refill);
    Show(BTN_ADS_POTION, !waiting);
    Show(BTN_ADS_POTION_LOCK, waiting);
    for (size_t m = sa::kFirstTicketMode; m <= sa::kLastTicketMode; ++m) {
        const int mode = static_cast<int>(m);
        const int bought = rules::Entry(r->Now_Buyed_Ticket_Daily, mode);
        const int free = rules->Max_Dungeon_Ticekt(mode), now = rules->Now_Dungeon_Ticket(mode);
        Text(Label_Ticket_Have[m], std::to_string(now) + " / " + std::to_string(free));
        // The count can pass the free amount, so 5 / 3 is green just as 3 / 3 is.
        Tint(Label_Ticket_Have[m], now < 1 ? kRed : now >= free ? kGreen : kWhite);
        Text(Label_Ticket_Today[m], "Today : " + std::to_string(bought) + " / " + std::to_string(rules->Get_Max_Charge_Ticket(mode)));
        // One state drives the three objects below, so no two of them are shown together.
        const sa::Ticket_State state = sa::Ticket(mode, *r, *rules);
        Show(BTN_BUY_Ticket[m], state == sa::Ticket_State::Buyable);
        Show(BTN_BUY_FULL_Ticket[m], state == sa::Ticket_State::Full);
        Show(BTN_BUY_LOCK_Ticket[m], state == sa::Ticket_State::Day_Limit);
        // Worked out from the record at each redraw, so a purchase that alters the price shows at
        // once.
        const int price = sa::Ticket_Price(mode, *r, *rules);
        Draw_Price(Label_Ticket_Price[m], Sprite_Ticket_Buy[m], std::to_string(price), purse.Can_Pay(BuyType::Gem, price));
    }
}

const eh::MessageTable* Potion_Shop::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Potion_Shop>()
                                              .on("tobuy_potion", &Potion_Shop::tobuy_potion)
                                              .on("tofree_potion_ads", &Potion_Shop::tofree_potion_ads)
                                              .on("tobuy_key", &Potion_Shop::tobuy_key);
    return &table;
}
