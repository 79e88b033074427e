/*
 * Builds the hunting ground from settings: first the arena, then a spawner object for each entry,
 * and last the field manager on the host object. The order matters, because the manager collects
 * the spawners when it awakes and takes its bounds from the arena's size.
 */
#include "battle/field/field_assembly.h"

#include <string>

#include "battle/arena/fight_arena.h"
#include "battle/field/EnemySpawner.h"
#include "battle/field/Lobby_Enemey_Manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"

namespace {

// Spawners stand this high, so the ray down to the ground starts above it.
constexpr float kSpawnerHeight = 5;

// A pair [a, b] of numbers within ±10000, or the fallback (a setting error when malformed).
eh::Vec2 Pair_Setting(const eh::Settings& s, const char* key, eh::Vec2 fallback, float low) {
    // A missing key quietly gives the fallback; a malformed one also reports a setting error.
    const nlohmann::json& v = s.raw(key);
    if (v.is_null()) return fallback;
    const auto ok = [&](size_t i) {
        return v[i].is_number() && v[i].get<double>() >= low && v[i].get<double>() <= 10000;
    };
    // The array and its length are tested first, because `ok` indexes into it.
    if (!v.is_array() || v.size() != 2 || !ok(0) || !ok(1)) {
        s.fail(key, "must be a pair [a, b] of numbers from " + std::to_string(static_cast<int>(low)) + " to 10000");
        return fallback;
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

}  // namespace

Lobby_Enemey_Manager& Assemble_Hunting_Field(eh::Engine& engine, const eh::Settings& settings, eh::GameObject& host) {
    const Fight_Arena arena = Assemble_Arena(engine, settings.section("Arena"));
    const eh::Settings spawners = settings.section("Spawners");
    for (auto it = spawners.json().begin(); it != spawners.json().end(); ++it) {
        const eh::Settings s = spawners.section(it.key());
        const eh::Vec2 at = Pair_Setting(s, "at", {0, 0}, -10000);
        const eh::Vec2 size = Pair_Setting(s, "size", {6, 6}, 0);
        eh::GameObject& o = engine.create(it.key());
        // The pair's second number is z, not height. The scale's x and z are what the spawner
        // reads as its area.
        o.transform().set_position({at.x, kSpawnerHeight, at.y});
        o.transform().set_local_scale({size.x, 1, size.y});
        auto* spawner = o.add_component<EnemySpawner>();
        spawner->TimeSpawn = s.number("period", spawner->TimeSpawn, 0, 3600);
        spawner->MaxObject = s.whole("wave", spawner->MaxObject, 0, 1000);
    }
    auto* field = host.add_component<Lobby_Enemey_Manager>();
    // The boss stands a step inside the walls.
    constexpr float kMargin = 1;
    // The arena is centred on the origin: 40 wide and 30 deep gives x from -19 to 19 and z from
    // -14 to 14.
    field->Field_Bounds = {-arena.width / 2 + kMargin, -arena.depth / 2 + kMargin, arena.width - 2 * kMargin,
                           arena.depth - 2 * kMargin};
    return *field;
}
