#include "shell/menu/UI_MenuModesColumn.h"

#include <algorithm>

namespace tenfold {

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
    const Vector2 room = RectSize();
    float scale = 1.0f;
    if (needed.y > room.y && needed.y > 0) {
        scale = std::max(0.0f, room.y) / needed.y;
    }
    if (needed.x > room.x && needed.x > 0) {
        scale = std::min(scale, std::max(0.0f, room.x) / needed.x);
    }
    SetLocalScale({scale, scale});
    LayoutGroup::LayoutChildren();
}

}  // namespace tenfold
