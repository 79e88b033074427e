// Reading the monster roster, holding it against the stage tables, and the scene steps that
// use it. The templates it registers are built in monster_templates.cpp.
#include "battle/monsters/monster_roster.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <initializer_list>
#include <set>
#include <string_view>

#include "data/services/startup_failure.h"
#include "data/tables/DataTableManager.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "platform/theme/theme.h"

namespace {

using nlohmann::json;

// Every key of `s` must be one of `known`.
void Known_Keys(const eh::Settings& s, std::initializer_list<std::string_view> known, const char* what) {
    // Without this check a misspelt key would go unnoticed and its default would apply. The loop
    // goes on after a failure, so every unknown key gets its own error.
    for (auto it = s.json().begin(); it != s.json().end(); ++it) {
        bool ok = false;
        for (std::string_view k : known) ok = ok || it.key() == k;
        if (!ok) s.fail(it.key(), std::string("is no key of ") + what);
    }
}

// The whole text must be the number: "12a" stops before its end and is refused, as are "0" and
// "10000". The kind may already be written when this returns false, so use it only after true.
bool Parse_Kind(const std::string& key, int& kind) {
    const char* end = key.data() + key.size();
    auto [p, ec] = std::from_chars(key.data(), end, kind);
    return ec == std::errc() && p == end && kind >= 1 && kind <= 9999;
}

// A list of exactly `n` numbers (each within lo..hi).
bool Numbers(const eh::Settings& s, std::string_view key, size_t n, float lo, float hi, float* out) {
    // False covers two cases: a null value, which is no error, and a bad list, which is reported.
    // Either way `out` is untouched, because it is filled only after every element has passed, so
    // callers simply keep their default.
    const json& v = s.raw(key);
    if (v.is_null()) return false;
    bool ok = v.is_array() && v.size() == n;
    for (size_t i = 0; ok && i < n; ++i) ok = v[i].is_number() && v[i].get<double>() >= lo && v[i].get<double>() <= hi;
    if (!ok) {
        s.fail(key, "must be a list of " + std::to_string(n) + " numbers from " + std::to_string(static_cast<int>(lo)) +
                        " to " + std::to_string(static_cast<int>(hi)));
        return false;
    }
    for (size_t i = 0; i < n; ++i) out[i] = v[i].get<float>();
    return true;
}

// A list of whole numbers within lo..hi.
std::vector<int> Wholes(const eh::Settings& s, std::string_view key, int lo, int hi) {
    // An absent list and a bad one both come back empty, and only the bad one is reported here. A
    // caller that needs at least one entry must test for empty itself. The bounds are compared as
    // 64-bit values, before the narrowing to int, so a huge number cannot wrap into the range. A
    // value written as 3.0 is not an integer to the parser and is refused.
    const json& v = s.raw(key);
    std::vector<int> out;
    if (v.is_null()) return out;
    bool ok = v.is_array();
    for (size_t i = 0; ok && i < v.size(); ++i)
        ok = v[i].is_number_integer() && v[i].get<int64_t>() >= lo && v[i].get<int64_t>() <= hi;
    if (!ok) {
        s.fail(key, "must be a list of whole numbers from " + std::to_string(lo) + " to " + std::to_string(hi));
        return out;
    }
    for (const auto& e : v) out.push_back(e.get<int>());
    return out;
}

// Works like Wholes for text: one empty or non-text element rejects the whole list, so no partial
// list is returned.
std::vector<std::string> Names(const eh::Settings& s, std::string_view key) {
    const json& v = s.raw(key);
    std::vector<std::string> out;
    if (v.is_null()) return out;
    bool ok = v.is_array();
    for (size_t i = 0; ok && i < v.size(); ++i) ok = v[i].is_string() && !v[i].get<std::string>().empty();
    if (!ok) {
        s.fail(key, "must be a list of names");
        return out;
    }
    for (const auto& e : v) out.push_back(e.get<std::string>());
    return out;
}

// The `look` passed in holds the caller's defaults, and keys that are present and valid replace
// its fields. The shape is the exception: without a key it becomes a circle whatever was passed,
// which matches what both callers pass.
MonsterLook Read_Look(const eh::Settings& s, MonsterLook look) {
    Known_Keys(s, {"sprite", "shape", "color", "size"}, "a look");
    look.sprite = s.text("sprite", look.sprite);
    const std::string shape = s.text("shape", "circle");
    if (shape == "box") look.shape = eh::VisualShape::Box;
    else if (shape == "circle") look.shape = eh::VisualShape::Circle;
    else if (shape == "diamond") look.shape = eh::VisualShape::Diamond;
    else if (shape == "triangle") look.shape = eh::VisualShape::Triangle;
    else s.fail("shape", "must be box, circle, diamond or triangle");
    // A colour that does not parse is reported and leaves the caller's colour in place.
    if (s.has("color")) {
        eh::Color c;
        if (eh::parse_hex_color(s.text("color"), c)) look.color = c;
        else s.fail("color", "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
    float size[2];
    if (Numbers(s, "size", 2, 0.05f, 20, size)) look.size = {size[0], size[1]};
    return look;
}

// Reads an entry of either list, since both share one struct. `trap` selects the allowed keys, the
// allowed types and a few defaults, so "speed" on a trap or "every" on an attack is an error.
MonsterAttack Read_Attack(const eh::Settings& s, const std::string& name, bool trap) {
    if (trap)
        Known_Keys(s, {"type", "radius", "seconds", "damage", "fixed_damage", "every", "sure_hit", "knockback",
                       "open_after", "open_for", "hit", "conditions", "box", "look"},
                   "a trap");
    else
        Known_Keys(s, {"type", "radius", "seconds", "speed", "rise", "sure_hit", "knockback", "pierce", "explode",
                       "burst", "bounce", "split", "hit", "hit_on_hero", "fixed_damage", "conditions", "open_after",
                       "open_for", "repeats", "repeat_every", "ground", "look"},
                   "an attack");
    using T = MonsterAttack::Type;
    MonsterAttack a;
    a.name = name;
    // The fallback type belongs to the entry's own list. The chain below tests `trap` with each
    // name, so a type of the other list ends in the error.
    const std::string type = s.text("type", trap ? "trap" : "melee");
    if (!trap && type == "melee") a.type = T::Melee;
    else if (!trap && type == "range") a.type = T::Range;
    else if (!trap && type == "area") a.type = T::Area;
    else if (trap && type == "trap") a.type = T::Trap;
    else if (trap && type == "knock") a.type = T::Knock;
    else if (trap && type == "car") a.type = T::Car;
    else if (trap && type == "obstacle") a.type = T::Obstacle;
    else s.fail("type", trap ? "must be trap, knock, car or obstacle" : "must be melee, range or area");
    // Derived from the type and not a key of its own: only a flying shot is not melee, so areas
    // and all the stage objects count as melee.
    a.melee = a.type != T::Range;
    a.radius = s.number("radius", a.radius, 0.05, 20);
    a.seconds = s.number("seconds", trap ? 0 : a.seconds, 0, 600);  // a stage object stays unless told
    a.speed = s.number("speed", a.speed, 0, 100);
    a.rise = s.number("rise", a.rise, 0, 100);
    a.sure_hit = s.flag("sure_hit", a.sure_hit);
    // A push-away volume would do nothing at 0, the usual default, so that type starts from 100.
    a.knockback = s.number("knockback", a.type == T::Knock ? 100 : a.knockback, 0, 100000);
    a.pierce = s.flag("pierce", a.pierce);
    a.explode = s.flag("explode", a.explode);
    a.burst = s.text("burst", a.burst);
    // Only the presence of a name is tested here. Whether the roster has that attack is checked in
    // Read once all attacks are known, since the entry may come later in the file.
    if (a.explode && a.burst.empty()) s.fail("burst", "must name the attack an exploding shot bursts into");
    a.bounce = s.flag("bounce", a.bounce);
    a.split = s.text("split", a.split);
    a.hit = s.text("hit", a.hit);
    a.hit_on_hero = s.flag("hit_on_hero", a.hit_on_hero);
    // The default of -1 lies below the range a file may give, so it marks an absent key, while 0
    // remains a real damage value. The same goes for `damage` below.
    a.fixed_damage = s.whole("fixed_damage", a.fixed_damage, 0, 1000000000);
    a.damage = s.whole("damage", a.damage, 0, 1000000000);
    a.conditions = Wholes(s, "conditions", 0, 9);
    a.open_after = s.number("open_after", a.open_after, 0, 600);
    a.open_for = s.number("open_for", a.open_for, 0, 600);
    a.repeats = s.whole("repeats", a.repeats, 0, 1000);
    a.repeat_every = s.number("repeat_every", a.repeat_every, 0.01, 60);
    a.ground = s.flag("ground", a.ground);
    a.every = s.number("every", a.every, 0, 600);
    float box[3];
    if (Numbers(s, "box", 3, 0.05f, 20, box)) a.box = {box[0], box[1], box[2]};
    // These are the defaults of a shot's look; they replace the larger 1.2 by 1.2 size that
    // MonsterLook itself starts with.
    a.look = Read_Look(s.section("look"), {"shot_enemy", eh::VisualShape::Circle, eh::Color::white(), {0.5f, 0.5f}});
    return a;
}

// Starts from the defaults of MonsterTemplate and overwrites them key by key. Errors are reported
// and reading goes on, so one pass can find several. References to attacks and other monsters are
// stored unchecked here; Read resolves them afterwards.
MonsterTemplate Read_Monster(const eh::Settings& s, int kind, bool boss) {
    Known_Keys(s,
               {"hp", "damage", "fixed_hp", "defence", "resist", "immune", "speed", "block", "miss", "hit",
                "attack_interval", "wind_up", "after_wait", "active_distance", "attack_distance", "start_delay", "start",
                "undead", "no_push", "chest", "soul_chance", "own_drop", "attack_condition", "attack", "death_nova",
                "dissolve", "summons", "novas", "body", "look"},
               "a monster");
    MonsterTemplate m;
    m.kind = kind;
    m.boss = boss;
    m.hp = s.whole("hp", m.hp, 1, 1000000000);
    m.damage = s.whole("damage", m.damage, 0, 1000000000);
    m.fixed_hp = s.flag("fixed_hp", m.fixed_hp);
    m.defence = s.whole("defence", m.defence, 0, 1000000000);
    m.resist = s.number("resist", m.resist, 0, 100);
    // The 0..9 bound given to Wholes is what keeps this index inside the ten-element array; widen
    // both together. A condition listed twice has no further effect.
    for (int c : Wholes(s, "immune", 0, 9)) m.immune[static_cast<size_t>(c)] = true;
    m.speed = s.number("speed", m.speed, 0, 50);
    // Chances stay within 0..100, so a hit value of 1000 is never blocked nor missed.
    m.block = s.number("block", m.block, 0, 100);
    m.miss = s.whole("miss", m.miss, 0, 100);
    m.hit = s.whole("hit", m.hit, 0, 1000);
    m.attack_interval = s.number("attack_interval", m.attack_interval, 0, 600);
    m.wind_up = s.number("wind_up", m.wind_up, 0, 60);
    m.after_wait = s.number("after_wait", m.after_wait, 0, 600);
    m.active_distance = s.number("active_distance", m.active_distance, 0, 1000);
    m.attack_distance = s.number("attack_distance", m.attack_distance, 0, 1000);
    m.start_delay = s.number("start_delay", m.start_delay, 0, 600);
    const std::string start = s.text("start", "search");
    if (start == "idle") m.start_idle = true;
    else if (start != "search") s.fail("start", "must be search or idle");
    m.undead = s.flag("undead", m.undead);
    m.no_push = s.flag("no_push", m.no_push);
    m.chest = s.flag("chest", m.chest);
    m.soul_chance = s.number("soul_chance", m.soul_chance, 0, 100);
    // The section's presence switches the drop on. An empty one gives material 1 with chance 0,
    // the struct's defaults.
    if (s.has("own_drop")) {
        const eh::Settings d = s.section("own_drop");
        Known_Keys(d, {"material", "chance"}, "an own drop");
        m.own_drop = true;
        m.own_material = d.whole("material", m.own_material, 1, 499);
        m.own_chance = d.number("chance", m.own_chance, 0, 100);
    }
    if (s.has("attack_condition")) {
        const eh::Settings c = s.section("attack_condition");
        Known_Keys(c, {"condition", "chance"}, "an attack condition");
        m.attack_condition = true;
        // Shares the 0..9 range of the immunity list.
        m.attack_condition_index = c.whole("condition", 0, 0, 9);
        m.attack_condition_chance = c.number("chance", m.attack_condition_chance, 0, 100);
    }
    m.attack = s.text("attack", m.attack);
    m.death_nova = s.text("death_nova", m.death_nova);
    m.dissolve = s.flag("dissolve", m.dissolve);
    if (s.has("summons")) {
        const eh::Settings u = s.section("summons");
        Known_Keys(u, {"every", "kinds", "points"}, "summons");
        // The fallback of 10 seconds applies only when the section exists. Without it summon_every
        // stays 0 and both summon lists stay empty.
        m.summon_every = u.number("every", 10, 0.1, 3600);
        m.summon_kinds = Wholes(u, "kinds", 1, 9999);
        // Also reached when the list was malformed, since Wholes returns it empty.
        if (m.summon_kinds.empty()) u.fail("kinds", "must name at least one monster kind");
        const json& points = u.raw("points");
        // A summon stands beside its summoner: a few places, each within a few metres.
        constexpr size_t kMaxPoints = 8;
        constexpr double kMaxReach = 10;
        // The distance limit applies to each coordinate on its own and not to the straight line,
        // so [10, 10] is accepted.
        auto near = [&](const json& v) {
            return v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) <= kMaxReach;
        };
        // The tests run from left to right, so the elements are looked at only once this is known
        // to be an array of allowed length. An absent "points" is no array and fails too: summons
        // need explicit places.
        bool ok = points.is_array() && !points.empty() && points.size() <= kMaxPoints;
        for (size_t i = 0; ok && i < points.size(); ++i)
            ok = points[i].is_array() && points[i].size() == 2 && near(points[i][0]) && near(points[i][1]);
        if (!ok) u.fail("points", "must be a list of 1 to 8 [x, z] places, each from -10 to 10");
        else
            for (const auto& p : points) m.summon_points.push_back({p[0].get<float>(), 0, p[1].get<float>()});
    }
    if (s.has("novas")) {
        const eh::Settings n = s.section("novas");
        Known_Keys(n, {"every", "charge", "damage_factor", "attacks", "at"}, "novas");
        // As with summons, the interval becomes non-zero only through this section.
        m.nova_every = n.number("every", 10, 0.1, 3600);
        m.nova_charge = n.number("charge", m.nova_charge, 0, 600);
        m.nova_damage = n.number("damage_factor", m.nova_damage, 0, 100);
        m.novas = Names(n, "attacks");
        if (m.novas.empty()) n.fail("attacks", "must name at least one attack");
        float at[3];
        // Optional: without a valid "at" the place stays (0, 0, 0).
        if (Numbers(n, "at", 3, -20, 20, at)) m.nova_at = {at[0], at[1], at[2]};
    }
    if (s.has("body")) {
        const eh::Settings b = s.section("body");
        Known_Keys(b, {"radius", "height", "mass", "drag"}, "a body");
        m.radius = b.number("radius", m.radius, 0.1, 5);
        m.height = b.number("height", m.height, 0.2, 20);
        m.mass = b.number("mass", m.mass, 0.01, 10000);
        m.drag = b.number("drag", m.drag, 0, 100);
    }
    // A missing look is reported, yet reading continues with the defaults. The sprite has no
    // default for a monster, unlike for an attack, so it must be named.
    if (!s.has("look")) s.fail("look", "is missing");
    m.look = Read_Look(s.section("look"), m.look);
    if (m.look.sprite.empty()) s.fail("look.sprite", "is missing");
    return m;
}

}  // namespace

// Works in passes: read all four lists, then check the names between them, then look for summoning
// cycles. The checks come last because an entry may name one that stands later in the file. The
// roster is returned even after errors, so the caller must consult the settings' error state
// before relying on it.
Monster_Roster Monster_Roster::Read(const eh::Settings& file) {
    Monster_Roster r;
    Known_Keys(file, {"about", "attacks", "traps", "monsters", "bosses"}, "the monster roster");
    const eh::Settings attacks = file.section("attacks");
    for (auto it = attacks.json().begin(); it != attacks.json().end(); ++it)
        r.attacks[it.key()] = Read_Attack(attacks.section(it.key()), it.key(), false);
    const eh::Settings traps = file.section("traps");
    for (auto it = traps.json().begin(); it != traps.json().end(); ++it)
        r.traps[it.key()] = Read_Attack(traps.section(it.key()), it.key(), true);
    // What an attack bursts or splits into must be an attack of the roster too.
    for (const auto& [name, a] : r.attacks) {
        // The entry's section is fetched again so that the error is reported against the attack
        // that holds the bad name.
        const eh::Settings e = attacks.section(name);
        for (const auto& [what, key] : {std::pair{&a.burst, "burst"}, std::pair{&a.split, "split"}})
            if (!what->empty() && !r.attacks.count(*what))
                e.fail(key, "names the attack \"" + *what + "\", which the roster lacks");
    }
    for (const bool boss : {false, true}) {
        const char* list = boss ? "bosses" : "monsters";
        // Both of these lists are required, while "attacks" and "traps" are not tested for
        // presence.
        if (!file.has(list)) file.fail(list, "is missing");
        const eh::Settings entries = file.section(list);
        // Must stay a reference: a plain `auto` would fill a copy and leave the roster empty.
        auto& into = boss ? r.bosses : r.monsters;
        for (auto it = entries.json().begin(); it != entries.json().end(); ++it) {
            int kind = 0;
            if (!Parse_Kind(it.key(), kind)) {
                entries.fail(it.key(), "is no monster kind (a whole number from 1 to 9999)");
                continue;
            }
            into[kind] = Read_Monster(entries.section(it.key()), kind, boss);
        }
    }
    // What the entries name must be in the roster too.
    for (const bool boss : {false, true}) {
        const eh::Settings entries = file.section(boss ? "bosses" : "monsters");
        for (const auto& [kind, m] : boss ? r.bosses : r.monsters) {
            const eh::Settings e = entries.section(std::to_string(kind));
            // An empty name means the monster has no such attack and passes.
            auto attack_known = [&](const std::string& name, const char* key) {
                if (!name.empty() && !r.attacks.count(name)) e.fail(key, "names the attack \"" + name + "\", which the roster lacks");
            };
            attack_known(m.attack, "attack");
            attack_known(m.death_nova, "death_nova");
            for (const std::string& n : m.novas) attack_known(n, "novas.attacks");
            // Summoned kinds are looked up among the normal monsters, also for a boss's summons. A
            // kind that exists only as a boss is therefore an error.
            for (int k : m.summon_kinds)
                if (!r.monsters.count(k)) e.fail("summons.kinds", "names monster " + std::to_string(k) + ", which the roster lacks");
        }
    }
    // A monster whose summons summon it again (itself, or through others) would fill the field
    // without end: the roster holds no such cycle.
    {
        std::map<int, int> state;  // 1 on the current path, 2 done
        int closing = 0;           // the kind a found cycle comes back to
        const eh::Settings monsters = file.section("monsters");
        // A depth-first walk along the summons. Meeting a kind that is still on the current path
        // closes a cycle. If 5 summons 6 and 6 summons 5, the walk marks 5, then 6, meets 5 again
        // at state 1, sets `closing` to 5 and returns true through every level.
        std::function<bool(int)> cycles = [&](int kind) {
            int& st = state[kind];
            if (st == 1) {
                closing = kind;
                return true;
            }
            // A finished kind leads to no cycle, so it is not walked again. Two monsters may
            // therefore summon the same third one without being taken for a cycle.
            if (st == 2) return false;
            st = 1;
            const auto it = r.monsters.find(kind);
            // A summoned kind that is not in the roster has been reported above and ends the path
            // here.
            if (it != r.monsters.end())
                for (int k : it->second.summon_kinds)
                    if (cycles(k)) return true;
            state[kind] = 2;
            return false;
        };
        // Bosses need no walk of their own: nothing can summon a boss, so none can be part of a
        // cycle, and the monsters they summon are all starting points here.
        for (const auto& [kind, m] : r.monsters)
            if (cycles(kind)) {
                monsters.section(std::to_string(closing))
                    .fail("summons.kinds", "summons monsters that summon monster " + std::to_string(closing) + " again");
                // Stopping is required, not just quicker: after a find the kinds on the path keep
                // state 1, and a later start that reached one would be reported as a false cycle.
                break;
            }
    }
    return r;
}

Monster_Roster Monster_Roster::Read_Shipped() { return Read(eh::Settings::file(kFile, true)); }

// Null for a kind the roster lacks. The pointer leads into the map, so it must not outlive this
// roster.
const MonsterTemplate* Monster_Roster::Monster(int kind) const {
    auto it = monsters.find(kind);
    return it == monsters.end() ? nullptr : &it->second;
}

const MonsterTemplate* Monster_Roster::Boss(int kind) const {
    auto it = bosses.find(kind);
    return it == bosses.end() ? nullptr : &it->second;
}

std::string Monster_Roster::Monster_Template(int kind) { return "enemy_" + std::to_string(kind); }
std::string Monster_Roster::Boss_Template(int kind) { return "boss_" + std::to_string(kind); }
std::string Monster_Roster::Attack_Template(const std::string& attack) { return "enemy_attack_" + attack; }
std::string Monster_Roster::Trap_Template(const std::string& trap) { return "trap_" + trap; }

namespace {
// The list is indexed by kind, so its length is the highest kind plus one: kinds 2 and 5 give six
// entries, with 0, 1, 3 and 4 left at their defaults. The map is ordered, so its last key is the
// highest; an empty map has no last key and returns first.
FxTemplates List_Of(const std::map<int, MonsterTemplate>& entries, std::string (*name)(int)) {
    FxTemplates list;
    if (entries.empty()) return list;
    list.resize(static_cast<size_t>(entries.rbegin()->first) + 1);
    for (const auto& [kind, m] : entries) list[static_cast<size_t>(kind)] = {name(kind), {}};
    return list;
}
}  // namespace

FxTemplates Monster_Roster::Monster_List() const { return List_Of(monsters, &Monster_Template); }
FxTemplates Monster_Roster::Boss_List() const { return List_Of(bosses, &Boss_Template); }

std::vector<std::string> Monster_Roster::Missing(const DataTableManager& tables) const {
    std::vector<std::string> out;
    std::set<std::pair<bool, int>> told;
    auto need = [&](bool boss, int kind, const std::string& who) {
        // A kind that is present returns before the set is touched. A lacking one is listed only
        // the first time, with the first place that names it. Monster 57 and boss 57 are separate
        // keys and can both be listed.
        if ((boss ? Boss(kind) : Monster(kind)) || !told.insert({boss, kind}).second) return;
        out.push_back(std::string(boss ? "boss " : "monster ") + std::to_string(kind) + ", named by " + who);
    };
    const auto& field = tables.refStage;
    for (size_t i = 0; i < field.size(); ++i) {
        const RefStage& row = field.rows()[i];
        const int kinds[] = {row.STAGE_M1, row.STAGE_M2, row.STAGE_M3, row.STAGE_M4, row.STAGE_M5,
                             row.STAGE_M6, row.STAGE_M7, row.STAGE_M8, row.STAGE_M9, row.STAGE_M10};
        for (int s = 0; s < 10; ++s) {
            const std::string who = "the hunting ground's chapter " + std::to_string(field.keys()[i]) + " stage " +
                                    std::to_string(s + 1);
            // These rows have no boss column read here, so each stage's kind must exist in both
            // lists.
            need(false, kinds[s], who);
            need(true, kinds[s], who);
        }
    }
    for (int mode : {1, 2, 3, 4, 6, 7, 8}) {
        const auto* table = tables.Get_Stage_Mode_Table(mode);
        // A mode without a table asks for nothing.
        if (!table) continue;
        for (size_t i = 0; i < table->size(); ++i) {
            const RefStage_Mode& row = table->rows()[i];
            const std::string who = "mode " + std::to_string(mode) + " stage " + std::to_string(table->keys()[i]);
            for (int kind : {row.STAGE_M1, row.STAGE_M2, row.STAGE_M3, row.STAGE_M4, row.STAGE_M5}) need(false, kind, who);
            // Here the boss has its own column and may differ from the stage's monsters. Nothing
            // skips a cell of 0, and Parse_Kind admits no kind 0, so such a cell is listed as
            // lacking.
            need(true, row.BOSS_INDEX, who);
        }
    }
    // The boss-score mode has no table: its set is fixed.
    for (int kind : {141, 142, 143}) need(false, kind, "the boss-score mode");
    need(true, 141, "the boss-score mode");
    return out;
}

// ---------------------------------------------------------------- the start-up check

bool Monster_Roster::Check_At_Start_Up(const DataTableManager& tables) const {
    // The log receives every line, while the start-up report names just the first. Taking the
    // front is valid because an empty list has already returned true.
    const std::vector<std::string> missing = Missing(tables);
    if (missing.empty()) return true;
    std::string all;
    for (const std::string& line : missing) all += "\n" + line;
    eh::log::error("the monster roster (" + std::string(kFile) + ") lacks what the tables name:" + all);
    StartupFailure::Report("the monster roster lacks " + missing.front());
    return false;
}

// Reads the shipped file afresh and replaces both lists. They are matched to the engine's
// templates by name, so Register and the lists must use the same name functions. The roster is
// local and ends with this call, so nothing registered may keep a pointer into it.
void Assemble_Monsters(eh::Engine& engine, ItemManager& items) {
    const Monster_Roster roster = Monster_Roster::Read_Shipped();
    roster.Register(engine);
    items.OB_ENEMY = roster.Monster_List();
    items.OB_ENEMY_BOSS = roster.Boss_List();
}
