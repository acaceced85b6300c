#include "audio/CardSound.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace tenfold::audio {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A resonant band-pass (a two-pole state-variable filter) that shapes white noise into a papery click.
class BandPass {
public:
    BandPass(double centre, double damping, int rate)
        : _f(float(2 * std::sin(std::numbers::pi * centre / rate))), _q(float(damping)) {}
    float Process(float input) {
        _low += _f * _band;
        const float high = input - _low - _q * _band;
        _band += _f * high;
        return _band;
    }

private:
    float _f, _q, _low = 0.0f, _band = 0.0f;
};

}  // namespace

SoundBuffer CardSound::Render() {
    SoundBuffer sound(kSampleRate, 1, std::size_t(kSeconds * kSampleRate));
    std::uint32_t seed = 777;
    const auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1 << 23) - 1.0f;
    };
    BandPass click(2400.0, 1.1, kSampleRate), slap(1100.0, 0.9, kSampleRate);
    // Rounds off what the band-pass lets through above the click, so the snap is soft rather than sharp.
    const float smoothing = 1.0f - std::exp(-2.0f * float(std::numbers::pi) * 4500.0f / kSampleRate);
    float softened = 0.0f;
    auto& samples = sound.channels[0];
    double phase = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kSampleRate;
        const float white = noise();
        const double clickEnvelope = std::min(1.0, t / 0.0008) * std::exp(-t / 0.006);
        const double slapEnvelope = t < 0.004 ? 0.0 : std::min(1.0, (t - 0.004) / 0.002) * std::exp(-(t - 0.004) / 0.016);
        // The thump drops in pitch as it dies, the way a light object settles.
        const double frequency = 150.0 + 110.0 * std::exp(-t / 0.02);
        phase += kTwoPi * frequency / kSampleRate;
        const double thumpEnvelope = std::min(1.0, t / 0.0015) * std::exp(-t / 0.024);
        const double fadeOut = std::min(1.0, (kSeconds - t) / 0.02);
        softened += smoothing * (click.Process(white) - softened);
        samples[i] = float((softened * 2.2 * clickEnvelope + slap.Process(white) * 0.35 * slapEnvelope +
                               std::sin(phase) * 0.5 * thumpEnvelope) *
                           fadeOut);
    }
    const float peak = sound.Peak();
    if (peak > 0.0f) sound.Scale(kPeak / peak);
    return sound;
}

}  // namespace tenfold::audio
