// The flags of the live events: double drops, gold or experience, and an event material.
#pragma once
#include <cstdint>

#include "data/scene_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Event_Main : public SceneSingleton<Event_Main> {
public:
    bool ON_Event_Drop2x = false;
    bool ON_Event_Gold2x = false;
    bool ON_Event_Exp2x = false;
    bool ON_Event_Drop_Material = false;
    int32_t Index_Drop_Material = 1;

    // Stores the instance and clears the four flags (the material index stays).
    void on_awake() override;
};
