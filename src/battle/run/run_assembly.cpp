/*
 * Builds one host object carrying the controller and the set-up manager, gives the manager its
 * spawn points from the settings, then builds the screen and binds it to both. The components and
 * points exist before the screen, and the screen is finished only after both binds. Malformed
 * settings are reported through the settings object, not returned to the caller.
 */
#include "battle/run/run_assembly.h"

#include <string>

#include "battle/run/Battle_Enemey_Manager.h"
#include "battle/run/GameScript_Battle.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"

namespace {

// The two numbers are x and z, with y set to 0; on failure out is left untouched.
bool Read_Place(const eh::Settings& s, const std::string& where, const nlohmann::json& p, eh::Vec3& out) {
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
        out = {p[0].get<float>(), 0, p[1].get<float>()};
        return true;
    }
    s.fail(where, "must be a place [x, z]");
    return false;
}

}  // namespace

void Assemble_Dungeon_Run(eh::Engine& engine, eh::GameObject& canvas, const eh::Settings& run) {
    eh::GameObject& host = engine.create("Battle_Run");
    // The controller first: the set-up presets its tallies when it starts.
    auto* battle = host.add_component<GameScript_Battle>();
    auto* manager = host.add_component<Battle_Enemey_Manager>();

    eh::Vec3 at{};
    eh::GameObject& boss = engine.create("Pos_Boss");
    if (Read_Place(run, "boss", run.raw("boss"), at)) boss.transform().set_position(at);
    manager->Pos_Boss = &boss;
    const nlohmann::json& points = run.raw("enemies");
    if (!points.is_array() || points.size() > static_cast<size_t>(Battle_Enemey_Manager::kSpawn_Points)) {
        run.fail("enemies", "must be a list of at most five places [x, z]");
    } else {
        for (size_t i = 0; i < points.size(); ++i) {
            eh::GameObject& p = engine.create("Pos_Enemy_" + std::to_string(i));
            // An unreadable place still adds its point, left where it was created, so that later
            // points keep their index.
            if (Read_Place(run, "enemies", points[i], at)) p.transform().set_position(at);
            manager->Pos_Enemy.emplace_back(&p);
        }
    }

    Screen screen = Screen::Build(engine, canvas, "GAME_M_1", &host);
    battle->Bind(screen);
    manager->Bind(screen);
    screen.finish();
}
