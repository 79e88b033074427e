/*
 * Runs the page where watched videos are counted and traded for tier rewards. View_Video only
 * starts the ad; the pay comes later through the grant registered in on_awake, which calls
 * View_Video_End. Get_Bonus claims a tier, and both paths save the purse and redraw from the
 * record through SetUI_Video. The counts live in the record, so the panel can be redrawn from it
 * at any time.
 */
#include "lobby/panels/shop/Video_Reward_Lobby.h"

#include <string>

#include "character/build_view.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/services/purse.h"
#include "economy/shop/shop_actions.h"
#include "economy/shop/shop_rules.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "lobby/panels/shop/shop_view.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"

using namespace build_view;
namespace sa = shop_actions;

void Video_Reward_Lobby::Bind(Screen& screen) {
    Label_Viewed_Numb = screen.widget<eh::Label>("Label_Viewed_Numb", kName);
    // The suffix 0 to 3 is the tier number that SetUI_Video passes to the rules.
    for (size_t k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k);
        Label_Need_Video[k] = screen.widget<eh::Label>("Label_Need_Video_" + n, kName);
        BTN_GET_VIDEO[k] = screen.object("BTN_GET_VIDEO_" + n, kName);
        BTN_GETED_VIDEO[k] = screen.object("BTN_GETED_VIDEO_" + n, kName);
        BTN_LOCK_VIDEO[k] = screen.object("BTN_LOCK_VIDEO_" + n, kName);
    }
}

// The panel's own button counts its views: the dispatch pays this grant for its type.
void Video_Reward_Lobby::on_awake() {
    SceneSingleton<Video_Reward_Lobby>::on_awake();
    // The callback captures this, so the registration must not outlive the panel; on_destroy gives
    // it up before the base class's own teardown.
    grant_ = Reward_Grants::Register(RewardAdType::Lobby_Video, [this] { View_Video_End(); });
}

void Video_Reward_Lobby::on_destroy() {
    grant_ = {};
    SceneSingleton<Video_Reward_Lobby>::on_destroy();
}

// Redraws at once on showing, where update alone could leave old numbers up for as long as a
// second.
void Video_Reward_Lobby::on_enable() { SetUI_Video(); }

void Video_Reward_Lobby::update() {
    if (!game_object().active_in_hierarchy()) return;
    redraw_clock_ += eh::Time::unscaled_delta();
    if (redraw_clock_ < 1.0f) return;
    redraw_clock_ = 0;
    SetUI_Video();
}

void Video_Reward_Lobby::SetUI_Video() {
    const GameData* r = Record();
    if (!r) return;
    Text(Label_Viewed_Numb, std::to_string(r->Daily_Video_View));
    for (size_t k = 0; k < 4; ++k) {
        Need_Video[k] = shop_rules::Need_Video_Reward_Numb(static_cast<int>(k));
        Text(Label_Need_Video[k], std::to_string(Need_Video[k]));
        // A tier has one state at a time, so at most one of its three objects is shown.
        const sa::Tier_State t = sa::Video_Tier(static_cast<int>(k), *r);
        Show(BTN_GET_VIDEO[k], t == sa::Tier_State::Claimable);
        Show(BTN_GETED_VIDEO[k], t == sa::Tier_State::Claimed);
        Show(BTN_LOCK_VIDEO[k], t == sa::Tier_State::Locked);
    }
}

void Video_Reward_Lobby::View_Video() {
    if (!shop_view::Gate_Open()) return;
    // Nothing is paid or counted here, as the ad may not be watched to its end.
    Reward_Ads::Get().Show_Video_Ads_Admob(RewardAdType::Lobby_Video, 0);
}

// Runs from the ad grant and not from a tap, so it does not ask for the input gate. Without a
// record it returns before counting or paying.
void Video_Reward_Lobby::View_Video_End() {
    GameData* r = Record();
    if (!r) return;
    sa::Count_View(*r, Purse::Get());
    Purse::Get().Save();
    SetUI_Video();
    if (EffectManager* p = EffectManager::instance.get()) p->SMG_Full_Get_Item_Gem(shop_rules::kVideoGems);
}

void Video_Reward_Lobby::Get_Bonus(int step) {
    if (!shop_view::Gate_Open()) return;
    GameData* r = Record();
    // A refused claim ends here, with no popup and no save.
    if (!r || !sa::Claim_Video_Tier(step, *r, Purse::Get())) return;
    if (EffectManager* p = EffectManager::instance.get())
        p->SMG_Full_Get_Item_Material(material::Draw_Box_Weapon, shop_rules::Video_Reward_Boxes(step));
    Purse::Get().Save();
    SetUI_Video();
}

const eh::MessageTable* Video_Reward_Lobby::messages() const {
    // Get_Bonus takes its step from the number the button sends with the message.
    static const eh::MessageTable table = eh::MessageTable::of<Video_Reward_Lobby>()
                                              .on("View_Video", &Video_Reward_Lobby::View_Video)
                                              .on("Get_Bonus", &Video_Reward_Lobby::Get_Bonus);
    return &table;
}
