// The miner's axe on the gem mine's tab. A tap on the rock swings it: the axe turns down about
// its grip (its parent object, the handle) and back up. Its head carries a trigger that hears
// the rock's collider, tagged "Rock": when the head strikes it, the hit effect `FX_HIT`
// appears where the head struck, in the template's own turn, and `SFX_HIT` plays once on the
// head's sound source (silent while the sound effects are off in the options).
#pragma once
#include <string>

#include "platform/engine/component.h"

namespace eh {
class Collider;
}  // namespace eh

class Mine_Axe : public eh::Component {
public:
    static constexpr const char* kName = "Mine_Axe";
    static constexpr const char* kRockTag = "Rock";
    // The engine object template of the hit effect and the clip of the hit sound.
    std::string FX_HIT = "Mine_Axe_Hit";
    std::string SFX_HIT = "mine_hit";
    // The handle's turn at rest and at the end of the stroke, in degrees about the screen's
    // axis, and the seconds down and back up.
    float Rest_Degrees = 30, Strike_Degrees = -80;
    float Down_Seconds = 0.12f, Up_Seconds = 0.2f;

    void start() override;
    void update() override;
    void on_trigger_enter(eh::Collider& other) override;

    // A swing from where the axe stands now (a tap during a swing starts the stroke again).
    void Swing();
    bool Swinging() const { return time_ >= 0; }
    // The strikes so far (each played its effect and its sound).
    long Hits() const { return hits_; }

private:
    void Turn(float degrees);
    float time_ = -1;
    long hits_ = 0;
};
