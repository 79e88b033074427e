// The keys the game reads, in the input layer's own names; the window turns the system's key
// codes into these. Names are those the theme writes ("Escape", "AC Back", "Space", "Left",
// "A", "7", "F11"), compared without regard to case.
#pragma once
#include <cstdint>
#include <string_view>

namespace eh {

enum class Key : int32_t {
    Unknown = 0,
    Escape, Back, Return, Space, Tab, Backspace, Delete,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// The key of a name; Key::Unknown when it names none.
Key key_from_name(std::string_view name);
// The name of a key ("" for Unknown).
std::string_view key_name(Key key);

}  // namespace eh
