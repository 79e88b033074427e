// Fixed colours and the colours by rarity, grade, drop class, box and adventurer grade.
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"

namespace {

// Divides each 0..255 channel by 255 and sets alpha to 1, with no clamping, so arguments must
// already lie in 0..255. Rgb(255, 161, 0) gives about (1, 0.631, 0, 1).
constexpr eh::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

// The engine's named colours.
constexpr eh::Color kWhite{1, 1, 1, 1};
constexpr eh::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr eh::Color kRed{1, 0, 0, 1};
constexpr eh::Color kGreen{0, 1, 0, 1};
constexpr eh::Color kCyan{0, 1, 1, 1};
constexpr eh::Color kMagenta{1, 0, 1, 1};
constexpr eh::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

}  // namespace

eh::Color DataBaseScript::Get_Color_On() const { return Rgb(255, 161, 0); }
eh::Color DataBaseScript::Get_Color_Off() const { return Rgb(132, 118, 96); }
eh::Color DataBaseScript::Get_Color_Orange() const { return Rgb(199, 119, 0); }
eh::Color DataBaseScript::Get_Color_Yello_Glow() const { return Rgb(255, 234, 128); }
eh::Color DataBaseScript::Get_Color_Brown() const { return Rgb(181, 112, 82); }
eh::Color DataBaseScript::Get_Color_Gray() const { return Rgb(109, 109, 109); }
eh::Color DataBaseScript::Get_Color_Green() const { return Rgb(0, 219, 74); }
eh::Color DataBaseScript::Get_Color_Green_Dark() const { return Rgb(0, 126, 27); }
eh::Color DataBaseScript::Get_Color_Gray_Dark() const { return Rgb(68, 68, 68); }
eh::Color DataBaseScript::Get_Color_Gray_Text() const { return Rgb(193, 193, 193); }

// The palette by rarity that the lookups by key below also end in, so changing a case here
// recolours equipment, weapon grades and the upper adventurer grades together.
eh::Color DataBaseScript::Get_Color_Star(int rarity) const {
    switch (rarity) {
        case 0: return kGrey;
        case 2: return kGreen;
        case 3: return Rgb(0, 160, 255);
        case 4: return kRed;
        case 5: return kMagenta;
        case 6: return Rgb(253, 146, 71);
        // Rarities 7 and 11 share one colour, while 8, 9 and 10 fall through to white.
        case 7: case 11: return Rgb(255, 164, 0);
        default: return kWhite;  // 1 and every other rarity
    }
}

eh::Color DataBaseScript::Get_Color_By_Star(int rarity) const { return Get_Color_Star(rarity); }

// The rarity read first lowers a key above the kind's last key to that last key, so an overlarge
// key takes the colour of the last item. A kind that read does not serve counts as rarity 1 and
// shows white.
eh::Color DataBaseScript::Get_Color_By_Index(int kind, int key) const { return Get_Color_Star(Get_Eq_Rare_By_Index(kind, key)); }

// The key is a weapon key, not a rarity. One above the sword cap reads as rarity 1 and so shows
// white.
eh::Color DataBaseScript::Get_Color_By_Grade(int key) const { return Get_Color_Star(Get_Eq_Rare_by_Grade_Numb(key)); }

// Adventurers are sent to their own grade palette before the rarity read. For the other kinds the
// key is passed on as it is, without the capping that Get_Color_By_Index gets from its rarity
// read.
eh::Color DataBaseScript::Get_Color_Equipment(int kind, int key) const {
    if (kind == EqType::Adventurer) return Get_Color_Advanturer_Grade(key);
    return Get_Color_Star(Get_Rare_By_Eq_type_Index(kind, key));
}

eh::Color DataBaseScript::Get_Color_by_Drop_INT(int drop_class) const {
    switch (drop_class) {
        case DropChanceClass::None: return kGrey;
        case DropChanceClass::Very_Low: return kRed;
        case DropChanceClass::Low: return Rgb(255, 114, 114);
        case DropChanceClass::High: return Rgb(114, 255, 114);
        case DropChanceClass::Very_High: return kGreen;
        default: return kWhite;  // Normal and every other class
    }
}

eh::Color DataBaseScript::Get_Color_Box_Index(int box) const {
    switch (box) {
        case 1: case 3: return kCyan;
        case 2: case 4: return kMagenta;
        default: return kWhite;
    }
}

// A separate scale from Get_Color_Star, and the two must not be swapped: rarity 2 is red here but
// green there, and rarity 4 is red in both.
eh::Color DataBaseScript::Get_Color_TB(int rarity) const {
    switch (rarity) {
        case 1: return kCyan;
        case 2: case 4: return kRed;
        case 3: case 5: return kMagenta;
        case 6: return kYellow;
        default: return kWhite;
    }
}

// The key is first reduced to a base grade. Grades 1 to 8 have their own colours, and 9 to 11
// borrow those of rarities 5 to 7, so grade 9 shows the magenta of rarity 5.
eh::Color DataBaseScript::Get_Color_Advanturer_Grade(int key) const {
    switch (Advanturer_Base_Grade(key)) {
        case 1: return Rgb(217, 144, 127);
        case 2: return Rgb(115, 115, 115);
        case 3: return Rgb(140, 140, 148);
        case 4: return Rgb(217, 184, 140);
        case 5: return Rgb(154, 179, 196);
        case 6: return Rgb(103, 176, 135);
        case 7: return Rgb(206, 206, 206);
        case 8: return Rgb(121, 154, 181);
        case 9: return Get_Color_Star(5);
        case 10: return Get_Color_Star(6);
        case 11: return Get_Color_Star(7);
        default: return kWhite;  // 0 and anything else
    }
}
