#pragma once

#include <string>
#include <vector>

#include "engine/UINode.h"
#include "services/UIBehaviour_Component.h"
#include "shell/menu/IMenuModeEntry.h"
#include "shell/menu/StringArrayVariable.h"

namespace tenfold {

// Puts the main menu's mode buttons in order each time the menu is shown: first the unlocked modes in the order the
// configuration names them, then every mode not placed yet by its unlock level, then the replay button. The buttons
// share their parent with one element before them, which keeps the first place.
class UIView_MenuButtonsOrder : public UIBehaviour_Component {
public:
    enum class MenuButton { NewDeal, DailyChallenge, Jigsaw, Journeys, Replay };

    struct ModeState {
        bool unlocked = false;
        int unlockLevel = 0;
    };

    struct Refs {
        UIBehaviour& owner;
        UINode& newDeal;
        UINode& dailyChallenge;
        UINode& jigsawPuzzle;
        UINode& journeysEvent;
        UINode& replay;
        IMenuModeEntry& dailyChallengeEntry;
        IMenuModeEntry& jigsawEntry;
        IMenuModeEntry& journeysEntry;
        StringArrayVariable_Configurable& featureButtonsOrderConfig;
    };

    explicit UIView_MenuButtonsOrder(const Refs& refs);

    void Activated() override { Arrange(); }
    // Shows the buttons of the enabled modes only, and orders them all.
    void Arrange();

    // The configuration's identifiers: "new_deal", "daily_challenge", "jigsaw", "journey".
    static std::vector<MenuButton> Order(const std::vector<std::string>& featureButtonsOrder, ModeState dailyChallenge,
                                         ModeState jigsaw, ModeState journeys);

private:
    UINode& Node(MenuButton button) const;

    Refs _refs;
};

}  // namespace tenfold
