#pragma once

#include <cstdint>

#include "engine/RoutineRunner.h"
#include "engine/UINode.h"
#include "progression/rewards/CollectableField.h"

namespace tenfold {

// Marks where collectables fly to: when its node comes on screen, once the screen's transition has settled, it
// writes its place in the canvas into the field of its animation.
class UI_CollectableTargetPoint {
public:
    struct Refs {
        UINode& point;
        CollectableField& field;
        RoutineRunner& routines;
        // How long the screen it is on takes to move into place.
        float transitionTime = 0.0f;
    };

    explicit UI_CollectableTargetPoint(const Refs& refs);
    UI_CollectableTargetPoint(const UI_CollectableTargetPoint&) = delete;
    UI_CollectableTargetPoint& operator=(const UI_CollectableTargetPoint&) = delete;
    ~UI_CollectableTargetPoint();

    void WritePosition() { _refs.field.target = _refs.point.WorldPosition(); }

    static constexpr float kSettleDelay = 0.1f;

private:
    Refs _refs;
    std::uint64_t _activeListener = 0;
    RoutineHandle _write;
};

}  // namespace tenfold
