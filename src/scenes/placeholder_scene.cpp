#include "scenes/placeholder_scene.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace emberhunt {

void PlaceholderScene::start() {
    if (!next_scene_.empty()) start_routine(Go_Next());
}

eh::Routine PlaceholderScene::Go_Next() {
    co_await eh::WaitSeconds{wait_seconds_};
    eh::log::info("scene " + engine().active_scene() + " goes on to " + next_scene_);
    engine().load_scene(next_scene_);
}

}  // namespace emberhunt
