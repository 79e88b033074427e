// The one object through which the lobby and the battle ask for a scene by name.
#pragma once
#include <string>

#include "data/scene_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Scene_Manager : public SceneSingleton<Scene_Manager> {
public:
    // Both replace the current scene at the end of the frame; the first serves buttons, the
    // second the automatic paths. A second request while one is pending is ignored, so a
    // double press queues no second load.
    void LoadScene_Btn_String(const std::string& name);
    void LoadScene_Loading_String(const std::string& name);

private:
    void Load(const std::string& name);
};
