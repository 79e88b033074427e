/*
 * Passes scene requests from both public methods through one check, so whichever is called first
 * wins.
 */
#include "frontend/loaders/Scene_Manager.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"


void Scene_Manager::LoadScene_Btn_String(const std::string& name) { Load(name); }

void Scene_Manager::LoadScene_Loading_String(const std::string& name) { Load(name); }

void Scene_Manager::Load(const std::string& name) {
    // Asked before load_scene, so the pending target is kept and the later name is only logged.
    if (engine().scene_load_pending()) {
        eh::log::info("scene change to " + name + " ignored: one is already on its way");
        return;
    }
    engine().load_scene(name);
}
