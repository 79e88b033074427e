// Small builders for the screens the scenes assemble: a root, labels, sprites and buttons,
// placed in canvas pixels (1280 x 720, origin bottom-left) under a parent object.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/engine/engine.h"
#include "platform/settings/settings.h"

namespace eh {
class Label;
class Sprite;
class Button;
}  // namespace eh
class Scroll_Text;

namespace emberhunt::ui {

// The interface root of a scene with its font list; returns the object to lay the screen out
// under, whose origin is the canvas's bottom-left corner.
eh::GameObject& root(eh::Engine& engine);
eh::Sprite& sprite(eh::GameObject& parent, const std::string& name, const std::string& sprite_name, eh::Vec2 at,
                   eh::Vec2 size, eh::Color color = eh::Color::white());
// A label whose text is given now.
eh::Label& label(eh::GameObject& parent, const std::string& name, const std::string& text, eh::Vec2 at, eh::Vec2 size,
                 int font_size = 28);
// The ten translations of a settings section keyed ENG, KOR, JAP, CHA, CHA2, FRANCE, SPAIN,
// GER, POR, RUA, in the order of the language index ("" for an absent key).
std::array<std::string, 10> translations(const eh::Settings& texts);
// A label that writes its text in the chosen language when it starts, from ten inline
// translations keyed ENG, KOR, JAP, CHA, CHA2, FRANCE, SPAIN, GER, POR, RUA (a settings
// section; an absent key shows nothing).
eh::Label& translated_label(eh::GameObject& parent, const std::string& name, const eh::Settings& texts, eh::Vec2 at,
                            eh::Vec2 size, int font_size = 28);
// A button with a background sprite and a translated caption; `click` runs on click.
eh::Button& button(eh::GameObject& parent, const std::string& name, const eh::Settings& caption, eh::Vec2 at,
                   eh::Vec2 size, std::function<void()> click, const std::string& sprite_name = "button");
// A framed box whose long text, in the chosen language from ten translations (see
// translations), scrolls by drag and wheel: NAME (the frame) / View (the scroll view) /
// Text (the label).
Scroll_Text& scroll_text(eh::GameObject& parent, const std::string& name, const eh::Settings& texts, eh::Vec2 at,
                         eh::Vec2 size, int font_size = 22);

// A size [width, height] in canvas pixels from the settings, or the fallback.
eh::Vec2 size(const eh::Settings& settings, const char* key, eh::Vec2 fallback);

}  // namespace emberhunt::ui
