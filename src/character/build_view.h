// Small helpers shared by the character build's panels and rows: showing objects, writing
// labels and colours through references that may be empty, the tab groups of a panel's own
// screen, and where the live record, the rules and the purse are.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/widgets/part_setters.h"
#include "platform/core/math.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

class DataBaseScript;
class Screen;
class Message_Button;
class Int_Message_Button;
struct GameData;

namespace build_view {

using part::Show;
using part::Text;
inline void Tint(const eh::Ref<eh::Label>& l, const eh::Color& c) {
    if (eh::Label* label = l.get()) label->set_color(c);
}
inline void Tint(const eh::Ref<eh::Sprite>& s, const eh::Color& c) {
    if (eh::Sprite* sprite = s.get()) sprite->set_color(c);
}
inline void Alpha(const eh::Ref<eh::Sprite>& s, float a) {
    if (eh::Sprite* sprite = s.get()) sprite->set_alpha(a);
}
inline void Alpha(const eh::Ref<eh::Label>& l, float a) {
    if (eh::Label* label = l.get()) label->set_alpha(a);
}
inline void Picture(const eh::Ref<eh::Sprite>& s, const std::string& name) {
    if (eh::Sprite* sprite = s.get()) sprite->set_sprite_name(name);
}

// Price colours: what can be paid now, and what cannot.
inline constexpr eh::Color kAffordable{0.4f, 1.0f, 0.4f, 1.0f};
inline constexpr eh::Color kShort{1.0f, 0.35f, 0.35f, 1.0f};
inline constexpr eh::Color kWhite{1, 1, 1, 1};
inline constexpr eh::Color kYellow{1.0f, 0.922f, 0.016f, 1.0f};
inline constexpr eh::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The live rules object and record (null before the data core is there).
const DataBaseScript* Rules();
GameData* Record();

// The int message button of an object (the row buttons the data declares), or null.
Int_Message_Button* Int_Button(eh::GameObject* o);
// Arms a row's button with the number it sends.
void Set_Num(eh::GameObject* button, int n);

// A tab group of a panel's own screen: the state it shows, its pages, the marks of the
// selected tab and the tab labels (yellow when selected, grey otherwise).
struct Tabs {
    std::vector<eh::Ref<eh::GameObject>> pages, marks;
    std::vector<eh::Ref<eh::Label>> labels;
    int32_t state = 0;

    void Bind(Screen& screen, const char* state_name, const char* who);
    int Count() const { return static_cast<int>(pages.size()); }
    // Shows the page and mark of the state (none when it lies outside the group).
    void Apply() const;
};

}  // namespace build_view

class UI_MOVE;
namespace build_view {
// The scale pulse of an object (made once; it plays when the effects ask, not on enable).
UI_MOVE* Pulse_On(eh::GameObject* o);
}  // namespace build_view
