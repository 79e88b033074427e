/*
 * Turns a button's pointer events into a named message with a number. Attach puts one shared check
 * behind the button's callbacks, and an event that passes it goes to Send, which picks the target
 * and the receivers. Hover changes reported by the owner itself reach Send through Hover.
 */
#include "frontend/widgets/Message_Trigger.h"

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"

namespace {

// Lists a parent before its children. An inactive child drops its whole branch, while the starting
// object is listed without a check.
void Collect(eh::GameObject& o, std::vector<eh::GameObject*>& out) {
    out.push_back(&o);
    for (eh::GameObject* child : o.transform().children())
        if (child->active_in_hierarchy()) Collect(*child, out);
}

}  // namespace

void Message_Trigger::Send(eh::GameObject& owner, int payload) {
    if (functionName.empty()) return;
    if (!target.get()) target = &owner;
    eh::GameObject* to = target.get();
    if (!to) return;
    const eh::MsgName name{functionName};
    if (!includeChildren) {
        to->send(name, payload);
        return;
    }
    std::vector<eh::GameObject*> receivers;
    Collect(*to, receivers);
    // The receivers are fixed before the first send and held as references, since a handler may
    // destroy or rearrange objects; one that has gone is skipped.
    std::vector<eh::Ref<eh::GameObject>> alive(receivers.begin(), receivers.end());
    for (const auto& r : alive)
        if (eh::GameObject* o = r.get()) o->send(name, payload);
}

void Message_Trigger::Hover(eh::Component& owner, bool over, int payload) {
    if ((over && trigger == OnMouseOver) || (!over && trigger == OnMouseOut)) Send(owner.game_object(), payload);
}

void Message_Trigger::Enabled_Again(eh::Component& owner, bool highlighted, int payload) {
    Hover(owner, highlighted, payload);
}

void Message_Trigger::Attach(eh::Button& button, eh::Component& owner, std::function<int()> payload) {
    eh::Ref<eh::Component> who{&owner};
    auto when = [this, who, payload](Trigger wanted, bool matches) {
        eh::Component* c = who.get();
        // The owner is tested first because `trigger` is read through `this`: when the owner holds
        // this struct, both go together.
        if (!c || !c->enabled() || !c->game_object().active_in_hierarchy() || !matches || trigger != wanted) return;
        Send(c->game_object(), payload());
    };
    button.on_click.push_back([when] { when(OnClick, true); });
    button.on_double_click.push_back([when] { when(OnDoubleClick, true); });
    // One callback serves both triggers: true can match OnPress, false OnRelease.
    button.on_press.push_back([when](bool down) {
        when(OnPress, down);
        when(OnRelease, !down);
    });
    button.on_hover.push_back([when](bool over) {
        when(OnMouseOver, over);
        when(OnMouseOut, !over);
    });
    button.on_select.push_back([when](bool selected) {
        if (!selected) when(OnMouseOut, true);
    });
}
