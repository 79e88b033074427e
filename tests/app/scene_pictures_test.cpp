// Every scene of the game, assembled as the game assembles it, names only pictures that ship:
// no sprite widget and no world visual, shown or hidden, falls back to a placeholder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/sprite_library.h"
#include "platform/render/visual.h"
#include "platform/ui/sprite.h"
#include "platform/theme/theme.h"
#include "scenes/data_core.h"
#include "scenes/scene_list.h"
#include "support/world.h"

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
    test_support::World w;
    w.set_asset_root(EH_SOURCE_ASSET_DIR);
    eh::Theme::reload();
    eh::SpriteLibrary::get().clear();
    w.device.language = "Korean";
    w.device.country = "kr";
    std::vector<std::string> missing;
    int scenes = 0;
    {
        eh::Engine& engine = *w.engine;
        emberhunt::register_script_order(engine);
        emberhunt::register_scenes(engine);
        ASSERT_TRUE(engine.load_scene_now(emberhunt::kBootScene));
        w.frames(1);
        for (const auto& file : std::filesystem::directory_iterator(std::string(EH_SOURCE_ASSET_DIR) + "/scenes")) {
            const std::string scene = file.path().stem().string();
            if (file.path().extension() != ".json" || !engine.has_scene(scene)) continue;
            ++scenes;
            if (scene != emberhunt::kBootScene) {
                ASSERT_TRUE(engine.load_scene_now(scene)) << scene;
            }
            w.frames(1);
            for (const std::string& name : pictures_of(engine))
                if (eh::SpriteLibrary::get().is_missing(name)) missing.push_back(scene + ": " + name);
        }
        engine.app_quit();
    }
    EXPECT_GE(scenes, 10) << "every shipped scene setting with a registered scene is walked";
    EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
