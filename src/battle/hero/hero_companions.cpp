/*
 * Runs the hero's helpers: enemy detection, item pickup, start point and camera. The detector
 * reports an enemy to its parent and switches itself off; a clip on the hero's own object keeps
 * the clock that switches it on again, so targets are sought in pulses. The pickup volume is
 * restarted on a similar timer. Both timers stand still while the game is frozen, but the camera's
 * follow and shake do not check for that.
 */
#include "battle/hero/hero_companions.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_messages.h"
#include "data/state_main.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"

namespace {
// With no state object the game counts as running.
bool Playing() {
    const State_Main* s = State_Main::instance.get();
    return !s || s->game_state == 0;
}
}  // namespace

// ---------------------------------------------------------------- the detector

void CheckEnemy::on_trigger_enter(eh::Collider& other) {
    eh::GameObject& monster = other.game_object();
    if (!monster.compare_tag(battle_tag::Enemy)) return;
    if (eh::GameObject* parent = ParentOb.get(); parent && !monster.destroyed())
        battle::Send(*parent, battle_msg::GetEnemyOb, &monster);
    // Off even when nothing was sent; the next SetCheck brings it back.
    game_object().set_active(false);
}

void CheckEnemy::SetCheck() {
    if (!game_object().active_self()) game_object().set_active(true);
}

void CheckEnemy_Clip::update() {
    if (!Playing()) return;
    stream_ += eh::Time::delta();
    if (stream_ < interval) return;
    stream_ = 0;
    if (CheckEnemy* d = detector.get()) d->SetCheck();
}

// ---------------------------------------------------------------- the pickup volume

void Player_Item_Collider::update() {
    if (!Playing()) return;
    timer += eh::Time::delta();
    if (timer < deathtimer) return;
    // Off and on in the same frame: whatever lies inside begins afresh at the next step.
    if (eh::Collider* c = Collider_This.get()) {
        c->set_enabled(false);
        c->set_enabled(true);
    }
    timer = 0;
}

// ---------------------------------------------------------------- the start point

eh::Vec3 Pos_Manager::Start_Position() const {
    const eh::GameObject* p = Pos_Player_Start.get();
    return p ? p->transform().position() : eh::Vec3{};
}

// ---------------------------------------------------------------- the camera

void Camera_Rig::late_update() {
    if (left_ > 0) left_ = std::max(0.0f, left_ - eh::Time::delta());
    if (const eh::GameObject* f = follow.get()) {
        const eh::Vec3 p = f->transform().position();
        // Built afresh from the followed position each frame, so shake offsets never add up; the
        // hero's height is dropped.
        transform().set_position(eh::Vec3{p.x, 0, p.z} + Shake_Offset());
    }
}

void Camera_Rig::Shake(const std::string& trigger) {
    const bool small = trigger == "Die";
    // A new shake replaces a running one, even a stronger one.
    seconds_ = left_ = small ? 0.25f : 0.35f;
    strength_ = small ? 0.12f : 0.3f;
}

eh::Vec3 Camera_Rig::Shake_Offset() const {
    if (left_ <= 0 || seconds_ <= 0) return {};
    // A fixed wobble that dies away: the same shake every time, frame for frame.
    const float age = seconds_ - left_;
    // Fades linearly: strength 0.3 over 0.35 s gives 0.15 with 0.175 s left.
    const float k = strength_ * (left_ / seconds_);
    return {k * std::sin(age * 60.0f), 0, k * std::cos(age * 47.0f)};
}

void CameraShakeProjectile::ShakeCamera_Die() {
    if (Camera_Rig* rig = CamerShakeAnimator.get()) rig->Shake("Die");
}

void CameraShakeProjectile::ShakeCamera() {
    if (Camera_Rig* rig = CamerShakeAnimator.get()) rig->Shake("CameraShakeTrigger");
}
