/*
 * Draws the shop's rows from the hero's record, the purse and the countdowns, and turns taps into
 * calls of `shop_actions`. A tap handler checks the input gate, runs one operation and, only if
 * that reports success, saves, redraws its own rows and shows what was paid. Video rewards take
 * two steps: the tap asks for the video, and the grant callback registered in `on_awake` pays
 * later. `Bind` has to fill the widget references before a redraw has anything to draw on.
 * `update` then repeats the redraws, so a change made elsewhere shows within about a second.
 */
#include "lobby/panels/shop/Shop_Script.h"

#include "character/build_hooks.h"
#include "character/build_view.h"
#include "character/cells/cell_parts.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/tables/DataTableManager.h"
#include "economy/shop/shop_rules.h"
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

// Entries of the language table: the word before a goal's level and the name the magic-shop offers
// share. Neither is a price or a count.
constexpr int kGoalText = 384, kOfferText = 59;
// Offers are numbered from 1 to 20, both in the screen's "MS_n" cells and as keys of the
// magic-shop table.
constexpr int kOffers = 20;

// Can be null, so callers test it. A missing popup manager costs only the message: by then the
// reward is already in the record or purse.
EffectManager* Popups() { return EffectManager::instance.get(); }

// Without the rules the number is written plainly and loses its fraction: 1234.9 reads "1234". Gem
// prices of the gold packs go through here too, so the name does not limit it to gold.
std::string Gold_Text(double v) {
    const DataBaseScript* rules = Rules();
    return rules ? rules->Get_String_Number_Gold(v) : std::to_string(static_cast<long long>(v));
}

// The colour of an offer's price by its currency.
eh::Color Currency_Color(int buy_type) {
    // These are currency colours for a price that can be paid; `Btn_ms_Buy::SetUI` picks `kShort`
    // instead when the hero holds too little.
    switch (buy_type) {
        case BuyType::Gold: return {1.0f, 0.92f, 0.016f, 1};
        case BuyType::Gem: return {0, 1, 1, 1};
        case BuyType::Ruby: return {1, 0, 0, 1};
        case BuyType::BCoin: return {1, 0, 1, 1};
        case BuyType::Magic_Coin: return {0, 1, 0, 1};
        default: return kWhite;
    }
}

}  // namespace

// ---------------------------------------------------------------- binding and life

