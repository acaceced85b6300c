#pragma once

#include <vector>

#include "audio/SoundBuffer.h"

namespace tenfold::audio {

// Soft bell notes for the game's small signals: each note is a few quickly fading sine partials with a gentle
// attack, rounded off at the top so that a chime sits under the card snap instead of ringing over it.
class Chime {
public:
    struct Note {
        double start;
        double frequency;
        float level;
    };

    static constexpr int kSampleRate = 44100;

    // The notes laid over one another, the whole scaled to `peak` and faded out at `seconds`.
    static SoundBuffer Render(const std::vector<Note>& notes, double seconds, float peak);
};

}  // namespace tenfold::audio
