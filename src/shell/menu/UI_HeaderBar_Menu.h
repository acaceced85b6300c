#pragma once

#include "engine/Image.h"
#include "services/UIBehaviour_Component.h"
#include "services/UISystem.h"
#include "shell/menu/IPlayerLevel.h"

namespace tenfold {

// The bar across the top of the menu. Its level chip shows only with the experience track, and the chip's
// background only while the menu itself is the state in front.
class UI_HeaderBar_Menu : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        UISystem& uiSystem;
        UINode& levelChip;
        Image& xpBackground;
        const UIStateBase& xpBackgroundActiveState;
        IPlayerLevel& playerLevel;
    };

    explicit UI_HeaderBar_Menu(const Refs& refs) : UIBehaviour_Component(refs.owner), _refs(refs) {}

    void Activated() override {
        _refs.levelChip.SetActive(_refs.playerLevel.IsEnabled());
        _refs.xpBackground.SetActive(_refs.uiSystem.CurrentState() == &_refs.xpBackgroundActiveState);
    }

private:
    Refs _refs;
};

}  // namespace tenfold
