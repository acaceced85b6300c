/*
 * Turns anchors, pivot, anchored position and size delta into rectangles, from parent to child.
 * The placing methods only store these inputs; Layout derives the size and local position from
 * them and then passes the node's own rectangle to its children. Corners and hit tests use the
 * size last laid out, so they lag behind a changed input until Layout runs again.
 */
#include "engine/UINode.h"

namespace tenfold {

void UINode::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0, 0}, {1, 1});
    _pivot = {0.5f, 0.5f};
    // Margins of 10 left and 30 right in a parent 200 wide give a width of 160 and a shift of -10,
    // so the node covers 10 to 170.
    _sizeDelta = {-(left + right), -(bottom + top)};
    _anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void UINode::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - OffsetMin();
    _sizeDelta -= change;
    // Moving the left edge by 10 with a pivot of 0.5 takes 10 off the width and adds 5 to the
    // position, which leaves the right edge where it was.
    _anchoredPosition += change.Scaled(Vector2{1, 1} - _pivot);
}

void UINode::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    _sizeDelta += change;
    _anchoredPosition += change.Scaled(_pivot);
}

void UINode::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    SetAnchor(anchor);
    _anchoredPosition = position;
    _sizeDelta = size;
}

void UINode::GetWorldCorners(Vector2 (&corners)[4]) const {
    const Affine2D matrix = WorldMatrix();
    const Rect rect = LocalRect();
    corners[0] = matrix.Apply({rect.x, rect.y});
    corners[1] = matrix.Apply({rect.x, rect.y + rect.height});
    corners[2] = matrix.Apply({rect.x + rect.width, rect.y + rect.height});
    corners[3] = matrix.Apply({rect.x + rect.width, rect.y});
}

void UINode::Layout(const Rect& parentRect) {
    const Vector2 anchorLow = parentRect.Min() + parentRect.Size().Scaled(_anchorMin);
    const Vector2 anchorHigh = parentRect.Min() + parentRect.Size().Scaled(_anchorMax);
    _size = anchorHigh - anchorLow + _sizeDelta;
    // When the anchors differ, the pivot picks the point between them that the position is
    // measured from.
    const Vector2 reference = anchorLow + (anchorHigh - anchorLow).Scaled(_pivot);
    SetLocalPosition(reference + _anchoredPosition);
    LayoutChildren();
}

void UINode::LayoutChildren() {
    const Rect rect = LocalRect();
    for (const auto& child : Children()) {
        // Inactive children keep their old layout, and children that are not UINodes are passed
        // over along with everything below them.
        if (auto* uiChild = dynamic_cast<UINode*>(child.get()); uiChild && uiChild->ActiveSelf()) {
            uiChild->Layout(rect);
        }
    }
}

bool UINode::HitTest(Vector2 localPoint) const {
    if (_raycastTarget && LocalRect().Contains(localPoint)) {
        return true;
    }
    return Node::HitTest(localPoint);
}

}  // namespace tenfold
