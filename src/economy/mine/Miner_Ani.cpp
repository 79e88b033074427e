#include "economy/mine/Miner_Ani.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"

void Miner_Ani::SetTrigger(std::string_view trigger) {
    if (trigger == "Start_Mine") Working = true;
    if (trigger == "End_Mine") Working = false;
}

// A swing of 12 px twice a second while working; at rest it stands where the screen put it.
void Miner_Ani::update() {
    eh::Transform& t = game_object().transform();
    if (!placed_) {
        rest_ = t.local_position();
        placed_ = true;
    }
    if (!Working) {
        phase_ = 0;
        t.set_local_position(rest_);
        return;
    }
    phase_ += eh::Time::delta() * 2.0f * 3.14159265f * 2.0f;
    if (phase_ > 2.0f * 3.14159265f) phase_ -= 2.0f * 3.14159265f;
    t.set_local_position({rest_.x, rest_.y + 12.0f * std::fabs(std::sin(phase_)), rest_.z});
}