void Shop_Script::Bind(Screen& screen) {
    BTN_FREE_DAILY = Object(screen, "BTN_FREE_DAILY", kName);
    BTN_FREE_DAILY_ADS = Object(screen, "BTN_FREE_DAILY_ADS", kName);
    BTN_FREE_GETED_DAILY = Object(screen, "BTN_FREE_GETED_DAILY", kName);
    for (size_t t = 0; t < 3; ++t) {
        BTN_ADS_DRAW_DAILY[t] = Object(screen, "BTN_ADS_DRAW_DAILY_" + std::to_string(t), kName);
        BTN_ADS_GETED_DRAW_DAILY[t] = Object(screen, "BTN_ADS_GETED_DRAW_DAILY_" + std::to_string(t), kName);
    }
    for (size_t k = 0; k < kSlots; ++k) {
        // Widget names carry the slot number, not the array index: with slots 15 to 18, k = 0
        // binds "BTN_FREESHOP_15_0" and k = 3 binds "BTN_FREESHOP_18_0".
        const std::string s = std::to_string(shop_rules::kFirstFreeSlot + static_cast<int>(k));
        BTN_FREESHOP[k][0] = Object(screen, "BTN_FREESHOP_" + s + "_0", kName);
        BTN_FREESHOP[k][1] = Object(screen, "BTN_FREESHOP_" + s + "_1", kName);
        Label_FREESHOP_GOLD[k] = Label_Of(screen, "Label_FREESHOP_GOLD_" + s, kName);
        Label_Timer_FreeShop[k] = Label_Of(screen, "Label_Timer_FreeShop_" + s, kName);
    }
    for (size_t i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        Label_GOALPACK_Name[i] = Label_Of(screen, "Label_GOALPACK_Name_" + n, kName);
        BTN_GOALPACK_GET[i] = Object(screen, "BTN_GOALPACK_GET_" + n, kName);
        BTN_GOALPACK_GET_END[i] = Object(screen, "BTN_GOALPACK_GET_END_" + n, kName);
        BTN_GOALPACK_LOCKED[i] = Object(screen, "BTN_GOALPACK_LOCKED_" + n, kName);
        Sprite_Of(screen, "SPRITE_BTN_GOALPACK_GET_" + n, kName);
    }
    Label_Price_Stat_Reset = Label_Of(screen, "Label_Price_Stat_Reset", kName);
    Label_Total_Sp = Label_Of(screen, "Label_Total_Sp", kName);
    Sprite_Alpha_Stat_Reset = Sprite_Of(screen, "Sprite_Alpha_Stat_Reset", kName);
    Label_Price_Pskill_Reset = Label_Of(screen, "Label_Price_Pskill_Reset", kName);
    Label_Total_Pskill = Label_Of(screen, "Label_Total_Pskill", kName);
    Sprite_Alpha_Pskill_Reset = Sprite_Of(screen, "Sprite_Alpha_Pskill_Reset", kName);
    for (size_t k = 0; k < 2; ++k) {
        BTN_RESET_STAT[k] = Object(screen, "BTN_RESET_STAT_" + std::to_string(k), kName);
        BTN_RESET_PSKILL[k] = Object(screen, "BTN_RESET_PSKILL_" + std::to_string(k), kName);
    }
    for (size_t k = 0; k < 4; ++k) {
        Label_Gold_Price[k] = Label_Of(screen, "Label_Gold_Price_" + std::to_string(k), kName);
        Sprite_Buy_Gold[k] = Sprite_Of(screen, "Sprite_Buy_Gold_" + std::to_string(k), kName);
    }
    // One entry more than there are offers, so an offer's number is its index. Entry 0 keeps
    // `MS_NUMB` 0, which the redraw takes as "no row".
    Btns_Magic_Shop.assign(kOffers + 1, {});
    for (int n = 1; n <= kOffers; ++n) {
        eh::GameObject* cell = screen.object("MS_" + std::to_string(n), kName);
        // A cell the screen lacks leaves its entry at `MS_NUMB` 0, so `SetUI_MagicShop` passes
        // over it and the other offers keep their places.
        if (!cell) continue;
        Btn_ms_Buy& row = Btns_Magic_Shop[static_cast<size_t>(n)];
        row.MS_NUMB = n;
        using cell_parts::Part;
        using cell_parts::Widget;
        row.Btn_Buy = Part(screen, *cell, "Btn_Buy", kName);
        row.Btn_Soldout = Part(screen, *cell, "Btn_Soldout", kName);
        row.Btn_LOCK = Part(screen, *cell, "Btn_LOCK", kName);
        row.Label_Name = Widget<eh::Label>(screen, *cell, "Label_Name", kName);
        row.Label_Get_Num = Widget<eh::Label>(screen, *cell, "Label_Get_Num", kName);
        // A path with a slash names a part below another one. The price and its icon sit under
        // `Btn_Buy` and so vanish with it when the offer is sold.
        row.Label_Price = Widget<eh::Label>(screen, *cell, "Btn_Buy/Label_Price", kName);
        row.Label_Lock_Lv = Widget<eh::Label>(screen, *cell, "Btn_LOCK/Label_Lock_Lv", kName);
        row.Sprite_Items = Widget<eh::Sprite>(screen, *cell, "Sprite_Items", kName);
        row.Sprite_Glow = Widget<eh::Sprite>(screen, *cell, "Sprite_Glow", kName);
        row.Sprite_Buy_Type_Icon = Widget<eh::Sprite>(screen, *cell, "Btn_Buy/Sprite_Buy_Type_Icon", kName);
        row.Sprite_Btn_Buy = Widget<eh::Sprite>(screen, *cell, "Btn_Buy/Sprite_Btn_Buy", kName);
    }
}

