#include "audio/ChestSounds.h"

#include "audio/Chime.h"

namespace tenfold::audio {

SoundBuffer ChestSounds::StarChestOpen() {
    // A2 and E3 for the knock; then G5, C6, E6, G6, C7.
    return Chime::Render({{0.0, 110.0, 1.0f},
                          {0.0, 164.81, 0.6f},
                          {0.09, 783.99, 0.5f},
                          {0.14, 1046.5, 0.6f},
                          {0.19, 1318.51, 0.7f},
                          {0.24, 1567.98, 0.8f},
                          {0.30, 2093.0, 0.9f}},
                         1.1, kPeak);
}

}  // namespace tenfold::audio
