/*
 * Builds a splash image at construction and starts a coroutine that waits, calls the main scene
 * loader and removes the splash. Either the coroutine or the destructor detaches the image, and
 * the pointer tells which.
 */
#include "flow/LoadAfterSplash.h"

#include "engine/Text.h"
#include "flow/TableLook.h"

namespace tenfold {

LoadAfterSplash::LoadAfterSplash(Refs refs) : _refs(std::move(refs)) {
    Build();
    _routine = _refs.routines.Start(Load());
}

LoadAfterSplash::~LoadAfterSplash() {
    // The coroutine uses this object's members, so it is stopped before they go away.
    _refs.routines.Kill(_routine);
    if (_splash != nullptr) {
        _refs.canvas.DetachChild(*_splash);
    }
}

void LoadAfterSplash::Build() {
    _splash = &_refs.canvas.AddChild<Image>("Splash");
    _splash->Stretch();
    _splash->SetColor(TableLook::TableColor);
    auto& title = _splash->AddChild<Text>(_refs.fonts, "Title");
    title.Place({0.5f, 0.5f}, TableLook::TitlePosition, TableLook::TitleBox);
    title.SetFontSize(TableLook::TitleSize);
    title.SetFace(FontFace::SansBold);
    title.SetColor(TableLook::TitleColor);
    title.SetAlignment(TextAlignment::Center);
    title.SetText(TableLook::GameName);
}

Routine LoadAfterSplash::Load() {
    co_await WaitSeconds{SplashDuration};
    // An empty function, or one that is already true, skips this wait.
    if (_refs.isMainSceneReady && !_refs.isMainSceneReady()) {
        co_await WaitUntil{_refs.isMainSceneReady};
    }
    _refs.loadMainScene();
    _loaded = true;
    // The main scene's loading screen is up by now and looks the same, so the splash can go.
    _refs.canvas.DetachChild(*_splash);
    // Null keeps the destructor from detaching the image a second time and makes IsShowing false.
    _splash = nullptr;
}

}  // namespace tenfold
