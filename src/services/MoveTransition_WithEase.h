#pragma once

#include <memory>
#include <optional>

#include "engine/UINode.h"
#include "engine/tween/TweenManager.h"
#include "services/Direction.h"
#include "services/TransitionBase.h"

namespace tenfold {

// Slides a screen or popup in from one side of the screen and out to it again. The view's root is its content: it
// rests at anchored (0, 0) and waits, hidden, one rectangle plus a margin off towards `direction`. A view starts where
// it was built, so its owner calls InstantHide once before the first show for it to slide in.
class MoveTransition_WithEase : public TransitionBase {
public:
    explicit MoveTransition_WithEase(TweenManager& tweens, Direction slideDirection = Direction::Top,
                                     Ease ease = Ease::Linear);

    Direction direction;
    Ease _ease;

    std::shared_ptr<Tween> Activate(UIBehaviour& view) override;
    std::shared_ptr<Tween> Deactivate(UIBehaviour& view) override;
    void InstantShow(UIBehaviour& view) override;
    void InstantHide(UIBehaviour& view) override;

    // Where a rectangle of this size waits while hidden. Throws std::out_of_range for a value outside the four sides.
    static Vector2 InactivePoint(Direction direction, Vector2 size);

    // Beyond the edge of the screen, so a shadow or an overshooting ease never peeks in.
    static constexpr float kOffScreenMargin = 100.0f;

private:
    // The content to move, or nullptr (with a log line) when the view's root is not a UI rectangle.
    static UINode* ContentOf(UIBehaviour& view);
    // The inactive point for this content, or nothing (with a log line) when the direction is not one of the four.
    std::optional<Vector2> HiddenPoint(const UINode& content) const;
    // Starts the view's transition tween, replacing the one still running for it.
    std::shared_ptr<Tween> SlideTo(UIBehaviour& view, UINode& content, Vector2 point);
    void PlaceAt(UIBehaviour& view, UINode& content, Vector2 point);

    TweenManager& _tweens;
};

}  // namespace tenfold
