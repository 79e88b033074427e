// Where the battle's components run in the frame: the joystick reads the input first and
// tells the hero, the auto-play chooses next, then the hero (and every other battle
// component, at the default order) moves. All of them after the data singletons.
#pragma once
#include "platform/engine/engine.h"

namespace battle_order {
inline constexpr int kTouch_Joystick = -20;
inline constexpr int kPlayer_Alpha_Go = -10;
}  // namespace battle_order

void Register_Battle_Script_Order(eh::Engine& engine);
