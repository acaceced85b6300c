/*
 * Builds the settings, languages and rate popups on the application's popups layer and ties them
 * to the variables for sound, music and language. The settings popup and the audio handler get the
 * same two switch variables, so neither has to know the other. Construction goes from variables to
 * popups to callbacks and teardown goes the other way, because the callbacks reach the popups
 * through this object.
 */
#include "app/SettingsComposition.h"

namespace tenfold {
namespace {

// The toggles' click sits well under the card sounds.
constexpr float kClickVolume = 0.5f;

}  // namespace

// The audio handler is given references to the two switch variables, so these must stay declared
// before it in the class. _previousLanguageVariable gets no storage, unlike the switches, so it
// begins each run at the fallback language.
SettingsComposition::SettingsComposition(const Refs& refs)
    : _app(refs.app),
      _soundEnabledVariable(refs.app.Storage(), refs.app.MainThread(), "sound_enabled", true),
      _musicEnabledVariable(refs.app.Storage(), refs.app.MainThread(), "music_enabled", true),
      _previousLanguageVariable(refs.app.MainThread(), "previous_language", LocalizationSystem::kFallbackLanguage),
      _supportMessageConfig(refs.app.RemoteConfig(), refs.app.MainThread(), "support_message"),
      _clickSound(refs.app.Audio(), refs.app.Routines(), refs.assetsFolder / "Audio" / "slide.wav", kClickVolume),
      _audioHandler(SettingsAudioHandler::Refs{
          .audioDevice = refs.app.Audio(),
          .audioManager = refs.flow.Audio(),
          .soundEnabledVariable = _soundEnabledVariable,
          .musicEnabledVariable = _musicEnabledVariable,
          .onGameLoadedEvent = refs.flow.GameLoaded(),
      }) {
    Application& app = refs.app;
    _supportMessageConfig.Enable();
    _languagesPopup = std::make_unique<Popup_Languages>(Popup_Languages::Refs{
        .uiSystem = app.UI(),
        .tweens = app.Tweens(),
        .fonts = app.Fonts(),
        .art = app.Art(),
        .layer = app.PopupsLayer(),
        .localizationSystem = app.Localization(),
        .previousLanguageVariable = _previousLanguageVariable,
        .navigationAudioData = &_clickSound,
        .flags = {},
    });
    // openLanguages looks up _languagesPopup only when it is called, so that pointer must stay
    // filled for as long as this popup can call it.
    _settingsPopup = std::make_unique<Popup_Settings>(Popup_Settings::Refs{
        .uiSystem = app.UI(),
        .tweens = app.Tweens(),
        .fonts = app.Fonts(),
        .art = app.Art(),
        .layer = app.PopupsLayer(),
        .routines = app.Routines(),
        .localizationSystem = app.Localization(),
        .gameManager = refs.flow.Game(),
        .informationPopupEvent = app.InformationPopup(),
        .settingsGameModeVariable = refs.flow.SettingsGameMode(),
        .soundEnabledVariable = _soundEnabledVariable,
        .musicEnabledVariable = _musicEnabledVariable,
        .autoHintEnabledVariable = refs.autoHintEnabledVariable,
        .rightHandedModeVariable = refs.rightHandedModeVariable,
        .currentAnimationSpeedVariable = refs.currentAnimationSpeedVariable,
        .supportMessageConfig = _supportMessageConfig,
        .clickAudioData = &_clickSound,
        .openLanguages = [this] { _languagesPopup->Open(); },
    });
    _reviewPopup = std::make_unique<Popup_Review>(Popup_Review::Refs{
        .uiSystem = app.UI(),
        .tweens = app.Tweens(),
        .fonts = app.Fonts(),
        .art = app.Art(),
        .layer = app.PopupsLayer(),
        .localizationSystem = app.Localization(),
        .onRated = [&app](int stars) { app.AppReview().OnRated(stars); },
    });
    // The casts give the braced list a single element type; the three pointer types differ, so
    // none could be deduced.
    for (Popup* popup : {static_cast<Popup*>(_languagesPopup.get()), static_cast<Popup*>(_settingsPopup.get()),
                         static_cast<Popup*>(_reviewPopup.get())}) {
        popup->Enable();
    }
    _audioHandler.OnEnable();
    // Connected last, because showRequest dereferences _reviewPopup.
    ConnectReviews(refs);
}

SettingsComposition::~SettingsComposition() {
    // An empty connection replaces the callbacks first, so the review system is not left holding
    // one that opens a destroyed popup.
    _app.AppReview().Connect({});
    _audioHandler.OnDisable();
    _reviewPopup.reset();
    _settingsPopup.reset();
    _languagesPopup.reset();
    // Disabled only once the settings popup, which was given a reference to it, is gone.
    _supportMessageConfig.Disable();
}

// The lambdas refer to the flow's managers themselves, not to refs, so those managers must live
// until the destructor swaps the connection.
void SettingsComposition::ConnectReviews(const Refs& refs) {
    GameManager& game = refs.flow.Game();
    StatisticsManager& statistics = refs.flow.Statistics();
    _app.AppReview().Connect(AppReviewSystem::Connection{
        .gamesWon = [&statistics] { return statistics.TotalGamesWon(); },
        // A fresh deal with no move made yet is a pause between games, not a game being played.
        .isGameInProgress = [&game] { return game.IsGameInProgress() && game.Moves() > 0; },
        .isAdvertShowing = refs.isAdvertShowing,
        .showRequest = [this] { _reviewPopup->Open(); },
    });
}

}  // namespace tenfold
