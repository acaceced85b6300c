/*
 * Holds the shipped WAV assets to limits on length, loudness and edge silence, and checks the loop
 * effects and the WAV reader and writer on buffers built in memory. The asset tests go through
 * LoadSound, which turns an address without extension into a buffer, and Decibels, which turns
 * linear levels into the scale of the limits. The peak of Audio/card is the ceiling for the
 * chimes, the deal, the slide and the star chest, so making that one file quieter can fail the
 * tests of the others. Each test loads what it needs itself, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "audio/LoopEffects.h"
#include "audio/WavFile.h"

namespace tenfold::audio {
namespace {

const std::filesystem::path kAssets = TENFOLD_ASSETS_DIR;

// Converts a linear level, where 1.0 is 0 dB, so 0.5 gives about -6 dB. The floor of 1e-9 keeps
// the logarithm finite: a level of zero comes out as -180 dB and fails the "too faint" limits as
// an ordinary number.
double Decibels(double level) { return 20 * std::log10(std::max(level, 1e-9)); }

SoundBuffer LoadSound(const char* address) {
    const std::optional<SoundBuffer> sound = WavFile::Load(kAssets / (std::string(address) + ".wav"));
    EXPECT_TRUE(sound.has_value()) << address;
    // A sound that fails to load has already been recorded as a failure above; the tiny mono
    // buffer only lets the calling test go on without reading an empty optional.
    return sound.value_or(SoundBuffer(44100, 1, 1));
}

// The step from one sample to the next that only one step in a hundred exceeds inside the loop.
float CommonLargeStep(const std::vector<float>& samples) {
    // There is one step fewer than there are samples, so the caller must pass at least two samples
    // or there is nothing to pick from.
    std::vector<float> steps;
    steps.reserve(samples.size());
    for (std::size_t i = 1; i < samples.size(); ++i) steps.push_back(std::abs(samples[i] - samples[i - 1]));
    // The product is taken before the division, as 99 / 100 alone would be zero in integers. With
    // 1000 steps this is index 990, which leaves nine steps above it, and for one step or more the
    // index stays inside the vector.
    const auto at = steps.begin() + std::ptrdiff_t(steps.size() * 99 / 100);
    // Only the element at this rank has to be in its sorted place, so a partial ordering is enough
    // and a full sort of a long music channel is avoided.
    std::nth_element(steps.begin(), at, steps.end());
    return *at;
}

TEST(AudioAssetsTest, TheMusicIsAQuietStereoLoopOfHalfAMinuteWithoutClipping) {
    const SoundBuffer music = LoadSound("Audio/music");
    EXPECT_EQ(music.sampleRate, 44100);
    // This has to stop the test: the mono fallback for a file that failed to load would otherwise
    // be measured as if it were the music.
    ASSERT_EQ(music.channels.size(), 2u);
    EXPECT_GE(music.Seconds(), 20.0);
    EXPECT_LE(music.Seconds(), 40.0);
    // In linear terms the peak must stay below about 0.5, and the two RMS limits that follow allow
    // roughly 0.025 to 0.126.
    EXPECT_LT(Decibels(music.Peak()), -6.0) << "headroom under the card sound";
    EXPECT_GT(Decibels(music.Rms()), -32.0) << "nearly silent";
    EXPECT_LT(Decibels(music.Rms()), -18.0) << "too loud for background music";
}

TEST(AudioAssetsTest, TheMusicLoopJoinsItsStartWithoutAClick) {
    const SoundBuffer music = LoadSound("Audio/music");
    for (const std::vector<float>& channel : music.channels) {
        // More than two samples means at least two steps, which CommonLargeStep needs, and makes
        // front() and back() valid.
        ASSERT_GT(channel.size(), 2u);
        // The seam must be an ordinary step of the waveform, not one of its rare large jumps.
        const float seam = std::abs(channel.front() - channel.back());
        EXPECT_LE(seam, CommonLargeStep(channel)) << "seam step " << seam;
    }
}

TEST(AudioAssetsTest, LoopEffectsCarryTheirTailRoundTheSeam) {
    // A single click near the end: its echo and its room must ring on from the start of the loop.
    SoundBuffer loop(8000, 2, 8000);
    // The loop lasts one second at 8000 frames, and the click sits ten frames before its end, so
    // its echoes can only land past the seam.
    loop.channels[0][7990] = 1.0f;
    LoopEffects::PingPong(loop, 0.3f, 0.5f, 1.0f);
    // A delay of 0.3 s is 2400 frames, so the first echo falls on (7990 + 2400) % 8000 = 2390, on
    // the other channel at half the level. The second falls on 4790, back on the click's own
    // channel at a quarter.
    EXPECT_NEAR(loop.channels[1][(7990 + 2400) % 8000], 0.5f, 2e-3f);
    EXPECT_NEAR(loop.channels[0][(7990 + 4800) % 8000], 0.25f, 2e-3f);
    EXPECT_NEAR(loop.channels[0][(7990 + 2400) % 8000], 0.0f, 2e-3f) << "the first echo comes back on the other side";
    SoundBuffer room(8000, 1, 8000);
    room.channels[0][7990] = 1.0f;
    LoopEffects::Room(room, 1.0f);
    float early = 0.0f;
    // The first 2000 frames are a quarter of a second, far ahead of the click at 7990, so what
    // sounds here has come round the seam.
    for (int i = 0; i < 2000; ++i) early = std::max(early, std::abs(room.channels[0][i]));
    EXPECT_GT(early, 0.001f);
}

TEST(AudioAssetsTest, TheCardSoundIsAShortSoftSnapThatStartsAndEndsInSilence) {
    const SoundBuffer card = LoadSound("Audio/card");
    ASSERT_FALSE(card.channels.empty());
    EXPECT_GE(card.Seconds(), 0.05);
    EXPECT_LE(card.Seconds(), 0.3);
    EXPECT_LT(Decibels(card.Peak()), -3.0);
    EXPECT_GT(Decibels(card.Peak()), -14.0) << "too faint to notice";
    const std::vector<float>& samples = card.channels[0];
    // A first or last sample away from zero is heard as a click, so both must lie below 0.01,
    // which is -40 dB.
    EXPECT_LT(std::abs(samples.front()), 0.01f);
    EXPECT_LT(std::abs(samples.back()), 0.01f);
    // A snap: nearly all of its energy in the first 40 ms.
    double early = 0, total = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        total += double(samples[i]) * samples[i];
        // At 44100 Hz, 40 ms is 1764 frames. The cut follows the file's own rate, so resampling
        // the asset does not move it.
        if (i < std::size_t(0.04 * card.sampleRate)) early += double(samples[i]) * samples[i];
    }
    // An all-zero sound makes this 0 / 0, and the resulting NaN fails the comparison too.
    EXPECT_GT(early / total, 0.85);
}

TEST(AudioAssetsTest, TheChimesAreShortAndSitUnderTheCardSnap) {
    const SoundBuffer card = LoadSound("Audio/card");
    for (const char* address : {"Audio/hint", "Audio/autocomplete"}) {
        const SoundBuffer chime = LoadSound(address);
        ASSERT_FALSE(chime.channels.empty()) << address;
        EXPECT_GE(chime.Seconds(), 0.2) << address;
        EXPECT_LE(chime.Seconds(), 0.8) << address;
        // Both peaks are linear, so they compare directly; only the fixed limits need Decibels.
        EXPECT_LT(chime.Peak(), card.Peak()) << address << " rings over the card snap";
        EXPECT_GT(Decibels(chime.Peak()), -18.0) << address << " too faint to notice";
        const std::vector<float>& samples = chime.channels[0];
        EXPECT_LT(std::abs(samples.front()), 0.01f) << address;
        EXPECT_LT(std::abs(samples.back()), 0.01f) << address;
    }
}

TEST(AudioAssetsTest, TheDealAndTheSlideSitUnderTheCardSnapAndTheDealOutlastsTheSlide) {
    const SoundBuffer card = LoadSound("Audio/card");
    const SoundBuffer deal = LoadSound("Audio/deal");
    const SoundBuffer slide = LoadSound("Audio/slide");
    // The pairs hold pointers, so the two buffers are not copied into the list; both outlive the
    // loop.
    for (const auto& [address, sound] : {std::pair{"Audio/deal", &deal}, std::pair{"Audio/slide", &slide}}) {
        ASSERT_FALSE(sound->channels.empty()) << address;
        EXPECT_LT(sound->Peak(), card.Peak()) << address << " is louder than the card snap";
        EXPECT_GT(Decibels(sound->Peak()), -20.0) << address << " too faint to notice";
        const std::vector<float>& samples = sound->channels[0];
        EXPECT_LT(std::abs(samples.front()), 0.01f) << address;
        EXPECT_LT(std::abs(samples.back()), 0.01f) << address;
    }
    // The slide repeats ten times a second in a stock deal; the deal covers a deal's flights.
    EXPECT_LE(slide.Seconds(), 0.15);
    // The shortest deal allowed, 0.5 s, is longer than the longest slide allowed, 0.15 s, so these
    // limits also settle which of the two lasts longer.
    EXPECT_GE(deal.Seconds(), 0.5);
    EXPECT_LE(deal.Seconds(), 1.5);
}

TEST(AudioAssetsTest, TheStarChestOpensWithASoundOfAboutASecondUnderTheCardSnap) {
    const SoundBuffer card = LoadSound("Audio/card");
    const SoundBuffer chest = LoadSound("Audio/star_chest_open");
    ASSERT_FALSE(chest.channels.empty());
    EXPECT_GE(chest.Seconds(), 0.6);
    EXPECT_LE(chest.Seconds(), 1.5);
    EXPECT_LT(chest.Peak(), card.Peak()) << "louder than the card snap";
    EXPECT_GT(Decibels(chest.Peak()), -18.0) << "too faint to notice";
    const std::vector<float>& samples = chest.channels[0];
    EXPECT_LT(std::abs(samples.front()), 0.01f);
    EXPECT_LT(std::abs(samples.back()), 0.01f);
}

TEST(AudioAssetsTest, WavFilesRoundTripAndDamagedOnesAreRefused) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tenfold-content-roundtrip.wav";
    SoundBuffer tone(22050, 2, 500);
    // The left channel stays within half scale and must survive unchanged, while the right is
    // deliberately beyond full scale to exercise clipping.
    for (std::size_t i = 0; i < 500; ++i) tone.channels[0][i] = 0.5f * std::sin(0.05f * float(i)), tone.channels[1][i] = -1.5f;
    ASSERT_TRUE(WavFile::Save(tone, file));
    const std::optional<SoundBuffer> read = WavFile::Load(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->sampleRate, 22050);
    ASSERT_EQ(read->Frames(), 500u);
    // The tolerance is two steps of a 16-bit sample, enough for rounding on the way out and back.
    for (std::size_t i = 0; i < 500; ++i) EXPECT_NEAR(read->channels[0][i], tone.channels[0][i], 2.0f / 32768);
    // The sign tells the two apart: wrapped in 16 bits, -1.5 would come back as +0.5, whereas
    // clipping gives -1.
    EXPECT_NEAR(read->channels[1][0], -1.0f, 1e-4f) << "out-of-range samples are clipped, not wrapped";
    // The header of a plain PCM WAV file takes 44 bytes, so a cut at 30 leaves even the header
    // incomplete, and Load must answer with an empty optional.
    std::filesystem::resize_file(file, 30);
    EXPECT_FALSE(WavFile::Load(file).has_value());
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace tenfold::audio
