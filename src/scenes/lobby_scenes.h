// The lobby scene and the dungeon loading scene, each with its screen built from its data.
#pragma once
#include <span>

namespace eh {
class Engine;
}

namespace emberhunt {

// A screen of the game and the scene code that binds it: every shipped screen is listed here.
struct ScreenDeclaration {
    const char* name;  // assets/ui/screens/NAME.json
    const char* scene;
};
std::span<const ScreenDeclaration> screen_declarations();

void assemble_lobby(eh::Engine& engine);
void assemble_dungeon_loader(eh::Engine& engine);

}  // namespace emberhunt
