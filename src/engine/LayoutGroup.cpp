/*
 * Splits the active children into lines and centres the block they form on the group's rectangle.
 * LayoutChildren measures every line before placing one, because the first offset depends on the
 * total. LayoutLine then positions each child and has it lay itself out.
 */
#include "engine/LayoutGroup.h"

#include <algorithm>

namespace tenfold {

void LayoutGroup::LayoutChildren() {
    std::vector<UINode*> items;
    for (const auto& child : Children()) {
        auto* item = dynamic_cast<UINode*>(child.get());
        if (item && item->ActiveSelf()) {
            items.push_back(item);
        }
    }
    // Past this point there is at least one line; with none, the unsigned size minus one below
    // would wrap to a huge gap.
    if (items.empty()) {
        return;
    }
    const bool horizontal = _axis == LayoutAxis::Horizontal;
    const std::size_t perLine = _itemsPerLine > 0 ? static_cast<std::size_t>(_itemsPerLine) : items.size();
    std::vector<std::vector<UINode*>> lines;
    std::vector<float> thickness;
    for (std::size_t first = 0; first < items.size(); first += perLine) {
        // The last line takes what is left: 7 children at 3 per line make lines of 3, 3 and 1.
        lines.emplace_back(items.begin() + static_cast<std::ptrdiff_t>(first),
                           items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), first + perLine)));
        float thickest = 0.0f;
        for (const UINode* item : lines.back()) {
            thickest = std::max(thickest, horizontal ? item->SizeDelta().y : item->SizeDelta().x);
        }
        thickness.push_back(thickest);
    }
    float total = _spacing * static_cast<float>(lines.size() - 1);
    for (float line : thickness) {
        total += line;
    }
    const Rect rect = LocalRect();
    float cursor = -total * 0.5f;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const float middle = cursor + thickness[line] * 0.5f;
        // Rows are negated because y grows upwards and later rows belong lower.
        LayoutLine(lines[line], horizontal ? -middle : middle, rect);
        cursor += thickness[line] + _spacing;
    }
}

void LayoutGroup::LayoutLine(const std::vector<UINode*>& items, float crossOffset, const Rect& rect) const {
    const bool horizontal = _axis == LayoutAxis::Horizontal;
    float total = _spacing * static_cast<float>(items.size() - 1);
    for (const UINode* item : items) {
        total += horizontal ? item->SizeDelta().x : item->SizeDelta().y;
    }
    // Horizontal rows run left to right; vertical columns top to bottom.
    float cursor = -total * 0.5f;
    for (UINode* item : items) {
        const float length = horizontal ? item->SizeDelta().x : item->SizeDelta().y;
        // With anchor and pivot both central, the position is the offset between the two centres;
        // this replaces whatever the child had set.
        item->SetAnchor({0.5f, 0.5f});
        item->SetPivot({0.5f, 0.5f});
        const float middle = cursor + length * 0.5f;
        item->SetAnchoredPosition(horizontal ? Vector2{middle, crossOffset} : Vector2{crossOffset, -middle});
        item->Layout(rect);
        cursor += length + _spacing;
    }
}

}  // namespace tenfold
