#include "shell/AudioManager.h"

namespace tenfold {

void AudioManager::OnEnable() {
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.onGameLoadedEvent.Subscribe([this] { PlayMusic(); }));
    _subscriptions.push_back(
        _refs.onMoveCompletedEvent.Subscribe([this](const Move& move) { OnMoveCompletedEvent(move); }));
}

void AudioManager::OnDisable() {
    _subscriptions.clear();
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
