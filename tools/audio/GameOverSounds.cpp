#include "audio/GameOverSounds.h"

#include <cmath>
#include <cstdint>

#include "audio/Chime.h"

namespace tenfold::audio {
namespace {

// A rocket bursting at `start`: a thump of low-passed noise that dies away, then a crackle of short clicks.
void AddRocketBurst(SoundBuffer& sound, double start, float level, std::uint32_t seed) {
    const int rate = sound.sampleRate;
    std::uint32_t state = seed;
    auto noise = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    };
    const auto first = static_cast<std::size_t>(start * rate);
    const auto length = static_cast<std::size_t>(0.9 * rate);
    float low = 0.0f;
    for (std::size_t i = 0; i < length && first + i < sound.Frames(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        low += 0.08f * (noise() - low);
        float sample = 3.0f * low * std::exp(-t * 9.0f);
        // The crackle: sparse clicks after the burst, thinning out.
        if (t > 0.12f && noise() > 0.985f - 0.02f * t) {
            sample += 0.5f * noise() * std::exp(-t * 3.0f);
        }
        for (std::size_t c = 0; c < sound.channels.size(); ++c) {
            sound.channels[c][first + i] += level * sample * (c == 0 ? 1.0f : 0.8f);
        }
    }
}

}  // namespace

SoundBuffer GameOverSounds::Fireworks() {
    // C5, E5, G5, C6, then E6 held.
    SoundBuffer sound = Chime::Render(
        {{0.0, 523.25, 0.6f}, {0.09, 659.26, 0.7f}, {0.18, 783.99, 0.8f}, {0.27, 1046.5, 0.9f}, {0.45, 1318.5, 1.0f}},
        2.4, kPeak);
    AddRocketBurst(sound, 0.35, 0.6f, 7u);
    AddRocketBurst(sound, 0.95, 0.45f, 19u);
    AddRocketBurst(sound, 1.45, 0.5f, 31u);
    const float peak = sound.Peak();
    if (peak > 0.0f) {
        sound.Scale(kPeak / peak);
    }
    return sound;
}

SoundBuffer GameOverSounds::Failed() {
    // G4, E flat 4, C4.
    return Chime::Render({{0.0, 392.0, 1.0f}, {0.32, 311.13, 0.9f}, {0.64, 261.63, 0.85f}}, 1.6, kPeak);
}

}  // namespace tenfold::audio
