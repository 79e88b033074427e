// Message buttons: a component on a widget that, when the chosen input event happens on it,
// delivers a named message with one number (or a pair) to a target object. A list screen's
// rows write their index into their button, so one handler serves every row. The six
// variants share one model (`Message_Button`) and differ only in the payload, the messages
// that set it and an optional lock.
//
//     auto* b = row.add_component<BTN_MSG_INT>();
//     b->target = &screen_target;  b->functionName = "toget_reward";  b->SetNum(3);
//
// The button hears the toolkit button of its object (one is added when the object has
// none): click, double click, press and release, pointer enter and leave.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
class Button;
}  // namespace eh

class Message_Button : public eh::Component {
public:
    enum Trigger : int32_t { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, OnDoubleClick = 5 };

    eh::Ref<eh::GameObject> target;  // none: the button's own object, stored here when it sends
    std::string functionName;        // empty: the button does nothing
    Trigger trigger = OnClick;
    bool includeChildren = false;    // the target and every active object below it
    bool mStarted = false;

    // Delivers functionName with the payload, the receiver optional. Nothing when locked or
    // when the name is empty.
    void Send();

    // The toolkit's events; each acts only while the component is enabled.
    void OnClick_Event() { Fire(OnClick); }
    void OnDoubleClick_Event() { Fire(OnDoubleClick); }
    void OnPress_Event(bool down) { Fire(down ? OnPress : OnRelease); }
    void OnHover_Event(bool over) { Fire(over ? OnMouseOver : OnMouseOut); }
    // A selection counts only under the game-controller scheme, which this game has not; a
    // deselection always counts as the pointer leaving.
    void OnSelect_Event(bool selected) {
        if (!selected) OnHover_Event(false);
    }

    void awake() override;
    void start() override;
    // Enabled again after it started: the pointer enters when the widget is highlighted,
    // else it leaves.
    void on_enable() override;

protected:
    virtual bool Locked() const { return false; }
    // Delivers to one object; true when something took it.
    virtual bool Deliver(eh::GameObject& to) = 0;
    template <class V>
    bool Deliver_Value(eh::GameObject& to, const V& value);

private:
    void Fire(Trigger event);
    eh::Ref<eh::Button> button_;
};

// The four variants of one int: BTN_Msg, BTN_SMG, BtnMsg, BTN_MSG_INT, UIButtonMessageInt.
class Int_Message_Button : public Message_Button {
public:
    int32_t num = 0;
    void SetNum(int n) { num = n; }
    void GetNumb_(int n) { num = n; }

protected:
    // The handlers of the messages that set num, under the names a variant takes.
    static eh::MessageTable Setters(std::initializer_list<const char*> names);
    // A copy of num at the moment of sending.
    bool Deliver(eh::GameObject& to) override;
};

class BTN_Msg : public Int_Message_Button {
public:
    bool Start_Bool = false;  // set when it starts; read by nothing
    void SetData() {}
    void start() override;
    const eh::MessageTable* messages() const override;
};

class BTN_SMG : public Int_Message_Button {
public:
    const eh::MessageTable* messages() const override;
};

class BtnMsg : public Int_Message_Button {
public:
    const eh::MessageTable* messages() const override;
};

class BTN_MSG_INT : public Int_Message_Button {
public:
    bool lock_bool = false;
    // From now on the button sends nothing (nothing unlocks it).
    void LockThis() { lock_bool = true; }
    const eh::MessageTable* messages() const override;

protected:
    bool Locked() const override { return lock_bool; }
};

class UIButtonMessageInt : public Int_Message_Button {
public:
    void Set_Function(const std::string& name) { functionName = name; }
    const eh::MessageTable* messages() const override;
};

// {type, number}: the button's own pair, which the receiver reads (and copies) as it is.
class BTN_MSG_ARRAY : public Message_Button {
public:
    using Pair = std::array<int32_t, 2>;
    int32_t type_ = 0;
    int32_t num_ = 0;
    Pair senddata{};
    bool lock_bool = false;

    void SetArray(const Pair& data) {
        type_ = data[0];
        num_ = data[1];
        senddata = {data[0], data[1]};
    }
    // Only num_: what the button sends stays as SetArray left it.
    void SetNum(int n) { num_ = n; }
    void LockThis() { lock_bool = true; }
    const eh::MessageTable* messages() const override;

protected:
    bool Locked() const override { return lock_bool; }
    bool Deliver(eh::GameObject& to) override;
};
