/*
 * Implements the audio device on SDL2_mixer. Loaded chunks are owned by a vector, and a Sound
 * handle is a position in it, resolved again by chunk() on each use. open() must succeed before
 * anything is loaded or played, and close() frees the chunks and gives back the audio subsystem.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/core/log.h"

namespace eh {

namespace {

class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override { close(); }
    bool hears() const override { return open_; }

    Sound load_file(const std::string& path) override { return keep(Mix_LoadWAV(path.c_str())); }
    Sound load_bytes(const std::string& bytes) override {
        // The final 1 makes SDL_mixer free the stream wrapper itself. The chunk holds its own
        // decoded samples, so the bytes need not outlive this call.
        return keep(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    }

    int play(Sound sound, bool loop, float volume) override {
        Mix_Chunk* c = chunk(sound);
        if (!c) return -1;
        // Channel -1 asks for the first free one, and the call answers -1 when none is free. A
        // loop count of -1 repeats without end, while 0 plays once.
        int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
        // A mixer channel keeps the volume set for its previous clip, so it is set anew at each
        // play.
        if (ch >= 0) set_volume(ch, volume);
        return ch;
    }
    void stop(int channel) override {
        if (open_ && channel >= 0) Mix_HaltChannel(channel);
    }
    bool playing(int channel, Sound sound) const override {
        Mix_Chunk* c = chunk(sound);
        // Mix_GetChunk still names the last chunk after it has finished, so Mix_Playing is needed
        // as well.
        return open_ && channel >= 0 && c && Mix_GetChunk(channel) == c && Mix_Playing(channel) != 0;
    }
    void set_volume(int channel, float volume) override {
        if (!open_ || channel < 0) return;
        // Clamped because Mix_Volume takes a negative value as a query and would change nothing. A
        // volume of 0.5 becomes 64 of 128.
        volume = volume < 0 ? 0 : volume > 1 ? 1 : volume;
        Mix_Volume(channel, static_cast<int>(MIX_MAX_VOLUME * volume));
    }
    void close() override {
        if (!open_) return;
        // Playback is halted before the chunks are freed, and they are freed before the mixer
        // closes, so no channel reads released samples.
        Mix_HaltChannel(-1);
        for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }

    bool open(int sample_rate) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log::warn(std::string("audio: no audio: ") + SDL_GetError());
            return false;
        }
        if (Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            log::warn(std::string("audio: no audio device: ") + Mix_GetError());
            // Undoes the init above. open_ is still false, so close() would return early and leave
            // the subsystem running.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // Up to 32 clips can sound at once; the mixer starts with 8 channels.
        Mix_AllocateChannels(32);
        open_ = true;
        return true;
    }

private:
    Sound keep(Mix_Chunk* c) {
        if (!c) {
            log::warn(std::string("audio: ") + Mix_GetError());
            return {};
        }
        chunks_.push_back(c);
        // The id is the index plus one: the first clip gets 1, and 0 stays free for the empty
        // handle. Chunks are removed only all together in close(), so ids do not shift.
        return {static_cast<int>(chunks_.size())};
    }
    Mix_Chunk* chunk(Sound s) const {
        return s.id > 0 && static_cast<size_t>(s.id) <= chunks_.size() ? chunks_[static_cast<size_t>(s.id - 1)] : nullptr;
    }
    bool open_ = false;
    std::vector<Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<AudioDevice> open_sdl_audio_device(int sample_rate) {
    auto d = std::make_unique<SdlAudioDevice>();
    if (!d->open(sample_rate)) return nullptr;
    return d;
}

}  // namespace eh
