/*
 * Fits a stack of modes into the free height of its column. LayoutChildren measures the active
 * children, sets one scale for both axes and leaves the shift in _drop, which Layout takes off the
 * position after the base layout.
 */
#include "shell/menu/UI_MenuModesColumn.h"

#include <algorithm>

namespace tenfold {

void UI_MenuModesColumn::Layout(const Rect& parentRect) {
    UINode::Layout(parentRect);
    SetLocalPosition(LocalPosition() - Vector2{0, _drop});
}

void UI_MenuModesColumn::LayoutChildren() {
    Vector2 needed;
    int count = 0;
    for (const auto& child : Children()) {
        if (const auto* item = dynamic_cast<const UINode*>(child.get()); item && item->ActiveSelf()) {
            needed.x = std::max(needed.x, item->SizeDelta().x);
            needed.y += item->SizeDelta().y;
            ++count;
        }
    }
    needed.y += _gap * static_cast<float>(std::max(0, count - 1));
    const Vector2 size = RectSize();
    const float room = std::max(0.0f, size.y - _clearTop - _clearBottom);
    float scale = 1.0f;
    if (needed.y > room && needed.y > 0) {
        scale = room / needed.y;
    }
    if (needed.x > size.x && needed.x > 0) {
        scale = std::min(scale, std::max(0.0f, size.x) / needed.x);
    }
    SetLocalScale({scale, scale});
    // The stack's middle, upwards from the column's: nought where the room kept at either end allows.
    const float half = needed.y * scale / 2;
    const float highest = size.y / 2 - _clearTop - half;
    const float lowest = _clearBottom + half - size.y / 2;
    // The upper limit wins over the lower one. With a height of 1000, 300 kept above, 24 below and
    // a stack of 600, highest is -100 and lowest -176, so the stack moves down by 100.
    _drop = -std::min(std::max(0.0f, lowest), highest);
    LayoutGroup::LayoutChildren();
}

}  // namespace tenfold
