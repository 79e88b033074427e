/*
 * Adds up frame time and, once the period is reached, restarts the count from zero and toggles the
 * volume.
 */
#include "battle/allies/Repeat_Collider.h"

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"

void Repeat_Collider::update() {
    Stream_Time += eh::Time::delta();
    if (Stream_Term > Stream_Time) return;
    Stream_Time = 0;
    if (eh::Collider* c = Collider_This.get()) {
        c->set_enabled(false);
        c->set_enabled(true);
    }
}
