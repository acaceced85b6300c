#pragma once

#include <functional>

#include "board/buttons/BarArt.h"
#include "services/ButtonElement.h"

namespace tenfold {

// The round button at the top bar's left that opens the game's menu (until the menu exists: a new deal, which the
// game confirms with the player).
class UIButton_Menu : public ButtonElement {
public:
    UIButton_Menu(UINode& parent, const BarArt& art, std::function<void()> onClicked);

    void OnButtonClick() override;

    static constexpr float kSize = 116.0f;

private:
    static Button& MakeButton(UINode& parent, const BarArt& art);

    std::function<void()> _onClicked;
};

}  // namespace tenfold
