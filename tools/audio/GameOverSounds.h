#pragma once

#include "audio/SoundBuffer.h"

namespace tenfold::audio {

// The two sounds of the game-over screen.
class GameOverSounds {
public:
    // A rising fanfare over three bursting rockets with their crackle, for a won game: about 2.4 s.
    static SoundBuffer Fireworks();
    // Three slow falling notes in a minor key, for a failed level: about 1.6 s.
    static SoundBuffer Failed();

    static constexpr float kPeak = 0.35f;
};

}  // namespace tenfold::audio
