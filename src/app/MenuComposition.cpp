/*
 * Builds the main menu, the debug popup, the end-of-game action and the new-feature dot, and wires
 * them to the application and the game. Construction runs along a chain: the debug popup's state
 * goes into the menu, and the menu's state into the end-of-game action. Control comes back through
 * callbacks, which the menu and the debug popup call long after the constructor is done. Teardown
 * undoes the chain from its far end.
 */
#include "app/MenuComposition.h"

#include "services/UISystem.h"

namespace tenfold {
namespace {

constexpr float kMarkerSize = 34.0f;
const Color kMarkerColor = Color::FromRgb(0xE53935);

}  // namespace

// The remote settings are enabled before the popups that read them are built. The callbacks use
// the _refs copy rather than the `refs` argument, which may be gone by the time they run. The
// application, the menu button and whatever else is passed by reference must outlive this object.
MenuComposition::MenuComposition(const Refs& refs)
    : _refs(refs),
      _featureButtonsOrderConfig(refs.app.RemoteConfig(), refs.app.MainThread(), "feature_buttons_order",
                                 std::vector<std::string>{"new_deal", "daily_challenge", "journey", "jigsaw"}),
      _mainMenuOldLayoutConfig(refs.app.RemoteConfig(), refs.app.MainThread(), "main_menu_old_layout", false),
      _qaDeviceConfig(refs.app.RemoteConfig(), refs.app.MainThread(), "qa_device", false),
      _gamesManager(_qaDeviceConfig, refs.app.QADeviceSwitch()),
      _showDebugButtonsVariable(refs.app.MainThread(), "show_debug_buttons", false) {
    _featureButtonsOrderConfig.Enable();
    _mainMenuOldLayoutConfig.Enable();
    _qaDeviceConfig.Enable();
    Application& app = refs.app;
    // Open popups are backed out of before the game is completed, so its ending does not play out
    // beneath the debug popup the button was pressed in.
    std::vector<Popup_Debug::Action> debugButtons{{"debug_complete_game", [this] {
                                                       _refs.app.UI().OnBackAll();
                                                       _refs.movesManager.Debug_CompleteGame();
                                                   }}};
    // Appended, so the features' buttons come after the one made here.
    debugButtons.insert(debugButtons.end(), refs.debugButtons.begin(), refs.debugButtons.end());
    _debugPopup = std::make_unique<Popup_Debug>(Popup_Debug::Refs{
        .uiSystem = app.UI(),
        .tweens = app.Tweens(),
        .fonts = app.Fonts(),
        .art = app.Art(),
        .layer = app.PopupsLayer(),
        .localizationSystem = app.Localization(),
        .routines = app.Routines(),
        .showDebugButtonsVariable = _showDebugButtonsVariable,
        .switches = refs.debugSwitches,
        .buttons = debugButtons,
        .rows = refs.debugRows,
    });
    // The menu gets the daily goals' slot itself, which is still empty at this point;
    // SetDailyGoals fills it later without the menu being rebuilt. The endGame entry goes through
    // EndGame() because _endGame does not exist yet.
    _mainMenu = std::make_unique<Popup_MainMenu>(Popup_MainMenu::Refs{
        .uiSystem = app.UI(),
        .tweens = app.Tweens(),
        .fonts = app.Fonts(),
        .art = app.Art(),
        .layer = app.PopupsLayer(),
        .topLayer = app.PopupsLayer(),
        .localizationSystem = app.Localization(),
        .gameManager = refs.gameManager,
        .gameTypeVariable = refs.gameTypeVariable,
        .activeGameModeVariable = refs.activeGameModeVariable,
        .featureButtonsOrderConfig = _featureButtonsOrderConfig,
        .mainMenuOldLayoutConfig = _mainMenuOldLayoutConfig,
        .onNewGameStartedEvent = refs.onNewGameStartedEvent,
        .onNewChallengeStartedEvent = refs.onDailyChallengeGameStartedEvent,
        .onPlayThemeAnimationEvent = _onPlayThemeAnimationEvent,
        .themesButtonReference = _themesButtonReference,
        .features = {.dailyChallenge = _dailyChallenge,
                     .jigsaw = _jigsaw,
                     .journeys = _journeys,
                     .checkIn = _checkIn,
                     .dailyGoals = _dailyGoals,
                     .playerLevel = _experience,
                     .dailyChallengeState = refs.dailyChallengeState,
                     .banner = _banner},
        .entries = {.openStatistics = refs.openStatistics,
                    .openSettings = refs.openSettings,
                    .openRules = refs.openRules,
                    .openThemes = {},
                    .endGame = [this] { EndGame(); },
                    .rightHandedModeVariable = refs.rightHandedModeVariable},
        .version = {.debugState = _debugPopup->State(),
                    .gamesManager = _gamesManager,
                    .versionText = TENFOLD_VERSION,
                    .now = [&frames = app.Frames()] { return frames.Time().time; },
                    .logAdminPanelOpen = refs.logAdminPanelOpen},
    });
    // Its button is a member that is given no parent here: EndGame() calls the click handler
    // directly, so the menu's entry stands in for a press.
    _endGame = std::make_unique<UIButton_EndGame>(UIButton_EndGame::Refs{
        .button = _endGameButton,
        .gameManager = refs.gameManager,
        .movesManager = refs.movesManager,
        .uiSystem = app.UI(),
        .mainMenuState = _mainMenu->State(),
        .ads = refs.ads,
    });
    // Enabled only once _endGame is made, since the menu's endGame entry dereferences it.
    _debugPopup->Enable();
    _mainMenu->Enable();

    auto& marker = refs.menuButton.AddChild<Image>("UIView_NewGameFeatureAvailable");
    marker.Place({1, 1}, {-10, -10}, {kMarkerSize, kMarkerSize});
    marker.SetColor(kMarkerColor);
    // Points at a child of the board's menu button and does not own it, so NewFeatureMarker() is
    // valid only as long as that button is.
    _newFeatureMarker = &marker;
    _newFeatureView = std::make_unique<UIView_NewGameFeatureAvailable>(UIView_NewGameFeatureAvailable::Refs{
        .marker = marker,
        .dailyChallenge = _dailyChallenge,
        .journeys = _journeys,
        .jigsaw = _jigsaw,
        .playerLevel = _experience,
        .onGameStateFocused = app.GameStateFocused(),
    });
    _newFeatureView->OnEnable();
}

// The explicit resets matter, because members left to themselves would go in reverse order of
// declaration, taking the menu away before _endGame, which was given the menu's state. The view is
// disabled while everything it refers to still exists, and the remote settings are disabled last,
// once no popup is left to read them.
MenuComposition::~MenuComposition() {
    _newFeatureView->OnDisable();
    _newFeatureView.reset();
    _endGame.reset();
    _mainMenu.reset();
    _debugPopup.reset();
    _featureButtonsOrderConfig.Disable();
    _mainMenuOldLayoutConfig.Disable();
    _qaDeviceConfig.Disable();
}

// The menu closes first, so that ending the game opens it afresh on the ended game instead of over itself.
void MenuComposition::EndGame() {
    _mainMenu->Close();
    _endGame->OnButtonClick();
}

}  // namespace tenfold
