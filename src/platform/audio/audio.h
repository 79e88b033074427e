// Sound through SDL2_mixer: clips by name (assets/audio/NAME.wav or .ogg, else a short
// generated placeholder), one-shot interface sounds, and looping music. Without an audio
// device every call still keeps its state and nothing is heard.
#pragma once
#include <SDL2/SDL_mixer.h>

#include <map>
#include <string>
#include <string_view>

namespace eh {

class Audio {
public:
    static Audio& get();
    ~Audio();

    // Opens the device on first use; false when there is none (the game stays silent).
    bool open();
    bool has_device() const { return device_; }
    void shutdown();

    // The clip of the name (never null once the device is open; null without a device).
    Mix_Chunk* clip(std::string_view name);
    bool is_placeholder(std::string_view name);
    // Plays the clip once over whatever plays; the channel, or -1.
    int play_sound(std::string_view name, float volume = 1);
    long sounds_played() const { return sounds_played_; }

    // Makes the placeholder of a name: a blip for sounds, a few seconds' loop for music.
    static std::string placeholder_wav(std::string_view name, bool music);

private:
    Audio() = default;
    struct Entry {
        Mix_Chunk* chunk = nullptr;
        bool placeholder = false;
    };
    bool tried_ = false;
    bool device_ = false;
    long sounds_played_ = 0;
    std::map<std::string, Entry, std::less<>> clips_;
};

}  // namespace eh
