// A one-line text field on a widget: a tap gives it the focus, a tap anywhere else takes it
// away; while it has the focus it takes the text the keyboard types (kept to what its
// filter lets through and to its length), Backspace removes the last character and Return
// submits. A label (the first one under it, unless one is given) shows the text as typed,
// with a caret while focused, or the placeholder while empty.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_handler.h"

namespace eh {

class Label;

class TextField : public Component, public PointerHandler {
public:
    // What of the typed text is kept (all of it when unset).
    std::function<std::string(std::string_view typed)> filter;
    size_t max_length = 32;      // bytes
    std::string placeholder;     // shown, dimmed, while the text is empty and unfocused
    std::vector<std::function<void()>> on_submit;       // Return while focused
    std::vector<std::function<void(bool)>> on_focus;    // gained (true) or lost (false)

    void awake() override;
    void update() override;
    void on_disable() override;

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    bool focused() const { return focused_; }
    void set_focused(bool on);
    void set_label(Label* label) { label_ = label; }

    void on_pointer_click(const PointerInfo&) override { set_focused(true); }

    // A filter for codes: letters and digits in upper case and '-', nothing else.
    static std::string Code_Filter(std::string_view typed);

private:
    void show();
    std::string text_;
    bool focused_ = false;
    float blink_ = 0;
    Ref<Label> label_;
};

}  // namespace eh
