/*
 * Drives the music and effect sources, mostly from saved preferences: an operation finds its
 * source, then plays or mutes it, and does nothing when there is none. The preferences are the
 * shared state, so a scene marker writes "bgm" first and then asks the lobby player to apply it.
 * The battle player turns a mode number into a track before it plays. The last two functions build
 * the scene objects, putting each source beside the component that controls it.
 */
#include "frontend/sounds/music.h"

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"

namespace {

bool Music_Off() { return eh::Prefs::GetInt("bgmoff") != 0; }
bool Effects_Off() { return eh::Prefs::GetInt("effectoff") != 0; }

// The given source, else the one on the component's own object.
eh::AudioSource* Source(eh::Ref<eh::AudioSource>& field, eh::GameObject& own) {
    // A source found here is stored back into the component's own field, so later calls skip the
    // search.
    if (!field) field = own.get_component<eh::AudioSource>();
    return field.get();
}

}  // namespace

// ---------------------------------------------------------------- the lobby music

void BGM_MANAGER::on_awake() { Source(thisaudio, game_object()); }

void BGM_MANAGER::SetBgm() {
    eh::AudioSource* a = Source(thisaudio, game_object());
    if (!a) return;
    // "bgm" is tested before "bgmoff": at 1 the track restarts muted whatever the music switch
    // says.
    switch (eh::Prefs::GetInt("bgm")) {
        case 1:
            a->play();
            a->set_mute(true);
            break;
        case 0:
            if (Music_Off()) {
                a->set_mute(true);
            } else {
                a->play();
                a->set_mute(false);
            }
            break;
        default: break;
    }
}

void BGM_MANAGER::OnBgm_Lobby() {
    // Without this test a repeated call with "bgm" already 0 would restart the track from its
    // beginning.
    if (eh::Prefs::GetInt("bgm") != 1) return;
    eh::Prefs::SetInt("bgm", 0);
    SetBgm();
}

void BGM_SET::start() {
    BGM_MANAGER* music = BGM_MANAGER::instance.get();
    if (!music) {
        eh::log::info("BGM_SET: no lobby music in this scene; nothing to tell it");
        return;
    }
    // Written before SetBgm, which reads it back. TOGAME and OFF_BGM both store 1.
    eh::Prefs::SetInt("bgm", STATE_BGM_ == TOLOBBY ? 0 : 1);
    music->SetBgm();
}

// ---------------------------------------------------------------- a plain music source

void BGM_GAME::on_awake() { SetBGM(); }

void BGM_GAME::SetBGM() {
    if (eh::AudioSource* a = Source(thisaudio, game_object())) a->set_mute(Music_Off());
}

void BGM_GAME::Off_Bgm() {
    if (eh::AudioSource* a = Source(thisaudio, game_object())) a->set_mute(true);
}

// ---------------------------------------------------------------- the battle

void InGameBgm::on_awake() { Source(thisaudio, game_object()); }

void InGameBgm::start() {
    if (Play_Mode_On_Start) Bgm_Setting(eh::Prefs::GetInt("GAME_MODE"));
}

void InGameBgm::Bgm_Setting(int index) {
    eh::AudioSource* a = Source(thisaudio, game_object());
    if (!a) return;
    // A refused number leaves the current clip and its playback as they are. With the nine default
    // tracks, 8 is the last one accepted.
    if (index < 0 || static_cast<size_t>(index) >= BGM_BATTLE.size()) {
        eh::log::error("InGameBgm: BGM_BATTLE has no track " + std::to_string(index));
        return;
    }
    // The clip must be set before SetBgm, which plays whatever the source holds.
    a->clip = BGM_BATTLE[static_cast<size_t>(index)];
    SetBgm();
}

void InGameBgm::SetBgm() {
    if (eh::AudioSource* a = Source(thisaudio, game_object())) {
        // Played even under "bgmoff", so ONBGM only has to lift the mute.
        a->play();
        a->set_mute(Music_Off());
    }
}

void InGameBgm::OFFBGM() {
    if (eh::AudioSource* a = Source(thisaudio, game_object())) a->set_mute(true);
}

void InGameBgm::ONBGM() {
    if (eh::AudioSource* a = Source(thisaudio, game_object())) a->set_mute(false);
}

// ---------------------------------------------------------------- muters

void EffectSoundONOFF::SetEFONOFF() {
    if (eh::AudioSource* a = Source(thisaudio, game_object())) a->set_mute(Effects_Off());
}

// ---------------------------------------------------------------- the scenes' music objects

void Assemble_Lobby_Music(eh::Engine& engine) {
    eh::GameObject& o = engine.create("BGM");
    auto* source = o.add_component<eh::AudioSource>();
    source->clip = "bgm_lobby";
    source->loop = true;
    o.add_component<BGM_MANAGER>();
}

void Assemble_Battle_Music(eh::Engine& engine, const eh::Settings& section) {
    eh::GameObject& o = engine.create("InGameBgm");
    o.add_component<eh::AudioSource>()->loop = true;
    auto* bgm = o.add_component<InGameBgm>();
    const nlohmann::json& tracks = section.raw("BGM_BATTLE");
    if (tracks.is_array()) {
        for (const auto& t : tracks) {
            // Reading stops at the first bad entry instead of skipping it: the position is the
            // mode number, so a skipped entry would move the later tracks down by one mode.
            if (!t.is_string() || !eh::Assets::plain_name(t.get<std::string>())) {
                section.fail("BGM_BATTLE", "must be a list of track names (letters, digits, _ and -)");
                break;
            }
            bgm->BGM_BATTLE.push_back(t.get<std::string>());
        }
    } else {
        // Null goes straight to the defaults; another value that is no list is reported.
        if (!tracks.is_null()) section.fail("BGM_BATTLE", "must be a list of track names");
        bgm->BGM_BATTLE.push_back("bgm_lobby");
        // Entry 0 is already in place, so each mode's track lands at its own number: "bgm_mode_3"
        // is entry 3.
        for (int mode = 1; mode <= 8; ++mode) bgm->BGM_BATTLE.push_back("bgm_mode_" + std::to_string(mode));
    }
    bgm->Play_Mode_On_Start = true;
    // The lobby's music is not in this scene: the marker writes nothing.
    o.add_component<BGM_SET>(BGM_SET::TOGAME);
}
