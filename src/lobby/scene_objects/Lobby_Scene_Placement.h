// Where the lobby's scene objects stand. The field holds the box that breaks when the hero
// walks into it and the lights that follow the quality (a sunlit pool that gives way to an
// even light, and four torch glows); the first level's note over the field marks the upgrade
// button; the data panel's account box holds the hero stand, the hero in the worn skin turned
// by a drag, over a glow at the higher qualities.
#pragma once
#include <vector>

#include "lobby/scene_objects/Lobby_Scene_Objects.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Collider;
class Engine;
class Sprite;
}  // namespace eh

namespace lobby_scene {
inline constexpr const char* kBox = "Box_Lobby";
inline constexpr const char* kLights = "Light_InGame";
inline constexpr const char* kMarks = "Tuto_Lobby";
inline constexpr const char* kPreview = "Lobby_Hero_Preview";
// Where the box stands on the hunting ground (x, z): on the hero's way to the north-east
// spawner, clear of the start.
inline constexpr float kBox_X = 5.0f, kBox_Z = 3.0f;
}  // namespace lobby_scene

// The box breaks when the hero walks into it.
class Box_Lobby_Touch : public eh::Component {
public:
    void on_trigger_enter(eh::Collider& other) override;
};

// The hero stand's look: the worn skin (`Skin_Setting::SetSkin` when the record's worn skin
// changes, 0 the plain hero), and the model's turn drawn as its picture narrowing to its edge
// and widening again, darker while its back is to the player.
class Hero_Preview_Look : public eh::Component {
public:
    eh::Ref<eh::GameObject> Model;
    eh::Ref<Skin_Setting> Skins;
    std::vector<eh::Ref<eh::Sprite>> Pictures;
    int Worn = -1;
    // Makes the skins' pictures.
    void start() override;
    void update() override;
    // How wide the picture is drawn for a turn of `yaw` degrees (1 facing, near 0 edge on),
    // and whether its back shows.
    static float Width_For(float yaw);
    static bool Back_For(float yaw);
};

// Builds them all; after the lobby screen, the mounted panels and the shell.
void Place_Lobby_Scene_Objects(eh::Engine& engine, Screen& lobby_screen);
