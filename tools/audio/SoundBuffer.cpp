/*
 * Measures and scales samples across all channels: Peak and Rms only read, while Scale changes the
 * buffer in place.
 */
#include "audio/SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace tenfold::audio {

float SoundBuffer::Peak() const {
    float peak = 0.0f;
    for (const auto& channel : channels)
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    return peak;
}

float SoundBuffer::Rms() const {
    double sum = 0.0;
    std::size_t count = 0;
    for (const auto& channel : channels) {
        for (const float sample : channel) sum += double(sample) * sample;
        count += channel.size();
    }
    // A buffer without samples gives 0 instead of a division by zero.
    return count == 0 ? 0.0f : float(std::sqrt(sum / double(count)));
}

void SoundBuffer::Scale(float factor) {
    for (auto& channel : channels)
        for (float& sample : channel) sample *= factor;
}

}  // namespace tenfold::audio
