/*
 * Translates between Key values and their names through one table indexed by the enum's number.
 * The table is built on first use and then shared by both directions: key_name indexes it
 * directly, key_from_name searches it linearly.
 */
#include "platform/input/key.h"

#include <array>
#include <string>

namespace eh {

namespace {
// Relies on F12 being the last enumerator; a key added after it would fall outside the table.
constexpr int kKeyCount = static_cast<int>(Key::F12) + 1;

const std::array<std::string, kKeyCount>& names() {
    static const std::array<std::string, kKeyCount> table = [] {
        std::array<std::string, kKeyCount> t;
        auto set = [&](Key k, std::string n) { t[static_cast<size_t>(k)] = std::move(n); };
        set(Key::Escape, "Escape");
        set(Key::Back, "AC Back");
        set(Key::Return, "Return");
        set(Key::Space, "Space");
        set(Key::Tab, "Tab");
        set(Key::Backspace, "Backspace");
        set(Key::Delete, "Delete");
        set(Key::Left, "Left");
        set(Key::Right, "Right");
        set(Key::Up, "Up");
        set(Key::Down, "Down");
        // Letters, digits and function keys are filled by offset, so each run must stay contiguous
        // and in order in the enum: A + 2 is C.
        for (int i = 0; i < 26; ++i) set(static_cast<Key>(static_cast<int>(Key::A) + i), std::string(1, char('A' + i)));
        for (int i = 0; i < 10; ++i)
            set(static_cast<Key>(static_cast<int>(Key::Num0) + i), std::string(1, char('0' + i)));
        for (int i = 0; i < 12; ++i) set(static_cast<Key>(static_cast<int>(Key::F1) + i), "F" + std::to_string(i + 1));
        return t;
    }();
    return table;
}

// Folds ASCII letters only, independent of the locale: 'a' (97) becomes 'A' (65).
bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'a' && a[i] <= 'z' ? char(a[i] - 32) : a[i];
        char y = b[i] >= 'a' && b[i] <= 'z' ? char(b[i] - 32) : b[i];
        if (x != y) return false;
    }
    return true;
}
}  // namespace

Key key_from_name(std::string_view name) {
    if (name.empty()) return Key::Unknown;
    const auto& t = names();
    // Starts at 1 because slot 0 belongs to Unknown and has no name.
    for (int i = 1; i < kKeyCount; ++i)
        if (same_text(t[static_cast<size_t>(i)], name)) return static_cast<Key>(i);
    return Key::Unknown;
}

std::string_view key_name(Key key) {
    int i = static_cast<int>(key);
    if (i <= 0 || i >= kKeyCount) return {};
    return names()[static_cast<size_t>(i)];
}

}  // namespace eh
