/*
 * Keeps the chain of scenes walkable where a scene has no content of its own, either by a timed
 * step to the next scene or by a screen that leads back.
 */
#include "scenes/placeholder_scene.h"

#include "frontend/screens/Screen.h"
#include "lobby/scene_objects/Lobby_Scene_Objects.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "scenes/ui_build.h"

namespace emberhunt {

// With an empty next scene no routine starts, and this component leaves the scene as it is.
void PlaceholderScene::start() {
    if (!next_scene_.empty()) start_routine(Go_Next());
}

eh::Routine PlaceholderScene::Go_Next() {
    co_await eh::WaitSeconds{wait_seconds_};
    // Logged before the load, while active_scene() still names the scene being left.
    eh::log::info("scene " + engine().active_scene() + " goes on to " + next_scene_);
    engine().load_scene(next_scene_);
}

void assemble_scene_in_making(eh::Engine& engine) {
    const eh::Settings s = eh::Settings::of_scene(engine);
    const std::string back = s.text("back_scene");
    eh::GameObject& canvas = ui::root(engine);
    eh::GameObject& way_back = engine.create("Scene_In_Making");
    way_back.add_component<Button_ToScene>()->NEXTSCENE = back;
    way_back.add_component<ToBackBtn>()->BackScene = back;
    Screen screen = Screen::Build(engine, canvas, "Scene_In_Making", &way_back);
    screen.finish();
}

}  // namespace emberhunt
