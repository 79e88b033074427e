// The lobby shop's daily page, resets, level goals, gold packs and magic shop, on the shop
// panel's screen: the daily item (free, then once more through its reward button), the day's
// free draws of the draw machine (shown; taken on the draw tab), the four free-shop slots with
// their countdowns, the stat and passive resets, the five level goals, the four gem-to-gold
// packs and the magic shop's offers. It also pays the coupon box's grants (`Coupon_Grants`).
//
// Every handler returns at once while the input gate is closed and otherwise runs its
// operation of shop_actions.h, which checks the day's flags, the countdown, the level and the
// live purse again at the tap; a refused one does nothing and says nothing. A purchase saves
// through the purse (the lobby's save and its refresh chain) and redraws.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/scene_singleton.h"
#include "data/services/coupon_grants.h"
#include "data/services/reward_ads.h"
#include "economy/shop/shop_actions.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

// One magic-shop offer's row (the screen's "MS_n").
struct Btn_ms_Buy {
    int32_t MS_NUMB = 0;
    eh::Ref<eh::GameObject> Btn_Buy, Btn_Soldout, Btn_LOCK;
    eh::Ref<eh::Label> Label_Name, Label_Get_Num, Label_Price, Label_Lock_Lv;
    eh::Ref<eh::Sprite> Sprite_Items, Sprite_Glow, Sprite_Buy_Type_Icon, Sprite_Btn_Buy;
    void SetUI() const;
};

class Shop_Script : public SceneSingleton<Shop_Script>, public Coupon_Grants {
public:
    static constexpr const char* kName = "Shop_Script";
    static constexpr int kSlots = 4;  // free-shop slots 15..18

    // The hero levels of the five goals.
    static constexpr shop_actions::Goal_Levels GOAL_LV = {10, 20, 30, 50, 70};

    // ---- daily item and the day's free draws
    eh::Ref<eh::GameObject> BTN_FREE_DAILY, BTN_FREE_DAILY_ADS, BTN_FREE_GETED_DAILY;
    std::array<eh::Ref<eh::GameObject>, 3> BTN_ADS_DRAW_DAILY, BTN_ADS_GETED_DRAW_DAILY;
    // ---- free-shop slots 15..18: [0] the claim button, [1] the waiting state
    std::array<std::array<eh::Ref<eh::GameObject>, 2>, kSlots> BTN_FREESHOP;
    std::array<eh::Ref<eh::Label>, kSlots> Label_FREESHOP_GOLD, Label_Timer_FreeShop;
    // ---- level goals
    std::array<eh::Ref<eh::Label>, 5> Label_GOALPACK_Name;
    std::array<eh::Ref<eh::GameObject>, 5> BTN_GOALPACK_GET, BTN_GOALPACK_GET_END, BTN_GOALPACK_LOCKED;
    // ---- resets: [0] the reset button, [1] nothing to reset
    eh::Ref<eh::Label> Label_Price_Stat_Reset, Label_Total_Sp, Label_Price_Pskill_Reset, Label_Total_Pskill;
    eh::Ref<eh::Sprite> Sprite_Alpha_Stat_Reset, Sprite_Alpha_Pskill_Reset;
    std::array<eh::Ref<eh::GameObject>, 2> BTN_RESET_STAT, BTN_RESET_PSKILL;
    // ---- gold packs
    std::array<eh::Ref<eh::Label>, 4> Label_Gold_Price;
    std::array<eh::Ref<eh::Sprite>, 4> Sprite_Buy_Gold;
    // ---- magic shop, by offer number (entry 0 unused)
    std::vector<Btn_ms_Buy> Btns_Magic_Shop;
    int32_t one_reward_gold_by_level_ins = 0;

    void Bind(Screen& screen);
    void on_awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    const eh::MessageTable* messages() const override;

    // ---- handlers of the screen's buttons
    void tofree_daily_item();
    void tovideo_daily_item();
    void tovideo_freeshop(int s);
    void purchase_gold(int numb);
    void toreset_stat();
    void toreset_pskill();
    void get_reward_goalpack(int numb);
    void tobuy_magicshop(int n);

    // ---- grants of the reward buttons and the coupon box
    void tovideo_daily_item_end();
    void tovideo_freeshop_end(int s);
    void GET_COUPON(int index) override;
    void Get_Gem_Success(int gems) override;

    // ---- redraws
    void SetUI_All();
    void SetUI_Daily();
    void Setui_Reset_Stat();
    void Check_GoalPack_UI();
    void SetUI_GoldPacks();
    void SetUI_MagicShop();
    // The countdown labels of the free-shop slots and the potion refill.
    void Check_Time_Stream();
    // A goal reached and not yet claimed: the lobby's badge pass asks it while the shop
    // panel has never opened too, so it reads the record alone.
    static bool Check_Goal_Pack_Exist();

private:
    void Saved();
    std::vector<Reward_Grants::Registration> grants_;
    float redraw_clock_ = 0;
    bool started_ = false;
};
