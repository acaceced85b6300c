#pragma once

#include <functional>

#include "engine/PointerEvent.h"
#include "engine/UINode.h"

namespace tenfold {

// A vertical scrolling area: its content is dragged up and down inside the clipped viewport, glides on after a
// flick and springs back when pulled past either end. Offset 0 shows the top of the content.
class ScrollView : public UINode, public PointerHandler {
public:
    explicit ScrollView(std::string name = {});

    UINode& Content() { return *_content; }
    void SetContentHeight(float height);
    float ContentHeight() const { return _contentHeight; }
    float ScrollOffset() const { return _offset; }
    void SetScrollOffset(float offset);
    float MaxOffset() const;
    bool IsMoving() const { return _dragging || _velocity != 0.0f || OutOfBounds(); }

    // Told whenever the offset changes.
    std::function<void(float)> onScrolled;

    bool ClipsChildren() const override { return true; }
    bool OnPointerDown(const PointerEvent&) override { return false; }
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Update(float deltaTime) override;

private:
    bool OutOfBounds() const { return _offset < 0.0f || _offset > MaxOffset(); }
    void Apply(float offset);
    float PixelsPerUnit() const;
    void FollowFingerSpeed(float deltaTime);

    UINode* _content;
    float _contentHeight = 0.0f;
    float _offset = 0.0f;
    float _velocity = 0.0f;
    // How far the finger moved the content since the last frame.
    float _dragStep = 0.0f;
    bool _dragging = false;
};

}  // namespace tenfold
