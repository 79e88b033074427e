/*
 * Stands up the monsters and traps that a settings section lists, one object for each entry the
 * roster knows. An entry is turned into a template name, checked against the engine and then
 * instantiated at its place, so the roster's templates must be registered beforehand. An unknown
 * name is reported and skipped.
 */
#include "battle/monsters/placed_monsters.h"

#include <string>

#include "battle/battle_messages.h"
#include "battle/monsters/monster_roster.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"

namespace {

// The entry's place on the ground, "at": [x, z].
eh::Vec3 Place(const eh::Settings& m) {
    const nlohmann::json& p = m.raw("at");
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
        return {p[0].get<float>(), 0, p[1].get<float>()};
    // A missing place quietly means the origin; anything else that is not two numbers is reported
    // first.
    if (!p.is_null()) m.fail("at", "must be a place [x, z]");
    return {};
}

}  // namespace

void Assemble_Placed_Monsters(eh::Engine& engine, const eh::Settings& monsters) {
    for (auto it = monsters.json().begin(); it != monsters.json().end(); ++it) {
        const eh::Settings m = monsters.section(it.key());
        const int kind = m.whole("kind", 1, 1, 9999);
        const bool boss = m.flag("boss", false);
        const int level = m.whole("level", 1, 0, 100000);
        const eh::Vec3 at = Place(m);
        const std::string name = boss ? Monster_Roster::Boss_Template(kind) : Monster_Roster::Monster_Template(kind);
        // The check comes before instantiate, so the messages below go only to an object whose
        // template exists.
        if (!engine.has_template(name)) {
            m.fail("kind", "names " + std::string(boss ? "boss " : "monster ") + std::to_string(kind) +
                               ", which the roster lacks");
            continue;
        }
        eh::GameObject* o = engine.instantiate(name, at);
        battle::Send(*o, battle_msg::Set_Dungeon_Monster);
        battle::Send(*o, battle_msg::Init_Enemy_Data, int32_t{level});
    }
}

void Assemble_Placed_Traps(eh::Engine& engine, const eh::Settings& traps) {
    for (auto it = traps.json().begin(); it != traps.json().end(); ++it) {
        const eh::Settings t = traps.section(it.key());
        const std::string name = Monster_Roster::Trap_Template(t.text("trap", ""));
        if (!engine.has_template(name)) {
            t.fail("trap", "names no trap of the roster");
            continue;
        }
        float turn = t.number("turn", 0, -360, 360);
        // The turn is in degrees about the vertical axis: 90 is a quarter turn.
        engine.instantiate(name, Place(t), eh::Quat::from_euler({0, turn, 0}));
    }
}
