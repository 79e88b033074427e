#include "battle/hero/hero_assembly.h"

#include <string>

#include "battle/allies/ally_assembly.h"
#include "battle/battle_messages.h"
#include "battle/hero/Player_Alpha_Go.h"
#include "battle/hero/Player_Control.h"
#include "battle/hero/Touch_Joystick.h"
#include "battle/hero/hero_companions.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/visual.h"
#include "platform/settings/settings.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace {

constexpr const char* kHeroTemplate = "Player";
// The interface camera of the joystick: half the view 5 units tall.
constexpr float kUiOrthoSize = 5;
// The range ring's picture spans this at scale 1, so the scale the hero gives it
// (1.2 x the attack range) draws it as wide as the range.
constexpr float kRingSize = 2 / 1.2f;

eh::GameObject& Child(eh::GameObject& parent, const char* name, eh::Vec3 at = {}) {
    eh::GameObject& o = parent.engine().create(name, &parent);
    o.transform().set_local_position(at);
    return o;
}

eh::Visual& Flat(eh::GameObject& o, eh::VisualShape shape, eh::Vec2 size, eh::Color color) {
    auto* v = o.add_component<eh::Visual>();
    v->set_shape(shape);
    v->set_size(size);
    v->set_color(color);
    v->set_flat(true, 2);  // over the floor and its tiles
    return *v;
}

struct Hero_Settings {
    float detector_radius = 4;
    float pickup_radius = 1.2f;
};

// The hero's object and everything it carries.
void Build_Hero(eh::GameObject& o, const Hero_Settings& s) {
    o.set_tag(std::string(battle_tag::Player));
    o.add_component<eh::CharacterController>(0.5f, 2.0f, eh::Vec3{0, 1, 0});
    auto* look = o.add_component<eh::Visual>();
    look->set_sprite("hero");
    look->set_size({1.8f, 2.0f});
    look->set_color(eh::Color::rgba8(255, 236, 190));
    auto* hero = o.add_component<Player_Control>();
    hero->playerani = look;

    // The fixed points others find by name.
    Child(o, battle_name::PlayerTarget.data(), {0, 1, 0});
    Child(o, battle_name::ItemBox_Player.data(), {0, 1, 0});
    Child(o, battle_name::Player_Pos.data());
    hero->POS_BODY_Y = &Child(o, "POS_BODY_Y", {0, 1, 0});
    hero->POS_BOSS = &Child(o, "POS_BOSS", {0, 0, 6});
    hero->AttackPos = &Child(o, "AttackPos", {0, 1, 0.8f});
    hero->Pos_Skill_Ping = &Child(o, "Pos_Skill_Ping", {0, 0.1f, 0});
    hero->OB_SKINS_Script = &Child(o, "OB_SKINS");

    // On the ground: the blob shadow, the range ring, the undead glow.
    eh::GameObject& shadow = Child(o, "Shadow");
    Flat(shadow, eh::VisualShape::Circle, {1.3f, 1.3f}, eh::Color{0, 0, 0, 0.35f});
    hero->OB_SHADOW = &shadow;
    eh::GameObject& ring = Child(o, "Range");
    Flat(ring, eh::VisualShape::Ring, {kRingSize, kRingSize}, eh::Color{1, 1, 1, 0.28f});
    hero->OB_RANGE_SCALE = &ring;
    eh::GameObject& undead = Child(o, "SP_14_Undead");
    Flat(undead, eh::VisualShape::Circle, {1.9f, 1.9f}, eh::Color::rgba8(255, 214, 90, 110));
    undead.set_active(false);
    hero->SP_WEAPON_PASSIVE[14] = &undead;
    Build_Hero_Glows(o, *hero);

    // A puff of dust as a walk starts.
    eh::GameObject& walk = Child(o, "FX_WALK");
    auto* dust = walk.add_component<eh::ParticleBurst>();
    dust->count = 6;
    dust->color = eh::Color::rgba8(190, 175, 150, 170);
    dust->speed = 1.2f;
    dust->size = 0.12f;
    dust->destroy_when_done = false;
    walk.set_active(false);
    hero->FX_WALK = &walk;
    eh::GameObject& dash = Child(o, "FX_DASH");
    dash.set_active(false);
    hero->FX_DASH = &dash;

    // The target marker (placed in the world by the hero, far away while there is none).
    eh::GameObject& marker = Child(o, "ArrowOb");
    auto* mark = marker.add_component<eh::Visual>();
    mark->set_shape(eh::VisualShape::Diamond);
    mark->set_size({0.4f, 0.4f});
    mark->set_color(eh::Color::rgba8(255, 90, 70));
    mark->set_shadow(false);
    hero->ArrowOb = &marker;

    // The target detector and the pickup volume.
    eh::GameObject& detector = Child(o, "CheckEnemy", {0, 1, 0});
    auto* sensor = detector.add_component<eh::Collider>(eh::Shape::sphere(s.detector_radius), true);
    sensor->set_contact_tags({std::string(battle_tag::Enemy)});
    auto* check = detector.add_component<CheckEnemy>();
    check->ParentOb = &o;
    o.add_component<CheckEnemy_Clip>()->detector = check;
    eh::GameObject& pickup = Child(o, "Item_Collider", {0, 1, 0});
    pickup.set_tag(std::string(battle_tag::Player));
    auto* volume = pickup.add_component<eh::Collider>(eh::Shape::sphere(s.pickup_radius), true);
    o.add_component<Player_Item_Collider>()->Collider_This = volume;
}

