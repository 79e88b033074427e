#include "scenes/ui_build.h"

#include "frontend/labels/FontManager.h"
#include "frontend/labels/label_components.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_root.h"

namespace emberhunt::ui {

namespace {
eh::GameObject& placed(eh::GameObject& parent, const std::string& name, eh::Vec2 at) {
    eh::GameObject& o = parent.engine().create(name, &parent);
    o.transform().set_local_position({at.x, at.y, 0});
    return o;
}
}  // namespace

eh::GameObject& root(eh::Engine& engine) {
    eh::GameObject& o = engine.create("UI Root");
    o.add_component<eh::UiRoot>();
    o.add_component<FontManager>();
    // Widgets under a root are placed from the canvas centre; the screens here are laid out
    // from the bottom-left corner, so everything hangs under a canvas object moved there.
    eh::GameObject& canvas = engine.create("Canvas", &o);
    canvas.transform().set_local_position({-eh::kCanvasWidth * 0.5f, -eh::kCanvasHeight * 0.5f, 0});
    return canvas;
}

eh::Sprite& sprite(eh::GameObject& parent, const std::string& name, const std::string& sprite_name, eh::Vec2 at,
                   eh::Vec2 size, eh::Color color) {
    eh::GameObject& o = placed(parent, name, at);
    auto* s = o.add_component<eh::Sprite>(sprite_name);
    s->set_size(size);
    s->set_color(color);
    return *s;
}

eh::Label& label(eh::GameObject& parent, const std::string& name, const std::string& text, eh::Vec2 at, eh::Vec2 size,
                 int font_size) {
    eh::GameObject& o = placed(parent, name, at);
    auto* l = o.add_component<eh::Label>(text);
    l->set_size(size);
    l->set_font_size(font_size);
    l->set_wrap(true);
    l->set_align(eh::HAlign::Center);
    return *l;
}

eh::Label& translated_label(eh::GameObject& parent, const std::string& name, const eh::Settings& texts, eh::Vec2 at,
                            eh::Vec2 size, int font_size) {
    eh::Label& l = label(parent, name, "", at, size, font_size);
    auto* set = l.game_object().add_component<Language_Set>();
    auto text = [&](const char* key) { return texts.text(key); };
    set->ENG = text("ENG");
    set->KOR = text("KOR");
    set->JAP = text("JAP");
    set->CHA = text("CHA");
    set->CHA2 = text("CHA2");
    set->FRANCE = text("FRANCE");
    set->SPAIN = text("SPAIN");
    set->GER = text("GER");
    set->POR = text("POR");
    set->RUA = text("RUA");
    return l;
}

eh::Button& button(eh::GameObject& parent, const std::string& name, const eh::Settings& caption, eh::Vec2 at,
                   eh::Vec2 size, std::function<void()> click) {
    eh::Sprite& back = sprite(parent, name, "button", at, size);
    auto* b = back.game_object().add_component<eh::Button>();
    b->on_click.push_back(std::move(click));
    translated_label(back.game_object(), name + " Caption", caption, {0, 0}, size, 26);
    return *b;
}

eh::Vec2 size(const eh::Settings& settings, const char* key, eh::Vec2 fallback) {
    // A screen element is at most a few canvases wide.
    constexpr float kLimit = 4 * eh::kCanvasWidth;
    const nlohmann::json& v = settings.raw(key);
    if (v.is_null()) return fallback;
    auto in_range = [&](const nlohmann::json& n) { return n.is_number() && n.get<double>() >= 0 && n.get<double>() <= kLimit; };
    if (!v.is_array() || v.size() != 2 || !in_range(v[0]) || !in_range(v[1])) {
        settings.fail(key, "must be [width, height] with each from 0 to " + std::to_string(static_cast<int>(kLimit)));
        return fallback;
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

}  // namespace emberhunt::ui
