/*
 * Puts the value of a popup message on one label, which `Bind` looks up by name in the copy's
 * screen. Without that label a message changes nothing.
 */
#include "frontend/popups/Label_Message.h"

#include "data/rules/DataBaseScript.h"
#include "frontend/popups/popup_messages.h"
#include "frontend/screens/Screen.h"
#include "platform/ui/label.h"

void Label_Message::SetLabelMessage(const std::string& text) {
    if (eh::Label* l = Label_This.get()) l->set_text(text);
}

void Label_Message::SetGetItem(int n) {
    const DataBaseScript* db = DataBaseScript::instance.get();
    // With no rules object the amount is plain digits: 1234567 gives "+1234567", without
    // separators.
    SetLabelMessage("+" + (db ? db->Get_String_Number_Gold(n) : std::to_string(n)));
}

void Label_Message::Bind(Screen& screen, const eh::Settings&) {
    Label_This = screen.widget<eh::Label>("Label_This", "Label_Message");
}

const eh::MessageTable* Label_Message::messages() const {
    // Built at the first call and shared by every instance.
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<Label_Message>();
        popup::On(t, popup_msg::SetLabelMessage, &Label_Message::SetLabelMessage);
        popup::On(t, popup_msg::SetGetItem, &Label_Message::SetGetItem);
        return eh::MessageTable(t);
    }();
    return &table;
}
