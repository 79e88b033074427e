// The life of a list row of the character build's panels: it draws itself when the scene
// starts it and each time it is enabled again, and, with a repeat period above 0, every
// period while enabled (a per-frame timer adds the frame time; once it exceeds the period
// the row redraws and the timer starts again from 0).
#pragma once
#include "platform/engine/component.h"

class Build_Row : public eh::Component {
public:
    float Time_Repeat = 0;  // seconds; 0: no repeat
    float Time_Stream = 0;
    bool FirstRun = false;

    virtual void SetUI() = 0;

    void start() override {
        SetUI();
        FirstRun = true;
    }
    void on_enable() override {
        if (FirstRun) SetUI();
    }
    void update() override;
};
