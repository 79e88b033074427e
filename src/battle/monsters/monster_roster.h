// The monster roster: every monster kind and every boss of the fighting scenes with its
// numbers, its attacks, summons and novas, its body and its look, as shipped data keyed by
// kind (assets/battle/monsters.json, written by tools/content/make_monsters.py).
//
// The file holds three objects:
//   "attacks":  name -> a monster's shot, nova or death burst (`Enemy_Bim`):
//               {"type": "melee" | "range", "radius", "seconds", "speed", "rise", "sure_hit",
//                "knockback", "pierce", "look": {"sprite", "color", "size", "shape"}}
//               with "type" also "area" (a damage volume: "open_after", "open_for",
//               "repeats", "repeat_every", "ground"), and the keys "explode" with "burst"
//               (an attack), "bounce", "split" (an attack), "hit" (an effect template),
//               "hit_on_hero", "fixed_damage", "conditions" (a list of conditions)
//   "traps":    name -> an object a stage stands up (registered as "trap_" + name): "type"
//               "trap" (a floor trap: "damage", "seconds", "hit"), "knock" (a push-away
//               volume: "knockback", "open_after", "open_for", "hit"), "car" (a breakable
//               cart: "box" [w, h, d]), "obstacle" (hurts on contact: "damage" or
//               "fixed_damage", "every", "sure_hit", "conditions"); "radius", "look"
//   "monsters": kind -> a monster (the templates `OB_ENEMY` of the effect spawner by kind)
//   "bosses":   kind -> the boss of that kind (`OB_ENEMY_BOSS` by kind)
// A monster or boss entry: "hp", "damage", "fixed_hp", "defence", "resist", "immune" (a
// list of conditions), "speed", "block", "miss", "hit", "attack_interval", "wind_up",
// "after_wait", "active_distance", "attack_distance", "start_delay", "start" ("search" or
// "idle"), "undead", "no_push", "chest", "soul_chance", "own_drop" {"material",
// "chance"}, "attack_condition" {"condition", "chance"}, "attack", "death_nova",
// "dissolve", "summons" {"every", "kinds", "points": [[x, z] ...]}, "novas" {"every",
// "charge", "damage_factor", "attacks", "at": [x, y, z]}, "body" {"radius", "height",
// "mass", "drag"}, "look" {"sprite", "shape", "color", "size": [w, h]}. Absent keys take
// the monster controller's defaults. An entry or key that does not read is a setting error
// of the file (start-up stops); so is an attack or a summoned kind the roster lacks.
//
// Before the run writes anything the roster is also held against the bundled tables: every
// kind the hunting ground's and the dungeons' stage tables name, and the fixed kinds of the
// boss-score mode, must have a monster, and every boss they name a boss
// (`Check_At_Start_Up`, called by the executable's check of the game data).
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/effects/ItemManager.h"
#include "platform/core/math.h"
#include "platform/render/visual.h"

namespace eh {
class Engine;
class Settings;
}  // namespace eh
class DataTableManager;

struct MonsterLook {
    std::string sprite;
    eh::VisualShape shape = eh::VisualShape::Circle;
    eh::Color color = eh::Color::white();
    eh::Vec2 size{1.2f, 1.2f};
};

