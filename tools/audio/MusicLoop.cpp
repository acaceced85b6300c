/*
 * Synthesises a looping stereo track by adding short notes into a circular buffer and then
 * treating the mix as a whole. Chord and melody tables give pitches and times; Pads, Bass and
 * Bells turn them into small functions of time that LoopWriter samples, pans and adds, wrapping
 * round the end. The bells get a buffer of their own because only they are echoed. Room and
 * low-pass work on the sum, and scaling to the peak comes last since the steps before it change
 * the level.
 */
#include "audio/MusicLoop.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "audio/LoopEffects.h"

namespace tenfold::audio {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Chord {
    std::vector<int> notes;
    int bass;
};

// Bars and beats count from 0, and a beat may be fractional: {2, 1.5, 77} starts at (2 * 4 + 1.5)
// * 1.0 = 9.5 seconds.
struct MelodyNote {
    int bar;
    double beat;
    int note;
};

// MIDI note numbers: 53 is F3, 60 middle C, 69 the A of 440 Hz.
const Chord kChords[MusicLoop::kBars] = {
    {{53, 57, 60, 64}, 41},  // Fmaj7
    {{55, 57, 60, 64}, 45},  // Am7
    {{53, 57, 58, 62}, 46},  // Bbmaj7
    {{52, 55, 60, 62}, 48},  // Cadd9
    {{53, 57, 60, 64}, 38},  // Dm9
    {{55, 57, 60, 64}, 45},  // Am7
    {{53, 57, 58, 62}, 46},  // Bbmaj7
    {{53, 55, 60, 62}, 48},  // Csus4, resolving to C in the bar's second half
};

const MelodyNote kMelody[] = {
    {0, 0, 81}, {0, 2, 79}, {0, 3, 76},
    {1, 0, 76}, {1, 3, 72},
    {2, 0, 74}, {2, 1.5, 77}, {2, 2, 81},
    {3, 0, 79}, {3, 3, 76},
    {4, 0, 77}, {4, 1, 76}, {4, 2, 74}, {4, 3, 69},
    {5, 0, 72}, {5, 2, 76},
    {6, 0, 74}, {6, 1, 72}, {6, 2, 69},
    {7, 0, 67}, {7, 2, 72}, {7, 3, 74},
};

// Twelve semitones double the frequency: note 81 gives 880 Hz, note 60 about 261.6 Hz.
double Frequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Needs a buffer with two channels and at least one frame, which must outlive the writer.
class LoopWriter {
public:
    explicit LoopWriter(SoundBuffer& sound) : _sound(sound), _frames(sound.Frames()) {}

