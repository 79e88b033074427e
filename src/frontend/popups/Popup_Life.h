// How a popup that nothing closes goes away: it stands for `seconds` of real time (a paused
// game still clears its toasts), rising `rise` canvas pixels over that time, fades out over
// the last `fade` seconds and removes itself. The fade is the alpha of the copy's top widget,
// which multiplies down its tree.
#pragma once
#include "platform/engine/component.h"

class Popup_Life : public eh::Component {
public:
    float seconds = 2;
    float rise = 0;
    float fade = 0.3f;

    void update() override;
    float Elapsed() const { return elapsed_; }

private:
    float elapsed_ = 0;
    bool placed_ = false;
    float start_y_ = 0;
};
