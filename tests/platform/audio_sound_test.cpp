// Sound by name with generated placeholders, on the dummy audio driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "support/ui_world.h"

namespace eh {
namespace {

TEST(AudioSound, PlaceholdersAreValidWavsOfTheirKind) {
    // The fixed name makes each result repeatable. In a WAV header bytes 0 to 3 hold "RIFF", 4 to
    // 7 a length, and 8 to 11 "WAVE", hence the two offsets checked below.
    std::string blip = Audio::placeholder_wav("click", false);
    std::string music = Audio::placeholder_wav("bgm_lobby", true);
    EXPECT_EQ(blip.substr(0, 4), "RIFF");
    EXPECT_EQ(blip.substr(8, 4), "WAVE");
    EXPECT_GT(music.size(), 20 * blip.size()) << "music loops for seconds, a sound is a blip";
    EXPECT_EQ(Audio::placeholder_wav("click", false), blip) << "the same name makes the same sound";
    EXPECT_NE(Audio::placeholder_wav("buy", false), blip);
}

TEST(AudioSound, SourcesPlayFromTheStartMuteAndStopWithOrWithoutADevice) {
    test_support::UiWorld h;  // sets the dummy drivers
    Audio& audio = Audio::get();
    audio.open();
    // Without a device the clip checks are skipped. What follows concerns the source's own state
    // and the count of sounds, which must come out the same either way.
    if (audio.has_device()) {
        EXPECT_TRUE(audio.clip("click"));
        EXPECT_TRUE(audio.is_placeholder("click"));
        EXPECT_GE(audio.play_sound("click"), 0);
    }
    GameObject& o = h.engine->create("Music");
    auto* src = o.add_component<AudioSource>();
    src->clip = "bgm_lobby";
    src->loop = true;
    src->play();
    src->set_mute(true);
    EXPECT_TRUE(src->is_playing());
    EXPECT_TRUE(src->mute());
    // A play on a source already playing is a new start, and mute does not hold it back, so the
    // count reaches 2.
    src->play();
    EXPECT_EQ(src->starts(), 2);
    // The count is compared with a reading taken here, not with zero, because the Audio object is
    // shared and earlier sounds may be in it.
    long before = audio.sounds_played();
    src->play_one_shot("slash");
    EXPECT_EQ(audio.sounds_played(), before) << "a muted source plays no one-shot";
    src->set_mute(false);
    src->play_one_shot("slash");
    EXPECT_EQ(audio.sounds_played(), before + 1);
    // Switching the object off stops its source, with no call to stop.
    o.set_active(false);
    EXPECT_FALSE(src->is_playing());
}

TEST(AudioSound, TheHeadlessDeviceHearsNothingAndSourcesKeepTheirState) {
    test_support::UiWorld h;
    Audio& audio = Audio::get();
    audio.install(std::make_unique<HeadlessAudioDevice>());
    EXPECT_FALSE(audio.has_device());
    EXPECT_FALSE(audio.clip("click")) << "nothing is loaded where nothing is heard";
    long before = audio.sounds_played();
    // The result -1 means no sound was started, while the request itself still raises the count.
    EXPECT_EQ(audio.play_sound("click"), -1);
    EXPECT_EQ(audio.sounds_played(), before + 1) << "a sound asked for is counted all the same";
    auto* src = h.engine->create("Music").add_component<AudioSource>();
    src->clip = "bgm_lobby";
    src->loop = true;
    src->play();
    EXPECT_TRUE(src->is_playing()) << "it would play";
    src->stop();
    EXPECT_FALSE(src->is_playing());
    audio.install(nullptr);  // the next use opens the real device again
}

}  // namespace
}  // namespace eh
