// The static world of a fighting scene: the ground plane and the walls.
#pragma once
#include "platform/core/math.h"

namespace eh {

class Engine;
class GameObject;

// An object "Ground" tagged "Ground": everything below height `y` is solid ground.
GameObject& make_ground(Engine& engine, float y = 0);
// An object named `name`, tagged "Wall": an upright box of edge lengths `size` standing on
// `base` (the middle of its bottom face), turned by `yaw_deg` about the vertical.
GameObject& make_wall(Engine& engine, Vec3 base, Vec3 size, float yaw_deg = 0, const char* name = "Wall");

}  // namespace eh
