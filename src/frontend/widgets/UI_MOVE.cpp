/*
 * Replaces a speed of 0, adds the clip animation if the object lacks one, then plays the clip and
 * records its name.
 */
#include "frontend/widgets/UI_MOVE.h"

#include "platform/engine/object.h"
#include "platform/ui/clip_animation.h"

void UI_MOVE::on_enable() {
    if (Bool_OnEnable) StarAnimation();
}

void UI_MOVE::StarAnimation() {
    if (Animation_Speed == 0) Animation_Speed = 1;
    Animation_Name = Animation_Move;
    eh::ClipAnimation* clips = game_object().get_component<eh::ClipAnimation>();
    if (!clips) clips = game_object().add_component<eh::ClipAnimation>();
    clips->play(Animation_Name, Animation_Speed);
}
