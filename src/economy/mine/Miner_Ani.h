// The miner of the mine screens: it swings while its mine works ("Start_Mine") and rests
// when it stops ("End_Mine").
#pragma once
#include <string_view>

#include "platform/engine/component.h"
#include "platform/core/math.h"

class Miner_Ani : public eh::Component {
public:
    bool Working = false;
    void SetTrigger(std::string_view trigger);
    void update() override;

private:
    float phase_ = 0;
    bool placed_ = false;
    eh::Vec3 rest_{};
};
