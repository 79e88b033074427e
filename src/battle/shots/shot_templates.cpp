/*
 * Turns the settings of named shots into templates that the engine can copy. `Register` has a
 * `Reader` check each section and fill an `Entry`, then registers a function that keeps this entry
 * and runs `Build` on each new object. Reading happens once, building once per copy, so mistakes
 * in the settings show at registration and not in a fight. The names in "hit" are checked after
 * the loop, because one template may name another that comes later.
 */
#include "battle/shots/shot_templates.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "battle/battle_messages.h"
#include "battle/effects/effect_templates.h"
#include "battle/effects/small_effects.h"
#include "battle/shots/Bim_New.h"
#include "battle/shots/Bim_Shotgun.h"
#include "battle/shots/Elemental_Sword.h"
#include "battle/shots/hero_bombs.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/settings/settings.h"

namespace shot_templates {

namespace {

// Chosen by the "kind" text; it decides which keys a template may have and which components
// `Build` adds.
enum class Kind { Shot, Spread, Bomb, Throw, Sword };

// With gravity 0 and drag 0 as defaults, a shot flies straight on unless its template says
// otherwise.
struct Body_Spec {
    float mass = 1, gravity = 0, drag = 0;
};
// `fixed_damage` left empty means that the shot deals the packet it is sent; `hold_collider` 0
// means that the collider works from the start.
struct Shot_Spec {
    std::string look, hit;
    float radius = 0.5f;
    float speed = 0;
    Body_Spec body;
    bool melee = false, explosion = false;
    std::optional<int32_t> fixed_damage;
    float hold_collider = 0;
};
// `at` and `turn` are relative to the spread, and `turn` is in degrees about the vertical axis.
struct Child_Spec {
    Shot_Spec shot;
    eh::Vec3 at{};
    float turn = 0;
};
// One entry serves all kinds, so fields that belong to another kind just keep their defaults.
struct Entry {
    Kind kind = Kind::Shot;
    Shot_Spec shot;  // the look, hit and radius of every kind; the rest for a shot
    float remove_after = 0;
    // spread
    float damage_up = 1.5f;
    int32_t knock_power = 1000;
    // Empty lets the children fly together. A delay of 0 is not the same: it still releases them
    // one after another, one per update.
    std::optional<float> delay;
    std::vector<Child_Spec> children;
    // throw
    float fuse = 2;
    bool explode_on_enemy = false, lands = false;
    // sword
    bool fire = false, ice = false, electric = false, dark = false;
    float orbit = 1.5f, height = 1, spin = 180;
};

constexpr float kMaxForce = 1e6f;
constexpr float kMaxSeconds = 3600;

// ---------------------------------------------------------------- reading

class Reader {
public:
    // Only a reference to `looks` is kept, so the list must outlive the reader. It must also be
    // sorted, as `common` looks names up by binary search.
    explicit Reader(const std::vector<std::string>& looks) : looks_(looks) {}

    // Fills `e` and returns whether the section and its children were read without an error. The
    // kind comes first, since the accepted keys depend on it. A bad value does not end the
    // reading, so one run can report several mistakes.
    bool entry(const eh::Settings& s, Entry& e) {
        children_ok_ = true;
        const std::string kind = s.required_text("kind");
        static const std::map<std::string, Kind, std::less<>> kinds = {
            {"shot", Kind::Shot}, {"spread", Kind::Spread}, {"bomb", Kind::Bomb},
            {"throw", Kind::Throw}, {"sword", Kind::Sword}};
        auto it = kinds.find(kind);
        if (it == kinds.end()) {
            // Reported only if reading the text went well, so a missing kind is not reported a
            // second time.
            if (s.ok()) s.fail("kind", "must be shot, spread, bomb, throw or sword, not \"" + kind + "\"");
            return false;
        }
        e.kind = it->second;
        switch (e.kind) {
            case Kind::Shot: known(s, {"speed", "mass", "gravity", "drag", "melee", "explosion", "fixed_damage", "hold_collider"}); break;
            case Kind::Spread: known(s, {"damage_up", "knock_power", "delay", "children"}); break;
            case Kind::Bomb: known(s, {}); break;
            case Kind::Throw: known(s, {"speed", "mass", "gravity", "drag", "fuse", "explode_on_enemy", "lands"}); break;
            case Kind::Sword: known(s, {"elements", "orbit", "height", "spin"}); break;
        }
        common(s, e.shot);
        e.remove_after = s.number("remove_after", 0, 0, kMaxSeconds);
        switch (e.kind) {
            case Kind::Shot: shot(s, e.shot); break;
            case Kind::Spread: spread(s, e); break;
            case Kind::Bomb: break;
            case Kind::Throw:
                e.shot.speed = s.number("speed", 0, -kMaxForce, kMaxForce);
                body(s, e.shot.body);
                e.fuse = s.number("fuse", e.fuse, 0, kMaxSeconds);
                e.explode_on_enemy = s.flag("explode_on_enemy", false);
                e.lands = s.flag("lands", false);
                break;
            case Kind::Sword: sword(s, e); break;
        }
        return s.ok() && children_ok_;
    }