    // Adds `sample(t)` for t from 0 to `seconds` after `start`, panned from -1 (left) to 1 (right).
    template <typename Sample>
    void Add(double start, double seconds, float pan, Sample sample) {
        const auto first = std::size_t(std::lround(start * _sound.sampleRate));
        const auto count = std::size_t(seconds * _sound.sampleRate);
        // Equal-power panning: the squares of the two gains add up to 1. Pan 0.45 gives about 0.52
        // left and 0.85 right.
        const float left = std::sqrt(0.5f * (1 - pan)), right = std::sqrt(0.5f * (1 + pan));
        for (std::size_t i = 0; i < count; ++i) {
            // Called once per sample in rising order of t, which the callers' lambdas need because
            // each call also advances their oscillator.
            const float value = sample(double(i) / _sound.sampleRate);
            // A full-length pad note of the last bar starts at 28 s and lasts 5.8 s, so its final
            // 1.8 s land at the start of the 32 s loop.
            const std::size_t at = (first + i) % _frames;
            _sound.channels[0][at] += value * left;
            _sound.channels[1][at] += value * right;
        }
    }

private:
    SoundBuffer& _sound;
    std::size_t _frames;
};

// A sine kept by rotating a unit vector one sample's angle at a time: no trigonometry per sample.
class Oscillator {
public:
    Oscillator(double frequency, double phase = 0.0)
        : _cos(std::cos(phase)), _sin(std::sin(phase)), _stepCos(std::cos(kTwoPi * frequency / MusicLoop::kSampleRate)),
          _stepSin(std::sin(kTwoPi * frequency / MusicLoop::kSampleRate)) {}
    double Sin() const { return _sin; }
    double Cos() const { return _cos; }
    void Step() {
        // The new cosine waits in c because the next line still needs the old one.
        const double c = _cos * _stepCos - _sin * _stepSin;
        _sin = _sin * _stepCos + _cos * _stepSin;
        _cos = c;
    }

private:
    double _cos, _sin, _stepCos, _stepSin;
};

// A warm tone: a sine with a few soft overtones, falling off fast so nothing is bright.
float Warm(const Oscillator& oscillator) {
    const double s = oscillator.Sin(), c = oscillator.Cos();
    // The overtones come from the double-angle and angle-sum formulas, so one oscillator serves
    // all four partials.
    const double sin2 = 2 * s * c, cos2 = c * c - s * s;
    const double sin3 = sin2 * c + cos2 * s, sin4 = 2 * sin2 * cos2;
    return float(s + 0.28 * sin2 + 0.09 * sin3 + 0.03 * sin4);
}

void Pads(LoopWriter& writer) {
    const double bar = MusicLoop::kBeatSeconds * MusicLoop::kBeatsPerBar;
    const double attack = 1.4, release = 1.8;
    for (int b = 0; b < MusicLoop::kBars; ++b) {
        std::vector<int> notes = kChords[b].notes;
        for (std::size_t n = 0; n < notes.size(); ++n) {
            // The last bar's suspended fourth (F) falls to the third (E) halfway through.
            const bool suspended = b == MusicLoop::kBars - 1 && notes[n] == 53;
            const double length = suspended ? bar / 2 : bar;
            for (int voice = -1; voice <= 1; ++voice) {
                // The outer voices sit 5 cents below and above the note, a factor of about 1.0029,
                // and so beat slowly against the middle one.
                const double frequency = Frequency(notes[n]) * std::pow(2.0, voice * 5.0 / 1200.0);
                const float pan = float(voice) * 0.45f;
                // For n = 0 and voice = -1 the unsigned sum wraps and the + 1 brings it back to 0,
                // so it must be added before the conversion to double.
                const double offset = 0.7 * (n + voice + 1);
                Oscillator oscillator(frequency, offset);
                writer.Add(b * bar, length + release, pan, [=](double t) mutable {
                    const double rise = std::min(1.0, t / attack);
                    // The time constant is 1.8 / 4 = 0.45 s, so the tone has fallen to e^-4, about
                    // 2 %, when the note is cut off.
                    const double fall = t > length ? std::exp(-(t - length) / (release / 4)) : 1.0;
                    const float value = Warm(oscillator) * float(0.026 * rise * rise * fall);
                    oscillator.Step();
                    return value;
                });
            }
            // The E enters at 30 s, just as the F begins its release, so the two cross over.
            if (suspended)
                for (int voice = -1; voice <= 1; ++voice) {
                    const double frequency = Frequency(52) * std::pow(2.0, voice * 5.0 / 1200.0);
                    Oscillator oscillator(frequency);
                    writer.Add(b * bar + bar / 2, bar / 2 + release, float(voice) * 0.45f, [=](double t) mutable {
                        const double rise = std::min(1.0, t / 0.6);
                        const double fall = t > bar / 2 ? std::exp(-(t - bar / 2) / (release / 4)) : 1.0;
                        const float value = Warm(oscillator) * float(0.026 * rise * fall);
                        oscillator.Step();
                        return value;
                    });
                }
        }
    }
}

// Notes start every 2 s but last 2.6 s, so each overlaps the next and the last one runs 0.6 s into
// the loop's start.
void Bass(LoopWriter& writer) {
    for (int b = 0; b < MusicLoop::kBars; ++b)
        for (const int beat : {0, 2}) {
            const double frequency = Frequency(kChords[b].bass);
            Oscillator oscillator(frequency);
            writer.Add((b * MusicLoop::kBeatsPerBar + beat) * MusicLoop::kBeatSeconds, 2.6, 0.0f, [=](double t) mutable {
                const double envelope = std::min(1.0, t / 0.03) * std::exp(-t / 0.9);
                const double s = oscillator.Sin(), c = oscillator.Cos();
                oscillator.Step();
                return float((s + 0.15 * 2 * s * c) * 0.11 * envelope);
            });
        }
}

SoundBuffer Bells() {
    SoundBuffer bells(MusicLoop::kSampleRate, 2, std::size_t(MusicLoop::kSeconds * MusicLoop::kSampleRate));
    LoopWriter writer(bells);
    for (const MelodyNote& note : kMelody) {
        const double frequency = Frequency(note.note);
        const double start = (note.bar * MusicLoop::kBeatsPerBar + note.beat) * MusicLoop::kBeatSeconds;
        Oscillator oscillator(frequency);
        writer.Add(start, 4.0, 0.2f, [=](double t) mutable {
            const double strike = std::min(1.0, t / 0.006);
            const double s = oscillator.Sin(), c = oscillator.Cos();
            oscillator.Step();
            const double sin2 = 2 * s * c, sin3 = sin2 * c + (c * c - s * s) * s;
            // The overtones fade with time constants of 0.35 and 0.15 s against 1.2 s for the
            // fundamental, so a bright strike settles into a nearly pure sine.
            const double shimmer = 0.22 * sin2 * std::exp(-t / 0.35) + 0.05 * sin3 * std::exp(-t / 0.15);
            return float((s * std::exp(-t / 1.2) + shimmer) * strike * 0.075);
        });
    }
    // Has to follow the last note, since the echo reads the finished loop, including what wrapped
    // round its end.
    LoopEffects::PingPong(bells, float(0.75 * MusicLoop::kBeatSeconds), 0.38f, 0.45f);
    return bells;
}

}  // namespace

SoundBuffer MusicLoop::Render() {
    SoundBuffer music(kSampleRate, 2, std::size_t(kSeconds * kSampleRate));
    LoopWriter writer(music);
    Pads(writer);
    Bass(writer);
    const SoundBuffer bells = Bells();
    for (std::size_t c = 0; c < 2; ++c)
        for (std::size_t i = 0; i < music.Frames(); ++i) music.channels[c][i] += bells.channels[c][i];
    LoopEffects::Room(music, 0.55f);
    LoopEffects::LowPass(music, 5200.0f);
    const float peak = music.Peak();
    if (peak > 0.0f) music.Scale(kPeak / peak);
    return music;
}

}  // namespace tenfold::audio
