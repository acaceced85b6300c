#pragma once

#include <memory>

#include "app/Application.h"
#include "app/ProgressionComposition.h"
#include "app/RewardsComposition.h"
#include "engine/AudioData.h"
#include "framework/ConfigurableVariables.h"
#include "progression/starchest/Popup_StarChest.h"
#include "progression/starchest/Popup_StarChestOpening.h"
#include "progression/starchest/StarsProgressView.h"
#include "progression/starchest/UI_Debug_StarsCountView.h"
#include "services/IRewardedAds.h"
#include "shell/gameover/UI_GameOver_AnimationsHandler.h"
#include "shell/menu/Popup_Debug.h"

namespace tenfold {

// The star chest's screens around the stars of the progression: the opening on its rewards, the information popup,
// the testers' star count, the chest's pictures from the asset store and its opening sound. The fill popup lives
// with the stars manager, which opens it.
class StarChestComposition {
public:
    struct Refs {
        Application& app;
        ProgressionComposition& progression;
        GameManager& gameManager;
        IRewardedAds& ads;
        // The reward icons and the analytics report of a collected reward.
        RewardsComposition& rewards;
        Popup_Debug& debugPopup;
        // Where a claimed chest goes back to.
        const UIStateBase& gameOverState;
        const std::filesystem::path& assetsFolder;
    };

    explicit StarChestComposition(const Refs& refs);
    StarChestComposition(const StarChestComposition&) = delete;
    StarChestComposition& operator=(const StarChestComposition&) = delete;
    ~StarChestComposition();

    Popup_StarChestOpening& Opening() { return *_opening; }
    Popup_StarChest& Information() { return *_information; }
    UI_Debug_StarsCountView& DebugStarsCount() { return *_debugStarsCount; }
    BoolVariable& AdForRewardsActive() { return _adForRewardsActiveConfig; }
    IntVariable& AdForRewardsUnlockLevel() { return _adForRewardsUnlockLevelConfig; }
    // The stars' bar in the game-over screen's star area, and the ceremony's hold on it: the bar shows the stars as
    // they were before the game, fills, and opens the chest when the game filled a level.
    GameOverStarChest EmbedInGameOver(UINode& starChestArea);
    StarsProgressView& GameOverProgress() { return *_gameOverProgress; }

    static constexpr const char* kChestClosedAddress = "Progression/star_chest_closed.png";
    static constexpr const char* kChestOpenAddress = "Progression/star_chest_open.png";
    static constexpr const char* kStarAddress = "Progression/star.png";

private:
    // Until the themes exist no theme has a preview.
    struct NoThemePreviews : IThemePreviews {
        void LoadPreview(ThemesCategories, const std::string&, std::function<void(const Sprite&)> onLoaded) override {
            onLoaded(Sprite{});
        }
    };

    void LoadPictures();

    Refs _refs;
    BoolVariable_Configurable _adForRewardsActiveConfig;
    IntVariable_Configurable _adForRewardsUnlockLevelConfig;
    AudioData _openChestSound;
    NoThemePreviews _previews;
    IntArrayVariable _newThemeCategoriesVariable;
    ThemeRewardAnimationEvent _onPlayThemesAnimation;
    std::unique_ptr<Popup_StarChestOpening> _opening;
    std::unique_ptr<Popup_StarChest> _information;
    std::unique_ptr<UI_Debug_StarsCountView> _debugStarsCount;
    std::unique_ptr<StarsProgressView> _gameOverProgress;
    // A picture that arrives after the game is gone has nowhere to go.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
