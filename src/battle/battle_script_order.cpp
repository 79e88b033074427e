/*
 * Registers the two explicit orders, -20 and -10; the lower number runs earlier in the frame.
 */
#include "battle/battle_script_order.h"

#include "battle/hero/Player_Alpha_Go.h"
#include "battle/hero/Touch_Joystick.h"

void Register_Battle_Script_Order(eh::Engine& engine) {
    engine.set_script_order<Touch_Joystick>(battle_order::kTouch_Joystick);
    engine.set_script_order<Player_Alpha_Go>(battle_order::kPlayer_Alpha_Go);
}
