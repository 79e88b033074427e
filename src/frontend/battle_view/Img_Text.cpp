#include "frontend/battle_view/Img_Text.h"

#include "platform/render/visual.h"

namespace {

// The number of characters of a number written in decimal (senders send 0 or more).
size_t Decimal_Length(int number) {
    size_t length = 1;
    for (int rest = number / 10; rest > 0; rest /= 10) ++length;
    return length;
}

}  // namespace

void Img_Text::SetDamageText(int number) { SetTextData(number > 999999 ? 9999999 : number); }

void Img_Text::SetTextData(int number) {
    if (number < 0) number = 0;  // no sender sends one; a stray one shows as 0, not a minus
    for (auto& r : NumberRender)
        if (eh::Visual* v = r.get()) v->set_enabled(false);
    const size_t length = Decimal_Length(number);
    for (size_t i = 0; i < length && i < NumberRender.size(); ++i)
        if (eh::Visual* v = NumberRender[i].get()) v->set_enabled(true);
    // Renderers 0..5 take the ones .. hundred-thousands digits.
    int rest = number;
    for (size_t i = 0; i < 6 && i < NumberRender.size(); ++i, rest /= 10)
        if (eh::Visual* v = NumberRender[i].get()) v->set_sprite(Sprite[static_cast<size_t>(rest % 10)]);
}

const eh::MessageTable* Img_Text::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Img_Text>().on("SetDamageText", &Img_Text::SetDamageText);
    return &table;
}
