#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"

namespace eh {

void AudioSource::play() {
    stop();
    playing_ = true;
    ++starts_;
    Mix_Chunk* c = clip.empty() ? nullptr : Audio::get().clip(clip);
    if (!c) return;
    chunk_ = c;
    channel_ = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel_ >= 0) Mix_Volume(channel_, mute_ ? 0 : static_cast<int>(MIX_MAX_VOLUME * volume));
}

bool AudioSource::owns_channel() const {
    // A finished channel may since play another source's sound.
    return channel_ >= 0 && Audio::get().has_device() && Mix_GetChunk(channel_) == chunk_;
}

void AudioSource::stop() {
    playing_ = false;
    if (owns_channel()) Mix_HaltChannel(channel_);
    channel_ = -1;
}

bool AudioSource::is_playing() const {
    if (!playing_) return false;
    if (owns_channel()) return Mix_Playing(channel_) != 0;
    return channel_ < 0;  // without a device it would still play
}

void AudioSource::set_mute(bool on) {
    mute_ = on;
    if (owns_channel()) Mix_Volume(channel_, on ? 0 : static_cast<int>(MIX_MAX_VOLUME * volume));
}

void AudioSource::play_one_shot(std::string_view clip_name) {
    if (mute_) return;
    Audio::get().play_sound(clip_name, volume);
}

}  // namespace eh
