#pragma once

#include "engine/UINode.h"

namespace tenfold {

enum class LayoutAxis { Horizontal, Vertical };

// Lines up its active UI children along one axis, centred, each at its own size, with a gap between them.
class LayoutGroup : public UINode {
public:
    explicit LayoutGroup(LayoutAxis axis, float spacing = 0.0f, std::string name = {})
        : UINode(std::move(name)), _axis(axis), _spacing(spacing) {}

    void LayoutChildren() override;

private:
    LayoutAxis _axis;
    float _spacing;
};

}  // namespace tenfold
