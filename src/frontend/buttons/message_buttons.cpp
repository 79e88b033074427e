/*
 * Turns the toolkit button's events into named messages with a payload. The callbacks hooked up in
 * awake lead through the event methods to Fire, which compares the event with the chosen trigger;
 * Send then picks the receivers and the variant's Deliver hands each one its payload. The message
 * tables at the end work the other way: through them other objects set a button's payload,
 * function name or lock by message name.
 */
#include "frontend/buttons/message_buttons.h"

#include "platform/engine/object.h"
#include "platform/ui/button.h"

void Message_Button::awake() {
    eh::Button* b = game_object().get_component<eh::Button>();
    if (!b) b = game_object().add_component<eh::Button>();
    button_ = b;
    // The callbacks hold a reference and resolve it at each event, so one that outlives this
    // component finds null and does nothing.
    eh::Ref<Message_Button> self = this;
    b->on_click.push_back([self] {
        if (Message_Button* m = self.get()) m->OnClick_Event();
    });
    b->on_double_click.push_back([self] {
        if (Message_Button* m = self.get()) m->OnDoubleClick_Event();
    });
    b->on_press.push_back([self](bool down) {
        if (Message_Button* m = self.get()) m->OnPress_Event(down);
    });
    b->on_hover.push_back([self](bool over) {
        if (Message_Button* m = self.get()) m->OnHover_Event(over);
    });
    b->on_select.push_back([self](bool selected) {
        if (Message_Button* m = self.get()) m->OnSelect_Event(selected);
    });
}

void Message_Button::start() { mStarted = true; }

void Message_Button::on_enable() {
    // Before start has run, enabling reports no hover state; otherwise a button triggered by
    // OnMouseOut could send as soon as it appears.
    if (!mStarted) return;
    const eh::Button* b = button_.get();
    OnHover_Event(b && b->state() == eh::Button::State::Hover);
}

void Message_Button::Fire(Trigger event) {
    if (enabled() && trigger == event) Send();
}

void Message_Button::Send() {
    if (Locked() || functionName.empty()) return;
    if (!target) target = &game_object();
    eh::GameObject* to = target.get();
    if (!to) return;
    if (!includeChildren) {
        Deliver(*to);
        return;
    }
    // The target first, then every active object below it (collected before any of them runs
    // a handler that might change the tree).
    std::vector<eh::Ref<eh::GameObject>> all;
    // A lambda can't name itself, so it receives itself as an argument to recurse. An inactive
    // child is skipped with everything below it; the target itself is not tested.
    auto walk = [&all](auto& self, eh::GameObject& o) -> void {
        all.emplace_back(&o);
        for (eh::GameObject* c : o.transform().children())
            if (c->active_in_hierarchy()) self(self, *c);
    };
    walk(walk, *to);
    // Each reference is resolved just before delivery, so an object destroyed by an earlier
    // handler is passed over.
    for (const auto& o : all)
        if (eh::GameObject* g = o.get()) Deliver(*g);
}

// The body is visible only in this file, so the Deliver overrides that use it are defined here
// too.
template <class V>
bool Message_Button::Deliver_Value(eh::GameObject& to, const V& value) {
    return to.send(functionName, value);
}

bool Int_Message_Button::Deliver(eh::GameObject& to) {
    // A handler that calls SetNum on this button doesn't change the value it is reading; the next
    // receiver's Deliver copies num afresh.
    const int32_t copy = num;
    return Deliver_Value(to, copy);
}

// Sends the stored pair, not type_ and num_: after SetArray with {2, 5} and then SetNum(9), the
// receiver still gets {2, 5}.
bool BTN_MSG_ARRAY::Deliver(eh::GameObject& to) { return Deliver_Value(to, senddata); }

// ---------------------------------------------------------------- what sets each payload

void BTN_Msg::start() {
    // The base sets mStarted, without which on_enable would stay silent for this variant.
    Message_Button::start();
    Start_Bool = true;
}

eh::MessageTable Int_Message_Button::Setters(std::initializer_list<const char*> names) {
    auto t = eh::MessageTable::of<Int_Message_Button>();
    for (const char* name : names) t.on(name, &Int_Message_Button::SetNum);
    return t;
}

const eh::MessageTable* BTN_Msg::messages() const {
    // Static like the table that includes it, so the pointer passed to include stays valid.
    static const eh::MessageTable setters = Setters({"SetNum"});
    static const eh::MessageTable table = eh::MessageTable::of<BTN_Msg>().include(&setters).on("SetData", &BTN_Msg::SetData);
    return &table;
}

const eh::MessageTable* BTN_SMG::messages() const {
    static const eh::MessageTable table = Setters({"GetNumb_"});
    return &table;
}

const eh::MessageTable* BtnMsg::messages() const {
    static const eh::MessageTable table = Setters({"GetNumb_", "SetNum"});
    return &table;
}

const eh::MessageTable* BTN_MSG_INT::messages() const {
    static const eh::MessageTable setters = Setters({"SetNum"});
    static const eh::MessageTable table =
        eh::MessageTable::of<BTN_MSG_INT>().include(&setters).on("LockThis", &BTN_MSG_INT::LockThis);
    return &table;
}

const eh::MessageTable* UIButtonMessageInt::messages() const {
    static const eh::MessageTable setters = Setters({"SetNum"});
    static const eh::MessageTable table = eh::MessageTable::of<UIButtonMessageInt>().include(&setters).on(
        "Set_Function", &UIButtonMessageInt::Set_Function);
    return &table;
}

const eh::MessageTable* BTN_MSG_ARRAY::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<BTN_MSG_ARRAY>()
                                              .on("SetArray", &BTN_MSG_ARRAY::SetArray)
                                              .on("SetNum", &BTN_MSG_ARRAY::SetNum)
                                              .on("LockThis", &BTN_MSG_ARRAY::LockThis);
    return &table;
}
