// The one sound interface: an SDL2_mixer back end and a headless one that hears nothing.
// Clips are loaded into the device and named by a Sound handle; a played clip runs on a
// channel until it ends or is stopped.
#pragma once
#include <memory>
#include <string>

namespace eh {

// A clip loaded on a device; the empty handle names none.
struct Sound {
    int id = 0;
    explicit operator bool() const { return id > 0; }
    bool operator==(const Sound&) const = default;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // False for the headless back end: nothing is heard and nothing is loaded.
    virtual bool hears() const = 0;
    // A WAV or OGG file, or the bytes of one; the empty handle when it is none.
    virtual Sound load_file(const std::string& path) = 0;
    virtual Sound load_bytes(const std::string& bytes) = 0;
    // Plays the clip once, or looping, at a volume 0..1 over whatever plays; the channel, or -1.
    virtual int play(Sound sound, bool loop, float volume) = 0;
    virtual void stop(int channel) = 0;
    // Whether the channel still plays this clip (a finished channel may play another's since).
    virtual bool playing(int channel, Sound sound) const = 0;
    virtual void set_volume(int channel, float volume) = 0;
    // Stops everything and forgets every clip.
    virtual void close() = 0;
};

// The SDL2_mixer device at the sample rate; null (and a log line) when there is no audio.
std::unique_ptr<AudioDevice> open_sdl_audio_device(int sample_rate);

class HeadlessAudioDevice final : public AudioDevice {
public:
    bool hears() const override { return false; }
    Sound load_file(const std::string&) override { return {}; }
    Sound load_bytes(const std::string&) override { return {}; }
    int play(Sound, bool, float) override { return -1; }
    void stop(int) override {}
    bool playing(int, Sound) const override { return false; }
    void set_volume(int, float) override {}
    void close() override {}
};

}  // namespace eh
