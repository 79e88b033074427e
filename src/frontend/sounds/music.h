// The music players and markers that obey the two sound switches of the options and the
// preference that pauses the lobby music while another scene plays its own:
//
//   "bgmoff"     1: all music muted            (the lobby's music option flips it)
//   "effectoff"  1: all sound effects muted    (the lobby's effect option flips it)
//   "bgm"        1: the lobby music plays muted, another scene is in front; 0: normal
//
// Each is a component beside an `eh::AudioSource` (its `thisaudio`, the source on its own
// object when none is given).
#pragma once
#include <string>
#include <vector>

#include "data/scene_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class AudioSource;
}

// The lobby music.
class BGM_MANAGER : public SceneSingleton<BGM_MANAGER> {
public:
    eh::Ref<eh::AudioSource> thisaudio;

    // "bgm" 1: the track from its beginning, muted. 0: muted (left as it plays) under
    // "bgmoff", else from its beginning, heard. Any other value changes nothing.
    void SetBgm();
    // Back in the hunting ground: "bgm" 1 becomes 0 and the music is applied again.
    void OnBgm_Lobby();

    void on_awake() override;
    void start() override { SetBgm(); }
};

// A scene's word to the lobby music when the scene starts: to a game or music off ("bgm" 1),
// back to the lobby ("bgm" 0). With no live music manager it writes nothing and does nothing.
class BGM_SET : public eh::Component {
public:
    enum State_BGM : int { TOGAME = 0, TOLOBBY = 1, OFF_BGM = 2 };
    State_BGM STATE_BGM_ = TOGAME;

    explicit BGM_SET(State_BGM state = TOGAME) : STATE_BGM_(state) {}
    void start() override;
};

// A music source that only obeys the music switch, once when it wakes.
class BGM_GAME : public SceneSingleton<BGM_GAME> {
public:
    eh::Ref<eh::AudioSource> thisaudio;
    void SetBGM();
    void Off_Bgm();
    void on_awake() override;
};

// The battle music: a track per game mode.
class InGameBgm : public SceneSingleton<InGameBgm> {
public:
    eh::Ref<eh::AudioSource> thisaudio;
    std::vector<std::string> BGM_BATTLE;  // by game mode 1-8 (entry 0 the hunting ground's)

    // The track of the mode, from its beginning, heard unless "bgmoff".
    void Bgm_Setting(int index);
    void SetBgm();
    void OFFBGM();
    void ONBGM();

    // ++++ added by this project beside the named fields
    // Until the battle scene's controller calls Bgm_Setting with the run's mode when it
    // starts, this plays the mode of "GAME_MODE" when the player starts.
    bool Play_Mode_On_Start = false;
    void start() override;

    void on_awake() override;
};

// Mutes an effect source exactly when "effectoff" is set, when it wakes (a later change of
// the option counts from the next scene load).
class EffectSoundONOFF : public eh::Component {
public:
    eh::Ref<eh::AudioSource> thisaudio;
    void SetEFONOFF();
    void awake() override { SetEFONOFF(); }
};
class EFFECT_GAME : public EffectSoundONOFF {};

namespace eh {
class Engine;
class Settings;
}  // namespace eh

// The music objects of the scenes: the lobby's music, and the battle's music by mode (its
// tracks from the scene's "InGameBgm": {"BGM_BATTLE": [...]}, "bgm_mode_N" by default).
void Assemble_Lobby_Music(eh::Engine& engine);
void Assemble_Battle_Music(eh::Engine& engine, const eh::Settings& section);
