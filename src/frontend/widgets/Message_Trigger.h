// What every cell and message button of the screens shares: on its chosen pointer event it
// sends a named message carrying one number to a target object (the owner's own object
// when none is set), or to the target and every active object below it.
//
// The owner keeps one of these beside its payload and attaches it to the button of its
// widget; the event only counts while the owner is enabled.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/ref.h"

namespace eh {
class Button;
class Component;
class GameObject;
}  // namespace eh

struct Message_Trigger {
    // The event that sends (the stored values of the screens' settings).
    enum Trigger : int { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, OnDoubleClick = 5 };

    eh::Ref<eh::GameObject> target;  // none: the owner's object, stored here at the first send
    std::string functionName;        // empty: nothing is ever sent
    Trigger trigger = OnClick;
    bool includeChildren = false;

    // Hooks the button's click, double click, hover, press and select events to `owner`:
    // each sends `payload()` when the owner is enabled and the trigger matches. A selection
    // counts only as a deselection (a pointer leaving): there is no game-controller scheme.
    void Attach(eh::Button& button, eh::Component& owner, std::function<int()> payload);
    // The owner enabled again after it started: a hover event with the highlight state.
    void Enabled_Again(eh::Component& owner, bool highlighted, int payload);
    // Sends the message with the number now (nothing without a message name).
    void Send(eh::GameObject& owner, int payload);

private:
    void Hover(eh::Component& owner, bool over, int payload);
};