// Registers this object as the payer of video rewards and coupons. The callbacks hold a bare
// `this`, so the registrations must not outlive the object; `grants_` keeps them until
// `on_destroy`.
void Shop_Script::on_awake() {
    SceneSingleton<Shop_Script>::on_awake();
    grants_.push_back(Reward_Grants::Register(RewardAdType::Daily_Item, [this] { tovideo_daily_item_end(); }));
    // The free slot's number doubles as its reward type. `s` is captured by value, so each
    // callback pays its own slot and not the loop's last value.
    for (int s = shop_rules::kFirstFreeSlot; s <= shop_rules::kLastFreeSlot; ++s)
        grants_.push_back(Reward_Grants::Register(static_cast<RewardAdType>(s), [this, s] { tovideo_freeshop_end(s); }));
    Coupon_Grants::Install(this);
}

// Drops the callbacks that point at this object before the base class tears it down.
void Shop_Script::on_destroy() {
    grants_.clear();
    // Uninstalls only itself. If another object has installed itself as coupon payer since,
    // clearing blindly would leave coupons without a payer.
    if (Coupon_Grants::Installed() && &Coupon_Grants::Get() == this) Coupon_Grants::Install(nullptr);
    SceneSingleton<Shop_Script>::on_destroy();
}

// Draws all the rows once, so the panel does not show unfilled widgets until the first one-second
// redraw.
void Shop_Script::start() {
    started_ = true;
    Check_GoalPack_UI();
    SetUI_Daily();
    SetUI_MagicShop();
    Setui_Reset_Stat();
    SetUI_GoldPacks();
}

// While the shop shows, its countdowns tick every frame and its rows follow the purse and the
// clock once a second.
void Shop_Script::update() {
    if (!game_object().active_in_hierarchy()) return;
    Check_Time_Stream();
    // Unscaled time keeps the redraw going while the game's time scale is zero. A hidden panel has
    // already returned above, so its clock stands still.
    redraw_clock_ += eh::Time::unscaled_delta();
    if (redraw_clock_ < 1.0f) return;
    // Starts again from zero and drops the excess: with frames of 0.4 s the redraw comes at 1.2 s,
    // and the next one 1.2 s after that.
    redraw_clock_ = 0;
    SetUI_All();
}

void Shop_Script::SetUI_All() {
    Check_GoalPack_UI();
    SetUI_Daily();
    SetUI_MagicShop();
    Setui_Reset_Stat();
    SetUI_GoldPacks();
}

void Shop_Script::Saved() { Purse::Get().Save(); }

// ---------------------------------------------------------------- daily item and slots

void Shop_Script::tofree_daily_item() {
    if (!Gate_Open()) return;
    GameData* r = Record();
    // The claim both checks and pays, so it must run once per tap. A null record is caught first,
    // before it is dereferenced.
    if (!r || !sa::Claim_Daily_Item(sa::Daily_Way::Free, *r, Purse::Get())) return;
    Saved();
    SetUI_Daily();
    if (EffectManager* p = Popups())
        p->SMG_Full_Get_Item_3(BuyType::Gem, 0, shop_rules::kDailyGems, BuyType::Gold, 0, shop_rules::kDailyGold, BuyType::Material,
                               material::Draw_Box_Weapon, shop_rules::kDailyBoxes);
}

// Pays nothing itself. The reward comes through the callback for `RewardAdType::Daily_Item`, which
// runs `tovideo_daily_item_end`.
void Shop_Script::tovideo_daily_item() {
    if (!Gate_Open()) return;
    Reward_Ads::Get().Show_Video_Ads_Admob(RewardAdType::Daily_Item, 0);
}

