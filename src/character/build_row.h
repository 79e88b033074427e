// The life of a list row or a grid cell of the character build's screens: it draws itself
// (`SetUI`) when the scene starts it and each time it is enabled again after that.
//
// A row of the build's panels (`Build_Row`) also redraws, with a repeat period above 0,
// every period while enabled (a per-frame timer adds the frame time; once it exceeds the
// period the row redraws and the timer starts again from 0).
#pragma once
#include "platform/engine/component.h"

class Drawn_Row : public eh::Component {
public:
    bool FirstRun = false;  // the first draw is done

    virtual void SetUI() = 0;

    void start() override {
        SetUI();
        FirstRun = true;
    }
    void on_enable() override {
        if (FirstRun) SetUI();
    }
};

class Build_Row : public Drawn_Row {
public:
    float Time_Repeat = 0;  // seconds; 0: no repeat
    float Time_Stream = 0;

    void update() override;
};
