// Small widgets that show a grade or a small number with objects of their own, for the
// collection, codex and upgrade screens and the battle view:
//   - `SetStar_Ob`: one object per grade; "SetStar" (grade) shows that one alone.
//   - `SetStar_Ob_Color`: star sprites 1..n (index 0 is not touched). "SetStar" (grade):
//     grade 0 switches them off; otherwise all on and grey, then 1..grade in the grade's
//     colour. "SetStar_deactive" (grade): the same but the stars past the grade are off.
//   - `Ob_Numb`: a two-digit number from ten unit and ten tens digit objects; 100 or more
//     shows 99, a number below 10 shows a tens 0.
#pragma once
#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
class Sprite;
}  // namespace eh

class SetStar_Ob : public eh::Component {
public:
    std::vector<eh::Ref<eh::GameObject>> OB_STAR;  // by grade
    const eh::MessageTable* messages() const override;
    void SetStar(int grade);
};

class SetStar_Ob_Color : public eh::Component {
public:
    std::vector<eh::Ref<eh::Sprite>> Sprite_Star;  // index 0 unused
    const eh::MessageTable* messages() const override;
    void SetStar(int grade);
    void SetStar_deactive(int grade);

private:
    void Paint(int grade, bool hide_unearned);
};

class Ob_Numb : public eh::Component {
public:
    std::array<eh::Ref<eh::GameObject>, 10> NUMB_1{}, NUMB_10{};  // by digit
    void SetTextData(int n);
};
