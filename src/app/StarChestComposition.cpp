/*
 * Puts together the chest opening popup, the information popup, the testers' star row and, on
 * request, the stars bar inside the game-over screen. All of them work from one stars manager, and
 * the popups and the bar share one set of pictures, reached through the progression, which
 * LoadPictures fills in as textures arrive. The bar exists only after EmbedInGameOver, so
 * GameOverProgress must not be called before it.
 */
#include "app/StarChestComposition.h"

namespace tenfold {

// _refs keeps references, not copies, and EmbedInGameOver still uses them long after construction,
// so the application and the progression must outlive this object.
StarChestComposition::StarChestComposition(const Refs& refs)
    : _refs(refs),
      _adForRewardsActiveConfig(refs.app.RemoteConfig(), refs.app.MainThread(), "star_chest_ad_for_rewards", true),
      _adForRewardsUnlockLevelConfig(refs.app.RemoteConfig(), refs.app.MainThread(), "star_chest_ad_unlock_level", 3),
      _openChestSound(refs.app.Audio(), refs.app.Routines(), refs.assetsFolder / "Audio" / "star_chest_open.wav", 0.9f),
      _newThemeCategoriesVariable(refs.app.MainThread(), "new_theme_categories") {
    _adForRewardsActiveConfig.Enable();
    _adForRewardsUnlockLevelConfig.Enable();
    Application& app = refs.app;
    ProgressionComposition& progression = refs.progression;
    // Holds references to the configs, the previews, the sound and the events kept here, which is
    // why those members are declared before _opening and so are destroyed after it.
    _opening = std::make_unique<Popup_StarChestOpening>(Popup_StarChestOpening::Refs{
        .uiSystem = app.UI(),
        .tweens = app.Tweens(),
        .routines = app.Routines(),
        .fonts = app.Fonts(),
        .art = progression.StarChestPictures(),
        .layer = app.PopupsLayer(),
        .localizationSystem = app.Localization(),
        .icons = refs.rewards.Icons(),
        .themesManager = progression.ThemeUnlocks(),
        .previews = _previews,
        .newThemeCategoriesVariable = _newThemeCategoriesVariable,
        .onPlayThemesAnimation = _onPlayThemesAnimation,
        .ads = refs.ads,
        .starsManager = progression.Stars(),
        .reportSourceEvent = refs.rewards.ReportSourceEvent(),
        .gameManager = refs.gameManager,
        .starChestRewardsEvent = progression.StarChestRewardsGiven(),
        .onStarChestRewardsClaimedEvent = progression.StarChestRewardsClaimed(),
        .adForRewardsActiveConfig = _adForRewardsActiveConfig,
        .adForRewardsUnlockLevelConfig = _adForRewardsUnlockLevelConfig,
        .currentLevel = progression.PlayerLevel(),
        .openChestSound = _openChestSound,
    });
    _opening->SetGameOverState(&refs.gameOverState);
    _information = std::make_unique<Popup_StarChest>(Popup_StarChest::Refs{
        .panel = {.uiSystem = app.UI(),
                  .tweens = app.Tweens(),
                  .routines = app.Routines(),
                  .fonts = app.Fonts(),
                  .art = progression.StarChestPictures(),
                  .localizationSystem = app.Localization(),
                  .starsManager = progression.Stars(),
                  .rewardsManager = progression.Rewards(),
                  .currentStarsVariable = app.PlayerInventory().Stars()},
        .layer = app.PopupsLayer(),
        .gameManager = refs.gameManager,
    });
    // The row is added to the debug popup while these arguments are built, so each construction of
    // this class adds one.
    _debugStarsCount = std::make_unique<UI_Debug_StarsCountView>(
        refs.debugPopup,
        UI_Debug_StarsCountView::Refs{.row = refs.debugPopup.AddRow("UI_Debug_StarsCountView", UI_Debug_StarsCountView::kRowHeight),
                                      .fonts = app.Fonts(),
                                      .localizationSystem = app.Localization(),
                                      .starsManager = progression.Stars()});
    _opening->Enable();
    _information->Enable();
    LoadPictures();
}

StarChestComposition::~StarChestComposition() {
    // The popups go before the configs are disabled, since the opening refers to both configs. The
    // game-over bar is left to the members' own destruction, which follows this body.
    _debugStarsCount.reset();
    _information.reset();
    _opening.reset();
    _adForRewardsActiveConfig.Disable();
    _adForRewardsUnlockLevelConfig.Disable();
}

// The views take the pictures the next time they show; until then they are blocks of the chest's colours.
void StarChestComposition::LoadPictures() {
    StarChestArt& art = _refs.progression.StarChestPictures();
    const auto load = [this](const char* address, Sprite& slot) {
        // The weak pointer expires with this object, so a texture that comes later is dropped. The
        // slot lies in the progression's art and is captured by reference, so the progression must
        // outlive this object.
        _refs.app.Assets().LoadTextureAsync(
            address, [&slot, alive = std::weak_ptr<bool>(_alive)](std::shared_ptr<Texture> texture) {
                // A null texture leaves the slot as it was, so one picture that fails to load does
                // not disturb the other two.
                if (texture && !alive.expired()) {
                    slot = Sprite::Whole(std::move(texture));
                }
            });
    };
    load(kChestClosedAddress, art.chestClosed);
    load(kChestOpenAddress, art.chestOpen);
    load(kStarAddress, art.star);
}

GameOverStarChest StarChestComposition::EmbedInGameOver(UINode& starChestArea) {
    Application& app = _refs.app;
    // A second call replaces the bar and destroys the first, so callbacks returned earlier would
    // then refer to a bar that is gone; use only the latest set.
    _gameOverProgress = std::make_unique<StarsProgressView>(
        StarsProgressView::Refs{.starsManager = _refs.progression.Stars(),
                                .rewardsManager = _refs.progression.Rewards(),
                                .uiSystem = app.UI(),
                                .tweens = app.Tweens(),
                                .routines = app.Routines(),
                                .fonts = app.Fonts(),
                                .art = _refs.progression.StarChestPictures()},
        starChestArea, true);
    StarsProgressView& progress = *_gameOverProgress;
    // The game-over screen gives the stars one row between the percent line and the coins.
    progress.LayOutInRow(starChestArea.SizeDelta());
    StarsManager& stars = _refs.progression.Stars();
    // The callbacks hold the bar and the stars manager by reference and own neither. Only
    // isNewLevelReached asks the manager; the others act on the bar.
    return GameOverStarChest{
        .reloadViewIfFilled = [&progress] { progress.ReloadViewIfFilled(); },
        .isNewLevelReached = [&stars] { return stars.IsNewLevelReached(); },
        .animateAndGiveRewards = [&progress] { progress.AnimateAndGiveRewards(false); },
        .reloadView = [&progress] { progress.ReloadView(); },
        .fillToCurrent = [&progress] { progress.FillToCurrent(); },
        .showCurrent = [&progress] { progress.ShowCurrent(); },
    };
}

}  // namespace tenfold
