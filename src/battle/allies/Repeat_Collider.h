// Re-arms a trigger volume at a fixed period: every `Stream_Term` seconds (also while the
// game is frozen) `Collider_This` is switched off and at once on again, so what stands inside
// enters anew and its contact handlers run once more.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Collider;
}

class Repeat_Collider : public eh::Component {
public:
    eh::Ref<eh::Collider> Collider_This;
    float Stream_Term = 1;
    float Stream_Time = 0;

    void start() override { Stream_Time = 0; }
    void update() override;
};
