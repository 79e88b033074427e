/*
 * Describes how each kind of pickup is built and tells the spawner which template to use for which
 * drop. Body_Of makes the common parts, then each template adds the component that gives it its
 * behaviour. The pictures and colours set here are starting looks that the identity messages
 * replace once a pickup is spawned.
 */
#include "battle/drops/drop_templates.h"

#include <string>

#include "battle/battle_messages.h"
#include "battle/drops/Item_AddForce.h"
#include "battle/drops/Item_Pickup.h"
#include "battle/drops/Item_Potion.h"
#include "battle/effects/ItemManager.h"
#include "data/game_types.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/visual.h"

namespace drop_templates {

namespace {

// The solid sphere is centred one radius up, so its lowest point lies at the object's origin and
// the pickup rests with its origin on the ground.
constexpr float kBodyRadius = 0.25f;
// Larger than the solid body, so the hero collects without having to bump into it.
constexpr float kTouchRadius = 0.7f;
// The throw: up to 2.5 a second sideways, 5 to 10 a second up (a force of 60 on a mass of 1
// is one unit a second).
constexpr float kThrowSide = 150, kThrowUp = 600;

// Returns the picture so that the caller can store it as Look; without that link the identity
// messages could not change it.
eh::Visual* Body_Of(eh::GameObject& o, const char* sprite, eh::Color color) {
    auto* body_collider = o.add_component<eh::Collider>(eh::Shape::sphere(kBodyRadius, {0, kBodyRadius, 0}));
    (void)body_collider;
    auto* touch = o.add_component<eh::Collider>(eh::Shape::sphere(kTouchRadius, {0, kBodyRadius, 0}), true);
    // The trigger hears just these two tags, the ones the pickup scripts test for.
    touch->set_contact_tags({std::string(battle_tag::Player), std::string(battle_tag::mag)});
    auto* body = o.add_component<eh::Body>();
    body->set_drag(1);
    body->set_bounciness(0.2f);
    auto* force = o.add_component<Item_AddForce>();
    // Item_AddForce does nothing without this link to the body.
    force->Rig = body;
    force->Random_Add = true;
    force->Speed_X = force->Speed_Z = kThrowSide;
    force->Speed_Y = kThrowUp;

    // A child object, so the blob moves along with the pickup.
    eh::GameObject& shadow = o.engine().create("Shadow", &o);
    auto* blob = shadow.add_component<eh::Visual>();
    blob->set_shape(eh::VisualShape::Circle);
    blob->set_color({0, 0, 0, 0.3f});
    blob->set_size({0.7f, 0.7f});
    blob->set_flat(true, 2);
    blob->set_shadow(false);

    auto* v = o.add_component<eh::Visual>();
    v->set_sprite(sprite);
    v->set_color(color);
    v->set_size({0.8f, 0.8f});
    v->set_shadow(false);
    v->set_state("Idle");
    return v;
}

}  // namespace

void Register(eh::Engine& engine, ItemManager& items) {
    engine.register_template(kEquipment, [](eh::GameObject& o) {
        eh::Visual* look = Body_Of(o, "e_1_1", {1, 1, 1, 1});
        o.add_component<Item_Equipment>()->Look = look;
    });
    engine.register_template(kMaterial, [](eh::GameObject& o) {
        eh::Visual* look = Body_Of(o, "m1", {1, 1, 1, 1});
        // No flag is set, which makes Hand_Over treat it as a material.
        o.add_component<Item_Material>()->Look = look;
    });
    engine.register_template(kSoul, [](eh::GameObject& o) {
        eh::Visual* look = Body_Of(o, "z1", {0.75f, 0.85f, 1, 1});
        auto* m = o.add_component<Item_Material>();
        m->Bool_Soul = true;
        m->Look = look;
    });
    engine.register_template(kPotion, [](eh::GameObject& o) {
        eh::Visual* look = Body_Of(o, "Icon_p_0", {1, 1, 1, 1});
        auto* m = o.add_component<Item_Material>();
        m->Bool_Potion = true;
        m->Look = look;
    });
    engine.register_template(kHealPotion, [](eh::GameObject& o) {
        // The returned picture is not kept, because Item_Potion has no Look and its sprite stays
        // as set here. Neither heal flag is set, so it sends Heal_Value.
        Body_Of(o, "Icon_p_0", {1, 0.45f, 0.45f, 1});
        o.add_component<Item_Potion>()->FX_HIT = "fx_heal";
    });
    // The list is indexed by equipment type, so it needs kLast + 1 places for 0 to kLast; each
    // names the same template. The healing potion gets no field here and has to be spawned by
    // name.
    items.Item_Equipment.assign(eq_type::kLast + 1, FxTemplate{kEquipment, {}});
    items.Item_Material_All = {kMaterial, {}};
    items.Item_Soul = {kSoul, {}};
    items.Item_Potion = {kPotion, {}};
}

}  // namespace drop_templates
