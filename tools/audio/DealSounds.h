#pragma once

#include "audio/SoundBuffer.h"

namespace tenfold::audio {

// The sounds of cards leaving the stock, kept under the card snap: a deal plays once for many cards, a slide once
// for each card a stock deal sends out.
class DealSounds {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr float kPeak = 0.3f;

    // A riffle of light flicks that thins out, as a stack of cards is dealt out one after the other.
    static SoundBuffer Deal();
    // One card slid off the stock: a short rising hiss of card on card.
    static SoundBuffer Slide();
};

}  // namespace tenfold::audio
