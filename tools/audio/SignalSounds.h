#pragma once

#include "audio/SoundBuffer.h"

namespace tenfold::audio {

// The sounds of the bottom bar's helpers, kept a few decibels under the card snap.
class SignalSounds {
public:
    static constexpr float kPeak = 0.22f;

    // A hint: two soft notes a fifth apart, like a light coming on.
    static SoundBuffer Hint();
    // Autocomplete becoming available: a short rising arpeggio that says the rest can play itself.
    static SoundBuffer Autocomplete();
};

}  // namespace tenfold::audio
