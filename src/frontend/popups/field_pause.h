// The fight's pause behind a page the player reads. While any hold is out the game clock of
// its engine stands still (time scale 0): the hero, the monsters, their shots, the spawners,
// the pickups and the boss's clock all wait, while what counts unscaled time (the page's own
// close timer, its buttons and the back key) goes on. The last hold to go puts the clock
// back at the pace it had before the first, unless something else has set a pace since.
// A hold lets go exactly once: by `Release` or when it is destroyed with its owner.
//
//     Field_Pause pause_ = Field_Pause::Take();   // the fight stops
//     pause_.Release();                           // and goes on
#pragma once

namespace eh {
class Engine;
}

class Field_Pause {
public:
    Field_Pause() = default;  // holds nothing
    [[nodiscard]] static Field_Pause Take();
    ~Field_Pause() { Release(); }
    Field_Pause(Field_Pause&& other) noexcept;
    Field_Pause& operator=(Field_Pause&& other) noexcept;
    Field_Pause(const Field_Pause&) = delete;
    Field_Pause& operator=(const Field_Pause&) = delete;

    void Release();
    bool Held() const { return engine_ != nullptr; }
    // The holds out on the current engine.
    static int Holds();

private:
    eh::Engine* engine_ = nullptr;
};
