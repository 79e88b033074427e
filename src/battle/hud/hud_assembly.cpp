/*
 * Puts the HUD into a fighting scene: a root and a canvas, then one HUD object whose two
 * components both take their widgets from the same built screen. When a layout is named,
 * Hud_Layout_Of first makes a changed copy of the screen's data and the screen is built from that
 * copy. Both Bind calls come after the build and before finish.
 */
#include "battle/hud/hud_assembly.h"

#include "battle/hud/Player_Infor_Top_Left.h"
#include "battle/hud/Player_UI_Hud.h"
#include "frontend/labels/FontManager.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui_root.h"

#include <nlohmann/json.hpp>
#include <string>

nlohmann::json Hud_Layout_Of(const nlohmann::json& screen, std::string_view layout, std::string_view file) {
    nlohmann::json out = screen;
    if (layout.empty() || !out.is_object()) return out;
    const eh::Settings errors(screen, std::string(file));
    const auto layouts = screen.find("layouts");
    const std::string key(layout);
    // An unknown layout is reported, and the unchanged copy goes back, so the HUD still builds
    // with its basic positions.
    if (layouts == screen.end() || !layouts->is_object() || !layouts->contains(key)) {
        errors.fail("layouts", "has no layout \"" + key + "\"");
        return out;
    }
    const nlohmann::json& moves = (*layouts)[key];
    if (!moves.is_object()) {
        errors.fail("layouts." + key, "must be an object of top objects");
        return out;
    }
    // A screen without "objects" gets a null entry here; no name is then found, and each entry of
    // the layout is reported.
    nlohmann::json& objects = out["objects"];
    for (const auto& [name, keys] : moves.items()) {
        nlohmann::json* target = nullptr;
        if (objects.is_array())
            for (nlohmann::json& o : objects)
                if (o.is_object() && o.value("name", std::string()) == name) target = &o;
        if (!target || !keys.is_object()) {
            errors.fail("layouts." + key + "." + name, target ? "must be an object of keys" : "names no top object");
            continue;
        }
        // Each key replaces the old value whole: an "at" of [40, 60] takes the place of the
        // object's "at", while keys the layout leaves out stay.
        for (const auto& [k, v] : keys.items()) (*target)[k] = v;
    }
    return out;
}

Player_UI_Hud& Assemble_Player_UI_Hud(eh::Engine& engine, std::string_view layout) {
    eh::GameObject& root = engine.create("HUD Root");
    root.add_component<eh::UiRoot>()->set_sort_order(kHud_Root_Sort_Order);
    root.add_component<FontManager>();
    // The screen is laid out from the bottom-left corner.
    eh::GameObject& canvas = engine.create("Canvas", &root);
    canvas.transform().set_local_position({-eh::kCanvasWidth * 0.5f, -eh::kCanvasHeight * 0.5f, 0});

    eh::GameObject& o = engine.create(Player_UI_Hud::kName);
    auto* hud = o.add_component<Player_UI_Hud>();
    auto* top_left = o.add_component<Player_Infor_Top_Left>();
    const std::string file = Screen::File(Player_UI_Hud::kScreen);
    const eh::Settings data = eh::Settings::file(file, true);
    // The HUD object exists before the screen because the build takes it as an argument.
    Screen screen = layout.empty() ? Screen::Build(engine, canvas, Player_UI_Hud::kScreen, &o)
                                   : Screen::Build(engine, canvas, Player_UI_Hud::kScreen,
                                                   Hud_Layout_Of(data.json(), layout, file), &o);
    hud->Bind(screen);
    top_left->Bind(screen);
    screen.finish();
    return *hud;
}
