// The shop's potion and ticket pages: the four potions for gold up to what the hero may
// carry, a free refill of all four every 600 s, and extra dungeon tickets of modes 3 to 5 for
// gems at a price that rises with each one bought today, up to the day's limit. The counts
// are the lobby hero's (written to the record by the lobby's save). Each purchase checks the
// limit and the live purse again at the tap.
#pragma once
#include <array>
#include <cstdint>

#include "data/scene_singleton.h"
#include "data/services/reward_ads.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Potion_Shop : public SceneSingleton<Potion_Shop> {
public:
    static constexpr const char* kName = "Potion_Shop";

    std::array<eh::Ref<eh::Label>, 4> Label_Potion_Have, Label_Potion_Price;
    std::array<eh::Ref<eh::Sprite>, 4> Sprite_Potion_Buy;
    std::array<eh::Ref<eh::GameObject>, 4> BTN_BUY_POTION, BTN_BUY_LOCK;
    eh::Ref<eh::GameObject> BTN_ADS_POTION, BTN_ADS_POTION_LOCK;
    eh::Ref<eh::Label> Label_Timer_Potion_Ads;
    // By `GameMode`, entries 3..5.
    std::array<eh::Ref<eh::Label>, 6> Label_Ticket_Have, Label_Ticket_Price, Label_Ticket_Today;
    std::array<eh::Ref<eh::Sprite>, 6> Sprite_Ticket_Buy;
    std::array<eh::Ref<eh::GameObject>, 6> BTN_BUY_Ticket, BTN_BUY_LOCK_Ticket, BTN_BUY_FULL_Ticket;

    void Bind(Screen& screen);
    void on_awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    const eh::MessageTable* messages() const override;

    void tobuy_potion(int potion);
    void tofree_potion_ads();
    void tobuy_key(int mode);
    // The grant of the refill's reward button.
    void tobuy_potion_all_ads();
    void Full_Charge_Potion();
    void SetUI_Potion();

private:
    Reward_Grants::Registration grant_;
    float redraw_clock_ = 0;
};
