#include "audio/SignalSounds.h"

#include "audio/Chime.h"

namespace tenfold::audio {

SoundBuffer SignalSounds::Hint() {
    // G5 then D6.
    return Chime::Render({{0.0, 783.99, 0.8f}, {0.075, 1174.66, 1.0f}}, 0.42, kPeak);
}

SoundBuffer SignalSounds::Autocomplete() {
    // C5, E5, G5, C6.
    return Chime::Render({{0.0, 523.25, 0.7f}, {0.06, 659.26, 0.8f}, {0.12, 783.99, 0.9f}, {0.18, 1046.5, 1.0f}},
                         0.6, kPeak);
}

}  // namespace tenfold::audio