// Runs as a callback, not from a tap, so it does not ask the input gate. The record is fetched
// again and the claim can still refuse, for instance if the daily item's state has changed since
// the tap.
void Shop_Script::tovideo_daily_item_end() {
    GameData* r = Record();
    if (!r || !sa::Claim_Daily_Item(sa::Daily_Way::Video, *r, Purse::Get())) return;
    Saved();
    SetUI_Daily();
    if (EffectManager* p = Popups())
        p->SMG_Full_Get_Item_3(BuyType::Gem, 0, shop_rules::kDailyGems, BuyType::Gold, 0, shop_rules::kDailyGold, BuyType::Material,
                               material::Draw_Box_Weapon, shop_rules::kDailyBoxes);
}

void Shop_Script::tovideo_freeshop(int s) {
    if (!Gate_Open() || s < shop_rules::kFirstFreeSlot || s > shop_rules::kLastFreeSlot) return;
    // A slot still counting down starts no video.
    if (Clock().Running(s)) return;
    Reward_Ads::Get().Show_Video_Ads_Admob(s, 0);
}

void Shop_Script::tovideo_freeshop_end(int s) {
    // The claim takes the countdowns as a named object besides the purse. Its result is empty when
    // refused and otherwise holds the amounts paid, which the popup below reads.
    sa::Countdowns clock = Clock();
    const auto pay = sa::Claim_Free_Slot(s, Hero_Level(), clock, Purse::Get());
    if (!pay) return;
    Saved();
    SetUI_Daily();
    EffectManager* p = Popups();
    if (!p) return;
    // Chooses the popup by what the slot pays: gold alone, rubies with gold, or gold with a
    // material for the remaining slots. The three-part popup always takes three entries, so an
    // unused one is passed with amount 0.
    switch (s) {
        case buff_slot::Free_Shop_1: p->SMG_Full_Get_Item_Gold(pay->gold); break;
        case buff_slot::Free_Shop_2: p->SMG_Full_Get_Item_3(BuyType::Ruby, 0, pay->rubies, BuyType::Gold, 0, pay->gold, BuyType::Gold, 0, 0); break;
        default: p->SMG_Full_Get_Item_3(BuyType::Gem, 0, 0, BuyType::Gold, 0, pay->gold, BuyType::Material, pay->material, pay->count); break;
    }
}

void Shop_Script::SetUI_Daily() {
    const GameData* r = Record();
    if (!r) return;
    // The state runs from 0, free claim open, through 1, video claim open, to 2, both taken. The
    // three comparisons show one button at a time.
    const int daily = sa::Daily_Item_State(*r);
    Show(BTN_FREE_DAILY, daily == 0);
    Show(BTN_FREE_DAILY_ADS, daily == 1);
    Show(BTN_FREE_GETED_DAILY, daily == 2);
    for (size_t t = 0; t < 3; ++t) {
        // The draw flags start at entry 2 of `Daily_Item_End`: draw 0 reads entry 2 and draw 2
        // reads entry 4.
        const bool taken = rules::Entry(r->Daily_Item_End, 2 + static_cast<int>(t));
        Show(BTN_ADS_DRAW_DAILY[t], !taken);
        Show(BTN_ADS_GETED_DRAW_DAILY[t], taken);
    }
    one_reward_gold_by_level_ins = shop_rules::Get_Reward_Gold_by_Level(Hero_Level());
    const sa::Countdowns clock = Clock();
    for (size_t k = 0; k < kSlots; ++k) {
        const int s = shop_rules::kFirstFreeSlot + static_cast<int>(k);
        Text(Label_FREESHOP_GOLD[k], "~" + Gold_Text(shop_rules::Free_Shop_Slot(s, Hero_Level()).label_gold));
        const bool waiting = clock.Running(s);
        Show(BTN_FREESHOP[k][0], !waiting);
        Show(BTN_FREESHOP[k][1], waiting);
    }
    // Must come after the buttons are set. `Check_Time_Stream` calls back here when a button
    // disagrees with its countdown; called before the loop, it would still find the disagreement
    // and the two would call each other without end.
    Check_Time_Stream();
}

