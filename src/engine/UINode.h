#pragma once

#include "engine/Node.h"
#include "engine/Rect.h"

namespace tenfold {

// A node of the UI layer laid out as a rectangle inside its parent's (the anchors, pivot, anchored position and size
// delta of the usual UI rectangle model). Units are reference units of the canvas, y up.
class UINode : public Node {
public:
    using Node::Node;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchors(Vector2 min, Vector2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetAnchor(Vector2 anchor) { SetAnchors(anchor, anchor); }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }
    void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
    void SetSizeDelta(Vector2 size) { _sizeDelta = size; }
    // The lower-left and upper-right corners relative to their anchors. Setting one keeps the other in place.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta.Scaled(_pivot); }
    Vector2 OffsetMax() const { return _anchoredPosition + _sizeDelta.Scaled(Vector2{1, 1} - _pivot); }
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    // Fills the parent, inset by the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchored at one point of the parent, with a fixed size.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);

    // The laid-out size, and the rectangle in the node's own space (the pivot at the origin).
    Vector2 RectSize() const { return _size; }
    Rect LocalRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
    // The corners in the space of the tree's root: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 (&corners)[4]) const;

    // Places this node inside its parent's local rectangle, then lays out its UI children.
    virtual void Layout(const Rect& parentRect);
    virtual void LayoutChildren();

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    bool HitTest(Vector2 localPoint) const override;

protected:
    // Sets the laid-out size directly, for layout groups that size their children.
    void SetLaidOutSize(Vector2 size) { _size = size; }

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _size{100.0f, 100.0f};
    bool _raycastTarget = false;
};

}  // namespace tenfold
