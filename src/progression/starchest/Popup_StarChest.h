#pragma once

#include <memory>

#include "flow/GameManager.h"
#include "progression/starchest/StarChestPanel.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"

namespace tenfold {

// What the star chest is at: the chest, its stars so far and how many are still missing. Its cross leaves every
// popup, and with no game in progress deals a new one, so the player never lands on an empty table.
class Popup_StarChest : public Popup {
public:
    struct Refs {
        StarChestPanel::Refs panel;
        UINode& layer;
        GameManager& gameManager;
    };

    explicit Popup_StarChest(const Refs& refs);
    ~Popup_StarChest() override;

    void ActivateContent() override;
    // The cross: every popup closes, and a new game is dealt when none is in progress.
    void CloseAll();

    StarsProgressView& Progress() const { return _panel->Progress(); }
    Text& Description() const { return _panel->Description(); }
    Button& CloseButton() const { return *_closeButton; }
    static constexpr const char* kNewGamePlacement = "close_menu_clicked";

private:
    Refs _refs;
    LocalizedTexts _texts;
    Button* _closeButton = nullptr;
    std::unique_ptr<StarChestPanel> _panel;
};

}  // namespace tenfold
