/*
 * Checks when a sound starts, waits, stops or stays silent, without anyone listening. Sounds go
 * through the audio device, whose recorder lists the names of those that were started, and delays
 * move on as a test hands seconds to the routine runner. The last test builds its own session and
 * device, because it needs one that fails to open.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioData.h"
#include "engine/Log.h"
#include "engine/MediaLibrarySession.h"

namespace tenfold {
namespace {

// Builds a sine whose peak of 8000 stays well inside the 16-bit range; 4410 samples at 44100 a
// second last a tenth of a second.
std::vector<std::int16_t> Tone(int samples) {
    std::vector<std::int16_t> wave;
    for (int i = 0; i < samples; ++i) {
        wave.push_back(static_cast<std::int16_t>(8000 * std::sin(i * 0.05)));
    }
    return wave;
}

// The tones loop, so the mixer cannot end them on its own clock while a test looks; what was played is asked of the
// device's recorder.
class AudioDataTest : public ::testing::Test {
protected:
    // The order matters: the session is built before the device and destroyed after it, and the
    // recorder is asked of a device that already exists.
    MediaLibrarySession sdl;
    AudioDevice device;
    SoundRecorder& recorder = device.StartRecording();
    RoutineRunner routines;
};

TEST_F(AudioDataTest, PlayStartsAtOnceAndStopSilences) {
    ASSERT_TRUE(device.IsOpen()) << "the dummy audio driver opens";
    AudioData sound(device, routines, "tone", Tone(4410), 44100, 1.0f, true);
    sound.Play();
    EXPECT_TRUE(sound.IsLoaded());
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(recorder.Played(), std::vector<std::string>{"tone"});
    sound.Stop();
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(AudioDataTest, ADelayedStartWaitsAndStopDropsIt) {
    ASSERT_TRUE(device.IsOpen()) << "the dummy audio driver opens";
    AudioData sound(device, routines, "tone", Tone(4410), 44100, 1.0f, true);
    sound.PlayDelayed(0.5f);
    // 0.3 of the 0.5 seconds have passed here; the second step makes it 0.6 and starts the sound.
    routines.Update(0.3f);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(recorder.Played().empty());
    routines.Update(0.3f);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(recorder.TimesPlayed("tone"), 1);
    sound.Stop();
    sound.PlayDelayed(0.5f);
    sound.Stop();
    routines.Update(1.0f);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(recorder.TimesPlayed("tone"), 1) << "the stopped delay never started";
}

TEST_F(AudioDataTest, AMissingFileIsSilentAndReportedOnce) {
    std::vector<std::string> lines;
    auto previous = Log::SetSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    AudioData sound(device, routines, "/nonexistent/click.wav");
    sound.Play();
    sound.Play();
    sound.Stop();
    // The sink writes into a local vector, so the former one must be back before that vector is
    // gone.
    Log::SetSink(previous);
    EXPECT_EQ(sound.Name(), "click");
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(recorder.Played().empty());
    EXPECT_EQ(lines.size(), 1u);
}

TEST(AudioDeviceTest, WithoutADeviceEverySoundIsSilent) {
    MediaLibrarySession sdl;
    const char* named = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the text getenv points to may not survive the setenv below.
    const std::optional<std::string> previous = named ? std::optional<std::string>(named) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    {
        AudioDevice device;
        const SoundRecorder& recorder = device.StartRecording();
        RoutineRunner routines;
        EXPECT_FALSE(device.IsOpen());
        AudioData sound(device, routines, "tone", Tone(100), 44100);
        sound.Play();
        sound.PlayDelayed(0.1f);
        routines.Update(0.2f);
        EXPECT_FALSE(sound.IsPlaying());
        EXPECT_TRUE(recorder.Played().empty());
        sound.Stop();
    }
    // The variable belongs to the whole process, so later tests would inherit the bad driver name.
    if (previous) {
        setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace tenfold
