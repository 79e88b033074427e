// Sleep mode: a battery-saving state of the lobby while the hero fights on by itself. The
// lobby shows its sleep layout, the frame rate drops to 15 and popups and effects are
// skipped. The flag is one process-wide value (`Sleep_Mode::ON_SleepMode`, beside the global
// flags): false before any manager exists, false again when a lobby's manager wakes, and
// otherwise what the last manager left (a loading scene or the battle reads that, never a
// destroyed manager).
#pragma once
#include "data/scene_singleton.h"
#include "data/state_main.h"

class SleepMode_Manager : public SceneSingleton<SleepMode_Manager> {
public:
    static inline bool& ON_SleepMode = Sleep_Mode::ON_SleepMode;
    // Seconds asleep, counted each frame while on; 0 at each start and end.
    static inline float Sleep_Time_Stream = 0;

    void on_awake() override;
    void update() override;

    void Sleep_Start();
    void Sleep_End();
};

// Sets the frame rate from the option "fps" (0: 60, 1: 30, 2: 15) and sleep mode (15).
class FrameManager : public SceneSingleton<FrameManager> {
public:
    void on_awake() override { SetFrame(); }
    static void SetFrame();
    // The rate SetFrame picks for an "fps" option and the sleep flag.
    static int Frame_Rate(int fps_option, bool asleep);
};
