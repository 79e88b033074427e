// The item feed's three lines as a small model: a push shifts the lines down (the oldest of
// four falls off) and restarts the countdown for all of them; the tick counts it down and
// empties every line once it reaches 0. The feed component draws what the model holds.
#pragma once
#include <array>

struct Item_Feed_Model {
    static constexpr int kSlots = 3;
    struct Entry {
        int index = 0, count = 0, kind = 0, rarity = 1;
        // An entry of index 0 and count 0 takes its slot but shows no line.
        bool shown() const { return index != 0 || count != 0; }
    };
    std::array<Entry, kSlots> slots{};  // element 0 the newest
    float seconds = 5;                  // how long the lines stay after the last entry
    float left = 5;
    bool streaming = false;

    void push(const Entry& e) {
        for (int s = kSlots - 1; s > 0; --s) slots[s] = slots[s - 1];
        slots[0] = e;
        streaming = true;
        left = seconds;
    }
    // True when this tick emptied the feed.
    bool tick(float dt) {
        if (!streaming) return false;
        if (left > 0) left -= dt;
        if (left > 0) return false;
        streaming = false;
        clear();
        return true;
    }
    void clear() { slots = {}; }
};