void Shop_Script::Check_Time_Stream() {
    const DataBaseScript* rules = Rules();
    if (!rules) return;
    const sa::Countdowns clock = Clock();
    for (size_t k = 0; k < kSlots; ++k) {
        const int s = shop_rules::kFirstFreeSlot + static_cast<int>(k);
        // Only a running slot's label is written; an idle one keeps its last text.
        if (clock.Running(s)) Text(Label_Timer_FreeShop[k], rules->SecondToTime_3(static_cast<int>(clock.Left(s))));
        // A countdown that ended (or began elsewhere) turns the slot's button at once.
        if (const eh::GameObject* waiting = BTN_FREESHOP[k][1].get(); waiting && waiting->active_self() != clock.Running(s)) {
            SetUI_Daily();
            // The redraw has already run this check over all slots, so going on would work with
            // the older `clock`.
            return;
        }
    }
}

// ---------------------------------------------------------------- gold packs and resets

void Shop_Script::purchase_gold(int numb) {
    if (!Gate_Open()) return;
    if (!sa::Purchase_Gold(numb, Purse::Get())) return;
    Saved();
    SetUI_GoldPacks();
    Buy_Sound();
    if (EffectManager* p = Popups()) p->SMG_Full_Get_Item_Gold(shop_rules::GET_BUY_GOLD_DATA(numb).gold);
}

void Shop_Script::SetUI_GoldPacks() {
    const Purse& purse = Purse::Get();
    for (size_t k = 0; k < 4; ++k) {
        // Packs are priced in gems. The same amount feeds the label and the purse test, so the
        // text and the dimming cannot disagree.
        const int32_t gems = shop_rules::GET_BUY_GOLD_DATA(static_cast<int>(k)).gems;
        Draw_Price(Label_Gold_Price[k], Sprite_Buy_Gold[k], Gold_Text(gems), purse.Can_Pay(BuyType::Gem, gems));
    }
}

void Shop_Script::toreset_stat() {
    if (!Gate_Open()) return;
    GameData* r = Record();
    if (!r || !sa::Reset_Stat(*r, Hero_Level(), Purse::Get())) return;
    Saved();
    Setui_Reset_Stat();
    // Reached only after a reset that went through and was saved, so the hooks work from the
    // emptied levels. The passive reset keeps the same order.
    Build_Hooks::Get().Change_Player_Ability();
    Success_Sound();
}

void Shop_Script::toreset_pskill() {
    if (!Gate_Open()) return;
    GameData* r = Record();
    if (!r || !sa::Reset_Pskill(*r, Purse::Get())) return;
    Saved();
    Setui_Reset_Stat();
    Build_Hooks::Get().Change_Player_Ability();
    Success_Sound();
}

// Draws both resets together because both cost gems: paying for one can put the other out of
// reach. In each pair, button 0 shows while there are levels to give back and 1 when there are
// none.
void Shop_Script::Setui_Reset_Stat() {
    const GameData* r = Record();
    if (!r) return;
    const Purse& purse = Purse::Get();
    const int32_t stat_price = shop_rules::Get_Price_Reset_Stat(), pskill_price = shop_rules::Get_Price_Reset_Pskill();
    Draw_Price(Label_Price_Stat_Reset, Sprite_Alpha_Stat_Reset, std::to_string(stat_price), purse.Can_Pay(BuyType::Gem, stat_price));
    Text(Label_Total_Sp, "SP " + std::to_string(sa::Total_Sp(*r, Hero_Level())));
    Show(BTN_RESET_STAT[0], sa::Has_Stat_Levels(*r));
    Show(BTN_RESET_STAT[1], !sa::Has_Stat_Levels(*r));
    Draw_Price(Label_Price_Pskill_Reset, Sprite_Alpha_Pskill_Reset, std::to_string(pskill_price),
               purse.Can_Pay(BuyType::Gem, pskill_price));
    Text(Label_Total_Pskill, std::to_string(sa::Total_Pskill(*r, purse)));
    Show(BTN_RESET_PSKILL[0], sa::Has_Pskill_Levels(*r));
    Show(BTN_RESET_PSKILL[1], !sa::Has_Pskill_Levels(*r));
}

