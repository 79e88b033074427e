// Small components that effect templates carry beside the timed removal and the slash
// variants (small_effects.h): the growth of a slash, facing the camera, the quality
// switches of the slashes, the random placement of particles, the upright reset, and the
// timed removal with its emptying bar.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include <string>

namespace eh {
class ParticleBurst;
}

// A slash that grows: x and y by `speed` a second (y never below 0), z held at 1.
class Slash : public eh::Component {
public:
    eh::Vec3 speed{1, 1, 1};
    eh::Vec3 Vec3_Scale{1, 1, 1};
    void update() override;
};

// Faces the way the main camera looks, turned about the vertical only.
class Billboard : public eh::Component {
public:
    void update() override;
};

// Faces the way the main camera looks, its downward angle too: once at start with
// `ONCE_BILL`, else every frame.
class Billboard_dt : public eh::Component {
public:
    bool ONCE_BILL = false;
    void start() override;
    void update() override;
};

// The slash's quality switch "SlashOn" (read when it starts): 1 shows `OB_1`, 0 `OB_0`, any
// other value neither; it never hides either.
class Ef_Slash_Choose : public eh::Component {
public:
    eh::Ref<eh::GameObject> OB_0, OB_1;
    void start() override;
};

// At every use of a pooled slash: its particles burst; while "Slash_Shader" is 0 the shader
// layer `OB_0N` shows and the second burst plays the same pattern.
class Ef_Slash_Shader : public eh::Component {
public:
    eh::Ref<eh::GameObject> OB_0N;
    eh::Ref<eh::ParticleBurst> Particle_Original, Particle_Original_Bumb;
    void on_enable() override;
};

// Moves its object by `PositionOffset` when it starts and, with `RandomRotation`, turns it
// to whole-degree Euler angles each drawn from 0 to 359.
class ParticleSetting : public eh::Component {
public:
    eh::Vec3 PositionOffset{};
    bool RandomRotation = false;
    float LightIntensityMult = -0.5f;  // not read
    float LifeTime = 1;                // not read
    void start() override;
};

// Takes the rotation of the spawner's upright object when it starts.
class Ob_Rotaion_Zero : public eh::Component {
public:
    void start() override;
};

// A timed removal with a bar: it drops to the ground when it starts (with `Bool_In_Player`
// it hangs under the hero's "Player_Pos" instead); once `Active` (or `Des_Sec`), its bar
// `HpBar` empties over `Time_Destroy` seconds and then it is removed, leaving `FX_DESTORY`
// when it has one. "Des_This" removes it at once.
class Des_Ob_Setting : public eh::Component {
public:
    bool Bool_In_Player = false;
    std::string FX_DESTORY;
    eh::Ref<eh::GameObject> HpBar_Par, HpBar;
    bool Active = false;
    float Time_Stream = 0;
    float Time_Destroy = 10;

    void start() override;
    void update() override;
    const eh::MessageTable* messages() const override;
    void Des_Sec(float seconds);
    void Des_This();

private:
    bool removed_ = false;
};
