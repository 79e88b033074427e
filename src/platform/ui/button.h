// A button on a widget: click, hover, press, release, double-click, select and deselect;
// a disabled look; the tint of a target widget follows its state; an optional target
// object receives a named message on click. While pressed it holds the on-screen button of
// its name in the input layer ("Button_Attack").
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_handler.h"

namespace eh {

class Widget;
class GameObject;

class Button : public Component, public PointerHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    std::vector<std::function<void()>> on_click;
    std::vector<std::function<void()>> on_double_click;
    std::vector<std::function<void(bool)>> on_hover;   // true on enter, false on exit
    std::vector<std::function<void(bool)>> on_press;   // true on press, false on release or cancel
    std::vector<std::function<void(bool)>> on_select;  // true when selected, false when another is

    void awake() override;
    void on_disable() override;

    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    State state() const { return state_; }
    bool pressed() const { return holders_ > 0; }
    bool selected() const { return selected_; }

    // The widget whose colour shows the state (this object's widget by default).
    void set_tint_target(Widget* w);
    Widget* tint_target() const;
    // The colour of the normal state (taken from the target when the button wakes).
    void set_default_color(Color c);
    // On click, sends `message` to `target` (this object when null).
    void set_click_message(GameObject* target, std::string message);
    // With this on, the second click of a double click is not a click (the double-click
    // event still fires): a toggle tapped twice quickly stays flipped once.
    void set_double_click_counts_once(bool on) { double_click_once_ = on; }
    // The on-screen button name held while pressed (the object's name by default).
    void set_hold_name(std::string name) { hold_name_ = std::move(name); }
    const std::string& hold_name() const;

    void on_pointer_enter(const PointerInfo&) override;
    void on_pointer_exit(const PointerInfo&) override;
    void on_pointer_down(const PointerInfo&) override;
    void on_pointer_up(const PointerInfo&) override;
    void on_pointer_click(const PointerInfo&) override;
    void on_pointer_double_click(const PointerInfo&) override;
    void on_pointer_cancel(const PointerInfo&) override;
    void on_pointer_select(bool selected) override;

private:
    void release(int finger);
    void apply_state();
    Ref<Widget> target_;
    Color default_color_ = Color::white();
    bool has_default_ = false;
    bool interactable_ = true;
    bool hovered_ = false;
    bool double_click_once_ = false;
    double last_click_time_ = -1;  // unscaled seconds of the last click that counted; -1: none
    bool selected_ = false;
    int holders_ = 0;
    std::vector<int> fingers_;
    State state_ = State::Normal;
    Ref<GameObject> message_target_;
    std::string message_;
    std::string hold_name_;
};

}  // namespace eh
