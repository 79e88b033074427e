// The cells of the codex: one item each, with its number, its picture, a rarity-coloured
// frame, and its stars once the item was ever obtained or a lock before. Six kinds share one
// design and differ in the number shown, the picture's name, where "obtained" is read and how
// the frame is coloured:
//
//   Book_Weapon  "G" + num     Bool_Sword   the weapon row's star (below 2: 1)
//   Book_Skin    "s" + num     Bool_Skin    the skin row's star (below 2: 1)
//   Book_Eq      "e_K_I"       Get_Eq_Getted(K, I)  the item's rarity (below 2: 1)
//   Book_Armor   "AM_" + num   Bool_Armor   star 1, the frame white until obtained
//   Book_Glove   "GL_" + num   Bool_Armor   (as kept: the glove page reads the armour flags)
//   Book_Bomb    "BB_" + num   Bool_Shoes   (as kept: the bomb page reads the shoes flags)
//
// A cell is also a message button: on its trigger it sends `functionName` with its number
// (`Index_Eq` for `Book_Eq`) to its target (none: its own object). It changes nothing.
// Parts bound by name under the cell's object: "Label_Index", "Sprite_Weapon", "Frame",
// "Frame_2", "OB_LOCK", "OB_STAR" (a `SetStar_Ob_Color` star row, told "SetStar").
#pragma once
#include <array>
#include <string>

#include "frontend/widgets/Message_Trigger.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

struct GameData;
class DataBaseScript;
class Screen;
namespace eh {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace eh

enum class Book_Kind { Armor, Bomb, Glove, Weapon, Skin, Eq };

struct Book_View {
    std::string number_text, icon;
    eh::Color number_color, icon_tint;
    std::array<eh::Color, 2> frame_color;
    bool obtained = false;
    int stars = 0;  // told to the star row once obtained
};

namespace codex {
// Cell `num` of `kind` (`Book_Eq`: item `index` of equipment kind `type`).
Book_View Describe(const GameData& record, const DataBaseScript& rules, Book_Kind kind, int num, int type = 3,
                   int index = 1);
}  // namespace codex

class Book_Cell : public eh::Component {
public:
    using Trigger = Message_Trigger::Trigger;
    Book_Kind kind = Book_Kind::Weapon;
    int32_t num = 1;
    int32_t Type_Eq = 3, Index_Eq = 1;  // Book_Eq
    eh::Ref<eh::Label> Label_Index;
    eh::Ref<eh::Sprite> Sprite_Weapon;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Round_Color;
    eh::Ref<eh::GameObject> OB_LOCK, OB_STAR;
    Message_Trigger message;
    bool mStarted = false, Start_Bool = false;
    Book_View Shown;

    void Bind(Screen& screen, eh::GameObject& cell);
    void awake() override;
    void start() override;
    void on_enable() override;
    void SetData();
    void Send();
    // The number the cell shows and sends.
    int32_t Number() const { return kind == Book_Kind::Eq ? Index_Eq : num; }

private:
    eh::Ref<eh::Button> button_;
};

class Book_Weapon : public Book_Cell {
public:
    Book_Weapon() { kind = Book_Kind::Weapon; }
};
class Book_Skin : public Book_Cell {
public:
    Book_Skin() { kind = Book_Kind::Skin; }
};
class Book_Eq : public Book_Cell {
public:
    Book_Eq() { kind = Book_Kind::Eq; }
};
class Book_Armor : public Book_Cell {
public:
    Book_Armor() { kind = Book_Kind::Armor; }
};
class Book_Glove : public Book_Cell {
public:
    Book_Glove() { kind = Book_Kind::Glove; }
};
class Book_Bomb : public Book_Cell {
public:
    Book_Bomb() { kind = Book_Kind::Bomb; }
};
