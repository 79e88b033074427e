// The base of a popup that keeps the game modal while it stands (the reward popups, the
// draw results, the information and level-up popups, the tutorials): it takes a hold of the
// input gate when it is made, so every button handler behind it refuses input from then on,
// and lets go exactly once, when it closes or, closed or not, when it is destroyed.
#pragma once
#include <functional>

#include "data/state_main.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"

class Gate_Popup : public eh::Component {
public:
    void awake() final;
    bool Closed() const { return closed_; }

protected:
    // The class's own wake work, after the hold is taken.
    virtual void on_awake() {}
    // The close of every such popup: the click sound, the gate let go, the popup removed.
    // Later calls (a timer and a button in one frame) do nothing; false for them. A close
    // timer still waiting is cancelled, so a popup closed by hand never closes twice.
    bool Close();
    // Runs `close` (the popup's own close operation) `seconds` of game time from now, or of
    // real time with `realtime` (a popup that stops the game clock while it stands).
    void Start_Close_Timer(float seconds, std::function<void()> close, bool realtime = false);

private:
    eh::Routine Close_Timer(float seconds, std::function<void()> close, bool realtime);
    State_Main::Gate_Hold gate_;
    eh::RoutineHandle timer_;
    bool closed_ = false;
};
