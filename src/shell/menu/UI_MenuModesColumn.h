#pragma once

#include "engine/LayoutGroup.h"

namespace tenfold {

// The game modes stacked from top to bottom, at their own size while they fit the room the menu has for them and
// scaled down as a whole when they do not (a small phone, or every mode unlocked), so that they never reach the
// panels above them or the bottom bar.
class UI_MenuModesColumn : public LayoutGroup {
public:
    UI_MenuModesColumn(float spacing, std::string name)
        : LayoutGroup(LayoutAxis::Vertical, spacing, std::move(name)), _gap(spacing) {}

    void LayoutChildren() override;

private:
    float _gap;
};

}  // namespace tenfold
