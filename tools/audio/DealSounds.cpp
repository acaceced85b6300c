#include "audio/DealSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tenfold::audio {
namespace {

// White noise from a fixed seed, so every build writes the same file.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _seed(seed) {}
    float Next() {
        _seed = _seed * 1664525u + 1013904223u;
        return float(_seed >> 8) / float(1 << 23) - 1.0f;
    }

private:
    std::uint32_t _seed;
};

// A two-pole state-variable band-pass whose centre may move from sample to sample.
class BandPass {
public:
    explicit BandPass(float damping) : _q(damping) {}
    float Process(float input, double centre, int rate) {
        const float f = float(2 * std::sin(std::numbers::pi * centre / rate));
        _low += f * _band;
        const float high = input - _low - _q * _band;
        _band += f * high;
        return _band;
    }

private:
    float _q, _low = 0.0f, _band = 0.0f;
};

void Normalise(SoundBuffer& sound, float peak) {
    auto& samples = sound.channels[0];
    // Short fades at both ends, so the sound starts and stops in silence.
    const std::size_t fade = std::size_t(0.004 * sound.sampleRate);
    for (std::size_t i = 0; i < fade && i < samples.size(); ++i) {
        const float gain = float(i) / float(fade);
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
    const float loudest = sound.Peak();
    if (loudest > 0.0f) sound.Scale(peak / loudest);
}

}  // namespace

SoundBuffer DealSounds::Deal() {
    constexpr double kSeconds = 0.9;
    constexpr int kFlicks = 22;
    SoundBuffer sound(kSampleRate, 1, std::size_t(kSeconds * kSampleRate));
    Noise noise(4242);
    BandPass flick(0.8f), bed(1.4f);
    auto& samples = sound.channels[0];
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // The flicks come a little faster than one every 35 ms and fade as the stack runs out.
        double flickEnvelope = 0.0;
        for (int k = 0; k < kFlicks; ++k) {
            const double start = 0.035 * k + 0.006 * std::sin(k * 2.3);
            if (t >= start && t < start + 0.03) {
                const double age = t - start;
                flickEnvelope += std::min(1.0, age / 0.0006) * std::exp(-age / 0.004) * (1.0 - 0.6 * k / kFlicks);
            }
        }
        const float white = noise.Next();
        const double bedEnvelope = std::min(1.0, t / 0.05) * std::exp(-t / 0.35) * 0.12;
        samples[i] = float(flick.Process(white, 3200.0, kSampleRate) * flickEnvelope +
                           bed.Process(white, 1800.0, kSampleRate) * bedEnvelope);
    }
    Normalise(sound, kPeak);
    return sound;
}

SoundBuffer DealSounds::Slide() {
    constexpr double kSeconds = 0.12;
    SoundBuffer sound(kSampleRate, 1, std::size_t(kSeconds * kSampleRate));
    Noise noise(9001);
    BandPass hiss(1.2f);
    auto& samples = sound.channels[0];
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        // Swells as the card picks up speed and dies as it leaves the one under it.
        const double envelope = std::sin(std::numbers::pi * t / kSeconds) * std::exp(-t / 0.05);
        const double centre = 1500.0 + 2500.0 * t / kSeconds;
        samples[i] = float(hiss.Process(noise.Next(), centre, kSampleRate) * envelope);
    }
    Normalise(sound, kPeak * 0.8f);
    return sound;
}

}  // namespace tenfold::audio
