/*
 * Starts the application's services, builds its layers and views, and ties them to the phases of
 * the frame loop. Input is pumped first, the scene and tweens then move, Render decides whether
 * the picture changed, and the end of the frame saves what did. Window placement goes round in a
 * circle: it is read from storage before the window opens and written back as the window moves.
 */
#include "app/Application.h"

#include <utility>

#include "engine/Log.h"
#include "engine/RenderBackend.h"

namespace tenfold {

// PlacedWindow runs inside the window's initializer, so the storage and the placement variable
// must stay declared before the window. If no window is open, the asset store gets a null backend
// and the art stays empty.
Application::Application(const ApplicationPaths& paths, const ApplicationOptions& options)
    : _storage(paths.playerFolder / "tenfold.db"),
      _remoteConfig(paths.dataFolder / "remote_config.json", paths.playerFolder / "remote_config_override.json"),
      _analytics(_frameLoop, _clock, paths.playerFolder),
      _window(PlacedWindow(options.window)),
      _assets(_dispatcher, _window.IsOpen() ? &_window.Backend() : nullptr, paths.assetsFolder),
      _art(_window.IsOpen() ? UIArt::Make(_window.Backend()) : UIArt{}),
      _localization(_languageVariable, paths.dataFolder / "localization", options.systemLocales) {
    if (options.randomSeed) {
        _random.Seed(*options.randomSeed);
    }
    _dataFolder = paths.dataFolder;
    _remoteConfig.Fetch();
    _qaDeviceSwitch = options.qaDevice;
    _events.SetSafeAreaInsets(options.safeAreaTop, options.safeAreaBottom);
    _events.RefreshScreen();
    // The layers come first because the views are handed references to them.
    BuildLayers();
    BuildViews(options.demo);
    WireFrame();
    _gameState.Activate();
}

// Saves while everything is still alive, then drops the views in the reverse order of their
// creation, before the services they refer to are destroyed as members.
Application::~Application() {
    Shutdown();
    _uiStatesHandler.reset();
    _informationPopup.reset();
    _demo.reset();
    _tweens.KillAll();
    _routines.KillAll();
}

// The placement is taken first, so a last move of the window is part of the save that follows. The
// destructor calls this too, so it may run twice.
void Application::Shutdown() {
    KeepWindowPlacement();
    _storage.SaveDirty();
    _storage.Checkpoint();
    _analytics.Flush();
}

void Application::KeepWindowPlacement() {
    if (_windowHidden || !_window.IsOpen()) {
        return;
    }
    const WindowPlacement placement = _window.Placement();
    // A width of zero is not kept, since PlacedWindow reads it as no stored place. The comparison
    // matters because this runs every frame: an unmoved window sets nothing.
    if (placement.width > 0 && placement != _windowPlacementVariable.Value()) {
        _windowPlacementVariable.SetValue(placement);
    }
}

// Also records whether the window is hidden, which KeepWindowPlacement needs later so that a
// headless run does not overwrite the player's place.
WindowSettings Application::PlacedWindow(WindowSettings settings) {
    _windowHidden = settings.hidden;
    if (!settings.hidden && _windowPlacementVariable.Value().width > 0) {
        settings.placement = _windowPlacementVariable.Value();
    }
    return settings;
}

void Application::OnKey(const KeyPress& key) {
    if (key.key == Key::F11) {
        // Key repeats are swallowed, or holding F11 would flip the window back and forth.
        if (!key.repeat) {
            _window.SetFullScreen(!_window.IsFullScreen());
        }
        return;
    }
    _onKeyPressedEvent.Invoke(key);
}

void Application::WireFrame() {
    _events.onBack = [this] { _uiSystem.OnBackKey(); };
    _events.onKey = [this](const KeyPress& key) { OnKey(key); };
    _events.onQuit = [this] { _frameLoop.RequestQuit(); };
    // Saves at once instead of waiting for the end of a frame.
    _events.onPause = [this] {
        _storage.SaveDirty();
        _storage.Checkpoint();
    };
    _frameLoop.AddHook(FramePhase::Input, [this](float) { _events.Pump(); });
    _frameLoop.AddHook(FramePhase::Update, [this](float deltaTime) { _scene.Update(deltaTime); });
    _frameLoop.AddHook(FramePhase::Animate, [this](float deltaTime) { _tweens.Update(deltaTime); });
    _events.onExposed = [this] { _redrawNeeded = true; };
    _frameLoop.AddHook(FramePhase::Render, [this](float) { Render(); });
    _frameLoop.AddHook(FramePhase::EndOfFrame, [this](float deltaTime) {
        // Kept as it changes, so a killed game still opens where the player left it.
        KeepWindowPlacement();
        _storage.EndOfFrame(deltaTime);
    });
}

void Application::Render() {
    _drewLastFrame = false;
    // Turns the request into a debt of one frame. After PutOffDrawing, this Render sets the debt
    // and returns; the next one finds the request cleared, clears the debt and draws.
    _drawingOwed = std::exchange(_putOffDrawing, false);
    if (_drawingOwed) {
        return;
    }
    if (!_window.IsOpen()) {
        return;
    }
    // Tweens of this frame may have moved anchored positions; lay out once more before drawing.
    _scene.UI().LayoutAll();
    RenderBackend& backend = _window.Backend();
    // The scene is rendered twice: this pass only yields a fingerprint of the picture, and the
    // pass below draws it if the fingerprint is new or a redraw was asked for.
    backend.BeginFingerprint();
    _scene.Render(backend);
    const std::uint64_t fingerprint = backend.EndFingerprint();
    if (fingerprint == _shownFingerprint && !_redrawNeeded) {
        return;
    }
    if (_pixelsDrawn) {
        // Only where this frame differs from the one on screen, where the window keeps its pixels; exposed, all
        // of it.
        if (!_redrawNeeded) {
            backend.BeginDamagedParts();
        }
        _scene.Render(backend);
        backend.EndDamagedParts();
        backend.Present();
    }
    // Kept even when the pixels were left undrawn, so DrewLastFrame still tells whether the
    // picture changed.
    _shownFingerprint = fingerprint;
    _redrawNeeded = false;
    _drewLastFrame = true;
}

void Application::BuildLayers() {
    Canvas& canvas = _scene.UI();
    _screensLayer = &canvas.AddChild<UINode>("Screens");
    _screensLayer->Stretch();
    // Added after the screens so that popups lie above them.
    _popupsLayer = &canvas.AddChild<UINode>("Popups");
    _popupsLayer->Stretch();
}

void Application::BuildViews(bool demo) {
    // Without the demo the pointer stays empty, so Demo() may be called only when the option is
    // on.
    if (demo) {
        _demo = std::make_unique<DemoScreen>(DemoScreen::Refs{
            .uiSystem = _uiSystem,
            .state = _gameState,
            .scene = _scene,
            .layer = *_screensLayer,
            .fonts = _fonts,
            .art = _art,
            .tweens = _tweens,
            .random = _random,
            .assets = _assets,
            .localization = _localization,
            .informationPopupEvent = _informationPopupEvent,
        });
        _demo->Enable();
    }
    _informationPopup = std::make_unique<Popup_Information>(Popup_Information::Refs{
        .uiSystem = _uiSystem,
        .tweens = _tweens,
        .fonts = _fonts,
        .art = _art,
        .layer = *_popupsLayer,
        .popupEvent = _informationPopupEvent,
        .localizationSystem = _localization,
    });
    _uiStatesHandler = std::make_unique<UIStatesHandler>(UIStatesHandler::Refs{
        .uiSystem = _uiSystem,
        .routines = _routines,
        .localizationSystem = _localization,
        .unlocks = UIStatesHandler::EventUnlocks{},
        .gameState = _gameState,
        .informationPopupEvent = _informationPopupEvent,
        .onGameStateFocused = _onGameStateFocused,
    });
    _informationPopup->Enable();
    _uiStatesHandler->OnEnable();
    // Set once the popup is enabled, so a failed save has something to show its message.
    _storage.SetOnSavingFailed([this] {
        _informationPopupEvent.Invoke("progress_not_saved_title", "progress_not_saved_description", false,
                                      {InformationPopupButton{InformationPopupButton::Type::Accept, "ok", nullptr}});
    });
}

}  // namespace tenfold
