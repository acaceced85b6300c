#pragma once

#include <memory>

#include "flow/GameManager.h"
#include "progression/starchest/StarChestPanel.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"

namespace tenfold {

// The popup in which stars won as a reward fill the chest: it opens on the stars as they were, fills the bar to
// where they are now and, when the level is full, shakes the chest open; otherwise it closes by itself a second
// later. It waits for its animation, so neither the back key nor a tap beside it closes it.
class UI_StarChestFillAnimation : public Popup {
public:
    struct Refs {
        StarChestPanel::Refs panel;
        UINode& layer;
        const GameManager& gameManager;
    };

    explicit UI_StarChestFillAnimation(const Refs& refs);
    ~UI_StarChestFillAnimation() override;

    void ActivateContent() override;

    StarsProgressView& Progress() const { return _panel->Progress(); }
    Text& Description() const { return _panel->Description(); }
    const Image& Fader() const { return *_fader; }

private:
    Refs _refs;
    LocalizedTexts _texts;
    Image* _fader = nullptr;
    std::unique_ptr<StarChestPanel> _panel;
};

}  // namespace tenfold
