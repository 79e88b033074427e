// The base of a popup that keeps the game modal while it stands (the reward popup, the
// draw results, the information and level-up popups, the tutorials): it takes a hold of the
// input gate when it is made, so every button handler behind it refuses input from then on,
// and lets go exactly once, when it closes or, closed or not, when it is destroyed.
#pragma once
#include "data/state_main.h"
#include "platform/engine/component.h"

class Gate_Popup : public eh::Component {
public:
    void awake() final;
    bool Closed() const { return closed_; }

protected:
    // The class's own wake work, after the hold is taken.
    virtual void on_awake() {}
    // The close of every such popup: the click sound, the gate let go, the popup removed.
    // Later calls (a timer and a button in one frame) do nothing; false for them.
    bool Close();

private:
    State_Main::Gate_Hold gate_;
    bool closed_ = false;
};
