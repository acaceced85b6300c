#pragma once

#include "audio/SoundBuffer.h"

namespace tenfold::audio {

// The background music: eight slow bars in F major (Fmaj7, Am7, Bbmaj7, Cadd9, Dm9, Am7, Bbmaj7, Csus4 to C) of
// soft detuned pads, a round bass and a sparse bell melody, in a gentle room. Every note that rings past the end
// is folded back onto the start, so the loop joins itself without a seam.
class MusicLoop {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr double kBeatSeconds = 1.0;
    static constexpr int kBars = 8;
    static constexpr int kBeatsPerBar = 4;
    static constexpr double kSeconds = kBeatSeconds * kBars * kBeatsPerBar;
    // Loud enough to hear over a quiet room, well below the card sound and far from clipping.
    static constexpr float kPeak = 0.30f;

    static SoundBuffer Render();
};

}  // namespace tenfold::audio
