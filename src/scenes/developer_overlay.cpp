/*
 * Looks up the two data components' TestMode flags and, when at least one is set, builds a root
 * object that outlives the scene and holds a button, a text box or both. The components are found
 * by type among existing objects, so the data singletons must be assembled before this runs.
 * Without EH_DEV_TOOLS the whole body shrinks to an empty function that callers can still call.
 */
#include "scenes/developer_overlay.h"

#if EH_DEV_TOOLS
#include "data/data_manager.h"
#include "data/globals/get_country_code.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"
#include "scenes/ui_build.h"
#endif

namespace emberhunt {

#if EH_DEV_TOOLS
namespace {

constexpr const char* kLayout = "ui/developer_overlay.json";

// Shows the country code once the code's owner has woken (after the scene is built).
class Country_Code_Label : public eh::Component {
public:
    void update() override {
        auto* label = game_object().get_component<eh::Label>();
        // Runs each frame but sets the text only when it differs from the code, so an unchanged
        // label is left alone. Until the owner's instance exists the label keeps its empty
        // caption.
        if (GetCountryCode* code = GetCountryCode::instance.get(); label && code && label->text() != code->STRING_LANG)
            label->set_text(code->STRING_LANG);
    }
};

// The name serves both as the layout section and as the new object's name. The box size goes back
// through the size argument, 100 by 50 when the layout gives none, so the caller can give picture
// and caption the same box.
eh::GameObject& placed(eh::GameObject& parent, const char* name, const eh::Settings& layout, eh::Vec2& size) {
    const eh::Settings s = layout.section(name);
    const eh::Vec2 at = ui::size(s, "at", {0, 0});
    size = ui::size(s, "size", {100, 50});
    eh::GameObject& o = parent.engine().create(name, &parent);
    o.transform().set_local_position({at.x, at.y, 0});
    return o;
}

eh::Label& caption(eh::GameObject& o, std::string text, eh::Vec2 size) {
    auto* label = o.add_component<eh::Label>(std::move(text));
    label->set_size(size);
    label->set_font_size(20);
    label->set_align(eh::HAlign::Center);
    return *label;
}

}  // namespace

void assemble_developer_overlay(eh::Engine& engine) {
    // The root survives scene loads, so finding it by name is what stops a second overlay in a
    // later scene.
    if (engine.find("Developer Overlay")) return;
    const DataManager* owner = engine.find_object_of_type<DataManager>();
    const GetCountryCode* country = engine.find_object_of_type<GetCountryCode>();
    const bool reset = owner && owner->TestMode, code = country && country->TestMode;
    if (!reset && !code) return;

    const eh::Settings layout = eh::Settings::file(kLayout, true);
    auto& root = engine.create("Developer Overlay");
    root.add_component<eh::UiRoot>()->set_sort_order(layout.whole("sort_order", 1000));
    engine.dont_destroy_on_load(&root);
    // Laid out from the canvas's bottom-left corner, as the scenes' own screens are.
    auto& canvas = engine.create("Canvas", &root);
    canvas.transform().set_local_position({-eh::kCanvasWidth * 0.5f, -eh::kCanvasHeight * 0.5f, 0});

    eh::Vec2 size;
    if (reset) {
        eh::GameObject& o = placed(canvas, "Btn_Delete", layout, size);
        o.add_component<eh::Sprite>("button")->set_size(size);
        auto* button = o.add_component<eh::Button>();
        // The manager is looked up at each press instead of being captured, because the button can
        // outlive the scene it was built in. With no manager the press does nothing.
        button->on_click.push_back([] {
            if (DataManager* m = DataManager::Instance()) m->DeleteAllData_Debug();
        });
        eh::GameObject& text = engine.create("Caption", &o);
        caption(text, layout.section("Btn_Delete").text("caption", "Delete"), size).set_color(eh::Color{0, 0, 0, 1});
    }
    if (code) {
        eh::GameObject& o = placed(canvas, "Country_Code", layout, size);
        o.add_component<eh::Sprite>("button")->set_size(size);
        eh::GameObject& text = engine.create("Code", &o);
        caption(text, "", size).set_color(eh::Color{0, 0, 0, 1});
        // Must sit on the same object as the caption's label, since update() looks for the label
        // on its own object.
        text.add_component<Country_Code_Label>();
    }
}
#else
void assemble_developer_overlay(eh::Engine&) {}
#endif

}  // namespace emberhunt
