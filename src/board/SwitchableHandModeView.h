#pragma once

#include <cstdint>
#include <functional>

#include "engine/Node.h"
#include "engine/RoutineRunner.h"
#include "framework/Variables.h"

namespace tenfold {

// Mirrors one object for the player's hand: its x scale takes the hand's sign and, for a UI rectangle that asks for
// it, its anchored x moves to the hand's side. Re-applied when the object becomes active and again the frame after,
// and at every change of the hand setting.
class SwitchableHandModeView {
public:
    enum class Align { Left = -1, Center = 0, Right = 1 };

    struct Refs {
        Node& target;
        BoolVariable& rightHandedModeVariable;
        RoutineRunner& routines;
    };

    explicit SwitchableHandModeView(Refs refs, bool setAnchorPosition = false, Align align = Align::Center);
    SwitchableHandModeView(const SwitchableHandModeView&) = delete;
    SwitchableHandModeView& operator=(const SwitchableHandModeView&) = delete;
    ~SwitchableHandModeView();

    void ReloadBoardForHand();
    Node& Target() { return _refs.target; }
    // +1 right-handed, -1 left-handed.
    float Sign() const { return _refs.rightHandedModeVariable.Value() ? 1.0f : -1.0f; }
    // Runs just before the mirror turns, so a view can settle what would turn it back (a scale in flight).
    void SetBeforeReload(std::function<void()> beforeReload) { _beforeReload = std::move(beforeReload); }
    // While the object is carried off the mirrored table (a card in the win animation) it keeps its own sign.
    void SetSuspended(bool suspended) { _suspended = suspended; }

private:
    void OnEnable();
    void OnDisable();

    Refs _refs;
    bool _setAnchorPosition;
    Align _align;
    std::function<void()> _beforeReload;
    bool _suspended = false;
    std::uint64_t _activeListener = 0;
    ScopedSubscription _subscription;
    RoutineHandle _pending;
};

}  // namespace tenfold
