#pragma once

#include <vector>

#include "engine/Button.h"
#include "engine/Text.h"
#include "framework/Events.h"
#include "services/LocalizationSystem.h"
#include "services/UIBehaviour_Component.h"
#include "shell/menu/IMenuModeEntry.h"

namespace tenfold {

// The menu's daily challenge button: on its own picture once the player has reached the challenges, and until then
// on a grey one, with the level that opens them under its caption ("Level 3"). It looks again whenever the challenges, the
// player's level or the language change, and each time the menu opens.
class UIButton_Menu_DailyChallenge : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        Button& backgroundView;
        const Sprite& activeButtonSprite;
        const Sprite& nonActiveButtonSprite;
        Text& captionView;
        Text& unlockLevelText;
        IMenuModeEntry& dailyChallengesManager;
        LocalizationSystem& localizationSystem;
    };

    explicit UIButton_Menu_DailyChallenge(const Refs& refs);

    void Activated() override;
    void Deactivated() override { _subscriptions.clear(); }
    void Refresh();

    // The grey of the locked button, over its light picture (or alone without one).
    static constexpr Color kNonActiveColor{0.52f, 0.55f, 0.61f, 1.0f};
    // How far the caption moves up to leave room for the unlock level beneath it.
    static constexpr float kCaptionRaise = 56.0f;

private:
    Refs _refs;
    Color _activeColor;
    float _captionBottom;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