    // Every "hit" named anywhere, with where it was named, to be checked once all are registered.
    std::vector<std::pair<eh::Settings, std::string>> hits;

private:
    // The keys every kind has, and those of the kind itself; any other is an error.
    void known(const eh::Settings& s, std::initializer_list<std::string_view> own) {
        // Without this check a misspelt key, say "sped" for "speed", would go unnoticed and leave
        // the default in place.
        static constexpr std::string_view kCommon[] = {"kind", "look", "radius", "remove_after", "hit"};
        const nlohmann::json& j = s.json();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const bool ok = std::find(std::begin(kCommon), std::end(kCommon), it.key()) != std::end(kCommon) ||
                            std::find(own.begin(), own.end(), it.key()) != own.end();
            if (!ok) s.fail(it.key(), "is no key of this kind of shot");
        }
    }
    void common(const eh::Settings& s, Shot_Spec& shot) {
        shot.look = s.text("look");
        if (!shot.look.empty() && !std::binary_search(looks_.begin(), looks_.end(), shot.look))
            s.fail("look", "must name an effect template, not \"" + shot.look + "\"");
        shot.hit = s.text("hit");
        // Only noted here with its section, so that a later error can point to the place where the
        // name stood.
        if (!shot.hit.empty()) hits.emplace_back(s, shot.hit);
        shot.radius = s.number("radius", shot.radius, 0.05, 20);
    }
    void body(const eh::Settings& s, Body_Spec& b) {
        // The present value of each field is passed as the default, so a key left out changes
        // nothing.
        b.mass = s.number("mass", b.mass, 0.01, 1e4);
        b.gravity = s.number("gravity", b.gravity, -10, 10);
        b.drag = s.number("drag", b.drag, 0, 1e3);
    }
    void shot(const eh::Settings& s, Shot_Spec& shot) {
        shot.speed = s.number("speed", 0, -kMaxForce, kMaxForce);
        body(s, shot.body);
        shot.melee = s.flag("melee", false);
        shot.explosion = s.flag("explosion", false);
        // Asked for with `has`, because the mere presence of the key switches the shot to fixed
        // damage.
        if (s.has("fixed_damage")) shot.fixed_damage = s.whole("fixed_damage", 10, 0);
        shot.hold_collider = s.number("hold_collider", 0, 0, kMaxSeconds);
    }
    void spread(const eh::Settings& s, Entry& e) {
        e.damage_up = s.number("damage_up", e.damage_up, 0, 1e4);
        e.knock_power = s.whole("knock_power", e.knock_power, 0);
        if (s.has("delay")) e.delay = s.number("delay", 0.1f, 0, kMaxSeconds);
        const nlohmann::json& list = s.raw("children");
        if (!list.is_array()) {
            s.fail("children", "must be a list of shots");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            // Each child gets settings of its own with its position in the path, so an error in
            // the third child is reported under "children.2".
            const eh::Settings c(list[i], s.file_name(), s.where("children") + "." + std::to_string(i));
            if (!list[i].is_object()) {
                s.fail("children." + std::to_string(i), "must be a shot");
                continue;
            }
            const nlohmann::json& j = c.json();
            for (auto it = j.begin(); it != j.end(); ++it) {
                // A child has no "kind" and no "remove_after": it is always a plain shot, and a
                // timed removal belongs to the whole spread. "at" and "turn" are accepted only
                // here.
                static constexpr std::string_view kChild[] = {"look", "radius", "hit", "speed", "mass", "gravity", "drag",
                                                              "melee", "explosion", "fixed_damage", "hold_collider", "at",
                                                              "turn"};
                if (std::find(std::begin(kChild), std::end(kChild), it.key()) == std::end(kChild))
                    c.fail(it.key(), "is no key of a spread's shot");
            }
            Child_Spec child;
            common(c, child.shot);
            shot(c, child.shot);
            child.at = vec3(c, "at");
            child.turn = c.number("turn", 0, -360, 360);
            // The children's errors are gathered here because `entry` asks only the spread's own
            // settings for `ok`.
            children_ok_ = children_ok_ && c.ok();
            e.children.push_back(child);
        }
    }
    void sword(const eh::Settings& s, Entry& e) {
        const nlohmann::json& list = s.raw("elements");
        // An empty list is refused, since a blade without an element would take no damage value
        // from the hero.
        bool ok = list.is_array() && !list.empty();
        for (const auto& v : list) {
            const std::string name = v.is_string() ? v.get<std::string>() : "";
            // The order in the list does not matter: ["dark", "fire"] sets the same two flags as
            // ["fire", "dark"], and `Elemental_Sword` then lets dark win.
            if (name == "fire") e.fire = true;
            else if (name == "ice") e.ice = true;
            else if (name == "electric") e.electric = true;
            else if (name == "dark") e.dark = true;
            else ok = false;
        }
        if (!ok) s.fail("elements", "must be a list of fire, ice, electric and dark");
        e.orbit = s.number("orbit", e.orbit, 0, 100);
        e.height = s.number("height", e.height, -10, 10);
        e.spin = s.number("spin", e.spin, -36000, 36000);
    }
    static eh::Vec3 vec3(const eh::Settings& s, std::string_view key) {
        const nlohmann::json& v = s.raw(key);
        // A key that is left out gives the zero vector and is no error.
        if (v.is_null()) return {};
        constexpr double kLimit = 100;
        const auto ok = [&](size_t i) { return v[i].is_number() && std::abs(v[i].get<double>()) <= kLimit; };
        // The array and size checks must stay in front, because `ok` indexes the list without
        // checking its length.
        if (!v.is_array() || v.size() != 3 || !ok(0) || !ok(1) || !ok(2)) {
            s.fail(key, "must be [x, y, z] with each within 100");
            return {};
        }
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }

