// The loading scenes' components: each waits a set time, optionally fills a progress bar,
// sets a few global values and then loads the next scene, once.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class ProgressBar;
}

// What the timed loaders share: the elapsed time, the wait and the once-only flag.
class TimedLoader : public eh::Component {
public:
    float streamtime = 0;
    int Time_Next = 0;
    bool boolscene = false;

protected:
    // The start step every loader shares: time scale 1 (a paused battle must not freeze the
    // loader), the clock at 0, the load still to come.
    void Begin();
    // Adds the frame time; true on the one frame the wait is over.
    bool Tick();
    // The elapsed fraction of the wait, for a bar.
    float Fraction() const;
    static void Fill(const eh::Ref<eh::ProgressBar>& bar, float value);
};

// The general loader: into the lobby (toLobby) or into a dungeon run (toDungeon).
class loading : public TimedLoader {
public:
    std::string NextScene;
    bool toLobby = false;
    bool toDungeon = false;
    eh::Ref<eh::ProgressBar> persent_bar;  // the elapsed fraction, skipped when absent
    void start() override;
    void update() override;
};

// The start-up loader on the way to the first lobby.
class loading_Start : public TimedLoader {
public:
    std::string NextScene;
    eh::Ref<eh::ProgressBar> persent_bar;  // may be absent
    void start() override;
    void update() override;
};

// The loader back to the lobby: pauses the lobby music flag, sets Lobby and clears the
// repeat runs as every road into the lobby does, and fills its bar.
class loading_tolobby : public TimedLoader {
public:
    std::string NextScene;
    eh::Ref<eh::ProgressBar> persent_bar;  // skipped when absent
    void start() override;
    void update() override;
};

// Loads the battle scene "GAME_M_1" after its wait.
class loading_togame_mission : public TimedLoader {
public:
    eh::Ref<eh::ProgressBar> persent_bar;  // may be absent
    void start() override;
    void update() override;
    void LoadMode1();
    void LoadLevelScene();
};

// Waits Time_Next seconds in a routine, then loads NextScene.
class loading_wait : public eh::Component {
public:
    float Time_Next = 1;
    std::string NextScene;
    eh::Ref<eh::ProgressBar> persent_bar;  // the elapsed fraction, skipped when absent
    void start() override;
    void update() override;
    void ToNextScene();

private:
    eh::Routine Wait_Next();
    float elapsed_ = 0;
};

// Picks the target by the preference ints "Mode" and "MISSION_MAP" and loads it after 3 s.
// A map entry that is missing or a scene name left empty goes to the battle "GAME_M_1", as
// an unknown mode does: a load of no scene at all is never asked for.
class loading_between_scenes : public eh::Component {
public:
    eh::Ref<eh::ProgressBar> slider;
    bool IsDone = false;
    std::vector<std::string> String_Mode_0;
    std::array<std::string, 6> String_Mode_1_to_6;  // String_Mode_1 .. String_Mode_6
    std::string Target;  // the scene chosen at start
    void start() override;

private:
    eh::Routine Wait_Load();
};
