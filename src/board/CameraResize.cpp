#include "board/CameraResize.h"

namespace tenfold {
namespace {

Routine AfterFrames(int frames, std::function<void()> action) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame{};
    }
    action();
}

}  // namespace

void CameraResize::OnEnable() {
    if (!_subscriptions.empty()) {
        return;
    }
    for (SimpleEvent* event : _refs.reloadViewEvents) {
        _subscriptions.push_back(event->Subscribe([this] { ReloadView(); }));
    }
    _refs.routines.Kill(_pending);
    _pending = _refs.routines.Start(AfterFrames(1, [this] {
        Reset();
        SetSize();
    }));
}

void CameraResize::OnDisable() {
    _subscriptions.clear();
    _refs.routines.Kill(_pending);
    _pending = {};
}

void CameraResize::ReloadView() {
    _refs.routines.Kill(_pending);
    _pending = _refs.routines.Start(AfterFrames(kSettleFrames, [this] {
        // The offset is measured in world units through the camera, so the camera must first fit the screen as it
        // is now: with the scale of an earlier shape the bar's distance comes out wrong and cards slide under it.
        SetSize();
        CalculateTopOffset();
        SetSize();
    }));
}

void CameraResize::Reset() { _refs.cardsTopOffsetVariable.SetDefaultValue(); }

void CameraResize::SetSize() {
    const float rootHeight = _refs.canvasScaler.RectSize().y;
    const float referenceWidth = _refs.canvasScaler.ReferenceResolution().x;
    const float halfHeight = _sceneWidth * (rootHeight / referenceWidth) * 0.5f;
    _refs.camera.SetOrthographicSize(halfHeight);
    const Vector2 position = _refs.camera.Position();
    _refs.camera.SetPosition({position.x, _sceneWidth + _refs.cardsTopOffsetVariable.Value() - halfHeight});
}

void CameraResize::CalculateTopOffset() {
    // The top of the screen, and the top bar's lower-left corner, both seen through the camera.
    const float top = _refs.camera.ScreenToWorldPoint({0, 0}).y;
    Vector2 corners[4];
    _refs.topBar.GetWorldCorners(corners);
    const Vector2 barOnScreen = _refs.canvasScaler.CanvasToScreen().Apply(corners[0]);
    const float bar = _refs.camera.ScreenToWorldPoint(barOnScreen).y;
    _refs.cardsTopOffsetVariable.SetValue(top - bar);
}

}  // namespace tenfold
