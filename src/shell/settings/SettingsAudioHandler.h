#pragma once

#include <vector>

#include "engine/AudioDevice.h"
#include "framework/Events.h"
#include "framework/Variables.h"
#include "shell/AudioManager.h"

namespace tenfold {

// Makes the sound and music settings heard: a muted kind is not started, the music stops the moment it is switched
// off, and it starts again when switched back on once the game has loaded.
class SettingsAudioHandler {
public:
    struct Refs {
        AudioDevice& audioDevice;
        AudioManager& audioManager;
        BoolVariable& soundEnabledVariable;
        BoolVariable& musicEnabledVariable;
        SimpleEvent& onGameLoadedEvent;
    };

    explicit SettingsAudioHandler(const Refs& refs) : _refs(refs) {}
    SettingsAudioHandler(const SettingsAudioHandler&) = delete;
    SettingsAudioHandler& operator=(const SettingsAudioHandler&) = delete;
    ~SettingsAudioHandler() { OnDisable(); }

    void OnEnable();
    void OnDisable() { _subscriptions.clear(); }

private:
    void ApplySound();
    void ApplyMusic();

    Refs _refs;
    bool _gameLoaded = false;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
