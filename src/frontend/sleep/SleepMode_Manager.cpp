#include "frontend/sleep/SleepMode_Manager.h"

#include "frontend/sleep/sleep_hooks.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"

void SleepMode_Manager::on_awake() {
    ON_SleepMode = false;
    Sleep_Time_Stream = 0;
}

void SleepMode_Manager::update() {
    if (ON_SleepMode) Sleep_Time_Stream += eh::Time::delta();
}

void SleepMode_Manager::Sleep_Start() {
    Sleep_Time_Stream = 0;
    ON_SleepMode = true;
    SleepModeHooks::Get().AUTOBATTLE_SLEEPMODE();
    SleepModeHooks::Get().Redraw_Lobby();
    FrameManager::SetFrame();
}

void SleepMode_Manager::Sleep_End() {
    ON_SleepMode = false;
    Sleep_Time_Stream = 0;
    SleepModeHooks::Get().Redraw_Lobby();
    FrameManager::SetFrame();
}

int FrameManager::Frame_Rate(int fps_option, bool asleep) {
    if (fps_option == 2 || asleep) return 15;
    return fps_option == 1 ? 30 : 60;
}

void FrameManager::SetFrame() {
    // The presenter never syncs to the display and never lets the screen dim: only the
    // target rate is the game's to set.
    if (eh::Engine::current())
        eh::Time::set_target_frame_rate(Frame_Rate(eh::Prefs::GetInt("fps"), SleepMode_Manager::ON_SleepMode));
}
