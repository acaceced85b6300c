#pragma once

#include <vector>

#include "engine/UINode.h"

namespace tenfold {

enum class LayoutAxis { Horizontal, Vertical };

// Lines up its active UI children along one axis, centred, each at its own size, with a gap between them. With a
// number of items per line, the children wrap into further lines, stacked across the axis with the same gap and
// centred as a whole: rows go downwards, columns rightwards.
class LayoutGroup : public UINode {
public:
    explicit LayoutGroup(LayoutAxis axis, float spacing = 0.0f, std::string name = {})
        : UINode(std::move(name)), _axis(axis), _spacing(spacing) {}

    // 0 keeps every child on one line.
    void SetItemsPerLine(int count) { _itemsPerLine = count; }
    void LayoutChildren() override;

private:
    void LayoutLine(const std::vector<UINode*>& items, float crossOffset, const Rect& rect) const;

    LayoutAxis _axis;
    float _spacing;
    int _itemsPerLine = 0;
};

}  // namespace tenfold
