// The test world with one interface root: widgets are added under it by position in ui space
// (the canvas centre, y up), and a frame can carry synthetic input the way the window does.
#pragma once
#include <cstdlib>
#include <functional>

#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/ui/ui_root.h"
#include "support/world.h"

namespace test_support {

// SDL without a display or sound card (tests that open a window or the mixer).
inline void no_display() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

class UiWorld : public World {
public:
    eh::GameObject* root_object;
    eh::UiRoot* root;

    UiWorld() {
        no_display();
        root_object = &engine->create("UI Root");
        root = root_object->add_component<eh::UiRoot>();
    }

    template <class W>
    W* add(const char* name, eh::Vec2 ui_position, eh::Vec2 size, eh::GameObject* parent = nullptr) {
        eh::GameObject& o = engine->create(name, parent ? parent : root_object);
        o.transform().set_local_position({ui_position.x, ui_position.y, 0});
        W* w = o.add_component<W>();
        w->set_size(size);
        return w;
    }

    // One frame; `events` feeds the input after the frame's input begins.
    void frame(const std::function<void(eh::Input&)>& events = {}, float dt = 1.0f / 60.0f) {
        input.begin_frame();
        if (events) events(input);
        engine->step(dt);
    }
    // A screen point from a ui point (the root sits at the canvas centre).
    static eh::Vec2 at(float ui_x, float ui_y) { return eh::ui_to_screen({ui_x, ui_y}); }
};

}  // namespace test_support
