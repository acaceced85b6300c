#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/Application.h"
#include "app/GameFlowComposition.h"
#include "engine/AudioData.h"
#include "framework/Stored.h"
#include "shell/settings/Popup_Languages.h"
#include "shell/settings/Popup_Review.h"
#include "shell/settings/Popup_Settings.h"
#include "shell/settings/SettingsAudioHandler.h"

namespace tenfold {

// The settings around the game: the settings popup with the number of suits and the on/off settings, the
// languages popup, the sound and music switches made heard, and the rate popup the review request opens.
class SettingsComposition {
public:
    struct Refs {
        Application& app;
        GameFlowComposition& flow;
        BoolVariable& autoHintEnabledVariable;
        BoolVariable& rightHandedModeVariable;
        FloatVariable& currentAnimationSpeedVariable;
        std::function<bool()> isAdvertShowing;
        std::filesystem::path assetsFolder;
    };

    explicit SettingsComposition(const Refs& refs);
    SettingsComposition(const SettingsComposition&) = delete;
    SettingsComposition& operator=(const SettingsComposition&) = delete;
    ~SettingsComposition();

    Popup_Settings& Settings() { return *_settingsPopup; }
    Popup_Languages& Languages() { return *_languagesPopup; }
    Popup_Review& Review() { return *_reviewPopup; }
    BoolVariable& SoundEnabled() { return _soundEnabledVariable; }
    BoolVariable& MusicEnabled() { return _musicEnabledVariable; }

private:
    void ConnectReviews(const Refs& refs);

    Application& _app;
    Stored<BoolVariable> _soundEnabledVariable;
    Stored<BoolVariable> _musicEnabledVariable;
    StringVariable _previousLanguageVariable;
    SupportMessageConfigurable _supportMessageConfig;
    AudioData _clickSound;
    SettingsAudioHandler _audioHandler;
    std::unique_ptr<Popup_Languages> _languagesPopup;
    std::unique_ptr<Popup_Settings> _settingsPopup;
    std::unique_ptr<Popup_Review> _reviewPopup;
};

}  // namespace tenfold
