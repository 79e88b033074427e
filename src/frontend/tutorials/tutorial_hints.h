// The two hint components of the tutorials: a hint that fades out after a while, and the
// hint object that belongs to the hero's current level.
#pragma once
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace eh {
class GameObject;
class TweenAlpha;
}  // namespace eh

// Waits Fade_Start_Time, lets its alpha tween run (set up in the layout), waits Fade_Des_Time,
// and removes the hint.
class UI_Tuto_FadeOut : public eh::Component {
public:
    float Fade_Start_Time = 1;
    float Fade_Des_Time = 1;
    eh::Ref<eh::TweenAlpha> Tween_Script;

    void DesThis();
    void start() override;

private:
    eh::Routine Fade();
};

// Shows the entry of ON_TUTO_BY_LEVEL at the record's hero level, below the level cap; every
// other present entry hidden. A level past the list, or an empty entry, shows none.
class InGame_Tutorial : public eh::Component {
public:
    std::vector<eh::Ref<eh::GameObject>> ON_TUTO_BY_LEVEL;
    void SetOB();
    void start() override { SetOB(); }
};
