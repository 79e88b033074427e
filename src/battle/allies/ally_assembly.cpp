/*
 * Builds the hero's companions and look rig in code, object by object, and hands the finished
 * pieces to the hero through its fields. The work happens in two stages. Assembly creates the
 * objects, components and references at once, while the model lists that depend on the data tables
 * are queued with `Later` as closures and made when `Look_Models::Fill` finds the tables loaded.
 * Things spawned during the fight (the pet's skill, the turrets, the buff volume) are registered
 * as templates whose builders run on an object handed to them.
 */
#include "battle/allies/ally_assembly.h"

#include <string>

#include "battle/allies/Ally_Aim.h"
#include "battle/allies/Parts_Drone.h"
#include "battle/allies/Pet_Aim.h"
#include "battle/appearance/setob.h"
#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/effects/small_effects.h"
#include "battle/hero/Player_Control.h"
#include "battle/monsters/monster_roster.h"
#include "battle/volumes/EF_Buff.h"
#include "battle/volumes/EF_Damage.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "data/tables/eq_tables.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/nav_agent.h"
#include "platform/render/visual.h"

namespace {

constexpr const char* kStill = "Still";

// `at` is local to the parent, so the child moves and turns with it; left out, the child sits at
// the parent's origin.
eh::GameObject& Child(eh::GameObject& parent, const std::string& name, eh::Vec3 at = {}) {
    eh::GameObject& o = parent.engine().create(name, &parent);
    o.transform().set_local_position(at);
    return o;
}

// Starts with no shadow and in the "Still" state; the returned reference lets a caller override
// that, as the pet does, or lay the picture flat.
eh::Visual& Picture(eh::GameObject& o, const std::string& sprite, eh::Vec2 size, eh::Color color,
                    eh::VisualShape shape = eh::VisualShape::Circle) {
    auto* v = o.add_component<eh::Visual>();
    v->set_sprite(sprite);
    v->set_shape(shape);
    v->set_size(size);
    v->set_color(color);
    v->set_shadow(false);
    v->set_state(kStill);
    return *v;
}

// ---------------------------------------------------------------- drones

struct Drone_Kind {
    const char* name;
    const char* sprite;
    const char* shot;
    int condition;  // what its shots inflict
    eh::Vec3 at;    // beside the hero's head
};
// The order of the rows matters: `Build_Drones` derives the hero's slot and the element flag from
// the row index.
constexpr Drone_Kind kDrones[] = {
    {"SP_11_Elf_Fire", "ally_drone_fire", "shot_drone_fire", condition_index::Fire, {-1.1f, 2.2f, -0.3f}},
    {"SP_12_Elf_Ice", "ally_drone_ice", "shot_drone_ice", condition_index::Slow, {1.1f, 2.2f, -0.3f}},
    {"SP_13_Elf_Elect", "ally_drone_elect", "shot_drone_electric", condition_index::Electric, {0, 2.6f, -0.8f}},
};

void Build_Drones(eh::GameObject& hero_object, Player_Control& hero) {
    for (int i = 0; i < 3; ++i) {
        const Drone_Kind& k = kDrones[i];
        eh::GameObject& o = Child(hero_object, k.name, k.at);
        eh::GameObject& look = Child(o, "Body");
        eh::Visual& v = Picture(look, k.sprite, {0.8f, 0.8f}, eh::Color::white());
        eh::GameObject& muzzle = Child(o, "Pos_Bim", {0, 0, 0.4f});
        auto* drone = o.add_component<Parts_Drone>();
        drone->Ani_Drone = &v;
        drone->Ob_Bim = k.shot;
        drone->FX_GUNFIRE = "fx_shot_burst";
        drone->Pos_Bim = &muzzle;
        // One flag is true per drone, chosen by the row: row 1, the ice drone, sets
        // `Bool_Sp_12_Elf_Ice` and leaves the other two false.
        drone->Bool_Sp_11_Elf_Fire = i == 0;
        drone->Bool_Sp_12_Elf_Ice = i == 1;
        drone->Bool_Sp_13_Elf_Elect = i == 2;
        drone->BULLECT_SP_ON[static_cast<size_t>(k.condition)] = true;
        auto* aim = o.add_component<Tower_Aim>();
        aim->Rotation_Turret = &o;
        aim->Drone_Script = drone;
        o.set_active(false);
        // Row 0 goes to slot 11 and row 2 to slot 13, so a fourth row would need both a longer
        // loop and a slot 14.
        hero.SP_WEAPON_PASSIVE[static_cast<size_t>(11 + i)] = &o;
    }
}

// ---------------------------------------------------------------- the sword soul

void Later(eh::GameObject& hero_object, std::function<void()> fill) {
    // Both assemble functions queue here, and whichever comes first adds the component, so one
    // `Fill` serves them all. The closures hold bare pointers and references to engine objects,
    // which must therefore live until `Fill` has run.
    Look_Models* models = hero_object.get_component<Look_Models>();
    if (!models) models = hero_object.add_component<Look_Models>();
    models->pending.push_back(std::move(fill));
}

// The keys of an equipment kind's table run 1..size (0 without the tables).
int Last_Key(int kind) {
    const DataTableManager* tables = DataTableManager::Instance.get();
    const EqTableView* view = Eq_Table_View(kind);
    return tables && view ? static_cast<int>(view->size(*tables)) : 0;
}

// True also means that the tables and the kind's view exist, which lets `Rarity_Color` dereference
// the view without a check of its own.
bool Has_Key(int kind, int key) {
    const DataTableManager* tables = DataTableManager::Instance.get();
    const EqTableView* view = Eq_Table_View(kind);
    return tables && view && view->contains(*tables, key);
}

eh::Color Rarity_Color(int kind, int key) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    const DataTableManager* tables = DataTableManager::Instance.get();
    if (!rules || !tables || !Has_Key(kind, key)) return eh::Color::white();
    return rules->Get_Color_Star(Eq_Table_View(kind)->rarity(*tables, key));
}

