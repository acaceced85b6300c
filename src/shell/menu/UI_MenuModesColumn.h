#pragma once

#include <string>
#include <utility>

#include "engine/LayoutGroup.h"

namespace tenfold {

// The game modes stacked from top to bottom over the menu's content. They sit in the middle of it where the panels
// along its top leave room, and just below the panels where they do not; at their own size while they fit the room
// left and scaled down as a whole when they do not (a small phone, or every mode unlocked), so that they never
// reach the panels above them or the bottom bar.
class UI_MenuModesColumn : public LayoutGroup {
public:
    UI_MenuModesColumn(float spacing, std::string name)
        : LayoutGroup(LayoutAxis::Vertical, spacing, std::move(name)), _gap(spacing) {}

    // Room to keep free along the top (the panels) and the bottom of the column's rectangle.
    void SetClearance(float top, float bottom) {
        _clearTop = top;
        _clearBottom = bottom;
    }
    float ClearTop() const { return _clearTop; }
    float ClearBottom() const { return _clearBottom; }
    void Layout(const Rect& parentRect) override;
    void LayoutChildren() override;

private:
    float _gap;
    float _clearTop = 0.0f;
    float _clearBottom = 0.0f;
    // How far the stack is moved down from the middle (up, when negative) to keep clear of either end.
    float _drop = 0.0f;
};

}  // namespace tenfold
