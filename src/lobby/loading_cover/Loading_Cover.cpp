/*
 * Builds a cover on a root of its own, with its own sort order, and hides it at its first update.
 */
#include "lobby/loading_cover/Loading_Cover.h"

#include "frontend/labels/FontManager.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/ui/ui_root.h"

// The component sits on the root, so this hides the canvas below it too.
void Loading_Cover::update() { game_object().set_active(false); }

Loading_Cover& Assemble_Loading_Cover(eh::Engine& engine) {
    eh::GameObject& root = engine.create("Loading Cover");
    root.add_component<eh::UiRoot>()->set_sort_order(kLoading_Cover_Sort_Order);
    root.add_component<FontManager>();
    auto* cover = root.add_component<Loading_Cover>();
    eh::GameObject& canvas = engine.create("Canvas", &root);
    // Shifts by half a canvas on both axes, which centres coordinates running from 0 to the canvas
    // size on the root.
    canvas.transform().set_local_position({-eh::kCanvasWidth * 0.5f, -eh::kCanvasHeight * 0.5f, 0});
    Screen screen = Screen::Build(engine, canvas, Loading_Cover::kScreen, &root);
    screen.finish();
    return *cover;
}
