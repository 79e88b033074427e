/*
 * Small components that place objects after a target, spawn hit effects and switch lists of
 * objects on and off. Targets are held as references and resolved again in each update, so when
 * one is gone the component skips its work, except follow_shadow, which destroys its own object.
 * Weapon_Change_Set shows one weapon by first switching the whole list off.
 */
#include "frontend/battle_view/battle_view_widgets.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"

namespace {
void Switch(const std::vector<eh::Ref<eh::GameObject>>& list, bool on) {
    for (const auto& o : list)
        if (eh::GameObject* g = o.get()) g->set_active(on);
}
}  // namespace

void HitMark::ParticleFX(eh::Vec3 position, eh::Vec3 normal) {
    if (HitFX.empty()) return;
    engine().instantiate(HitFX, position, eh::Quat::look_rotation(normal));
}

void HitMark::ParticleFX_2(eh::Vec3 position) {
    if (HitFX.empty()) return;
    engine().instantiate(HitFX, position, eh::Quat::identity());
}

void HP_BAR::update() {
    eh::GameObject* target = Target.get();
    const eh::WorldCamera* cam = guiCam.get();
    if (!target || !cam) return;
    const eh::Vec3 p = target->transform().position();
    // The ground position x, z is passed as the camera's x, y, so the target's height does not
    // move the bar.
    const eh::Vec2 screen = cam->world_to_screen({p.x, p.z, 0});
    transform().set_position({screen.x, screen.y, 0});
}

void follow::update() {
    eh::GameObject* p = player.get();
    if (!p) return;
    const eh::Vec3 to = p->transform().position();
    transform().look_at(to);
    const eh::Vec3 d = to - transform().position();
    // The squared distance is compared with 1, which needs no root. Within one unit it stops but
    // keeps turning; beyond that it moves 2 units a second whatever the frame rate.
    if (d.x * d.x + d.y * d.y + d.z * d.z > 1) transform().translate(transform().forward() * (2 * eh::Time::delta()));
}

void follow_ob::late_update() {
    if (eh::GameObject* t = TargetOb.get()) transform().set_position(t->transform().position());
}

// Once detached, it is no longer carried along by its former parent, so update has to place it and
// remove it.
void follow_shadow::start() { transform().set_parent(nullptr, true); }

void follow_shadow::update() {
    eh::GameObject* t = TargetOb.get();
    if (!t) {
        engine().destroy(&game_object());
        return;
    }
    const eh::Vec3 p = t->transform().position();
    transform().set_position({p.x, 0, p.z});
}

void follow_stand::start() {
    follow_shadow::start();
    // Set after the detaching, so the change of parent cannot alter it.
    transform().set_rotation(Default_Rotation);
}

void FollowCam::update() {
    if (eh::GameObject* t = TargetPlayer.get()) transform().set_position(t->transform().position());
}

void Map_Deco::start() {
    if (ob_deco.size() < 2) return;
    const float r = eh::Random::Range(0.0f, 100.0f);
    // The roll spans 0 to 100, so a value of 30 lets a decoration appear about 30 times in 100.
    if (r > Persent_Deco_On) return;
    // The upper bound is exclusive and element 0 is never picked, so a list of two yields element
    // 1 and shorter lists are turned away above.
    const int pick = eh::Random::Range(1, static_cast<int>(ob_deco.size()));
    if (eh::GameObject* g = ob_deco[static_cast<size_t>(pick)].get()) g->set_active(true);
}

void Weapon_Change_Set::SetWeapon(int index) {
    Switch(WeaponOb, false);
    // An index outside the list leaves every weapon off.
    if (index >= 0 && static_cast<size_t>(index) < WeaponOb.size())
        if (eh::GameObject* g = WeaponOb[static_cast<size_t>(index)].get()) g->set_active(true);
}

eh::Routine Weapon_Change_Set::WaitChange(int index) {
    Switch(WeaponOb, false);
    co_await eh::WaitSeconds{0.01f};
    SetWeapon(index);
}

void Weapon_Change_Set::SetDisable() { Switch(WeaponOb, false); }

void Weapon_Lobby_On::start() { Switch(WeaponOb, false); }

void Ray_Check::update() {
    eh::QueryFilter filter;
    // The ray starts at this object's own position, so its own collider must be left out of the
    // query.
    filter.ignore = &game_object();
    const auto hit = eh::PhysicsWorld::of(engine()).ray_cast(transform().position(), transform().forward(), 4, filter);
    if (hit && hit->collider && !hit->collider->game_object().tag().empty())
        eh::log::info("hit : " + hit->collider->game_object().tag());
}
