/*
 * Two start handlers place their own object once, and a trigger handler latches a flag that
 * nothing here clears.
 */
#include "battle/volumes/stage_markers.h"

#include "battle/battle_messages.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"

void E_Bim_Target::start() {
    // Without an aim object Pos_Target keeps its preset value, and the object still moves there.
    if (eh::GameObject* aim = engine().find(battle_name::PlayerTarget)) Pos_Target = aim->transform().position();
    transform().set_position(Pos_Target);
}

void Start_Pos_Y_0::start() {
    Pos_Set = transform().position();
    Pos_Set.y = 0;
    transform().set_position(Pos_Set);
}

void Clear_Box::on_trigger_enter(eh::Collider& other) {
    if (other.game_object().compare_tag(battle_tag::Player)) Used = true;
}