// One model per key of the kind's table, element 0 the look of nothing worn (`none`, may be
// empty), each its item's picture in its rarity colour; all off.
std::vector<eh::Ref<eh::GameObject>> Models(eh::GameObject& parent, int kind, eh::Vec2 size, bool with_none) {
    std::vector<eh::Ref<eh::GameObject>> list;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    const int last = Last_Key(kind);
    // The list position must equal the key, because `SetOb` picks a model by item index. A key
    // absent from the table therefore still gets an object, just without a picture: with a last
    // key of 3 and no key 2, the list has four elements and element 2 shows nothing.
    for (int key = 0; key <= last; ++key) {
        eh::GameObject& m = Child(parent, std::to_string(key));
        if (key > 0 ? Has_Key(kind, key) : with_none)
            Picture(m, key > 0 && rules ? rules->Get_Sprite_Name_Eq(kind, key) : "", size,
                    key > 0 ? Rarity_Color(kind, key) : eh::Color{1, 1, 1, 0.25f});
        m.set_active(false);
        list.emplace_back(&m);
    }
    return list;
}

void Build_Sword_Soul(eh::GameObject& hero_object, Player_Control& hero) {
    eh::GameObject& o = Child(hero_object, ally_names::Sword_Soul, {0.9f, 2.9f, 0.2f});
    auto* soul = o.add_component<Parts_SwordSoul>();
    // `o` refers to an engine object and not to a local, so the closure can still use it after
    // this function has returned.
    Later(hero_object, [soul, &o] { soul->OB_SWORDSOULS = Models(o, EqType::SwordSoul, {0.9f, 0.9f}, false); });
    soul->Pos_Ping = &Child(o, "Pos_Ping");
    // Placed under the hero and not under the soul, so the soul's own offset does not shift it.
    soul->Pos_Bim = &Child(hero_object, "Pos_SwordSoul_Bim", {0, 1, 0});
    hero.OB_SWORDSOUL_Script = &o;
}

// ---------------------------------------------------------------- the pet

void Build_Pet_Skill(eh::GameObject& o) {
    // A snare round the hero: the monsters within 2.5 are slowed (and, armed by nothing,
    // struck for the least a blow can do); gone after 1 s.
    auto* field = o.add_component<eh::Collider>(eh::Shape::sphere(2.5f), true);
    // Limits contacts to monsters, so the hero standing in the middle of the snare is not caught
    // by it.
    field->set_contact_tags({std::string(battle_tag::Enemy)});
    auto* snare = o.add_component<EF_Damage>();
    snare->Collider_This = field;
    snare->Des_Collider_This = 0.3f;
    snare->Set_Sp_On(condition_index::Slow);
    o.add_component<Des_Second>()->DesTime = 1.0f;
    eh::GameObject& look = o.engine().create("Body", &o);
    // The ring is 5 across, twice the trigger's radius of 2.5, so the drawn edge marks the real
    // reach; change both together.
    Picture(look, "", {5.0f, 5.0f}, eh::Color::rgba8(140, 255, 170, 80), eh::VisualShape::Ring).set_flat(true, 2);
}

