// Replays a screen element's animation clip: when its object is enabled (with
// `Bool_OnEnable`) and whenever a screen asks for it (`StarAnimation`, the pulse of the
// upgrade effects). The clip is one of the shared clips (assets/ui/clips.json) played by
// the object's clip animation, which is added when the object has none.
#pragma once
#include <string>

#include "platform/engine/component.h"

class UI_MOVE : public eh::Component {
public:
    bool Bool_OnEnable = true;
    std::string Animation_Move = "pulse_once";  // the clip
    std::string Animation_Name;                 // the clip last played
    float Animation_Speed = 1;

    void on_enable() override;
    // Plays the clip from its start at `Animation_Speed` (0 counts as 1), stopping the others.
    void StarAnimation();
};