// ---------------------------------------------------------------- level goals

void Shop_Script::Check_GoalPack_UI() {
    const GameData* r = Record();
    if (!r) return;
    const DataTableManager* tables = DataTableManager::Instance.get();
    // Without the tables the name is empty and the label still shows the level, such as " 10".
    const std::string name = tables ? tables->GetLanguageData(kGoalText) : std::string();
    for (size_t i = 0; i < 5; ++i) {
        Text(Label_GOALPACK_Name[i], name + " " + std::to_string(GOAL_LV[i]));
        // A goal is in one state at a time, so of its three buttons only the matching one shows.
        // The level comes from `GOAL_LV`, the same list the claim and the badge check use.
        const sa::Goal_State g = sa::Goal(static_cast<int>(i), *r, Hero_Level(), GOAL_LV);
        Show(BTN_GOALPACK_LOCKED[i], g == sa::Goal_State::Locked);
        Show(BTN_GOALPACK_GET[i], g == sa::Goal_State::Claimable);
        Show(BTN_GOALPACK_GET_END[i], g == sa::Goal_State::Claimed);
    }
}

bool Shop_Script::Check_Goal_Pack_Exist() {
    const GameData* r = Record();
    return r && sa::Goal_Pending(*r, Hero_Level(), GOAL_LV);
}

void Shop_Script::get_reward_goalpack(int numb) {
    if (!Gate_Open()) return;
    GameData* r = Record();
    if (!r || !sa::Claim_Goal(numb, *r, Hero_Level(), GOAL_LV, Purse::Get())) return;
    Saved();
    Check_GoalPack_UI();
    Success_Sound();
    // Read only for the popup; the claim above has already paid the reward. The third entry is one
    // piece of `kGoalMaterial`.
    const shop_rules::Goal_Reward g = shop_rules::Goal_Pack(numb);
    if (EffectManager* p = Popups())
        p->SMG_Full_Get_Item_3(BuyType::Gem, 0, g.gems, BuyType::Material, material::Draw_Box_Weapon, g.boxes, BuyType::Material,
                               shop_rules::kGoalMaterial, 1);
}

// ---------------------------------------------------------------- coupons

void Shop_Script::GET_COUPON(int index) {
    // Called through the `Coupon_Grants` interface, not by a shop button, so it does not depend on
    // the input gate or on the panel being open.
    sa::Grant_Coupon(index, Purse::Get());
    Saved();
    const shop_rules::Coupon_Gift g = shop_rules::Coupon(index);
    if (EffectManager* p = Popups())
        p->SMG_Full_Get_Item_3(BuyType::Gem, 0, g.gems, BuyType::Gold, 0, g.gold, BuyType::Material, material::Draw_Box_Weapon, g.boxes);
}

void Shop_Script::Get_Gem_Success(int gems) {
    // A refused amount ends here with no save and no popup.
    if (!sa::Grant_Gems(gems, Purse::Get())) return;
    Saved();
    if (EffectManager* p = Popups()) p->SMG_Full_Get_Item_Gem(gems);
}

// ---------------------------------------------------------------- magic shop

