#pragma once

#include "audio/SoundBuffer.h"

namespace tenfold::audio {

// The sounds of chests.
class ChestSounds {
public:
    static constexpr float kPeak = 0.3f;

    // The star chest's lid flying open: a low knock of the lid, then a bright run of bells as the light pours out.
    static SoundBuffer StarChestOpen();
};

}  // namespace tenfold::audio
