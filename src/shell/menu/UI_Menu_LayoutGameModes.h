#pragma once

#include "engine/UINode.h"
#include "framework/ConfigurableVariables.h"
#include "framework/Events.h"
#include "services/UIBehaviour_Component.h"
#include "shell/menu/IMenuModeEntry.h"
#include "shell/menu/IMenuPanelFeature.h"
#include "shell/menu/UI_MenuModesColumn.h"

namespace tenfold {

// Places the menu's feature panels for the old or the new layout (remote "main_menu_old_layout") and for which
// events run now, when the menu is shown and whenever the jigsaw event changes. A panel shows only while its
// feature is enabled. The check-in and daily-goals panels hang from the top of the menu's content, and the game
// modes keep clear of the lowest panel shown, so the panels never cover the modes.
class UI_Menu_LayoutGameModes : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        BoolVariable_Configurable& mainMenuOldLayoutConfig;
        IMenuModeEntry& journeys;
        IMenuModeEntry& jigsaw;
        IMenuModeEntry& dailyChallenge;
        IMenuPanelFeature& checkIn;
        IMenuPanelFeature& dailyGoals;
        // The column of game modes, over the whole of the parent of the check-in and daily-goals panels.
        UI_MenuModesColumn& gameModes;
        UINode& oldLayoutViews;
        UINode& newLayoutViews;
        UINode& middleContent;
        UINode& checkInPanel;
        UINode& dailyGoalsPanel;
        UINode& newLayoutJigsawPanel;
        UINode& newLayoutJigsawContent;
        UINode& oldLayoutJigsawPanel;
        UINode& dailyChallengePanel;
    };

    explicit UI_Menu_LayoutGameModes(const Refs& refs) : UIBehaviour_Component(refs.owner), _refs(refs) {}

    void Activated() override;
    void Deactivated() override { _jigsawSubscription.Reset(); }
    void Apply();

private:
    static void Put(UINode& panel, Vector2 pivot, Vector2 position, float scale);
    void PlaceOldLayoutPanels(bool journeys, bool jigsaw);
    // How far below the top of the content the lowest shown top panel reaches.
    float DepthOfTopPanels() const;

    Refs _refs;
    ScopedSubscription _jigsawSubscription;
};

}  // namespace tenfold
