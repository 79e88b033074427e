// Sound by name: clips (assets/audio/NAME.wav or .ogg, else a short generated placeholder),
// one-shot interface sounds, and looping music, on the audio device (SDL2_mixer, or the
// headless one when there is no audio). Without a device that hears, every call still keeps
// its state and nothing is heard.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_device.h"

namespace eh {

class Audio {
public:
    static Audio& get();
    ~Audio();

    // Opens the device on first use; false when there is none (the game stays silent: the
    // headless device stands in).
    bool open();
    bool has_device() const { return device_ && device_->hears(); }
    AudioDevice& device();
    // Uses this device from now on (tests; a headless run), forgetting every clip.
    void install(std::unique_ptr<AudioDevice> device);
    void shutdown();

    // The clip of the name (never empty once a device that hears is open; empty without one).
    Sound clip(std::string_view name);
    bool is_placeholder(std::string_view name);
    // Plays the clip once over whatever plays; the channel, or -1.
    int play_sound(std::string_view name, float volume = 1);
    long sounds_played() const { return sounds_played_; }

    // Makes the placeholder of a name: a blip for sounds, a few seconds' loop for music.
    static std::string placeholder_wav(std::string_view name, bool music);

private:
    Audio() = default;
    struct Entry {
        Sound sound;
        bool placeholder = false;
    };
    bool tried_ = false;
    std::unique_ptr<AudioDevice> device_;
    long sounds_played_ = 0;
    std::map<std::string, Entry, std::less<>> clips_;
};

}  // namespace eh
