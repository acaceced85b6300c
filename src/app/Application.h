#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DemoScreen.h"
#include "app/WindowPlacementVariable.h"
#include "engine/AssetStore.h"
#include "engine/AudioDevice.h"
#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/EventPump.h"
#include "engine/FontLibrary.h"
#include "engine/FrameLoop.h"
#include "engine/KeyPress.h"
#include "engine/PointerInput.h"
#include "engine/RandomSource.h"
#include "engine/RoutineRunner.h"
#include "engine/Scene.h"
#include "engine/StorageService.h"
#include "engine/Window.h"
#include "engine/tween/TweenManager.h"
#include "framework/Stored.h"
#include "framework/Variables.h"
#include "services/AppReviewSystem.h"
#include "services/InformationPopupEvent.h"
#include "services/Inventory.h"
#include "services/LocalizationSystem.h"
#include "services/RemoteConfigService.h"
#include "services/UIState.h"
#include "services/UISystem.h"
#include "services/analytics/AnalyticsSink.h"
#include "shell/Popup_Information.h"
#include "shell/UIArt.h"
#include "shell/UIStatesHandler.h"

namespace tenfold {

// Where the application keeps and finds its files.
struct ApplicationPaths {
    std::filesystem::path playerFolder;
    std::filesystem::path dataFolder;
    // The art drawn at build time (card faces, backs, tables).
    std::filesystem::path assetsFolder;
};

struct ApplicationOptions {
    WindowSettings window;
    // The engine's demonstration screen on the game state; off when the game itself takes the screen.
    bool demo = true;
    // A phone's notch and rounded corners, in window points off the top and bottom edges.
    float safeAreaTop = 0.0f;
    float safeAreaBottom = 0.0f;
    // A tester's device: the version label leads to the debug popup.
    bool qaDevice = false;
    // The system's preferred locales, most wanted first (engine/PreferredLocales): a first start takes the first of
    // them with a table. Headless runs hand in their own, so a test never depends on the machine's.
    std::vector<std::string> systemLocales = {};
    // The start of the source of chance (reward draws, the ceremony's branches); none, so every start differs.
    std::optional<std::uint32_t> randomSeed;
};

// The composition root: creates every service, manager, variable and channel once and wires them.
// Each frame: window events, the dispatcher, routines, scene updates, tweens, drawing and the save of changed values.
class Application {
public:
    Application(const ApplicationPaths& paths, const ApplicationOptions& options = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    void Step(float deltaTime) { _frameLoop.Step(deltaTime); }
    // Nothing was drawn in the last frame because nothing on screen changed, and no tween is waiting to start: the
    // main loop may wait for input for up to SecondsUntilDue.
    bool IsCalm() const { return !_drewLastFrame && !_drawingOwed && _tweens.ActiveCount() == 0; }
    float SecondsUntilDue(float atMost) const { return _routines.SecondsUntilDue(atMost); }
    bool DrewLastFrame() const { return _drewLastFrame; }
    // Off, a frame still lays out and tells whether its picture changed, but leaves the pixels undrawn: headless runs
    // play long stretches whose pictures nobody looks at, and the software renderer's fill is most of their time.
    // Back on, the next frame is drawn whole: the window holds none of what the undrawn frames changed.
    void SetPixelsDrawn(bool drawn) {
        _redrawNeeded = _redrawNeeded || (drawn && !_pixelsDrawn);
        _pixelsDrawn = drawn;
    }
    // This frame's picture waits for the next frame, where it is drawn on that frame's own time: for a frame long
    // already with work of its own (the game made behind the splash), which the window meanwhile keeps showing.
    void PutOffDrawing() { _putOffDrawing = true; }
    bool DrawingOwed() const { return _putOffDrawing || _drawingOwed; }
    bool QuitRequested() const { return _frameLoop.QuitRequested(); }
    // Writes what is still unsaved; the frame loop's end-of-frame save does the same every frame.
    void Shutdown();

    FrameLoop& Frames() { return _frameLoop; }
    PointerInput& Pointers() { return _pointers; }
    RoutineRunner& Routines() { return _routines; }
    Dispatcher& MainThread() { return _dispatcher; }
    Clock& CalendarClock() { return _clock; }
    RandomSource& Random() { return _random; }
    StorageService& Storage() { return _storage; }
    RemoteConfigService& RemoteConfig() { return _remoteConfig; }
    AnalyticsSink& Analytics() { return _analytics; }
    Window& MainWindow() { return _window; }
    Scene& MainScene() { return _scene; }
    TweenManager& Tweens() { return _tweens; }
    UISystem& UI() { return _uiSystem; }
    LocalizationSystem& Localization() { return _localization; }
    Inventory& PlayerInventory() { return _inventory; }
    AssetStore& Assets() { return _assets; }
    InformationPopupEvent& InformationPopup() { return _informationPopupEvent; }
    // Raised once the game is composed and every manager enabled; what keeps stored state settles it on this.
    SimpleEvent& SystemsInitialized() { return _onSystemsInitializedEvent; }
    // Raised each time the game screen is in front again.
    SimpleEvent& GameStateFocused() { return _onGameStateFocused; }
    bool QADeviceSwitch() const { return _qaDeviceSwitch; }
    Popup_Information& InformationPopupView() { return *_informationPopup; }
    UIStatePopup& NoAdsState() { return _uiStatesHandler->NoAdsState(); }
    DemoScreen& Demo() { return *_demo; }
    UIState& GameState() { return _gameState; }
    AppReviewSystem& AppReview() { return _appReview; }
    AudioDevice& Audio() { return _audio; }
    FontLibrary& Fonts() { return _fonts; }
    // Every key the back key and the full-screen key leave, for the board's shortcuts.
    Event<const KeyPress&>& KeyPressed() { return _onKeyPressedEvent; }
    // Screens lie under the popups, so a popup's dimmed background covers every screen.
    UINode& ScreensLayer() { return *_screensLayer; }
    UINode& PopupsLayer() { return *_popupsLayer; }
    const UIArt& Art() const { return _art; }
    // The data the game ships with (texts, remote-configuration defaults, win animations).
    const std::filesystem::path& DataFolder() const { return _dataFolder; }

private:
    void WireFrame();
    void Render();
    void BuildLayers();
    void BuildViews(bool demo);
    // A shown window opens where the player left it; the stored place is read before the window exists.
    WindowSettings PlacedWindow(WindowSettings settings);
    // F11 switches full screen; every other key goes to whoever listens.
    void OnKey(const KeyPress& key);
    void KeepWindowPlacement();

    Dispatcher _dispatcher;
    RoutineRunner _routines;
    FrameLoop _frameLoop{_dispatcher, _routines};
    Clock _clock;
    RandomSource _random;
    StorageService _storage;
    RemoteConfigService _remoteConfig;
    AnalyticsSink _analytics;
    Stored<WindowPlacementVariable> _windowPlacementVariable{_storage, _dispatcher, "window_placement"};
    bool _windowHidden = false;
    bool _qaDeviceSwitch = false;

    Window _window;
    AudioDevice _audio;
    FontLibrary _fonts;
    Scene _scene;
    TweenManager _tweens;
    PointerInput _pointers{_scene};
    EventPump _events{_window, _scene, _pointers};
    AssetStore _assets;
    UIArt _art;

    // Empty until a first start chooses the language.
    Stored<StringVariable> _languageVariable{_storage, _dispatcher, "language", ""};
    LocalizationSystem _localization;
    Inventory _inventory{_storage, _dispatcher};
    AppReviewSystem _appReview{_storage, _dispatcher, _clock};

    UISystem _uiSystem;
    InformationPopupEvent _informationPopupEvent;
    SimpleEvent _onGameStateFocused;
    SimpleEvent _onSystemsInitializedEvent;
    Event<const KeyPress&> _onKeyPressedEvent;
    UIState _gameState{_uiSystem, "Game"};

    std::uint64_t _shownFingerprint = 0;
    bool _drewLastFrame = false;
    std::filesystem::path _dataFolder;
    bool _redrawNeeded = true;
    bool _pixelsDrawn = true;
    bool _putOffDrawing = false;
    bool _drawingOwed = false;

    UINode* _screensLayer = nullptr;
    UINode* _popupsLayer = nullptr;
    std::unique_ptr<DemoScreen> _demo;
    std::unique_ptr<Popup_Information> _informationPopup;
    std::unique_ptr<UIStatesHandler> _uiStatesHandler;
};

}  // namespace tenfold
