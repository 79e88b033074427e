// Every scene of the game, declared once: its name, the function that assembles its own
// objects, and whether it carries the data core (which the registration adds first).
#pragma once
#include <span>

#include "platform/engine/engine.h"

namespace emberhunt {

inline constexpr const char* kBootScene = "0_Logo";

enum class DataCore { None, Needed };

struct SceneDeclaration {
    const char* name;
    void (*assemble)(eh::Engine&);
    DataCore data_core;
};

std::span<const SceneDeclaration> scene_declarations();
// Registers one scene: the data core (when declared) and then its own objects.
void register_scene(eh::Engine& engine, const SceneDeclaration& scene);
void register_scenes(eh::Engine& engine);

}  // namespace emberhunt
