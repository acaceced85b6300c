#pragma once

#include <vector>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/RoutineRunner.h"
#include "framework/Events.h"
#include "framework/Variables.h"

namespace tenfold {

// Fits the board camera to the screen: exactly `_sceneWidth` world units across, and world y = `_sceneWidth` just
// below the top bar, whatever the phone's shape.
class CameraResize {
public:
    struct Refs {
        Camera& camera;
        // The UI layer; its reference width and its root rectangle.
        const Canvas& canvasScaler;
        const UINode& topBar;
        FloatVariable& cardsTopOffsetVariable;
        RoutineRunner& routines;
        std::vector<SimpleEvent*> reloadViewEvents;
    };

    explicit CameraResize(Refs refs) : _refs(std::move(refs)) {}
    CameraResize(const CameraResize&) = delete;
    CameraResize& operator=(const CameraResize&) = delete;
    ~CameraResize() { OnDisable(); }

    // Subscribes to the reload channels and fits the camera one frame later.
    void OnEnable();
    void OnDisable();

    void ReloadView();
    void Reset();
    void SetSize();
    void CalculateTopOffset();

    float _sceneWidth = 16.0f;
    // Frames the UI layout gets to settle before a refit.
    static constexpr int kSettleFrames = 2;

private:
    Refs _refs;
    std::vector<ScopedSubscription> _subscriptions;
    RoutineHandle _pending;
};

}  // namespace tenfold