    const std::vector<std::string>& looks_;
    bool children_ok_ = true;
};

// ---------------------------------------------------------------- building

eh::Collider& Trigger(eh::GameObject& o, float radius, bool hears_the_world) {
    auto* c = o.add_component<eh::Collider>(eh::Shape::sphere(radius), true);
    std::vector<std::string> tags{std::string(battle_tag::Enemy)};
    // Only `Bim_New` answers contacts with the ground and walls; bombs and blades react to
    // monsters alone.
    if (hears_the_world) {
        tags.emplace_back(battle_tag::Ground);
        tags.emplace_back(battle_tag::Wall);
    }
    c->set_contact_tags(std::move(tags));
    return *c;
}

eh::Body& Add_Body(eh::GameObject& o, const Body_Spec& b) {
    auto* body = o.add_component<eh::Body>();
    body->set_mass(b.mass);
    body->set_gravity_scale(b.gravity);
    body->set_drag(b.drag);
    return *body;
}

// The look is built last, under its own child, so it never shares the object's colliders.
void Look(eh::GameObject& o, const std::string& look) {
    if (look.empty()) return;
    // A separate child object keeps the effect's parts apart from the components that deal the
    // damage.
    eh::GameObject& l = o.engine().create("Look", &o);
    effect_templates::Build_Into(l, look);
}

// Builds a lone shot as well as each child of a spread, so both behave alike on contact.
void Build_Shot(eh::GameObject& o, const Shot_Spec& s) {
    eh::Collider& c = Trigger(o, s.radius, true);
    auto* shot = o.add_component<Bim_New>();
    shot->EF_HIT = s.hit;
    shot->Melee = s.melee;
    shot->speed = s.speed;
    shot->Explosion = s.explosion;
    shot->Fixed_Damage = s.fixed_damage.has_value();
    if (s.fixed_damage) shot->Static_Damage = *s.fixed_damage;
    shot->Bool_Wait_Collider = s.hold_collider > 0;
    shot->Time_Wait_Collider = s.hold_collider;
    shot->Collider_On = &c;
    // A melee shot gets no body and its `Rig` stays empty, which fits `Bim_New::start`, where only
    // flying shots are pushed.
    if (!s.melee) shot->Rig = &Add_Body(o, s.body);
    Look(o, s.look);
}

// Runs for every copy made of a template and reads the shared entry without changing it.
void Build(eh::GameObject& o, const Entry& e) {
    switch (e.kind) {
        case Kind::Shot: Build_Shot(o, e.shot); break;
        case Kind::Spread: {
            // The spread comes before its children, so it holds them back before they launch.
            auto* spread = o.add_component<Bim_Shotgun>();
            spread->Damage_Up = e.damage_up;
            spread->KnockPower = e.knock_power;
            spread->Bool_DelayShot = e.delay.has_value();
            if (e.delay) spread->Delay_Time = *e.delay;
            for (size_t i = 0; i < e.children.size(); ++i) {
                const Child_Spec& c = e.children[i];
                eh::GameObject& child = o.engine().create("Shot_" + std::to_string(i), &o);
                // Place and turn are local, so the fan follows the spread's own direction. As a
                // shot is pushed along its own forward direction, children with turns of -10, 0
                // and 10 fly apart by 10 degrees each.
                child.transform().set_local_position(c.at);
                child.transform().set_local_euler({0, c.turn, 0});
                Build_Shot(child, c.shot);
                // The order of this list is the order of release when the spread has a delay.
                spread->Bullet_Ob.emplace_back(&child);
            }
            Look(o, e.shot.look);
            break;
        }
        case Kind::Bomb: {
            Trigger(o, e.shot.radius, false);
            o.add_component<Bomb>()->FX_HIT = e.shot.hit;
            Look(o, e.shot.look);
            break;
        }
        case Kind::Throw: {
            // The trigger listens for monsters only, so landing does not set the bomb off; the
            // fuse does, or a monster if the template allows it.
            Trigger(o, e.shot.radius, false);
            // A bomb that lands rests on the ground on a solid ball of half its reach.
            if (e.lands) o.add_component<eh::Collider>(eh::Shape::sphere(e.shot.radius * 0.5f), false);
            auto* bomb = o.add_component<Bomb_Throw>();
            bomb->Speed = e.shot.speed;
            bomb->Bomb_Time = e.fuse;
            bomb->FX_HIT = e.shot.hit;
            bomb->Bool_Explosion_Enemy_Hit = e.explode_on_enemy;
            bomb->Rig = &Add_Body(o, e.shot.body);
            Look(o, e.shot.look);
            break;
        }
        case Kind::Sword: {
            // The root turns; the blade goes round at the orbit's distance.
            o.add_component<Spin_Around>()->Degrees_Per_Second = e.spin;
            eh::GameObject& blade = o.engine().create("Blade", &o);
            // By default the blade is 1.5 to the side of the root and 1 above it; at 180 degrees a
            // second it goes round once in 2 seconds.
            blade.transform().set_local_position({e.orbit, e.height, 0});
            // Trigger, sword and look all go on the blade and not on the root, so that contacts
            // happen where the blade is seen.
            Trigger(blade, e.shot.radius, false);
            auto* sword = blade.add_component<Elemental_Sword>();
            sword->Bool_Sp_7_Sword_Fire = e.fire;
            sword->Bool_Sp_8_Sword_Ice = e.ice;
            sword->Bool_Sp_9_Sword_Elect = e.electric;
            sword->Bool_Sp_10_Sword_Dark = e.dark;
            sword->EF_HIT = e.shot.hit;
            Look(blade, e.shot.look);
            break;
        }
    }
    // Holds for every kind; 0, the default, adds no timer.
    if (e.remove_after > 0) o.add_component<Des_Second>()->DesTime = e.remove_after;
}

// One list for the whole program, made at first use; `Register` adds to it and `Names` reads it.
std::vector<std::string>& Registered() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

// Returns true only if every section was read and every "hit" found its template. A faulty section
// is skipped and the others are still registered, so false does not mean that nothing was
// registered.
bool Register(eh::Engine& engine, const eh::Settings& templates) {
    const std::vector<std::string> looks = effect_templates::Names();
    Reader reader(looks);
    bool all = true;
    const nlohmann::json& j = templates.json();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const eh::Settings s = templates.section(it.key());
        if (!it.value().is_object()) {
            all = false;
            continue;  // the section read reported it
        }
        // Shared ownership keeps the entry alive after this call, for as long as the engine holds
        // the function that builds from it.
        auto entry = std::make_shared<Entry>();
        if (!reader.entry(s, *entry)) {
            all = false;
            continue;
        }
        engine.register_template(it.key(), [entry](eh::GameObject& o) { Build(o, *entry); });
        std::vector<std::string>& names = Registered();
        // Registering a name a second time must not list it twice.
        if (std::find(names.begin(), names.end(), it.key()) == names.end()) {
            names.push_back(it.key());
            std::sort(names.begin(), names.end());
        }
    }
    // `has_template` asks the engine, so a "hit" may also name a template registered elsewhere. A
    // template whose "hit" is unknown stays registered; only the result turns false.
    for (const auto& [where, name] : reader.hits)
        if (!engine.has_template(name)) {
            where.fail("hit", "must name a template, not \"" + name + "\"");
            all = false;
        }
    return all;
}

bool Register_Shipped(eh::Engine& engine) {
    return Register(engine, eh::Settings::file(kFile, true).section("templates"));
}

// Returns a sorted copy, which later registrations do not change.
std::vector<std::string> Names() { return Registered(); }

}  // namespace shot_templates
