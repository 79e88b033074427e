#include "platform/physics/static_world.h"

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"

namespace eh {

GameObject& make_ground(Engine& engine, float y) {
    GameObject& o = engine.create("Ground");
    o.set_tag("Ground");
    o.transform().set_position({0, y, 0});
    o.add_component<Collider>(Shape::plane())->set_static(true);
    return o;
}

GameObject& make_wall(Engine& engine, Vec3 base, Vec3 size, float yaw_deg, const char* name) {
    GameObject& o = engine.create(name);
    o.set_tag("Wall");
    o.transform().set_position(base);
    o.transform().set_local_euler({0, yaw_deg, 0});
    o.add_component<Collider>(Shape::box(size, {0, size.y * 0.5f, 0}))->set_static(true);
    return o;
}

}  // namespace eh
