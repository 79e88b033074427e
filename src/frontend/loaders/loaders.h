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

// The general loader: into the lobby (toLobby) or into a dungeon run (toDungeon).
class loading : public eh::Component {
public:
    float streamtime = 0;
    int Time_Next = 0;
    std::string NextScene;
    bool boolscene = false;
    bool toLobby = false;
    bool toDungeon = false;
    void start() override;
    void update() override;
};

// The start-up loader on the way to the first lobby.
class loading_Start : public eh::Component {
public:
    float streamtime = 0;
    int Time_Next = 0;
    std::string NextScene;
    bool boolscene = false;
    eh::Ref<eh::ProgressBar> persent_bar;  // may be absent
    void start() override;
    void update() override;
};

// The loader back to the lobby: pauses the lobby music flag and fills its bar.
class loading_tolobby : public eh::Component {
public:
    float streamtime = 0;
    int Time_Next = 0;
    std::string NextScene;
    bool boolscene = false;
    eh::Ref<eh::ProgressBar> persent_bar;  // skipped when absent
    void start() override;
    void update() override;
};

// Loads the battle scene "GAME_M_1" after its wait.
class loading_togame_mission : public eh::Component {
public:
    float streamtime = 0;
    int Time_Next = 0;
    bool boolscene = false;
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
    void start() override;
    void ToNextScene();

private:
    eh::Routine Wait_Next();
};

// Picks the target by the preference ints "Mode" and "MISSION_MAP" and loads it after 3 s.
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
