/*
 * Holds the text of a field and rewrites its label whenever the text, the focus or the caret's
 * blink changes. Each frame a focused field first looks for a press outside itself, which ends the
 * focus, and then takes typed text, Backspace and Return in that order. Length is counted in
 * bytes, while typing and Backspace work on whole UTF-8 characters.
 */
#include "platform/ui/text_field.h"

#include <cctype>

#include "platform/engine/object.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/color_tags.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"

namespace eh {

namespace {
// Where the last UTF-8 character of `s` begins.
size_t last_character(const std::string& s) {
    size_t i = s.size();
    while (i > 0) {
        --i;
        // Bytes of the form 10xxxxxx continue a character, so the walk back stops at its first
        // byte: for the two bytes C3 A9 it passes A9 and stops at C3.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
    }
    return i;
}
Label* first_label(GameObject& o) { return o.get_component_in_children<Label>(true); }
}  // namespace

std::string TextField::Code_Filter(std::string_view typed) {
    std::string out;
    for (char c : typed)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-')
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

void TextField::awake() {
    Widget* w = game_object().get_component<Widget>();
    // The pointer finds objects through their widgets, so a field without one could not be tapped.
    if (!w) w = game_object().add_component<Widget>();
    w->set_raycast_target(true);
    if (!label_) label_ = first_label(game_object());
    show();
}

void TextField::on_disable() { set_focused(false); }

void TextField::set_text(std::string text) {
    if (text.size() > max_length) text.resize(max_length);
    text_ = std::move(text);
    show();
}

void TextField::set_focused(bool on) {
    if (on == focused_) return;
    focused_ = on;
    // Starts the blink over, so the caret shows as soon as the focus comes.
    blink_ = 0;
    show();
    for (auto& f : on_focus) f(on);
}

void TextField::update() {
    if (!focused_) return;
    const Input& input = Input::get();
    // A press anywhere off the field takes the focus away.
    const Widget* w = game_object().get_component<Widget>();
    for (const PointerEvent& e : input.events())
        if (e.kind == PointerEvent::Kind::Down && (!w || !w->contains(e.position))) {
            // Returning here leaves this frame's typed text out of the field.
            set_focused(false);
            return;
        }
    bool changed = false;
    if (!input.typed_text().empty()) {
        std::string typed = filter ? filter(input.typed_text()) : input.typed_text();
        for (size_t i = 0; i < typed.size() && text_.size() < max_length;) {
            size_t n = 1;
            while (i + n < typed.size() && (static_cast<unsigned char>(typed[i + n]) & 0xC0) == 0x80) ++n;
            // A character goes in whole or not at all: with 31 of 32 bytes used, a two-byte one
            // ends the typing.
            if (text_.size() + n > max_length) break;
            text_ += typed.substr(i, n);
            i += n;
            changed = true;
        }
    }
    if (input.key_pressed(Key::Backspace) && !text_.empty()) {
        text_.erase(last_character(text_));
        changed = true;
    }
    const float before = blink_;
    blink_ += Time::unscaled_delta();
    // The label is rewritten only when a half second is crossed: from 0.4 to 0.6 the count goes
    // from 0 to 1 and the caret goes out.
    if (changed || static_cast<int>(before * 2) != static_cast<int>(blink_ * 2)) show();
    if (input.key_pressed(Key::Return))
        for (auto& f : on_submit) f();
}

void TextField::show() {
    Label* l = label_.get();
    if (!l) return;
    if (text_.empty() && !focused_) {
        l->set_text(placeholder.empty() ? std::string() : "[8A93A6]" + escape_color_tags(placeholder) + "[-]");
        return;
    }
    const bool caret = focused_ && static_cast<int>(blink_ * 2) % 2 == 0;
    l->set_text(escape_color_tags(text_) + (caret ? "|" : " "));
}

}  // namespace eh
