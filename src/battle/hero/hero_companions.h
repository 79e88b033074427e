// The small components that work beside the hero in both fighting scenes: the target
// detector, the pickup volume's refresh, the start point of the fall-out rescue and the
// camera shake of a dying monster.
#pragma once
#include <string>

#include "data/scene_singleton.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Collider;
class GameObject;
}  // namespace eh

// A detector volume on the hero: the first collider tagged "Enemy" that enters it is
// reported to `ParentOb` ("GetEnemyOb" with the monster's object), then the detector's own
// object switches itself off until `SetCheck` switches it on again.
class CheckEnemy : public eh::Component {
public:
    eh::Ref<eh::GameObject> ParentOb;  // the hero

    void on_trigger_enter(eh::Collider& other) override;
    // The detector's "Check" clip: on again.
    void SetCheck();
};

// Stands in for the detector's clip: switches the detector on every `interval` seconds
// while the game plays. It sits on the hero, since the detector's own object is off when
// it matters.
class CheckEnemy_Clip : public eh::Component {
public:
    eh::Ref<CheckEnemy> detector;
    float interval = 0.5f;
    void update() override;

private:
    float stream_ = 0;
};

// Switches the hero's pickup volume off and on every `deathtimer` seconds while the game
// plays, so that every drop inside it is touched afresh.
class Player_Item_Collider : public eh::Component {
public:
    eh::Ref<eh::Collider> Collider_This;
    float timer = 0;
    float deathtimer = 2;
    void update() override;
};

// The hero's start point, where the fall-out check puts it back.
class Pos_Manager : public SceneSingleton<Pos_Manager> {
public:
    eh::Ref<eh::GameObject> Pos_Player_Start;
    // The start point, or the origin when the scene set none.
    eh::Vec3 Start_Position() const;
};

// The camera rig of a fighting scene: it keeps the world camera over the hero and plays the
// camera's shakes.
class Camera_Rig : public eh::Component {
public:
    eh::Ref<eh::GameObject> follow;  // the hero
    void late_update() override;
    // A short shake: "Die" (a monster died), "CameraShakeTrigger" and "shake" (stronger).
    void Shake(const std::string& trigger);
    // Where the shake has the camera now, off the followed point.
    eh::Vec3 Shake_Offset() const;

private:
    float seconds_ = 0, left_ = 0, strength_ = 0;
};

// The camera shaker of a dying monster; `CameraShakeProjectile::instance`.
class CameraShakeProjectile : public SceneSingleton<CameraShakeProjectile> {
public:
    eh::Ref<Camera_Rig> CamerShakeAnimator;
    // A dying monster (unless the preference "ShakeCam_Die" is not 0, which the caller checks).
    void ShakeCamera_Die();
    void ShakeCamera();
    void Set_Cam_Ani_Start(int /*weapon_type*/) {}
};
