// An item cell: one reward, material or piece of equipment shown as a framed icon with its
// count or number and grade. Every list screen of items uses it; the battle's result panel
// shows its rewards in six and its materials in ten of them.
//
// The cell is an object of a screen (assets/ui/screens) whose parts are named after the
// cell with a suffix: NAME_Frame (sprite), NAME_Glow (sprite), NAME_Icon (sprite),
// NAME_Count, NAME_No, NAME_Grade (labels) and NAME_Scroll (an object); `Bind` takes them
// and the screen fails when one is missing.
#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class UI_Item_Mat : public eh::Component {
public:
    eh::Ref<eh::Sprite> Sprite_Frame, Sprite_Glow, Sprite_Icon;
    eh::Ref<eh::Label> Label_Count, Label_No, Label_Grade;
    eh::Ref<eh::GameObject> OB_Scroll;

    // Adds the cell to the screen's object `name` and binds its parts.
    static UI_Item_Mat* Bind(Screen& screen, const std::string& name, const char* who);

    // The count "+n" (the icon is the cell's own).
    void SetUI_Item_Just_Numb(int n);
    // A material: frame and glow in its rarity's colour (no glow for grey or white), picture
    // "m" + index, count "x" + n. An index of 0 or less changes nothing.
    void SetUI_Mat_by(int index, int n);
    // An item: its picture, its rarity's colour, "no." + key and the grade's name; an
    // artifact also shows the scroll mark. A key of 0 or less changes nothing.
    void SetUI_Equipment_by(int index, int eq_type);
};
