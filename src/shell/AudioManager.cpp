#include "shell/AudioManager.h"

namespace tenfold {

void AudioManager::OnEnable() {
    if (_moveSubscription != 0) {
        return;
    }
    _loadedSubscription = _refs.onGameLoadedEvent.Subscribe([this] { PlayMusic(); });
    _moveSubscription = _refs.onMoveCompletedEvent.Subscribe([this](const Move& move) { OnMoveCompletedEvent(move); });
}

void AudioManager::OnDisable() {
    if (_moveSubscription == 0) {
        return;
    }
    _refs.onGameLoadedEvent.Unsubscribe(_loadedSubscription);
    _refs.onMoveCompletedEvent.Unsubscribe(_moveSubscription);
    _loadedSubscription = _moveSubscription = 0;
}

void AudioManager::OnMoveCompletedEvent(const Move& move) {
    if (_refs.gameResultSimulator.SimulationInProgress()) {
        return;
    }
    // A stock deal has its own ripple of cards; only the wild cards, which also come from the stock, snap.
    if (move.FromLocation() == CardLocation::Stock && !move.IsWildCardsUsed()) {
        return;
    }
    _refs.cardMoveAudioData.Play();
}

void AudioManager::PlayDealCard() { _refs.dealCardAudioData.Play(); }

void AudioManager::PlayMove() { _refs.moveAudioData.Play(); }

}  // namespace tenfold
