#include "engine/LayoutGroup.h"

#include <vector>

namespace tenfold {

void LayoutGroup::LayoutChildren() {
    std::vector<UINode*> items;
    float total = 0.0f;
    for (const auto& child : Children()) {
        auto* item = dynamic_cast<UINode*>(child.get());
        if (!item || !item->ActiveSelf()) {
            continue;
        }
        total += _axis == LayoutAxis::Horizontal ? item->SizeDelta().x : item->SizeDelta().y;
        items.push_back(item);
    }
    if (items.empty()) {
        return;
    }
    total += _spacing * static_cast<float>(items.size() - 1);
    // Horizontal rows run left to right; vertical columns top to bottom.
    float cursor = -total * 0.5f;
    const Rect rect = LocalRect();
    for (UINode* item : items) {
        const float length = _axis == LayoutAxis::Horizontal ? item->SizeDelta().x : item->SizeDelta().y;
        item->SetAnchor({0.5f, 0.5f});
        item->SetPivot({0.5f, 0.5f});
        const float middle = cursor + length * 0.5f;
        item->SetAnchoredPosition(_axis == LayoutAxis::Horizontal ? Vector2{middle, 0} : Vector2{0, -middle});
        item->Layout(rect);
        cursor += length + _spacing;
    }
}

}  // namespace tenfold
