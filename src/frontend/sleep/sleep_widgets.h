// Small companions of sleep mode and the frame rate, placed on scene objects.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
}

// Shows its object exactly while sleep mode is off; when it wakes (and again when called).
class Deactive_SleepMode : public eh::Component {
public:
    eh::Ref<eh::GameObject> OB_SLEEPMODE;
    void SetSleepMode();
    void awake() override { SetSleepMode(); }
};

// Vertical sync off when it starts (the frame rate is FrameManager's).
class FPS60 : public eh::Component {
public:
    int FrameRate = 60;  // read by nothing
    void start() override;
};

// Asks the backup rewarded-video service to preload one video when it starts.
class ReQuest_Datas_Main : public eh::Component {
public:
    void start() override;
};
