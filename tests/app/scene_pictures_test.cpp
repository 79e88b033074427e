// Every scene of the game, assembled as the game assembles it, names only pictures that ship:
// no sprite widget and no world visual, shown or hidden, falls back to a placeholder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/render/sprite_library.h"
#include "platform/render/visual.h"
#include "platform/runner/headless.h"
#include "platform/store/prefs.h"
#include "platform/ui/sprite.h"
#include "platform/theme/theme.h"
#include "scenes/data_core.h"
#include "scenes/scene_list.h"

namespace {

// The picture names of every object the scene holds, active or not.
std::set<std::string> pictures_of(const eh::Engine& engine) {
    std::set<std::string> names;
    for (const auto& o : engine.objects())
        for (const auto& c : o->components()) {
            if (auto* s = dynamic_cast<eh::Sprite*>(c.get()); s && !s->sprite_name().empty()) names.insert(s->sprite_name());
            if (auto* v = dynamic_cast<eh::Visual*>(c.get()); v && !v->sprite().empty()) names.insert(v->sprite());
        }
    return names;
}

TEST(ScenePictures, EveryScenesSpritesAreShippedPictures) {
    eh::Assets::set_root(EH_SOURCE_ASSET_DIR);
    eh::Theme::reload();
    eh::SpriteLibrary::get().clear();
    auto store = eh::make_memory_store();
    eh::Prefs::install(store.get());
    eh::ScriptedDevice device;
    device.language = "Korean";
    device.country = "kr";
    eh::Device::install(&device);
    eh::Input input;
    eh::Input::install(&input);
    std::vector<std::string> missing;
    int scenes = 0;
    {
        eh::Engine engine;
        eh::HeadlessRunner runner(engine);
        emberhunt::register_script_order(engine);
        emberhunt::register_scenes(engine);
        ASSERT_TRUE(engine.load_scene_now(emberhunt::kBootScene));
        runner.run_frames(1);
        for (const auto& file : std::filesystem::directory_iterator(std::string(EH_SOURCE_ASSET_DIR) + "/scenes")) {
            const std::string scene = file.path().stem().string();
            if (file.path().extension() != ".json" || !engine.has_scene(scene)) continue;
            ++scenes;
            if (scene != emberhunt::kBootScene) {
                ASSERT_TRUE(engine.load_scene_now(scene)) << scene;
            }
            input.begin_frame();
            runner.run_frames(1);
            for (const std::string& name : pictures_of(engine))
                if (eh::SpriteLibrary::get().is_missing(name)) missing.push_back(scene + ": " + name);
        }
        engine.app_quit();
    }
    eh::Input::install(nullptr);
    eh::Device::install(nullptr);
    eh::Prefs::install(nullptr);
    EXPECT_GE(scenes, 10) << "every shipped scene setting with a registered scene is walked";
    EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
