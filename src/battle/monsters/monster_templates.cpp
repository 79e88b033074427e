// The engine templates of the roster: a monster is a kinematic body with a navigation agent,
// an upright capsule tagged "Enemy", its picture, an overhead bar, the glows of its
// conditions, an aim marker, its shot point and its summon and nova points; an attack is a
// trigger sphere that hears the hero, the walls and the ground.
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/allies/Repeat_Collider.h"
#include "battle/battle_messages.h"
#include "battle/effects/dissolve.h"
#include "battle/effects/small_effects.h"
#include "battle/traps/Enemy_Bim_Knock.h"
#include "battle/traps/Enemy_Trap.h"
#include "battle/volumes/EF_Damage.h"
#include "battle/monsters/Enemy_Bim.h"
#include "battle/monsters/Enemy_Control.h"
#include "battle/monsters/monster_roster.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/nav_agent.h"
#include "platform/render/visual.h"

namespace {

// Shared by the parts of the overhead bar so that they line up; the backing alone adds 0.06 to the
// width.
constexpr float kBarWidth = 1.1f, kBarHeight = 0.14f;

// The state of a picture that neither bobs nor pulses (the theme gives it no form).
constexpr const char* kStill = "Still";

// Gives the object its visual and returns it, so that a caller can go on to lay it flat. Only a
// monster's own body keeps the default state; the other callers pass kStill.
eh::Visual* Picture(eh::GameObject& o, const MonsterLook& look, bool shadow, const char* state = "Idle") {
    auto* v = o.add_component<eh::Visual>();
    v->set_sprite(look.sprite);
    v->set_shape(look.shape);
    v->set_color(look.color);
    v->set_size(look.size);
    v->set_shadow(shadow);
    v->set_state(state);
    return v;
}

// Makes one plain coloured box as a child of the bar. No position is set, so the backing, the
// white strip and the fill share the bar's origin.
eh::GameObject& Bar_Part(eh::GameObject& bar, const char* name, eh::Color color, float width) {
    eh::GameObject& part = bar.engine().create(name, &bar);
    auto* v = part.add_component<eh::Visual>();
    v->set_shape(eh::VisualShape::Box);
    v->set_color(color);
    v->set_size({width, kBarHeight});
    v->set_shadow(false);
    v->set_state(kStill);
    return part;
}

// Runs for each monster made from the template, whose numbers it only reads. The child objects
// come first and the controller after them, because the controller's fields must point at children
// that already exist. Parts that are shown only at times, such as the bar, the glows and the aim
// ring, are left inactive here.
void Build_Monster(eh::GameObject& o, const MonsterTemplate& m) {
    eh::Engine& e = o.engine();
    o.set_tag(std::string(battle_tag::Enemy));

    // The centre is raised by half the height so that the object's origin lies at the feet: a
    // height of 2 puts the centre at 1.
    auto* body_collider = o.add_component<eh::Collider>(eh::Shape::capsule(m.radius, m.height, {0, m.height * 0.5f, 0}));
    auto* body = o.add_component<eh::Body>();
    body->set_mass(m.mass);
    body->set_drag(m.drag);
    // A kinematic body is moved by code and not by forces, which leaves the walking to the
    // navigation agent.
    body->set_kinematic(true);
    auto* agent = o.add_component<eh::NavAgent>();
    agent->set_radius(m.radius);
    agent->set_speed(m.speed);

    eh::GameObject& look = e.create("Body", &o);
    eh::Visual* picture = Picture(look, m.look, true);
    eh::GameObject& shadow = e.create("Shadow", &o);
    // The blob reaches a little beyond the capsule: a radius of 0.5 gives a blob 1.4 wide under a
    // capsule 1 wide.
    eh::Visual* blob = Picture(shadow, {"", eh::VisualShape::Circle, {0, 0, 0, 0.35f}, {m.radius * 2.8f, m.radius * 2.8f}},
                               false, kStill);
    blob->set_flat(true, 2);  // over the floor and its tiles
    shadow.set_active(false);

    // What hangs above the head keeps facing the camera while the body turns: the overhead
    // bar, hidden until the health first changes (a boss never shows it), and the glows.
    eh::GameObject& overhead = e.create("Overhead", &o);
    eh::GameObject& bar = e.create("OB_HPBAR", &overhead);
    // Measured from the picture's height and not the capsule's, so the bar clears a picture taller
    // than its collider. A picture 2 high puts the bar at 2.3 and the glows at 2.55.
    bar.transform().set_local_position({0, m.look.size.y + 0.3f, 0});
    Bar_Part(bar, "HPBAR_BACK", {0.08f, 0.08f, 0.1f, 0.85f}, kBarWidth + 0.06f);
    eh::GameObject& white = Bar_Part(bar, "HPBAR_WHITE", {1, 1, 1, 0.9f}, kBarWidth);
    eh::GameObject& fill = Bar_Part(bar, "HPBAR", {0.86f, 0.16f, 0.16f, 1}, kBarWidth);
    bar.set_active(false);

    eh::GameObject& shot_point = e.create("bim_pos", &o);
    // Half way up the capsule and 0.3 beyond its surface along local z, so a shot's centre starts
    // outside the monster: a radius of 0.5 gives 0.8.
    shot_point.transform().set_local_position({0, m.height * 0.5f, m.radius + 0.3f});

    // The conditions' glows, a small mark each above the bar.
    std::array<eh::Ref<eh::GameObject>, Enemy_Control::kConditions> glows{};
    for (int i = 0; i < Enemy_Control::kConditions; ++i) {
        eh::GameObject& g = e.create("EF_CONDITION_" + std::to_string(i), &overhead);
        // The 4.5 centres a row of ten: mark 0 sits at -1.08 and mark 9 at 1.08. Another number of
        // conditions needs another offset. The marks are 0.3 wide but 0.24 apart, so neighbours
        // overlap slightly.
        g.transform().set_local_position({(static_cast<float>(i) - 4.5f) * 0.24f, m.look.size.y + 0.55f, 0});
        Picture(g, {"condition_" + std::to_string(i), eh::VisualShape::Circle, eh::Color::white(), {0.3f, 0.3f}}, false,
                kStill);
        g.set_active(false);
        // The slot, the object's name and the sprite all use the same condition number, so they
        // must stay in step.
        glows[static_cast<size_t>(i)] = &g;
    }

    // The aim marker: a ring on the ground while an attack winds up, scaled by the reach.
    eh::GameObject& aim = e.create("OB_AIM_GROND", &o);
    // The ring is built at size 1 by 1, so whatever scale is set on it later is its size directly.
    Picture(aim, {"", eh::VisualShape::Ring, {1, 0.3f, 0.2f, 0.5f}, {1, 1}}, false, kStill)->set_flat(true, 2);
    aim.set_active(false);

    auto* c = o.add_component<Enemy_Control>();
    // The numbers are copied into the controller, so a change to one monster's values while it
    // fights reaches neither the template nor the other monsters made from it.
    c->INDEX_MONSTER = m.kind;
    c->BOSS = m.boss;
    c->BOSS_CHEST = m.chest;
    c->Undead_Enemy = m.undead;
    c->REGIST_KNOCKBACK = m.no_push;
    c->StartTime = m.start_delay;
    c->state = m.start_idle ? Enemy_Control::STATE_MON::IDLE : Enemy_Control::STATE_MON::SEARCH;
    c->Drop_Soul_Persent = m.soul_chance;
    c->Fixed_HP = m.fixed_hp;
    c->Default_HP = m.hp;
    c->Default_DAMAGE = m.damage;
    c->P_Def = m.defence;
    c->P_Regist = m.resist;
    // Immunity i goes to slot i without a bounds check, so BOOL_SP_REGIST must have at least as
    // many slots as the template's list.
    for (size_t i = 0; i < m.immune.size(); ++i) c->BOOL_SP_REGIST[i] = m.immune[i];
    // The agent was given the same speed above; a change to where the speed comes from has to be
    // made in both places.
    c->speed = m.speed;
    c->P_Block = m.block;
    c->P_Default_Miss = m.miss;
    c->P_Hit_Success = m.hit;
    c->at_interval = m.attack_interval;
    c->at_time_delay = m.wind_up;
    c->at_after_idle_delay = m.after_wait;
    c->activedist = m.active_distance;
    c->attackdist = m.attack_distance;
    c->Bool_Static_Drop_Item = m.own_drop;
    c->Index_Drop_Material = m.own_material;
    c->Persent_Static_Drop_Item = m.own_chance;
    c->Bool_Sp_Normal_Attack = m.attack_condition;
    c->Index_Sp_Normal_Attack = m.attack_condition_index;
    c->Pesent_Sp_Normal_Attack = m.attack_condition_chance;
    // The controller holds the attack's template name, made by the same function Register uses,
    // and no object. An entry without an attack keeps an empty name and does not get a template
    // name built from nothing.
    c->bim = m.attack.empty() ? "" : Monster_Roster::Attack_Template(m.attack);
    c->OB_DIE_NOVA = m.death_nova.empty() ? "" : Monster_Roster::Attack_Template(m.death_nova);
    c->Bool_DisShader = m.dissolve;
    if (m.dissolve) {
        // Fades out over the 4.5 s before the body is removed, taking on a pale glow.
        auto* fade = o.add_component<DissolveCustom>();
        fade->Parents_Ob = c;
        fade->StartTime = 0.3f;
        fade->dissolveSpeed = 0.33f;
        fade->dissolveEmissionColor = eh::Color::rgba8(190, 240, 255);
    }
    c->ThisRigid = body;
    c->col = body_collider;
    c->navMeshAgent = agent;
    c->OB_SHADOW = &shadow;
    c->Mat_RGBOB.emplace_back(picture);
    c->OB_OVERHEAD = &overhead;
    c->OB_HPBAR = &bar;
    c->HPBAR = &fill;
    c->HPBAR_WHITE = &white;
    c->bim_pos = &shot_point;
    c->EF_CONDITION = glows;
    c->OB_AIM_GROND.emplace_back(&aim);
    c->Size_Aim_Ground_y = m.attack_distance * 0.75f;  // as deep as it is wide
    // Without any summon kinds the whole block is skipped: the term keeps its default and the
    // summon points are not built, even if the template lists some.
    if (!m.summon_kinds.empty()) {
        c->Bool_Make_Monster = true;
        c->Make_Monster_Term = m.summon_every;
        // The names are made with Monster_Template, so a summon kind refers to the ordinary
        // monsters and never to the bosses.
        for (int k : m.summon_kinds) c->MAKE_MONSTER.push_back(Monster_Roster::Monster_Template(k));
        for (size_t i = 0; i < m.summon_points.size(); ++i) {
            eh::GameObject& point = e.create("POS_MAKE_MONSTER_" + std::to_string(i), &o);
            // The points are children with local positions, so they move and turn with the
            // monster. Their number need not match the number of kinds.
            point.transform().set_local_position(m.summon_points[i]);
            c->POS_MAKE_MONSTER.emplace_back(&point);
        }
    }
    // However many novas are listed, they share one term, one charge time, one damage value and
    // the single point made below.
    if (!m.novas.empty()) {
        c->Bool_Make_Nova = true;
        c->Make_Nova_Term = m.nova_every;
        c->Make_Nova_WaitTime = m.nova_charge;
        c->Nova_Dam_Per = m.nova_damage;
        for (const std::string& n : m.novas) c->MAKE_Nova.push_back(Monster_Roster::Attack_Template(n));
        eh::GameObject& point = e.create("POS_MAKE_NOVA", &o);
        point.transform().set_local_position(m.nova_at);
        c->POS_MAKE_NOVA = &point;
    }
}

// Copies the tag constants into strings that the list owns, in the form the colliders take them.
std::vector<std::string> Hears(std::initializer_list<std::string_view> tags) {
    std::vector<std::string> out;
    for (std::string_view t : tags) out.emplace_back(t);
    return out;
}

// An upright picture is lowered by half its height so that its middle meets the centre of the
// trigger sphere: a picture 0.6 high sits at -0.3. A flat one stays at the origin.
void Build_Look(eh::GameObject& o, const MonsterLook& look, bool flat) {
    eh::GameObject& body = o.engine().create("Body", &o);
    if (!flat) body.transform().set_local_position({0, -look.size.y * 0.5f, 0});
    eh::Visual* v = Picture(body, look, false, kStill);
    if (flat) v->set_flat(true, 2);
}

// A capsule cannot be shorter than its two round ends, so the height is at least the diameter and
// otherwise 2. A radius of 0.5 gives 2, a radius of 1.5 gives 3; the foot rests on the origin
// either way.
eh::Shape Upright(float radius) {
    const float height = std::max(2.0f, radius * 2);
    return eh::Shape::capsule(radius, height, {0, height * 0.5f, 0});
}

// Zero or negative seconds attach no timer, so the object then stays until something else removes
// it.
void Remove_After(eh::GameObject& o, float seconds) {
    if (seconds > 0) o.add_component<Des_Second>()->DesTime = seconds;
}

// A shot, swing, nova or burst of a monster, and the volumes they burst or split into.
void Build_Attack(eh::GameObject& o, const MonsterAttack& a) {
    using T = MonsterAttack::Type;
    // An area is given no movement and hears only the hero. It returns early, so the entry's
    // speed, rise, split and burst are not read for it.
    if (a.type == T::Area) {
        auto* trigger = o.add_component<eh::Collider>(eh::Shape::sphere(a.radius), true);
        trigger->set_contact_tags(Hears({battle_tag::Player}));
        auto* volume = o.add_component<EF_Damage>();
        volume->Bool_Player = false;
        volume->Collider_This = trigger;
        volume->EF_HIT = a.hit;
        volume->Active_Collider_This = a.open_after;
        volume->Des_Collider_This = a.open_for;
        volume->With_KnockBack = a.knockback > 0;
        // The power loses its fraction here: 7.9 becomes 7.
        volume->KnockPower = static_cast<int>(a.knockback);
        volume->With_Y_Pos_0 = a.ground;
        volume->Repeat_Hit = a.repeats > 0;
        // The count stays at 1 when the entry asks for no repeats, so it never holds zero or a
        // negative number.
        volume->Repeat_Num = a.repeats > 0 ? a.repeats : 1;
        volume->Repeat_Time = a.repeat_every;
        for (int c : a.conditions) volume->Set_Sp_On(c);
        Remove_After(o, a.seconds);
        Build_Look(o, a.look, true);
        return;
    }
    auto* trigger = o.add_component<eh::Collider>(eh::Shape::sphere(a.radius), true);
    // Besides the hero, a shot must hear whatever can stop it or make it bounce: walls, the ground
    // and shields.
    trigger->set_contact_tags(Hears({battle_tag::Player, battle_tag::Wall, battle_tag::Ground, battle_tag::shield}));
    auto* shot = o.add_component<Enemy_Bim>();
    shot->Bimtype = a.melee ? Enemy_Bim::BimType::MELEE : Enemy_Bim::BimType::RANGE;
    shot->destime = a.seconds;
    shot->Speed = a.speed;
    shot->Speed_Y = a.rise;
    shot->Bool_HitSuccess = a.sure_hit;
    shot->Bool_Knockback = a.knockback > 0;
    shot->Knockback_Power = a.knockback;
    shot->Type_Pass = a.pierce;
    shot->Type_Explosion = a.explode;
    shot->Type_Bounce_Ground = a.bounce;
    // The flag and the name below both follow from whether a split is named, so they cannot
    // disagree.
    shot->Type_Div = !a.split.empty();
    shot->DIV_OB = a.split.empty() ? "" : Monster_Roster::Attack_Template(a.split);
    // For an exploding shot this field carries the template of the burst, and the entry's plain
    // hit effect is not used.
    shot->EF_HIT = a.explode ? Monster_Roster::Attack_Template(a.burst) : a.hit;
    shot->Bool_EF_HIT_In_Enemy = a.hit_on_hero;
    // A negative fixed damage means that none is set, while 0 is a real fixed value. The number is
    // passed on only when it counts, so otherwise the component keeps its default.
    shot->Static_Damage_Bool = a.fixed_damage >= 0;
    if (a.fixed_damage >= 0) shot->Static_Damage = a.fixed_damage;
    for (int c : a.conditions) shot->Set_Sp_On(c);
    // Only a flying shot gets a body; a melee swing has none, and its Rig is left unset here. A
    // shot with a rise is under gravity and comes down again, while one without it flies level.
    if (!a.melee) {
        auto* body = o.add_component<eh::Body>();
        body->set_gravity_scale(a.rise > 0 ? 1.0f : 0.0f);
        shot->Rig = body;
    }
    Build_Look(o, a.look, false);
}

// What a stage stands up: a floor trap, a push-away volume, a breakable cart, an obstacle.
void Build_Trap(eh::GameObject& o, const MonsterAttack& a) {
    using T = MonsterAttack::Type;
    switch (a.type) {
        // The radius is half the side of the box: 1.5 gives a plate 3 by 3. It is 0.4 high with
        // its centre at 0.2, so it stands on the floor.
        case T::Trap: {
            // Flat on the floor: a low disc the hero walks into.
            auto* trigger = o.add_component<eh::Collider>(eh::Shape::box({a.radius * 2, 0.4f, a.radius * 2}, {0, 0.2f, 0}), true);
            trigger->set_contact_tags(Hears({battle_tag::Player, battle_tag::CarBox}));
            auto* trap = o.add_component<Enemy_Trap>();
            trap->ThisCollider = trigger;
            trap->EF_HIT = a.hit;
            // A negative damage leaves the trap's own default in place; 0 replaces it.
            if (a.damage >= 0) trap->Default_Damage = a.damage;
            trap->Bool_Destory = a.seconds > 0;
            trap->destime = a.seconds;
            Build_Look(o, a.look, true);
            return;
        }
        // Passes on the push, its timing and the hit effect only; the entry's damage and
        // conditions are not read for this type.
        case T::Knock: {
            auto* trigger = o.add_component<eh::Collider>(Upright(a.radius), true);
            trigger->set_contact_tags(Hears({battle_tag::Player}));
            auto* knock = o.add_component<Enemy_Bim_Knock>();
            knock->Collider_This = trigger;
            knock->EF_HIT = a.hit;
            knock->Bool_Knockback = a.knockback > 0;
            knock->Knockback_Power = a.knockback;
            knock->Active_Collider_This = a.open_after;
            knock->Des_Collider_This = a.open_for;
            Remove_After(o, a.seconds);
            Build_Look(o, a.look, true);
            return;
        }
        case T::Car: {
            // The tag is what the floor traps listen for, so a cart sets them off as the hero
            // does. The collider is solid and not a trigger, and is raised by half its height to
            // stand on the ground.
            o.set_tag(std::string(battle_tag::CarBox));
            o.add_component<eh::Collider>(eh::Shape::box(a.box, {0, a.box.y * 0.5f, 0}));
            o.add_component<eh::Body>()->set_kinematic(true);  // a moving collider: traps hear it
            o.add_component<Enemy_Car>();
            eh::GameObject& body = o.engine().create("Body", &o);
            Picture(body, a.look, true, kStill);
            return;
        }
        // Reuses the shot component for something that stands still: it gets no body and no speed,
        // and its type is MELEE. Every type without a case of its own ends up here.
        default: {  // an obstacle
            auto* trigger = o.add_component<eh::Collider>(Upright(a.radius), true);
            trigger->set_contact_tags(Hears({battle_tag::Player}));
            auto* shot = o.add_component<Enemy_Bim>();
            shot->Bimtype = Enemy_Bim::BimType::MELEE;
            // An obstacle without a lifetime gets an infinite one, which no elapsed time can
            // reach.
            shot->destime = a.seconds > 0 ? a.seconds : std::numeric_limits<float>::infinity();
            shot->EF_HIT = a.hit;
            shot->Bool_HitSuccess = a.sure_hit;
            shot->Bool_Knockback = a.knockback > 0;
            shot->Knockback_Power = a.knockback;
            // An obstacle has no monster behind it, so its own place is stored instead. It is read
            // once, while the object is built, and nothing here updates it after a move.
            shot->Vec3_Enemy_Pos = o.transform().position();
            // The two flags are opposites, both taken from the sign of the fixed damage: 20 gives
            // a static damage of 20, while -1 marks an obstacle that goes by Default_Damage.
            shot->Bool_Obstacle = a.fixed_damage < 0;
            if (a.damage >= 0) shot->Default_Damage = a.damage;
            shot->Static_Damage_Bool = a.fixed_damage >= 0;
            if (a.fixed_damage >= 0) shot->Static_Damage = a.fixed_damage;
            for (int c : a.conditions) shot->Set_Sp_On(c);
            // The repeater works on the same trigger the shot listens with. An interval of 0 adds
            // none.
            if (a.every > 0) {
                auto* again = o.add_component<Repeat_Collider>();
                again->Collider_This = trigger;
                again->Stream_Term = a.every;
            }
            Build_Look(o, a.look, true);
            return;
        }
    }
}

}  // namespace

// Only stores the builders; they run later, when the engine makes an object from a name. Each
// builder holds a shared copy of its entry, so it stays valid after the roster changes or is gone,
// and objects of one template share that copy.
void Monster_Roster::Register(eh::Engine& engine) const {
    for (const auto& [name, attack] : attacks) {
        auto a = std::make_shared<const MonsterAttack>(attack);
        engine.register_template(Attack_Template(name), [a](eh::GameObject& o) { Build_Attack(o, *a); });
    }
    for (const auto& [name, trap] : traps) {
        auto a = std::make_shared<const MonsterAttack>(trap);
        engine.register_template(Trap_Template(name), [a](eh::GameObject& o) { Build_Trap(o, *a); });
    }
    // Both maps hold the same kind of entry, so one loop serves them; only the function that makes
    // the template name differs.
    for (const bool boss : {false, true})
        for (const auto& [kind, entry] : boss ? bosses : monsters) {
            auto m = std::make_shared<const MonsterTemplate>(entry);
            engine.register_template(boss ? Boss_Template(kind) : Monster_Template(kind),
                                     [m](eh::GameObject& o) { Build_Monster(o, *m); });
        }
}
