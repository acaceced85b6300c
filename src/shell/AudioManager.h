#pragma once

#include <vector>

#include "engine/AudioData.h"
#include "framework/Events.h"
#include "rules/IGameSimulation.h"
#include "rules/Move.h"

namespace tenfold {

// Starts the music once the game has loaded and plays the card sound after the player's moves.
class AudioManager {
public:
    struct Refs {
        IGameSimulation& gameResultSimulator;
        SimpleEvent& onGameLoadedEvent;
        MoveEvent& onMoveCompletedEvent;
        AudioData& musicAudioData;
        AudioData& cardMoveAudioData;
    };

    explicit AudioManager(Refs refs) : _refs(refs) {}
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;
    ~AudioManager() { OnDisable(); }

    void OnEnable();
    void OnDisable();

    void PlayMusic() { _refs.musicAudioData.Play(); }
    void OnMoveCompletedEvent(const Move& move);

private:
    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
