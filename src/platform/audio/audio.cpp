/*
 * Maps sound names to clips loaded on one shared device. Every lookup goes through clip(), which
 * opens the device on first use, tries the asset files, falls back to a generated WAV and caches
 * the outcome. Cached handles mean something only to the device that loaded them, so the cache is
 * emptied whenever the device is replaced or shut down. With a headless device the lookups return
 * empty handles and playing returns -1.
 */
#include "platform/audio/audio.h"

#include <cmath>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/theme/theme.h"

namespace eh {

namespace {
constexpr float kPi = 3.14159265358979f;

// The same name gives the same hash on every run, so a placeholder keeps its pitch from one run to
// the next.
uint32_t fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

void put16(std::string& out, uint16_t v) { out += static_cast<char>(v & 0xFF), out += static_cast<char>(v >> 8); }
void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
}  // namespace

Audio& Audio::get() {
    static Audio audio;
    return audio;
}

Audio::~Audio() { shutdown(); }

bool Audio::open() {
    if (tried_) return has_device();
    // Set before the attempt, so a machine without audio is probed once and not on each sound.
    tried_ = true;
    device_ = open_sdl_audio_device(static_cast<int>(Theme::get().number("sound/sample_rate", 22050)));
    if (!device_) device_ = std::make_unique<HeadlessAudioDevice>();
    return has_device();
}

AudioDevice& Audio::device() {
    open();
    return *device_;
}

void Audio::install(std::unique_ptr<AudioDevice> device) {
    if (device_) device_->close();
    clips_.clear();
    device_ = std::move(device);
    // Installing null leaves this false, so the next open() looks for a real device again.
    tried_ = device_ != nullptr;
}

void Audio::shutdown() {
    // A second call finds no device and does nothing, so the destructor may follow an explicit
    // shutdown.
    if (!device_) return;
    device_->close();
    device_.reset();
    clips_.clear();
    tried_ = false;
}

std::string Audio::placeholder_wav(std::string_view name, bool music) {
    const Theme& t = Theme::get();
    const int rate = static_cast<int>(t.number("sound/sample_rate", 22050));
    const float seconds = music ? t.number("sound/music_seconds", 4) : t.number("sound/effect_seconds", 0.12f);
    const float volume = music ? t.number("sound/music_volume", 0.25f) : t.number("sound/effect_volume", 0.5f);
    const uint32_t h = fnv1a(name);
    const int n = static_cast<int>(rate * seconds);
    std::string pcm;
    pcm.reserve(static_cast<size_t>(n) * 2);
    // Music: a four-note arpeggio of a key chosen by the name; sounds: one falling blip.
    const float base = 220.0f * std::pow(2.0f, static_cast<float>(h % 12) / 12.0f);
    const float steps[4] = {1.0f, 1.25f, 1.5f, 2.0f};
    // The hash spreads blips over 500 to 1199 Hz. A remainder of 100 starts at 600 Hz and falls
    // towards 360 Hz, 60% of the start.
    const float blip = 500.0f + static_cast<float>(h % 700);
    float phase = 0;
    for (int i = 0; i < n; ++i) {
        float tt = static_cast<float>(i) / rate;
        float f, env;
        if (music) {
            // Each note lasts a quarter of a second. The hash shifts which of the four steps comes
            // first, so names in the same key can still differ.
            int note = static_cast<int>(tt * 4) % 4;
            f = base * steps[(note + (h >> 4)) % 4];
            float in_note = tt * 4 - std::floor(tt * 4);
            // The volume rises over the first fortieth of a note, which avoids a click, then sinks
            // to 40% by the note's end.
            env = std::fmin(1.0f, in_note * 40) * (1 - 0.6f * in_note);
        } else {
            f = blip * (1 - 0.4f * tt / seconds);
            // The blip rises within 2.5 ms and reaches silence at its end, so it stops without a
            // click.
            env = std::fmin(1.0f, tt * 400) * (1 - tt / seconds);
        }
        // The phase is summed sample by sample because the frequency changes. Computing it from
        // time and the current frequency would make the wave jump at each change.
        phase += 2 * kPi * f / rate;
        float v = volume * env * std::sin(phase);
        put16(pcm, static_cast<uint16_t>(static_cast<int16_t>(v * 32767)));
    }
    std::string wav = "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 36 bytes of the 44-byte header remain,
    // plus the samples.
    put32(wav, static_cast<uint32_t>(36 + pcm.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, static_cast<uint32_t>(rate));
    // Bytes per second: one channel of 2-byte samples, so 22050 Hz gives 44100.
    put32(wav, static_cast<uint32_t>(rate * 2));
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, static_cast<uint32_t>(pcm.size()));
    return wav + pcm;
}

Sound Audio::clip(std::string_view name) {
    // Nothing is cached without a hearing device, so a name asked for now is still loaded properly
    // if one is installed later.
    if (!open()) return {};
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second.sound;
    Entry e;
    // Only plain names reach the disk: a name that could climb out of the audio folder is none.
    for (const char* ext : {".wav", ".ogg"}) {
        if (!Assets::plain_name(name)) break;
        std::string path = Assets::path("audio/" + std::string(name) + ext);
        std::error_code ec;
        // A file that exists but fails to load does not end the search: the next extension is
        // tried, then the placeholder.
        if (std::filesystem::exists(path, ec) && (e.sound = device_->load_file(path))) break;
    }
    if (!e.sound) {
        // Names of music tracks start with "bgm" or "music" by convention of the asset folder.
        bool music = name.rfind("bgm", 0) == 0 || name.rfind("BGM", 0) == 0 || name.rfind("music", 0) == 0;
        e.sound = device_->load_bytes(placeholder_wav(name, music));
        e.placeholder = true;
    }
    // The outcome is stored whatever it was, so the disk is searched once per name until the cache
    // is cleared.
    return clips_.emplace(std::string(name), e).first->second.sound;
}

bool Audio::is_placeholder(std::string_view name) {
    if (!clip(name)) return true;
    // The find cannot miss, because clip() has just returned a sound and so has stored its entry.
    return clips_.find(name)->second.placeholder;
}

int Audio::play_sound(std::string_view name, float volume) {
    // Counted before the lookup, so requests are counted in a silent run too.
    ++sounds_played_;
    Sound c = clip(name);
    if (!c) return -1;
    return device_->play(c, false, volume);
}

}  // namespace eh
