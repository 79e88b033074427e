/*
 * Small builders for screens made in code: a root with a canvas, then sprites, labels, scrolling
 * texts and buttons placed under a parent. The larger ones are made from the smaller, so a button
 * is a sprite with a translated label as its child. Callers start with root() and pass the canvas
 * it returns as the parent, which makes positions count from the bottom-left corner. Captions come
 * from a settings section holding one text per language.
 */
#include "scenes/ui_build.h"

#include "frontend/labels/FontManager.h"
#include "frontend/labels/Scroll_Text.h"
#include "frontend/labels/label_components.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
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

// Returns the canvas and not the "UI Root" object above it; anything hung on the root itself would
// be placed from the centre. A new root is created at each call.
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

// Text wraps and is centred by default; a caller wanting something else changes the returned
// label, as scroll_text does.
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

// The order of the keys is a contract: translated_label picks the texts by index, so a change here
// must be matched there.
std::array<std::string, 10> translations(const eh::Settings& texts) {
    static constexpr const char* kKeys[] = {"ENG", "KOR", "JAP", "CHA", "CHA2", "FRANCE", "SPAIN", "GER", "POR", "RUA"};
    std::array<std::string, 10> out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = texts.text(kKeys[i]);
    return out;
}

// The label starts with empty text, and the ten translations go to the Language_Set on the same
// object.
eh::Label& translated_label(eh::GameObject& parent, const std::string& name, const eh::Settings& texts, eh::Vec2 at,
                            eh::Vec2 size, int font_size) {
    eh::Label& l = label(parent, name, "", at, size, font_size);
    auto* set = l.game_object().add_component<Language_Set>();
    const std::array<std::string, 10> t = translations(texts);
    set->ENG = t[0];
    set->KOR = t[1];
    set->JAP = t[2];
    set->CHA = t[3];
    set->CHA2 = t[4];
    set->FRANCE = t[5];
    set->SPAIN = t[6];
    set->GER = t[7];
    set->POR = t[8];
    set->RUA = t[9];
    return l;
}

Scroll_Text& scroll_text(eh::GameObject& parent, const std::string& name, const eh::Settings& texts, eh::Vec2 at,
                         eh::Vec2 size, int font_size) {
    constexpr float kInset = 14;  // between the frame and the text
    eh::Sprite& frame = sprite(parent, name, "cell", at, size, eh::Color::rgba8(150, 160, 180));
    eh::GameObject& v = placed(frame.game_object(), "View", {0, 0});
    auto* view = v.add_component<eh::ScrollView>();
    // The inset counts on both sides. A 400 by 300 frame gives a view of 372 by 272, and the text
    // inside is 8 narrower still, 364 wide.
    view->set_size({size.x - 2 * kInset, size.y - 2 * kInset});
    eh::Label& text = label(v, "Text", "", {0, 0}, {size.x - 2 * kInset - 8, size.y - 2 * kInset}, font_size);
    text.set_align(eh::HAlign::Left);
    auto* reader = text.game_object().add_component<Scroll_Text>();
    reader->Texts = translations(texts);
    reader->View = view;
    return *reader;
}

// The caption is a child of the button's sprite, with the same size and no offset, so it moves
// along with the button.
eh::Button& button(eh::GameObject& parent, const std::string& name, const eh::Settings& caption, eh::Vec2 at,
                   eh::Vec2 size, std::function<void()> click, const std::string& sprite_name) {
    eh::Sprite& back = sprite(parent, name, sprite_name, at, size);
    auto* b = back.game_object().add_component<eh::Button>();
    b->on_click.push_back(std::move(click));
    translated_label(back.game_object(), name + " Caption", caption, {0, 0}, size, 26);
    return *b;
}

// An absent key quietly gives the fallback, while a malformed value is reported through fail()
// first. [300, 120] is accepted; [300] and [-1, 50] are not. The limit of four canvas widths holds
// for the height too.
eh::Vec2 size(const eh::Settings& settings, const char* key, eh::Vec2 fallback) {
    // A screen element is at most a few canvases wide.
    constexpr float kLimit = 4 * eh::kCanvasWidth;
    const nlohmann::json& v = settings.raw(key);
    if (v.is_null()) return fallback;
    // is_number() must come first, since get<double>() throws on a JSON value that is not a
    // number.
    auto in_range = [&](const nlohmann::json& n) { return n.is_number() && n.get<double>() >= 0 && n.get<double>() <= kLimit; };
    // The array and length tests stand before the indexing, so v[0] and v[1] are read only when
    // both exist.
    if (!v.is_array() || v.size() != 2 || !in_range(v[0]) || !in_range(v[1])) {
        settings.fail(key, "must be [width, height] with each from 0 to " + std::to_string(static_cast<int>(kLimit)));
        return fallback;
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

}  // namespace emberhunt::ui
