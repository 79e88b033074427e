// The number of every floating damage and heal number, drawn with one picture per digit.
//
// `NumberRender` are the digit renderers: element 0 shows the ones digit, element 1 the
// tens, and so on, so a number stands right-aligned on the first renderers. Renderers 0..5
// take their digit's picture from `Sprite` (element d shows digit d); a seventh renderer
// keeps the picture the template gave it, which with six 9s in front reads 9999999.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Visual;
}

class Img_Text : public eh::Component {
public:
    std::vector<eh::Ref<eh::Visual>> NumberRender;
    std::array<std::string, 10> Sprite;

    // The receiver of "SetDamageText": numbers above 999999 show as 9999999.
    void SetDamageText(int number);
    // Shows the number on the first renderers, one per character of its decimal form.
    void SetTextData(int number);

    const eh::MessageTable* messages() const override;
};
