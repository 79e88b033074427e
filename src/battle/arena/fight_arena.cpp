#include "battle/arena/fight_arena.h"

#include <cmath>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/static_world.h"
#include "platform/render/visual.h"
#include "platform/settings/settings.h"
#include "platform/theme/theme.h"

namespace {

// The floor lies under its tiles, which lie under every mark on the ground (order 2 and up);
// the rock around the walls lies under the floor.
constexpr int kFloorOrder = 0;
constexpr int kOutsideOrder = -1;
// How far the rock reaches past the walls: farther than the widest camera sees from a hero
// standing at a wall.
constexpr float kOutsideReach = 40;

eh::Color Color_Setting(const eh::Settings& s, const char* key, eh::Color fallback) {
    if (!s.has(key)) return fallback;
    const std::string text = s.text(key);
    eh::Color c;
    if (!eh::parse_hex_color(text, c)) {
        s.fail(key, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + text + "\"");
        return fallback;
    }
    return c;
}

eh::Visual& Look(eh::GameObject& o, eh::Vec2 size, eh::Color color) {
    auto* v = o.add_component<eh::Visual>();
    v->set_size(size);
    v->set_color(color);
    v->set_shadow(false);
    return *v;
}

}  // namespace

Fight_Arena Assemble_Arena(eh::Engine& engine, const eh::Settings& s) {
    Fight_Arena a;
    a.width = s.number("width", a.width, 4, 400);
    a.depth = s.number("depth", a.depth, 4, 400);
    a.wall_height = s.number("wall_height", a.wall_height, 0.5, 20);
    a.wall_thickness = s.number("wall_thickness", a.wall_thickness, 0.2, 10);
    const float tile = s.number("tile", 2, 0.5, 50);
    const eh::Color floor = Color_Setting(s, "floor_color", eh::Color::rgba8(49, 64, 47));
    const eh::Color floor_2 = Color_Setting(s, "floor_color_2", eh::Color::rgba8(42, 56, 40));
    const eh::Color wall = Color_Setting(s, "wall_color", eh::Color::rgba8(107, 111, 120));
    const eh::Color outside = Color_Setting(s, "outside_color", eh::Color::rgba8(59, 56, 52));

    // The ground and the floor drawn on it, in tiles so that a walk shows.
    eh::GameObject& ground = eh::make_ground(engine);
    Look(ground, {a.width, a.depth}, floor).set_flat(true, kFloorOrder);
    // The camera follows the hero up to the walls: past them it shows rock, not the void.
    eh::GameObject& rock = engine.create("Floor_Outside", &ground);
    Look(rock, {a.width + 2 * kOutsideReach, a.depth + 2 * kOutsideReach}, outside).set_flat(true, kOutsideOrder);
    const int across = static_cast<int>(std::ceil(a.width / tile)), deep = static_cast<int>(std::ceil(a.depth / tile));
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < deep; ++j) {
            if ((i + j) % 2 == 0) continue;
            const float x0 = -a.width / 2 + i * tile, z0 = -a.depth / 2 + j * tile;
            const float w = std::fmin(tile, a.width / 2 - x0), d = std::fmin(tile, a.depth / 2 - z0);
            eh::GameObject& t = engine.create("Floor_Tile", &ground);
            t.transform().set_local_position({x0 + w / 2, 0, z0 + d / 2});
            Look(t, {w, d}, floor_2).set_flat(true, kFloorOrder + 1);
        }

    // The walls stand just outside the floor. The far and near walls are drawn as the one
    // face the camera sees (the far wall's inner face, the near wall's outer one); the side
    // walls as a row of blocks, one a unit, so they read as walls seen from above and not as
    // thin posts.
    const float t = a.wall_thickness, h = a.wall_height;
    const float half_w = a.width / 2 + t / 2, half_d = a.depth / 2 + t / 2;
    const float long_side = a.width + 2 * t;
    for (float z : {half_d, -half_d}) {
        eh::GameObject& w = eh::make_wall(engine, {0, 0, z}, {long_side, h, t}, 0, z > 0 ? "Wall_Far" : "Wall_Near");
        eh::GameObject& face = engine.create("Wall_Face", &w);
        face.transform().set_local_position({0, 0, -t / 2});
        Look(face, {long_side, h}, wall);
    }
    const int blocks = static_cast<int>(std::ceil(a.depth));
    for (float x : {-half_w, half_w}) {
        eh::GameObject& w = eh::make_wall(engine, {x, 0, 0}, {t, h, a.depth}, 0, x < 0 ? "Wall_Left" : "Wall_Right");
        for (int i = 0; i < blocks; ++i) {
            eh::GameObject& b = engine.create("Wall_Block", &w);
            b.transform().set_local_position({0, 0, -a.depth / 2 + (i + 0.5f) * a.depth / blocks});
            Look(b, {t, h}, wall);
        }
    }
    return a;
}
