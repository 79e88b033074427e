// The engine templates of the roster: a monster is a kinematic body with a navigation agent,
// an upright capsule tagged "Enemy", its picture, an overhead bar, the glows of its
// conditions, an aim marker, its shot point and its summon and nova points; an attack is a
// trigger sphere that hears the hero, the walls and the ground.
#include <memory>

#include "battle/battle_messages.h"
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

constexpr float kBarWidth = 1.1f, kBarHeight = 0.14f;

// The state of a picture that neither bobs nor pulses (the theme gives it no form).
constexpr const char* kStill = "Still";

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

void Build_Monster(eh::GameObject& o, const MonsterTemplate& m) {
    eh::Engine& e = o.engine();
    o.set_tag(std::string(battle_tag::Enemy));

    auto* body_collider = o.add_component<eh::Collider>(eh::Shape::capsule(m.radius, m.height, {0, m.height * 0.5f, 0}));
    auto* body = o.add_component<eh::Body>();
    body->set_mass(m.mass);
    body->set_drag(m.drag);
    body->set_kinematic(true);
    auto* agent = o.add_component<eh::NavAgent>();
    agent->set_radius(m.radius);
    agent->set_speed(m.speed);

    eh::GameObject& look = e.create("Body", &o);
    eh::Visual* picture = Picture(look, m.look, true);
    eh::GameObject& shadow = e.create("Shadow", &o);
    eh::Visual* blob = Picture(shadow, {"", eh::VisualShape::Circle, {0, 0, 0, 0.35f}, {m.radius * 2.8f, m.radius * 2.8f}},
                               false, kStill);
    blob->set_flat(true, 2);  // over the floor and its tiles
    shadow.set_active(false);

    // What hangs above the head keeps facing the camera while the body turns: the overhead
    // bar, hidden until the health first changes (a boss never shows it), and the glows.
    eh::GameObject& overhead = e.create("Overhead", &o);
    eh::GameObject& bar = e.create("OB_HPBAR", &overhead);
    bar.transform().set_local_position({0, m.look.size.y + 0.3f, 0});
    Bar_Part(bar, "HPBAR_BACK", {0.08f, 0.08f, 0.1f, 0.85f}, kBarWidth + 0.06f);
    eh::GameObject& white = Bar_Part(bar, "HPBAR_WHITE", {1, 1, 1, 0.9f}, kBarWidth);
    eh::GameObject& fill = Bar_Part(bar, "HPBAR", {0.86f, 0.16f, 0.16f, 1}, kBarWidth);
    bar.set_active(false);

    eh::GameObject& shot_point = e.create("bim_pos", &o);
    shot_point.transform().set_local_position({0, m.height * 0.5f, m.radius + 0.3f});

    // The conditions' glows, a small mark each above the bar.
    std::array<eh::Ref<eh::GameObject>, Enemy_Control::kConditions> glows{};
    for (int i = 0; i < Enemy_Control::kConditions; ++i) {
        eh::GameObject& g = e.create("EF_CONDITION_" + std::to_string(i), &overhead);
        g.transform().set_local_position({(static_cast<float>(i) - 4.5f) * 0.24f, m.look.size.y + 0.55f, 0});
        Picture(g, {"condition_" + std::to_string(i), eh::VisualShape::Circle, eh::Color::white(), {0.3f, 0.3f}}, false,
                kStill);
        g.set_active(false);
        glows[static_cast<size_t>(i)] = &g;
    }

    // The aim marker: a ring on the ground while an attack winds up, scaled by the reach.
    eh::GameObject& aim = e.create("OB_AIM_GROND", &o);
    Picture(aim, {"", eh::VisualShape::Ring, {1, 0.3f, 0.2f, 0.5f}, {1, 1}}, false, kStill)->set_flat(true, 2);
    aim.set_active(false);

    auto* c = o.add_component<Enemy_Control>();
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
    for (size_t i = 0; i < m.immune.size(); ++i) c->BOOL_SP_REGIST[i] = m.immune[i];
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
    c->bim = m.attack.empty() ? "" : Monster_Roster::Attack_Template(m.attack);
    c->OB_DIE_NOVA = m.death_nova.empty() ? "" : Monster_Roster::Attack_Template(m.death_nova);
    c->Bool_DisShader = m.dissolve;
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
    if (!m.summon_kinds.empty()) {
        c->Bool_Make_Monster = true;
        c->Make_Monster_Term = m.summon_every;
        for (int k : m.summon_kinds) c->MAKE_MONSTER.push_back(Monster_Roster::Monster_Template(k));
        for (size_t i = 0; i < m.summon_points.size(); ++i) {
            eh::GameObject& point = e.create("POS_MAKE_MONSTER_" + std::to_string(i), &o);
            point.transform().set_local_position(m.summon_points[i]);
            c->POS_MAKE_MONSTER.emplace_back(&point);
        }
    }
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

void Build_Attack(eh::GameObject& o, const MonsterAttack& a) {
    auto* trigger = o.add_component<eh::Collider>(eh::Shape::sphere(a.radius), true);
    trigger->set_contact_tags({std::string(battle_tag::Player), std::string(battle_tag::Wall),
                               std::string(battle_tag::Ground)});
    auto* shot = o.add_component<Enemy_Bim>();
    shot->Bimtype = a.melee ? Enemy_Bim::BimType::MELEE : Enemy_Bim::BimType::RANGE;
    shot->destime = a.seconds;
    shot->Speed = a.speed;
    shot->Speed_Y = a.rise;
    shot->Bool_HitSuccess = a.sure_hit;
    shot->Bool_Knockback = a.knockback > 0;
    shot->Knockback_Power = a.knockback;
    shot->Type_Pass = a.pierce;
    if (!a.melee) {
        auto* body = o.add_component<eh::Body>();
        body->set_gravity_scale(a.rise > 0 ? 1.0f : 0.0f);
        shot->Rig = body;
    }
    eh::GameObject& look = o.engine().create("Body", &o);
    look.transform().set_local_position({0, -a.look.size.y * 0.5f, 0});
    Picture(look, a.look, false, kStill);
}

}  // namespace

void Monster_Roster::Register(eh::Engine& engine) const {
    for (const auto& [name, attack] : attacks) {
        auto a = std::make_shared<const MonsterAttack>(attack);
        engine.register_template(Attack_Template(name), [a](eh::GameObject& o) { Build_Attack(o, *a); });
    }
    for (const bool boss : {false, true})
        for (const auto& [kind, entry] : boss ? bosses : monsters) {
            auto m = std::make_shared<const MonsterTemplate>(entry);
            engine.register_template(boss ? Boss_Template(kind) : Monster_Template(kind),
                                     [m](eh::GameObject& o) { Build_Monster(o, *m); });
        }
}
