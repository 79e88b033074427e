// A sound player on an object: one clip by name, played from its start, looped or once,
// muted or heard; one-shots over it. Music is a looping source.
#pragma once
#include <string>
#include <string_view>

#include "platform/audio/audio_device.h"
#include "platform/engine/component.h"

namespace eh {

class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    bool play_on_awake = false;
    float volume = 1;

    void awake() override {
        if (play_on_awake) play();
    }
    void on_destroy() override { stop(); }
    void on_disable() override { stop(); }

    // Starts the clip from its beginning (restarting it when it plays).
    void play();
    void stop();
    bool is_playing() const;
    bool mute() const { return mute_; }
    void set_mute(bool on);
    // Plays a clip once over whatever this source plays (silent while muted).
    void play_one_shot(std::string_view clip_name);
    // How many times the clip was started from its beginning.
    long starts() const { return starts_; }

private:
    bool owns_channel() const;
    int channel_ = -1;
    Sound sound_;
    bool playing_ = false;  // without a device: whether it would play
    bool mute_ = false;
    long starts_ = 0;
};

}  // namespace eh
