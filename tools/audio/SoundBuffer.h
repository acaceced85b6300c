#pragma once

#include <cstddef>
#include <vector>

namespace tenfold::audio {

// Samples of one or two channels, -1..1, at one sample rate.
struct SoundBuffer {
    int sampleRate = 44100;
    std::vector<std::vector<float>> channels;

    SoundBuffer(int rate, int channelCount, std::size_t frames)
        : sampleRate(rate), channels(std::size_t(channelCount), std::vector<float>(frames, 0.0f)) {}

    std::size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
    double Seconds() const { return double(Frames()) / sampleRate; }
    float Peak() const;
    // Root mean square over every sample of every channel.
    float Rms() const;
    void Scale(float factor);
};

}  // namespace tenfold::audio
