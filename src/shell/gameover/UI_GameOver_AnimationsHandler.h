#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ParticleEmitter.h"
#include "engine/RoutineRunner.h"
#include "engine/UINode.h"
#include "engine/tween/TweenManager.h"
#include "flow/ScreenLock.h"
#include "progression/UI_RewardCollectionBase.h"
#include "progression/XpManager.h"
#include "rules/IDailyChallengeState.h"
#include "services/AnimationController.h"
#include "services/IInterstitialAds.h"
#include "services/InformationPopupEvent.h"
#include "services/LocalizationSystem.h"
#include "services/UIBehaviour_Component.h"
#include "services/UISystem.h"
#include "shell/gameover/GameOverCoins.h"
#include "shell/gameover/IGameOverGame.h"
#include "shell/gameover/IJourneysSystem.h"

namespace tenfold {

// The star chest's part of the ceremony, given by the chest's views; without them the chest is left alone.
struct GameOverStarChest {
    std::function<void()> reloadViewIfFilled;
    std::function<bool()> isNewLevelReached;
    // Opens the chest over the game-over screen and grants what is in it.
    std::function<void()> animateAndGiveRewards;
    // The stars as they stood before the game (or after its chest), with the chest's picture: when the ceremony
    // starts, and once the chest is claimed.
    std::function<void()> reloadView;
    // A game that fills no level: the bar fills on from the stars before the game to those after it.
    std::function<void()> fillToCurrent;
    // The stars as they are, for the screen shown again after its ceremony.
    std::function<void()> showCurrent;
};

// The reward ceremony of the game-over screen, once per game, in a fixed order: the banner, an interstitial
// break, the panel, the experience flying into the level bar, then (each only when it applies) the new level, the
// daily challenge's screen, the star chest, the daily goals, the coins, and last the buttons. The screen stays
// locked until the coins are about to fly. A screen it opens on top is waited for until it has closed, however
// long that takes; a reopened game-over screen whose rewards are taken shows its end at once.
class UI_GameOver_AnimationsHandler : public UIBehaviour_Component {
public:
    // The parts of the game-over popup the ceremony moves.
    struct Views {
        UINode& topArea;
        UINode& ribbon;
        AnimationController& topAreaAnimationController;
        std::vector<ParticleEmitter*> topAreaConfettiParticles;
        UINode& mainArea;
        AnimationController& mainAreaAnimationController;
        // Where the experience flies from.
        UINode& xpIcon;
        UINode& starChestArea;
        UINode& coinsArea;
        // Where the coins fly from.
        UINode& coinsIcon;
        AnimationController& coinsAreaAnimationController;
        UINode& buttonsArea;
        AnimationController& buttonsAreaAnimationController;
    };

    struct Refs {
        UIBehaviour& owner;
        const UIStateBase& ownState;
        UISystem& uiSystem;
        RoutineRunner& routines;
        TweenManager& tweens;
        ScreenLock& screenLock;
        IGameOverGame& game;
        IJourneysSystem& journeysSystem;
        const IDailyChallengeState& dailyChallengesManager;
        XpManager& xpManager;
        UI_RewardCollectionBase& xpCollection;
        IInterstitialAds& adsDisplayHandler;
        GameOverCoins& coins;
        InformationPopupEvent& informationPopupEvent;
        const LocalizationSystem& localizationSystem;
        // The screens of other features; a missing one is skipped. Those that open a screen say so.
        // The header with the coins counter, shown beside this screen while the experience flies.
        UIStateBase* mainMenuHeaderBarState;
        // The won daily challenge's screen.
        std::function<bool()> openDailyChallengeScreen;
        GameOverStarChest starChest;
        std::function<bool()> openGoalsToCollect;
    };

    // Held from the end of the game, which the game-over handler locks under the same name, to the coins' flight.
    static constexpr const char* ScreenLockOwner = "game_over";
    // Above the screen, where the panel waits to come down: this clears a screen of the reference shape, and the
    // panel waits higher above a taller one.
    static constexpr Vector2 MainAreaStart{0.0f, 1200.0f};
    static constexpr int LastStep = 13;
    // Long enough to see the game's star arrive in the bar before what comes next covers it.
    static constexpr float StarFillSeconds = 0.5f;

    UI_GameOver_AnimationsHandler(Refs refs, Views views);
    ~UI_GameOver_AnimationsHandler() override;

    void Activated() override;
    void Deactivated() override {}
    void InitState();
    // Where the panel waits: high enough that all of it, its cup and what lies under it are out of sight.
    static Vector2 MainAreaStartAbove(const UINode& mainArea);
    // The chest's views are made after the game-over screen, in its star area.
    void SetStarChest(GameOverStarChest starChest) { _refs.starChest = std::move(starChest); }

    bool IsProcessing() const { return _isProcessing; }
    // The step the ceremony is at, 1 to 13, 0 before it starts; past 13 once it is over.
    int Step() const { return _step; }
    bool IsWon() const;

private:
    Routine ProcessAnimation();
    // The screen opened over this one has closed.
    bool IsScreenBack() const { return _refs.uiSystem.CurrentState() == &_refs.ownState; }
    void FlyExperience(int amount, std::shared_ptr<bool> done);
    void ShowNewLevel();
    void ShowStarsBeforeTheGame();
    // Takes the header bar away again, unless the player has opened something over it meanwhile.
    void CloseHeaderBar();
    void ShowEndState();
    void RevealButtons(bool animate);

    Refs _refs;
    Views _views;
    Vector2 _mainAreaRest;
    bool _isProcessing = false;
    int _step = 0;
    RoutineHandle _routine;
};

}  // namespace tenfold
