/*
 * Adds up unscaled frame time, moves its object in step with it and destroys the object when the
 * time is up.
 */
#include "frontend/popups/Popup_Life.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/widget.h"

void Popup_Life::update() {
    eh::Transform& t = transform();
    // The height is read at the first update, so a position set after creation still counts.
    if (!placed_) {
        start_y_ = t.local_position().y;
        placed_ = true;
    }
    elapsed_ += eh::Time::unscaled_delta();
    if (elapsed_ >= seconds) {
        engine().destroy(&game_object());
        return;
    }
    const float part = seconds > 0 ? elapsed_ / seconds : 1;
    eh::Vec3 p = t.local_position();
    p.y = start_y_ + rise * part;
    t.set_local_position(p);
    if (eh::Widget* w = game_object().get_component<eh::Widget>()) {
        // With 2 seconds and a fade of 0.3, alpha is 1 until 1.7 seconds and 0.5 at 1.85.
        const float left = seconds - elapsed_;
        w->set_alpha(fade > 0 ? std::clamp(left / fade, 0.0f, 1.0f) : 1.0f);
    }
}
