// The battle's slash sound: the hero's slash plays it once over whatever plays, unless the
// option "effectoff" is set (read at every call).
#pragma once
#include <string>

#include "data/scene_singleton.h"

class InGameEffectManager : public SceneSingleton<InGameEffectManager> {
public:
    // The clip (assets/audio/NAME.wav or .ogg, else a placeholder blip).
    std::string SFX_Slash{"battle_slash"};

    void PlayAudio_Slash() const;

    // ++++ added by this project beside the named operations
    // The slash of the scene's player, if the scene has one.
    static void Slash();
};
