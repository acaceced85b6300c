/*
 * Carries the sound and music variables over to the audio device's mute flags, first in OnEnable
 * and then on each change until the subscriptions are dropped.
 */
#include "shell/settings/SettingsAudioHandler.h"

namespace tenfold {

void SettingsAudioHandler::OnEnable() {
    if (!_subscriptions.empty()) {
        return;
    }
    ApplySound();
    // Set directly instead of through ApplyMusic, so enabling the handler neither starts nor stops
    // the music.
    _refs.audioDevice.SetMusicMuted(!_refs.musicEnabledVariable.Value());
    _subscriptions.push_back(_refs.soundEnabledVariable.Subscribe([this] { ApplySound(); }));
    _subscriptions.push_back(_refs.musicEnabledVariable.Subscribe([this] { ApplyMusic(); }));
    _subscriptions.push_back(_refs.onGameLoadedEvent.Subscribe([this] { _gameLoaded = true; }));
}

void SettingsAudioHandler::ApplySound() { _refs.audioDevice.SetEffectsMuted(!_refs.soundEnabledVariable.Value()); }

void SettingsAudioHandler::ApplyMusic() {
    const bool enabled = _refs.musicEnabledVariable.Value();
    // When the device already matches the setting, leaving here keeps playing music from being
    // started again.
    if (enabled == !_refs.audioDevice.IsMuted(true)) {
        return;
    }
    _refs.audioDevice.SetMusicMuted(!enabled);
    if (!enabled) {
        _refs.audioManager.StopMusic();
    } else if (_gameLoaded) {
        _refs.audioManager.PlayMusic();
    }
}

}  // namespace tenfold
