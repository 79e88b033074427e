// Small components of the fighting scenes' view: a hit-mark spawner, a screen bar over a
// world object, objects that follow a target (at ground level, upright, or as the camera
// rig), a random map decoration, two weapon-model switchers and a forward probe for
// development. None keeps state beyond its fields.
#pragma once
#include <string>
#include <vector>

#include "data/scene_singleton.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace eh {
class GameObject;
class Transform;
class WorldCamera;
}  // namespace eh

// Spawns HitFX (a template, optional) at a point, its forward turned to a normal or not.
class HitMark : public eh::Component {
public:
    std::string HitFX;
    void ParticleFX(eh::Vec3 position, eh::Vec3 normal);
    void ParticleFX_2(eh::Vec3 position);
};

// Each frame: at the screen point of (target x, target z, 0) through guiCam.
class HP_BAR : public eh::Component {
public:
    eh::Ref<eh::GameObject> Target;
    eh::Ref<eh::WorldCamera> guiCam;
    eh::Vec3 addvect{};
    void update() override;
};

// Turns to the player and walks 2 a second toward it while farther than 1.
class follow : public eh::Component {
public:
    eh::Ref<eh::GameObject> player;
    void update() override;
};

// Takes the target's position after the frame's movement.
class follow_ob : public eh::Component {
public:
    eh::Ref<eh::GameObject> TargetOb;
    void late_update() override;
};

// Detached from its parent, it stands under the target at ground level, and removes itself
// when the target is gone.
class follow_shadow : public eh::Component {
public:
    eh::Ref<eh::GameObject> TargetOb;
    eh::Vec3 Pos_To{};
    void start() override;
    void update() override;
};

// The same, standing upright: it takes the scene's default rotation when it starts.
class follow_stand : public follow_shadow {
public:
    // ++++ added by this project beside the named fields: the fighting scene's default
    // rotation (the effect spawner's), handed over by the scene.
    eh::Quat Default_Rotation{};
    void start() override;
};

// The camera rig: at the player's position each frame (no smoothing).
class FollowCam : public eh::Component {
public:
    eh::Ref<eh::GameObject> TargetPlayer;
    float followSpeed = 20;  // read by nothing
    void update() override;
};

// When it starts: with a chance of Persent_Deco_On percent, one of ob_deco 1..count-1 is
// switched on (element 0 never); a list shorter than two does nothing.
class Map_Deco : public eh::Component {
public:
    float Persent_Deco_On = 20;
    std::vector<eh::Ref<eh::GameObject>> ob_deco;
    void start() override;
};

// Switches its weapon models: one on, the others off.
class Weapon_Change_Set : public eh::Component {
public:
    std::vector<eh::Ref<eh::GameObject>> WeaponOb;
    void SetWeapon(int index);
    eh::Routine WaitChange(int index);
    void SetDisable();
};

class Weapon_Lobby_On : public SceneSingleton<Weapon_Lobby_On> {
public:
    std::vector<eh::Ref<eh::GameObject>> WeaponOb;
    void start() override;
};

// Development output: a ray of 4 along its forward axis; a tagged hit logs "hit : " + tag.
class Ray_Check : public eh::Component {
public:
    void update() override;
};
