// One item or material slot of an equipment or material collection row: its two rarity
// frames, the icon, the number label and the held / needed label.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

struct Collection_Slot {
    eh::Ref<eh::GameObject> Slot;
    eh::Ref<eh::Sprite> Frame_1, Frame_2, Icon;
    eh::Ref<eh::Label> Label_No, Label_Count;

    // The parts under `row`/`slot` ("Frame_1", "Frame_2", "Icon", "Label_No", "Label_Count").
    void Bind(Screen& screen, eh::GameObject& row, const std::string& slot, const char* who);
    // Draws the slot: the picture, the frames' colour, "no." + number and held / need
    // (green when held, red when short; no count when `show_count` is off).
    void Draw(const std::string& picture, const eh::Color& frame, int number, long long held, long long need,
              bool show_count);
};
