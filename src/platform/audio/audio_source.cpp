/*
 * Plays a source's clip on the shared audio device and remembers the channel it was given.
 * Channels are reused, so stopping, muting and the playing test first ask owns_channel() whether
 * this clip is still on it. The wish to play is kept apart in playing_, so a source that got no
 * channel counts as playing until it is stopped.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"

namespace eh {

void AudioSource::play() {
    stop();
    playing_ = true;
    ++starts_;
    Sound s = clip.empty() ? Sound{} : Audio::get().clip(clip);
    // The state and the start count are already updated, so they stay right when there is nothing
    // to hear.
    if (!s) return;
    sound_ = s;
    // A muted source still starts, at volume 0, so unmuting brings it in at its current position
    // instead of from the beginning.
    channel_ = Audio::get().device().play(s, loop, mute_ ? 0 : volume);
}

bool AudioSource::owns_channel() const {
    // A finished channel may since play another source's sound.
    return channel_ >= 0 && Audio::get().has_device() && Audio::get().device().playing(channel_, sound_);
}

void AudioSource::stop() {
    playing_ = false;
    if (owns_channel()) Audio::get().device().stop(channel_);
    channel_ = -1;
}

bool AudioSource::is_playing() const {
    if (!playing_) return false;
    if (channel_ >= 0) return owns_channel();
    return true;  // without a device it would still play
}

void AudioSource::set_mute(bool on) {
    mute_ = on;
    if (owns_channel()) Audio::get().device().set_volume(channel_, on ? 0 : volume);
}

void AudioSource::play_one_shot(std::string_view clip_name) {
    if (mute_) return;
    Audio::get().play_sound(clip_name, volume);
}

}  // namespace eh
