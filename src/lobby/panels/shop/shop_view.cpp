/*
 * Gives the shop's components one way to read the hero, the clock and the input gate, and to draw
 * a price. Level and potions come from the started lobby hero when there is one and from the
 * record otherwise, so callers need not know which is live.
 */
#include "lobby/panels/shop/shop_view.h"

#include "battle/hero/Player_Control.h"
#include "character/build_view.h"
#include "data/clock/data_stream_manager.h"
#include "data/data_manager.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace shop_view {

namespace {
// A hero that exists but has not started counts as absent, which sends the callers to the record.
Player_Control* Loaded_Hero() {
    Player_Control* hero = Player_Control::instance.get();
    return hero && hero->started() ? hero : nullptr;
}
}  // namespace

int Hero_Level() {
    if (const Player_Control* hero = Loaded_Hero()) return hero->P_Level;
    const GameData* r = build_view::Record();
    return r ? r->playerLevel : 0;
}

// The span owns nothing: writes through it change the hero's or the record's own counts, so take
// it anew for each use.
std::span<int32_t> Potions() {
    if (Player_Control* hero = Loaded_Hero()) return hero->Potion_Have;
    if (GameData* r = build_view::Record()) return r->Potion_Have;
    return {};
}

shop_actions::Countdowns Clock() {
    if (DataStreamManager* d = DataStreamManager::instance.get()) return {d->TimeBuff, d->BuffBool};
    return {};
}

bool Gate_Open() {
    return State_Main::Gate_Open();
}

// The caller decides met; both outcomes set tint and alpha, so a dimmed button recovers on a later
// draw.
void Draw_Price(const eh::Ref<eh::Label>& label, const eh::Ref<eh::Sprite>& button, const std::string& text, bool met) {
    build_view::Text(label, text);
    build_view::Tint(label, met ? build_view::kAffordable : build_view::kShort);
    build_view::Alpha(button, met ? 1.0f : 0.5f);
}

void Buy_Sound() {
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Buy(0);
}

void Success_Sound() {
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Success(0);
}

eh::Ref<eh::GameObject> Object(Screen& screen, const std::string& name, const char* who) { return screen.object(name, who); }
eh::Ref<eh::Label> Label_Of(Screen& screen, const std::string& name, const char* who) {
    return screen.widget<eh::Label>(name, who);
}
eh::Ref<eh::Sprite> Sprite_Of(Screen& screen, const std::string& name, const char* who) {
    return screen.widget<eh::Sprite>(name, who);
}

}  // namespace shop_view
