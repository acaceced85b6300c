#pragma once

#include "audio/SoundBuffer.h"

namespace tenfold::audio {

// The soft snap of a card laid on the felt: a short filtered-noise click over a small, quickly falling thump.
class CardSound {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr double kSeconds = 0.14;
    static constexpr float kPeak = 0.45f;

    static SoundBuffer Render();
};

}  // namespace tenfold::audio
