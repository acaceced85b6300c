#include "audio/Chime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tenfold::audio {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kAttack = 0.004;
constexpr double kDecay = 0.11;
constexpr double kTail = 0.03;
// Cuts what would make the partials glassy, so the chime stays warm on a phone's small speaker.
constexpr double kSmoothingHz = 5000.0;

struct Partial {
    double ratio;
    float level;
    double decayScale;
};

// A struck bar rather than a church bell: a strong fundamental, a soft octave and a faint, quickly dying twelfth.
constexpr Partial kPartials[] = {{1.0, 1.0f, 1.0}, {2.0, 0.28f, 0.55}, {3.0, 0.08f, 0.3}};

}  // namespace

SoundBuffer Chime::Render(const std::vector<Note>& notes, double seconds, float peak) {
    SoundBuffer sound(kSampleRate, 1, std::size_t(seconds * kSampleRate));
    auto& samples = sound.channels[0];
    for (const Note& note : notes) {
        const auto first = std::size_t(std::max(0.0, note.start) * kSampleRate);
        for (std::size_t i = first; i < samples.size(); ++i) {
            const double t = double(i - first) / kSampleRate;
            const double attack = std::min(1.0, t / kAttack);
            double value = 0.0;
            for (const Partial& partial : kPartials) {
                value += partial.level * std::exp(-t / (kDecay * partial.decayScale)) *
                         std::sin(kTwoPi * note.frequency * partial.ratio * t);
            }
            samples[i] += float(value * attack * note.level);
        }
    }
    const float smoothing = float(1.0 - std::exp(-kTwoPi * kSmoothingHz / kSampleRate));
    float smoothed = 0.0f;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        smoothed += smoothing * (samples[i] - smoothed);
        const double left = double(samples.size() - i) / kSampleRate;
        samples[i] = smoothed * float(std::min(1.0, left / kTail));
    }
    const float loudest = sound.Peak();
    if (loudest > 0.0f) sound.Scale(peak / loudest);
    return sound;
}

}  // namespace tenfold::audio
