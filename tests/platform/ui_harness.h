// A small interface under test: an engine with one root, an installed input, and a frame
// helper that feeds synthetic events the way the window does.
#pragma once
#include <cstdlib>
#include <functional>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/render/canvas.h"
#include "platform/ui/ui_root.h"

namespace eh::test {

inline void no_display() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

struct UiHarness {
    Engine engine;
    Input input;
    GameObject* root_object;
    UiRoot* root;

    UiHarness() {
        no_display();
        Input::install(&input);
        root_object = &engine.create("UI Root");
        root = root_object->add_component<UiRoot>();
    }
    ~UiHarness() { Input::install(nullptr); }

    template <class W>
    W* add(const char* name, Vec2 ui_position, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = engine.create(name, parent ? parent : root_object);
        o.transform().set_local_position({ui_position.x, ui_position.y, 0});
        W* w = o.add_component<W>();
        w->set_size(size);
        return w;
    }

    void frame(const std::function<void(Input&)>& events = {}, float dt = 1.0f / 60.0f) {
        input.begin_frame();
        if (events) events(input);
        engine.step(dt);
    }
    // A screen point from a ui point (the root sits at the canvas centre).
    static Vec2 at(float ui_x, float ui_y) { return ui_to_screen({ui_x, ui_y}); }
};

}  // namespace eh::test