void Btn_ms_Buy::SetUI() const {
    const GameData* r = Record();
    const DataBaseScript* rules = Rules();
    const DataTableManager* tables = DataTableManager::Instance.get();
    // Without the record, rules or tables the row keeps the look it had.
    if (!r || !rules || !tables) return;
    const RefMagicshop* row = tables->refMagicshop.find(MS_NUMB);
    const sa::Offer_State state = sa::Offer(MS_NUMB, *r, Hero_Level(), *tables);
    // An offer missing from the table, or not sold here, is drawn as sold out. The return also
    // keeps the code below from using a null `row`.
    if (!row || state == sa::Offer_State::Not_Sold_Here) {
        Show(Btn_Buy, false);
        Show(Btn_Soldout, true);
        Show(Btn_LOCK, false);
        return;
    }
    Text(Label_Name, "(" + std::to_string(MS_NUMB) + ") " + tables->GetLanguageData(kOfferText));
    Text(Label_Get_Num, "+" + std::to_string(row->ITEM_GET_NUMB));
    Picture(Sprite_Items, rules->Get_Sprite_Name_by_Buy_Type(row->ITEM_TYPE, row->ITEM_INDEX));
    // The glow takes the colour of the item's rarity, at half opacity.
    eh::Color glow = rules->Get_Color_By_Star(rules->Get_Rare_Material(row->ITEM_INDEX));
    glow.a = 0.5f;
    Tint(Sprite_Glow, glow);
    Picture(Sprite_Buy_Type_Icon, rules->Get_Sprite_Name_by_Buy_Type(row->ITEM_BUY_TYPE, 0));
    Text(Label_Lock_Lv, "LV." + std::to_string(row->ITEM_LOCK_LV));
    // A locked offer shows `Btn_Buy` and `Btn_LOCK` together, so its price stays drawn; a sold one
    // shows `Btn_Soldout` alone.
    Show(Btn_Buy, state != sa::Offer_State::Sold);
    Show(Btn_Soldout, state == sa::Offer_State::Sold);
    Show(Btn_LOCK, state == sa::Offer_State::Locked);
    // The price reads in its currency's colour; short of it, the button is at half.
    const bool met = sa::Offer_Held(*row, Purse::Get()) >= row->ITEM_PRICE;
    Text(Label_Price, rules->Get_String_Number_Gold(row->ITEM_PRICE));
    Tint(Label_Price, met ? Currency_Color(row->ITEM_BUY_TYPE) : kShort);
    Alpha(Sprite_Btn_Buy, met ? 1.0f : 0.5f);
}

void Shop_Script::SetUI_MagicShop() {
    // Skips entry 0 and the offers whose cell was not bound, since their widget references are
    // empty.
    for (const Btn_ms_Buy& row : Btns_Magic_Shop)
        if (row.MS_NUMB > 0) row.SetUI();
}

void Shop_Script::tobuy_magicshop(int n) {
    if (!Gate_Open()) return;
    GameData* r = Record();
    const DataTableManager* tables = DataTableManager::Instance.get();
    if (!r || !tables || !sa::Buy_Offer(n, *r, Hero_Level(), *tables, Purse::Get())) return;
    // Dereferenced without a test: this relies on `Buy_Offer` succeeding only for a number the
    // table holds. Moving the line above the purchase would break on an unknown offer.
    const RefMagicshop& row = *tables->refMagicshop.find(n);
    if (EffectManager* p = Popups()) p->SystemMessage_Get_Material(row.ITEM_INDEX, row.ITEM_GET_NUMB);
    Saved();
    SetUI_MagicShop();
    Buy_Sound();
}

const eh::MessageTable* Shop_Script::messages() const {
    // Built once, on the first call, and shared by later ones. The strings are the message names
    // the handlers answer to, so renaming one cuts off its button. The `_end` grants are absent
    // because they arrive through the registered callbacks.
    static const eh::MessageTable table = eh::MessageTable::of<Shop_Script>()
                                              .on("tofree_daily_item", &Shop_Script::tofree_daily_item)
                                              .on("tovideo_daily_item", &Shop_Script::tovideo_daily_item)
                                              .on("tovideo_freeshop", &Shop_Script::tovideo_freeshop)
                                              .on("purchase_gold", &Shop_Script::purchase_gold)
                                              .on("toreset_stat", &Shop_Script::toreset_stat)
                                              .on("toreset_pskill", &Shop_Script::toreset_pskill)
                                              .on("get_reward_goalpack", &Shop_Script::get_reward_goalpack)
                                              .on("tobuy_magicshop", &Shop_Script::tobuy_magicshop);
    return &table;
}
