#pragma once

#include <string>
#include <utility>

#include "engine/UINode.h"

namespace tenfold {

// The screen below a notch, where the coins counter is placed: the counter sits in the menu's header row, and the
// header moves down out of the notch, so the counter has to move with it.
class UI_HeaderBar_CoinsArea : public UINode {
public:
    explicit UI_HeaderBar_CoinsArea(std::string name) : UINode(std::move(name)) {}

    void Layout(const Rect& parentRect) override;
};

}  // namespace tenfold
