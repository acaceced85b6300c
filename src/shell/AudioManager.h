#pragma once

#include <vector>

#include "board/IBoardSounds.h"
#include "engine/AudioData.h"
#include "framework/Events.h"
#include "rules/IGameSimulation.h"
#include "rules/Move.h"

namespace tenfold {

// Starts the music once the game has loaded, plays the card sound after the player's moves and the table's deal
// and stock sounds when the board asks for them.
class AudioManager : public IBoardSounds {
public:
    struct Refs {
        IGameSimulation& gameResultSimulator;
        SimpleEvent& onGameLoadedEvent;
        MoveEvent& onMoveCompletedEvent;
        AudioData& musicAudioData;
        AudioData& cardMoveAudioData;
        AudioData& dealCardAudioData;
        AudioData& moveAudioData;
    };

    explicit AudioManager(Refs refs) : _refs(refs) {}
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;
    ~AudioManager() override { OnDisable(); }

    void OnEnable();
    void OnDisable();

    void PlayMusic() { _refs.musicAudioData.Play(); }
    void StopMusic() { _refs.musicAudioData.Stop(); }
    void OnMoveCompletedEvent(const Move& move);
    void PlayDealCard() override;
    void PlayMove() override;

private:
    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