// The joystick under its interface camera, resting in its corner.
Touch_Joystick& Build_Joystick(eh::Engine& engine, const eh::Settings& settings) {
    eh::GameObject& root = engine.create("UI_Joystick");
    root.add_component<eh::UiRoot>()->set_sort_order(10);
    eh::GameObject& cam_object = Child(root, "Camera_UI");
    auto* cam = cam_object.add_component<eh::UiCamera>();
    cam->set_ortho_size(kUiOrthoSize);
    // Camera units to canvas pixels: everything under it is laid out in units.
    const float ppu = cam->pixels_per_unit();
    cam_object.transform().set_local_scale({ppu, ppu, 1});

    eh::GameObject& stick_root = Child(cam_object, "Touch_Joystick");
    auto* joystick = stick_root.add_component<Touch_Joystick>();
    joystick->SetCurrentCamera(cam);
    joystick->Apply_Settings(settings);
    const auto picture = [](eh::GameObject& parent, const char* name, const char* sprite, float size, float alpha) {
        eh::GameObject& o = Child(parent, name);
        auto* s = o.add_component<eh::Sprite>(sprite);
        s->set_size({size, size});
        s->set_color(eh::Color{1, 1, 1, alpha});
        return &o;
    };
    // The base and the stick carry two looks each: a faint one always, and the bright one
    // shown only while held.
    const auto part = [&](const char* name, const char* sprite, float size) {
        eh::GameObject& o = Child(stick_root, name);
        o.add_component<eh::Widget>()->set_size({size, size});  // the base's width sets the reach
        picture(o, "Rest", sprite, size, 0.3f);
        return &o;
    };
    eh::GameObject* base = part("Base", "joystick_base", 2.4f);
    eh::GameObject* knob = part("Joystick", "joystick_knob", 1.1f);
    joystick->JoySprite1 = picture(*base, "JoySprite1", "joystick_base", 2.4f, 0.9f);
    joystick->JoySprite2 = picture(*knob, "JoySprite2", "joystick_knob", 1.1f, 0.95f);
    joystick->JoySprite1->set_active(false);
    joystick->JoySprite2->set_active(false);
    joystick->joystickBase = base;
    joystick->joystick = knob;
    return *joystick;
}

eh::Vec3 Vec3_Setting(const eh::Settings& s, const char* key, eh::Vec3 fallback) {
    const nlohmann::json& v = s.raw(key);
    if (v.is_null()) return fallback;
    constexpr double kLimit = 10000;
    const auto ok = [&](size_t i) { return v[i].is_number() && std::abs(v[i].get<double>()) <= kLimit; };
    if (!v.is_array() || v.size() != 3 || !ok(0) || !ok(1) || !ok(2)) {
        s.fail(key, "must be [x, y, z] with each within 10000");
        return fallback;
    }
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

}  // namespace

Player_Control& Assemble_Hero(eh::Engine& engine, const eh::Settings& settings) {
    const eh::Settings hs = settings.section("Hero");
    Hero_Settings s;
    s.detector_radius = hs.number("detector_radius", s.detector_radius, 0.5, 100);
    s.pickup_radius = hs.number("pickup_radius", s.pickup_radius, 0.1, 20);
    const eh::Vec3 start = Vec3_Setting(hs, "start", {});

    // Before the hero, which finds them when it wakes: the joystick and the world camera.
    Touch_Joystick& joystick = Build_Joystick(engine, settings.section("Touch_Joystick"));
    eh::GameObject& rig_object = engine.create("Camera_Rig");
    rig_object.transform().set_position(start.flat());
    rig_object.add_component<eh::WorldCamera>();
    auto* rig = rig_object.add_component<Camera_Rig>();
    rig_object.add_component<CameraShakeProjectile>()->CamerShakeAnimator = rig;

    eh::GameObject& positions = engine.create("Pos_Manager");
    eh::GameObject& start_point = Child(positions, "Pos_Player_Start", start);
    positions.add_component<Pos_Manager>()->Pos_Player_Start = &start_point;

    engine.register_template(kHeroTemplate, [s](eh::GameObject& o) { Build_Hero(o, s); });
    eh::GameObject* hero_object = engine.instantiate(kHeroTemplate, start);
    Player_Control& hero = *hero_object->get_component<Player_Control>();
    hero.joystick = &joystick;
    hero.CamOb = &rig_object;
    rig->follow = hero_object;

    Assemble_Hero_Look(*hero_object, hero);
    Assemble_Allies(engine, *hero_object, hero);
    hero.Scene_Pet = hs.whole("pet", 0, 0, 9999);

    // The sword circles of the weapon specials 7..10, each hidden until the worn sword has it.
    const nlohmann::json& circles = hs.raw("sword_circles");
    if (!circles.is_null()) {
        bool ok = circles.is_array() && circles.size() == 4;
        for (const auto& c : circles) ok = ok && c.is_string() && engine.has_template(c.get<std::string>());
        if (!ok) {
            hs.fail("sword_circles", "must name the four sword circles' templates (fire, ice, electric, dark)");
        } else {
            for (size_t i = 0; i < 4; ++i) {
                eh::GameObject* circle = engine.instantiate(circles[i].get<std::string>(), hero_object);
                circle->set_active(false);
                hero.SP_WEAPON_PASSIVE[7 + i] = circle;
            }
        }
    }

    eh::GameObject& autoplay = engine.create("Player_Alpha_Go");
    autoplay.add_component<Player_Alpha_Go>()->player = hero_object;
    return hero;
}