void Build_Pet(eh::Engine& engine, eh::GameObject& hero_object, Player_Control& hero) {
    engine.register_template(ally_names::Pet_Skill, [](eh::GameObject& o) { Build_Pet_Skill(o); });
    eh::GameObject& follow = Child(hero_object, ally_names::Pet_Follow, {-1.6f, 0, -1.2f});
    // Created without a parent, unlike the drones: the pet walks by its own agent, while its
    // follow point hangs under the hero and moves with it. It starts on that point so that it need
    // not walk there first.
    eh::GameObject& pet = engine.create(ally_names::Pet);
    pet.transform().set_position(follow.transform().position());
    auto* agent = pet.add_component<eh::NavAgent>();
    agent->set_radius(0.35f);
    eh::GameObject& look = engine.create("Body", &pet);
    // Drawn in a friendly blue over a ring, so it never reads as one of the monsters.
    eh::Visual& v = Picture(look, "z1", {1.1f, 1.1f}, eh::Color::rgba8(150, 215, 255));
    v.set_shadow(true);
    // Replaces the "Still" state from `Picture`, since the pet's visual switches between "Idle",
    // "Move" and "Attack".
    v.set_state("Idle");
    eh::GameObject& ring = engine.create("Ring", &pet);
    Picture(ring, "", {1.3f, 1.3f}, eh::Color::rgba8(120, 200, 255, 150), eh::VisualShape::Ring).set_flat(true, 2);
    eh::GameObject& muzzle = engine.create("Pos_Bim", &pet);
    muzzle.transform().set_local_position({0, 0.5f, 0.4f});
    auto* aim = pet.add_component<Pet_Aim>();
    aim->POS_PLAYER = hero_object.transform().find(battle_name::Player_Pos);
    aim->POS_PLAYER_FOLLOW = &follow;
    aim->Ani_Monster = &v;
    aim->Ob_Bim = "shot_pet";
    aim->FX_GUNFIRE = "fx_shot_burst";
    aim->Pos_Bim = &muzzle;
    // The skill is known by name alone, so this must stay the name registered at the top of this
    // function.
    aim->OB_SKILL = ally_names::Pet_Skill;
    aim->Rotation_Turret = &pet;
    pet.set_active(false);
    hero.OB_PET = &pet;
}

// ---------------------------------------------------------------- the turrets

void Build_Tower(eh::GameObject& o, bool enemy) {
    // Builds both turrets. Body, muzzles and firing rhythm are common; the side decides the
    // picture, the script and the shot, and the hero's turret alone gets the flat `OB_ACTIVE`
    // ring.
    eh::GameObject& look = o.engine().create("Body", &o);
    Picture(look, enemy ? "ally_tower_enemy" : "ally_tower", {1.4f, 1.8f}, eh::Color::white(), eh::VisualShape::Box)
        .set_shadow(true);
    std::vector<eh::Ref<eh::GameObject>> muzzles;
    for (int i = 0; i < 2; ++i) {
        eh::GameObject& m = o.engine().create("Pos_Bim_" + std::to_string(i), &o);
        // The muzzles sit 0.3 to either side of the middle, at the same height and the same
        // distance forward.
        m.transform().set_local_position({i == 0 ? -0.3f : 0.3f, 1.2f, 0.6f});
        muzzles.emplace_back(&m);
    }
    // Points at whichever script the branch adds, so the settings common to both are written once,
    // below, through the base type.
    Turret_Rhythm* t = nullptr;
    if (enemy) {
        t = o.add_component<Parts_Tower_enemy>();
        t->Ob_Bim = Monster_Roster::Attack_Template("spear");
    } else {
        auto* tower = o.add_component<Parts_Tower>();
        eh::GameObject& on = o.engine().create("OB_ACTIVE", &o);
        Picture(on, "", {1.6f, 1.6f}, eh::Color::rgba8(120, 200, 255, 90)).set_flat(true, 2);
        tower->OB_ACTIVE = &on;
        tower->Ob_Bim = "shot_tower";
        t = tower;
    }
    t->at_speed = 1.5f;
    t->FX_GUNFIRE = "fx_shot_burst";
    t->Pos_Bim = muzzles;
}

// The sword soul's buff volume: a ring round the hero that opens at once for 0.7 s and hands
// the hero the buffs it was set; gone after 1.2 s.
void Build_Buff_Volume(eh::GameObject& o) {
    // The radius of 1.6 matches the drawn ring, which is 3.2 across.
    auto* trigger = o.add_component<eh::Collider>(eh::Shape::sphere(1.6f), true);
    trigger->set_contact_tags({std::string(battle_tag::Player)});
    auto* buff = o.add_component<EF_Buff>();
    buff->Collider_This = trigger;
    buff->EF_HIT = "fx_skill";
    o.add_component<Des_Second>()->DesTime = 1.2f;
    eh::GameObject& look = o.engine().create("Body", &o);
    Picture(look, "", {3.2f, 3.2f}, eh::Color::rgba8(255, 220, 120, 110), eh::VisualShape::Ring).set_flat(true, 2);
}

}  // namespace

