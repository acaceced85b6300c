#pragma once

#include <vector>

#include "audio/SoundBuffer.h"

namespace tenfold::audio {

// Effects for a sound that loops: each runs over the loop until its state has settled and keeps the last pass, so
// the effect's tail at the end flows into the start and the seam stays inaudible.
class LoopEffects {
public:
    // Gentle one-pole low-pass: takes the edge off the highs above `cutoff` hertz.
    static void LowPass(SoundBuffer& sound, float cutoff);
    // A short, soft room: a few feedback combs and all-pass diffusers per channel, mixed in at `wet`.
    static void Room(SoundBuffer& sound, float wet);
    // Echoes that bounce between the channels every `delay` seconds, each `feedback` times the one before.
    static void PingPong(SoundBuffer& sound, float delay, float feedback, float wet);
};

}  // namespace tenfold::audio
