#include "battle/hud/hud_assembly.h"

#include "battle/hud/Player_Infor_Top_Left.h"
#include "battle/hud/Player_UI_Hud.h"
#include "frontend/labels/FontManager.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/ui/ui_root.h"

Player_UI_Hud& Assemble_Player_UI_Hud(eh::Engine& engine) {
    eh::GameObject& root = engine.create("HUD Root");
    root.add_component<eh::UiRoot>()->set_sort_order(kHud_Root_Sort_Order);
    root.add_component<FontManager>();
    // The screen is laid out from the bottom-left corner.
    eh::GameObject& canvas = engine.create("Canvas", &root);
    canvas.transform().set_local_position({-eh::kCanvasWidth * 0.5f, -eh::kCanvasHeight * 0.5f, 0});

    eh::GameObject& o = engine.create(Player_UI_Hud::kName);
    auto* hud = o.add_component<Player_UI_Hud>();
    auto* top_left = o.add_component<Player_Infor_Top_Left>();
    Screen screen = Screen::Build(engine, canvas, Player_UI_Hud::kScreen, &o);
    hud->Bind(screen);
    top_left->Bind(screen);
    screen.finish();
    return *hud;
}