void Look_Models::Fill() {
    if (!DataTableManager::Instance) return;  // not yet: the next stat load fills them
    // A fill must not call `Later`, which would grow `pending` while this loop walks it. Clearing
    // the queue afterwards makes later calls do nothing, so the models are not built twice.
    for (auto& fill : pending) fill();
    pending.clear();
}

void Assemble_Allies(eh::Engine& engine, eh::GameObject& hero_object, Player_Control& hero) {
    Build_Drones(hero_object, hero);
    Build_Sword_Soul(hero_object, hero);
    Build_Pet(engine, hero_object, hero);
    // The sword soul's casts, by the first buff: one volume serves every buff (it hands on
    // whatever it is set), unless the spawner's shipped lists name others.
    engine.register_template(ally_names::Buff_Volume, [](eh::GameObject& o) { Build_Buff_Volume(o); });
    // The spawner is looked up once, here, so it must already exist to receive the list. Every
    // buff index gets an entry, all naming the same template.
    if (ItemManager* items = engine.find_object_of_type<ItemManager>())
        if (items->OB_BUFF_SKILL.empty()) items->OB_BUFF_SKILL.assign(EF_Buff::kBuffs, FxTemplate{ally_names::Buff_Volume, {}});
    engine.register_template(ally_names::Tower, [](eh::GameObject& o) { Build_Tower(o, false); });
    engine.register_template(ally_names::Tower_Enemy, [](eh::GameObject& o) { Build_Tower(o, true); });
}

void Assemble_Hero_Look(eh::GameObject& hero_object, Player_Control& hero) {
    // A root the hero already has is reused; otherwise one is made, and the last line of this
    // function stores it in the hero.
    eh::GameObject* root = hero.OB_SKINS_Script.get();
    if (!root) root = &Child(hero_object, "OB_SKINS");
    auto* rig = root->add_component<setob_parnets>();
    // The worn sword in the hero's hand, its glow behind it; the shield on the other arm;
    // the wings behind the back; the skin's badge on the chest.
    const struct {
        const char* name;
        int kind;
        eh::Vec3 at;
        eh::Vec2 size;
        // The rig's field that receives this part, so one loop can fill three different fields.
        eh::Ref<setob>* into;
    } parts[] = {
        {"Weapon", EqType::Sword, {0.85f, 1.1f, 0.3f}, {1.25f, 1.25f}, &rig->Ob_Weapon},
        {"Shield", EqType::Shield, {-0.8f, 0.9f, 0.3f}, {0.9f, 0.9f}, &rig->Ob_Shield},
        {"Wing", EqType::Wing, {0, 1.4f, -0.35f}, {2.2f, 1.2f}, &rig->Ob_Wing},
    };
    for (const auto& p : parts) {
        eh::GameObject& part = Child(*root, p.name, p.at);
        auto* s = part.add_component<setob>();
        // `kind` and `size` are copied because `p` refers into the local array `parts`, which is
        // gone by the time the closure runs; `part` is an engine object and may be held by
        // reference.
        Later(hero_object, [s, &part, kind = p.kind, size = p.size] { s->Object_in = Models(part, kind, size, false); });
        *p.into = s;
    }
    eh::GameObject& glow = Child(*root, "Weapon_Glow", {0.85f, 1.05f, 0.25f});
    auto* g = glow.add_component<setob_glow_wp>();
    for (int tier = 0; tier < setob_glow_wp::kTiers; ++tier) {
        eh::GameObject& m = Child(glow, std::to_string(tier));
        // Tier 0 means no glow: it gets an object without a picture, which keeps list position and
        // tier number equal.
        if (tier > 0) {
            // Wider and warmer with each tier.
            const float size = 1.2f + 0.2f * static_cast<float>(tier);
            // Tier 1 gives size 1.4, green 230 and alpha 78; tier 6 gives 2.4, 105 and 168. Both
            // bytes hold up to tier 10 (5 and 240); at tier 11 they would wrap round.
            const uint8_t warm = static_cast<uint8_t>(255 - 25 * tier);
            Picture(m, "", {size, size}, eh::Color::rgba8(255, warm, 90, static_cast<uint8_t>(60 + 18 * tier)),
                    eh::VisualShape::Ring);
        }
        m.set_active(false);
        g->Object_Glow.emplace_back(&m);
    }
    rig->Ob_Weapon_Glow = g;
    eh::GameObject& badge = Child(*root, "Skin_Badge", {0, 1.05f, 0.3f});
    auto* skin = badge.add_component<setob>();
    Later(hero_object, [skin, &badge] { skin->Object_in = Models(badge, EqType::Skin, {0.55f, 0.55f}, false); });
    // The badge joins the list that `SetOB_Skin` walks, so it changes with the worn skin.
    rig->Ob_Scripts.emplace_back(skin);
    hero.OB_SKINS_Script = root;
}
