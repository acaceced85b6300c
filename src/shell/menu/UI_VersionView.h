#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Text.h"
#include "services/ButtonElement.h"
#include "services/LocalizationSystem.h"
#include "services/UIStateBase.h"
#include "shell/menu/GamesManagerCommands.h"

namespace tenfold {

// The version label at the foot of the menu. On a QA device it is also the hidden way into the debug popup: five
// taps, each at most a second after the one before, open it.
class UI_VersionView : public ButtonElement {
public:
    struct Refs {
        Button& button;
        Text& textView;
        // The debug popup's state.
        UIStateBase& activeState;
        LocalizationSystem& localizationSystem;
        const GamesManagerCommands& gamesManager;
        std::string versionText;
        // Seconds of the game's own clock, which tests step by hand.
        std::function<double()> now;
        // Reports the opening of the debug popup.
        std::function<void()> logAdminPanelOpen;
    };

    static constexpr int kClicksToOpen = 5;
    static constexpr double kMaxSecondsBetweenClicks = 1.0;

    explicit UI_VersionView(const Refs& refs);

    // Called again when the language changes.
    void RefreshText();
    void OnButtonClick() override;

    int CountOfClicks() const { return _countOfClicks; }

private:
    Refs _refs;
    bool _isQADevice;
    int _countOfClicks = 0;
    double _lastClickButton = 0.0;
};

}  // namespace tenfold
