/*
 * Adds filtering, reverberation and echo to a loop in place, treating the buffer as a circle. Each
 * effect first copies the dry samples, then runs over that copy kPasses times while its filter
 * state or delay lines carry on from pass to pass. Earlier passes are overwritten, so what remains
 * at the start already holds the tail of the end.
 */
#include "audio/LoopEffects.h"

#include <cmath>
#include <numbers>

namespace tenfold::audio {

namespace {

// Enough passes over a loop of tens of seconds for any of these tails (at most a few seconds) to settle.
constexpr int kPasses = 3;

// A delay line that feeds itself: a sample written now comes back one line length later, scaled by
// the feedback. The one-pole filter in that path takes more from the highs, so they die first. The
// length must be at least 1, since it is the modulus for _at.
class Comb {
public:
    Comb(int length, float feedback, float damping) : _line(std::size_t(length), 0.0f), _feedback(feedback), _damping(damping) {}
    float Process(float input) {
        const float out = _line[_at];
        _filtered = out * (1 - _damping) + _filtered * _damping;
        _line[_at] = input + _filtered * _feedback;
        _at = (_at + 1) % _line.size();
        return out;
    }

private:
    std::vector<float> _line;
    std::size_t _at = 0;
    float _feedback, _damping, _filtered = 0.0f;
};

// An impulse of 1 comes out as -0.5 at once, then as 1, 0.5, 0.25 and so on, one line length
// apart.
class AllPass {
public:
    explicit AllPass(int length) : _line(std::size_t(length), 0.0f) {}
    float Process(float input) {
        const float delayed = _line[_at];
        const float out = delayed - 0.5f * input;
        _line[_at] = input + 0.5f * delayed;
        _at = (_at + 1) % _line.size();
        return out;
    }

private:
    std::vector<float> _line;
    std::size_t _at = 0;
};

}  // namespace

void LoopEffects::LowPass(SoundBuffer& sound, float cutoff) {
    const float coefficient = 1.0f - std::exp(-2.0f * float(std::numbers::pi) * cutoff / float(sound.sampleRate));
    for (auto& channel : sound.channels) {
        const std::vector<float> input = channel;
        float state = 0.0f;
        for (int pass = 0; pass < kPasses; ++pass)
            for (std::size_t i = 0; i < input.size(); ++i) {
                state += coefficient * (input[i] - state);
                channel[i] = state;
            }
    }
}

void LoopEffects::Room(SoundBuffer& sound, float wet) {
    const float scale = float(sound.sampleRate) / 44100.0f;
    for (std::size_t c = 0; c < sound.channels.size(); ++c) {
        // The right channel's lines are a little longer, which widens the room.
        const int spread = int(c) * 23;
        // Built outside the pass loop so that the tail survives into the next pass. The longest
        // comb, 1491 samples at 44100 Hz, needs about 28 rounds at 0.78 to fall by 60 dB, just
        // under a second.
        std::vector<Comb> combs;
        for (const int length : {1116, 1188, 1277, 1356, 1422, 1491})
            combs.emplace_back(int(float(length + spread) * scale), 0.78f, 0.35f);
        std::vector<AllPass> diffusers;
        for (const int length : {556, 441, 341}) diffusers.emplace_back(int(float(length + spread) * scale));
        auto& channel = sound.channels[c];
        const std::vector<float> input = channel;
        for (int pass = 0; pass < kPasses; ++pass)
            for (std::size_t i = 0; i < input.size(); ++i) {
                float room = 0.0f;
                for (Comb& comb : combs) room += comb.Process(input[i] * 0.05f);
                for (AllPass& diffuser : diffusers) room = diffuser.Process(room);
                channel[i] = input[i] + room * wet;
            }
    }
}

void LoopEffects::PingPong(SoundBuffer& sound, float delay, float feedback, float wet) {
    if (sound.channels.size() != 2) return;
    const std::size_t frames = sound.Frames();
    const auto step = std::size_t(std::lround(delay * float(sound.sampleRate)));
    if (step == 0 || frames == 0) return;
    const std::vector<float> left = sound.channels[0], right = sound.channels[1];
    std::vector<float> echoLeft(frames, 0.0f), echoRight(frames, 0.0f);
    for (int pass = 0; pass < kPasses; ++pass)
        for (std::size_t i = 0; i < frames; ++i) {
            // Adding frames before subtracting keeps the unsigned index from going below zero:
            // with 10 frames, step 3 and i = 1 it reads frame 8.
            const std::size_t from = (i + frames - step % frames) % frames;
            // What left the left channel returns on the right, and the other way round.
            echoLeft[i] = (right[from] + echoRight[from]) * feedback;
            echoRight[i] = (left[from] + echoLeft[from]) * feedback;
        }
    for (std::size_t i = 0; i < frames; ++i) {
        sound.channels[0][i] = left[i] + echoLeft[i] * wet;
        sound.channels[1][i] = right[i] + echoRight[i] * wet;
    }
}

}  // namespace tenfold::audio
