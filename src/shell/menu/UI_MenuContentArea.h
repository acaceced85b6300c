#pragma once

#include <string>
#include <utility>

#include "board/buttons/UI_SafeAreaBar.h"

namespace tenfold {

// The part of the menu between its header and its bottom bar, which both keep clear of a notch and rounded
// corners: it follows them, so nothing in it slides under either bar on a phone with a notch. The bars must be
// laid out before it, that is come before it among their siblings.
class UI_MenuContentArea : public UINode {
public:
    UI_MenuContentArea(const UI_SafeAreaBar& header, const UI_SafeAreaBar& bottomBar, std::string name)
        : UINode(std::move(name)), _header(header), _bottomBar(bottomBar) {}

    void Layout(const Rect& parentRect) override {
        Stretch(0, _bottomBar.Inset() + _bottomBar.SizeDelta().y, 0, _header.Inset() + _header.SizeDelta().y);
        UINode::Layout(parentRect);
    }

private:
    const UI_SafeAreaBar& _header;
    const UI_SafeAreaBar& _bottomBar;
};

}  // namespace tenfold
