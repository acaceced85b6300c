#pragma once

#include "engine/Text.h"
#include "framework/Events.h"
#include "services/LocalizationSystem.h"
#include "services/UIBehaviour_Component.h"
#include "shell/menu/IPlayerLevel.h"

namespace tenfold {

// "Level 12": the player's level as the experience track shows it, kept up to date while on screen, in the
// language chosen meanwhile too.
class UIText_Level : public UIBehaviour_Component {
public:
    UIText_Level(UIBehaviour& owner, Text& textView, IPlayerLevel& playerLevel, LocalizationSystem& localization)
        : UIBehaviour_Component(owner), _textView(textView), _playerLevel(playerLevel), _localization(localization) {}

    void Activated() override {
        Refresh();
        _subscription = _playerLevel.OnChanged().Subscribe([this] { Refresh(); });
        _languageSubscription = _localization.SubscribeLanguageChanged([this] { Refresh(); });
    }
    void Deactivated() override {
        _subscription.Reset();
        _languageSubscription.Reset();
    }

private:
    void Refresh() {
        _textView.SetText(_localization.Localize("level") + " " + std::to_string(_playerLevel.DisplayLevel()));
    }

    Text& _textView;
    IPlayerLevel& _playerLevel;
    LocalizationSystem& _localization;
    ScopedSubscription _subscription;
    ScopedSubscription _languageSubscription;
};

}  // namespace tenfold
