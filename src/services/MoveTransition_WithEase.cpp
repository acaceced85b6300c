#include "services/MoveTransition_WithEase.h"

#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "services/UIBehaviour.h"

namespace tenfold {
namespace {

// A hidden view is left out of layout, so the size it was last laid out at may be stale (or never set): the size
// comes from its anchors and its parent's rectangle instead.
Vector2 SizeOf(const UINode& content) {
    const auto* parent = dynamic_cast<const UINode*>(content.Parent());
    if (!parent) {
        return content.RectSize();
    }
    return (content.AnchorMax() - content.AnchorMin()).Scaled(parent->RectSize()) + content.SizeDelta();
}

}  // namespace

MoveTransition_WithEase::MoveTransition_WithEase(TweenManager& tweens, Direction slideDirection, Ease ease)
    : direction(slideDirection), _ease(ease), _tweens(tweens) {}

Vector2 MoveTransition_WithEase::InactivePoint(Direction direction, Vector2 size) {
    switch (direction) {
        case Direction::Top:
            return {0.0f, size.y + kOffScreenMargin};
        case Direction::Right:
            return {size.x + kOffScreenMargin, 0.0f};
        case Direction::Bottom:
            return {0.0f, -(size.y + kOffScreenMargin)};
        case Direction::Left:
            return {-(size.x + kOffScreenMargin), 0.0f};
    }
    throw std::out_of_range("no slide direction " + std::to_string(static_cast<int>(direction)));
}

std::shared_ptr<Tween> MoveTransition_WithEase::Activate(UIBehaviour& view) {
    UINode* content = ContentOf(view);
    return content ? SlideTo(view, *content, {0.0f, 0.0f}) : nullptr;
}

std::shared_ptr<Tween> MoveTransition_WithEase::Deactivate(UIBehaviour& view) {
    UINode* content = ContentOf(view);
    if (!content) {
        return nullptr;
    }
    const auto hidden = HiddenPoint(*content);
    return hidden ? SlideTo(view, *content, *hidden) : nullptr;
}

void MoveTransition_WithEase::InstantShow(UIBehaviour& view) {
    if (UINode* content = ContentOf(view)) {
        PlaceAt(view, *content, {0.0f, 0.0f});
    }
}

void MoveTransition_WithEase::InstantHide(UIBehaviour& view) {
    UINode* content = ContentOf(view);
    if (!content) {
        return;
    }
    if (const auto hidden = HiddenPoint(*content)) {
        PlaceAt(view, *content, *hidden);
    }
}

UINode* MoveTransition_WithEase::ContentOf(UIBehaviour& view) {
    auto* content = dynamic_cast<UINode*>(&view.Root());
    if (!content) {
        Log::Warning("MoveTransition_WithEase",
                     "'" + view.Root().Name() + "' is not a UI rectangle, so it shows and hides without sliding");
    }
    return content;
}

std::optional<Vector2> MoveTransition_WithEase::HiddenPoint(const UINode& content) const {
    try {
        return InactivePoint(direction, SizeOf(content));
    } catch (const std::out_of_range& error) {
        // A broken scene setting must not end the game: the view simply stays where it is and hides at once.
        Log::Error("MoveTransition_WithEase", "'" + content.Name() + "': " + error.what());
        return std::nullopt;
    }
}

std::shared_ptr<Tween> MoveTransition_WithEase::SlideTo(UIBehaviour& view, UINode& content, Vector2 point) {
    // The behaviour's transition tween carries the behaviour as its id, so a new slide stops the one before it
    // instead of both pulling at the content.
    _tweens.Kill(&view);
    auto slide = _tweens.AnchoredMove(content, point, duration);
    slide->SetEase(_ease).SetId(&view);
    return slide;
}

void MoveTransition_WithEase::PlaceAt(UIBehaviour& view, UINode& content, Vector2 point) {
    _tweens.Kill(&view);
    content.SetAnchoredPosition(point);
}

}  // namespace tenfold
