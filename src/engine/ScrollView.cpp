#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"

namespace tenfold {
namespace {

// Canvas units a second lost per second of gliding, as a fraction of the speed.
constexpr float kDecelerationRate = 0.135f;
constexpr float kStopSpeed = 5.0f;
// How hard content pulled past an end springs back (per second).
constexpr float kSpringRate = 12.0f;
// The glide after a release keeps the finger's speed over about this many last seconds, so a finger that rested
// before letting go leaves the list where it is.
constexpr float kFingerSpeedWindow = 0.05f;

}  // namespace

ScrollView::ScrollView(std::string name) : UINode(std::move(name)) {
    SetRaycastTarget(true);
    SetPointerHandler(this);
    _content = &AddChild<UINode>("Content");
    _content->SetAnchors({0, 1}, {1, 1});
    _content->SetPivot({0.5f, 1.0f});
    _content->SetSizeDelta({0, 0});
}

void ScrollView::SetContentHeight(float height) {
    _contentHeight = std::max(0.0f, height);
    _content->SetSizeDelta({0, _contentHeight});
    // A list that got shorter does not leave the view scrolled past its end.
    Apply(_dragging ? _offset : std::clamp(_offset, 0.0f, MaxOffset()));
}

float ScrollView::MaxOffset() const { return std::max(0.0f, _contentHeight - RectSize().y); }

void ScrollView::SetScrollOffset(float offset) {
    _velocity = 0.0f;
    Apply(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::Apply(float offset) {
    const bool changed = offset != _offset;
    _offset = offset;
    _content->SetAnchoredPosition({0, _offset});
    if (changed && onScrolled) {
        onScrolled(_offset);
    }
}

bool ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vector2 moved = event.position - event.pressPosition;
    if (std::abs(moved.y) < std::abs(moved.x)) {
        return false;
    }
    _dragging = true;
    _velocity = 0.0f;
    _dragStep = 0.0f;
    return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Screen y grows downwards: pulling the content up moves further down the list.
    float step = -event.delta.y / PixelsPerUnit();
    if (OutOfBounds()) {
        step *= 0.5f;
    }
    Apply(_offset + step);
    _dragStep += step;
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollView::Update(float deltaTime) {
    if (deltaTime <= 0.0f) {
        return;
    }
    if (_dragging) {
        FollowFingerSpeed(deltaTime);
        return;
    }
    if (OutOfBounds()) {
        _velocity = 0.0f;
        const float target = std::clamp(_offset, 0.0f, MaxOffset());
        const float next = target + (_offset - target) * std::exp(-kSpringRate * deltaTime);
        Apply(std::abs(next - target) < 0.5f ? target : next);
        return;
    }
    if (_velocity == 0.0f) {
        return;
    }
    Apply(_offset + _velocity * deltaTime);
    _velocity *= std::pow(kDecelerationRate, deltaTime);
    if (std::abs(_velocity) < kStopSpeed) {
        _velocity = 0.0f;
    }
}

// Frames without a move count too: a resting finger wears the speed down to nothing.
void ScrollView::FollowFingerSpeed(float deltaTime) {
    const float fingerSpeed = _dragStep / deltaTime;
    _dragStep = 0.0f;
    _velocity += (fingerSpeed - _velocity) * (1.0f - std::exp(-deltaTime / kFingerSpeedWindow));
}

float ScrollView::PixelsPerUnit() const {
    const Canvas* canvas = Canvas::Under(*this);
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace tenfold