// A monster's shot, nova, death burst or the volume a shot bursts or splits into; or, in the
// "traps" list, an object that stands on a stage.
struct MonsterAttack {
    enum class Type {
        Melee,     // a swing or area that does not fly (`Enemy_Bim` MELEE)
        Range,     // a flying shot (`Enemy_Bim` RANGE)
        Area,      // a damage volume on the hero's side of the fight's other party (`EF_Damage`)
        Trap,      // a floor trap (`Enemy_Trap`)
        Knock,     // a push-away volume (`Enemy_Bim_Knock`)
        Car,       // a breakable cart tagged "CarBox" (`Enemy_Car`)
        Obstacle,  // a stage object that hurts on contact and arms itself (`Enemy_Bim` MELEE)
    };
    std::string name;
    Type type = Type::Melee;
    bool melee = true;       // a swing or area that does not fly; else a flying shot
    float radius = 0.8f;     // of its trigger sphere
    float seconds = 0.3f;    // it removes itself after this long (a trap: 0 stays)
    float speed = 8;         // a flying shot's speed
    float rise = 0;          // a flying shot's upward speed (a lob, falling under gravity)
    bool sure_hit = false;   // its hit cannot be blocked or missed (hit value 1000)
    float knockback = 0;     // pushes the hero away with this power (0: none)
    bool pierce = false;     // a flying shot is not removed by a hit
    bool explode = false;    // bursts into `burst` instead of hitting
    bool bounce = false;     // a flying shot that ignores the ground
    std::string burst;       // the attack an exploding shot bursts into
    std::string split;       // the attack a flying shot splits into on a wall or the ground
    std::string hit;         // the effect template shown where it hits
    bool hit_on_hero = false;  // the hit effect shows on the hero rather than at the shot
    int fixed_damage = -1;   // the damage it always deals (-1: what it is armed with)
    int damage = -1;         // an obstacle's or trap's own damage at level 1 (-1: the default)
    std::vector<int> conditions;  // what it inflicts
    // a damage volume
    float open_after = 0, open_for = 0.7f;
    int repeats = 0;         // strikes after the first, each the armed damage over the repeats
    float repeat_every = 0.1f;
    bool ground = false;     // dropped to the ground when made
    float every = 0;         // an obstacle's contacts counted anew each this many seconds (0: once)
    eh::Vec3 box{1, 1, 1};   // a cart's size
    MonsterLook look;
};

struct MonsterTemplate {
    int kind = 0;
    bool boss = false;
    // numbers
    int hp = 100, damage = 40;
    bool fixed_hp = false;
    int defence = 0;
    float resist = 5;
    std::array<bool, 10> immune{};
    float speed = 3;
    float block = 0;
    int miss = 0;
    int hit = 0;
    float attack_interval = 1;
    float wind_up = 0.3f;
    float after_wait = 2;
    float active_distance = 8;
    float attack_distance = 2;
    float start_delay = 3;
    bool start_idle = false;
    bool undead = false, no_push = false, chest = false;
    float soul_chance = 1;
    bool own_drop = false;
    int own_material = 1;
    float own_chance = 0;
    bool attack_condition = false;
    int attack_condition_index = 0;
    float attack_condition_chance = 10;
    std::string attack, death_nova;
    bool dissolve = false;
    // summons
    float summon_every = 0;
    std::vector<int> summon_kinds;
    std::vector<eh::Vec3> summon_points;
    // novas
    float nova_every = 0, nova_charge = 1, nova_damage = 1;
    std::vector<std::string> novas;
    eh::Vec3 nova_at{};
    // body and look
    float radius = 0.5f, height = 1.6f, mass = 1, drag = 0;
    MonsterLook look;
};

class Monster_Roster {
public:
    static constexpr const char* kFile = "battle/monsters.json";

    std::map<std::string, MonsterAttack> attacks, traps;
    std::map<int, MonsterTemplate> monsters, bosses;

    // Reads a roster file; every key that does not read is a setting error reported through
    // `file` (its first error is `file.first_error()`) and takes its fallback.
    static Monster_Roster Read(const eh::Settings& file);
    // The shipped file (required).
    static Monster_Roster Read_Shipped();

    const MonsterTemplate* Monster(int kind) const;
    const MonsterTemplate* Boss(int kind) const;

    // The engine template names: "enemy_7", "boss_7", "enemy_attack_bite".
    static std::string Monster_Template(int kind);
    static std::string Boss_Template(int kind);
    static std::string Attack_Template(const std::string& attack);
    static std::string Trap_Template(const std::string& trap);

    // Registers every attack, monster and boss template with the engine.
    void Register(eh::Engine& engine) const;
    // The effect spawner's lists by kind: entry k names kind k's template (empty where the
    // roster has no such kind).
    FxTemplates Monster_List() const;
    FxTemplates Boss_List() const;

    // What the tables name that the roster lacks, one line each ("monster 57, named by the
    // hunting ground's chapter 6 stage 7"); empty when it covers them all.
    std::vector<std::string> Missing(const DataTableManager& tables) const;
    // False when the roster falls short of the tables: every line logged, the first reported
    // as a start-up failure.
    bool Check_At_Start_Up(const DataTableManager& tables) const;
};

// The fighting scenes' monsters: reads the shipped roster, registers its templates and fills
// the effect spawner's `OB_ENEMY` and `OB_ENEMY_BOSS` by kind.
void Assemble_Monsters(eh::Engine& engine, ItemManager& items);
