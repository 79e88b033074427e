// The label of a toast or a gain float: the text it is sent, or "+" and an amount.
#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings.h"

namespace eh {
class Label;
}
class Screen;

class Label_Message : public eh::Component {
public:
    eh::Ref<eh::Label> Label_This;

    // The label shows the text.
    void SetLabelMessage(const std::string& text);
    // The label shows "+" and the amount with thousands separators ("+1,234,567", "+0").
    void SetGetItem(int n);

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};
