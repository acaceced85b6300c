/*
 * Runs the end-of-game ceremony as one coroutine that waits for each animation, advert or opened
 * screen before going on. Activated picks the path: nothing while a ceremony runs, the finished
 * look when the rewards are claimed, otherwise lock, InitState and ProcessAnimation. Waits end
 * through shared flags set by callbacks, or when this screen is the UI system's current state
 * again. A failed game skips the experience, star chest and coins steps but still passes through
 * the others.
 */
#include "shell/gameover/UI_GameOver_AnimationsHandler.h"

#include <algorithm>

#include "engine/Canvas.h"

namespace tenfold {
namespace {

// A null sequence counts as finished, so an animation that yields no tween doesn't hold up the
// ceremony.
auto CeremonySequenceStopped(std::shared_ptr<Tween> sequence) {
    return WaitUntil{[sequence = std::move(sequence)] { return !sequence || !sequence->IsPlaying(); }};
}

// The flag is shared by the waiting routine and the callback that sets it, so it stays valid if
// the routine is killed first, and a callback that fires at once is not missed.
auto CeremonyFlagSet(std::shared_ptr<bool> flag) {
    return WaitUntil{[flag = std::move(flag)] { return *flag; }};
}

}  // namespace

// The panel's resting place is read here, before InitState moves the panel off screen;
// ShowEndState puts it back there.
UI_GameOver_AnimationsHandler::UI_GameOver_AnimationsHandler(Refs refs, Views views)
    : UIBehaviour_Component(refs.owner),
      _refs(std::move(refs)),
      _views(std::move(views)),
      _mainAreaRest(_views.mainArea.AnchoredPosition()) {}

// The routine and its wait conditions use this object's members, so it must not run on after it.
UI_GameOver_AnimationsHandler::~UI_GameOver_AnimationsHandler() { _refs.routines.Kill(_routine); }

// A game outside a journey always counts as won; only a journey level can be failed.
bool UI_GameOver_AnimationsHandler::IsWon() const {
    return !_refs.journeysSystem.IsJourneyGame() || _refs.journeysSystem.IsJourneyGameWon();
}

void UI_GameOver_AnimationsHandler::Activated() {
    if (_isProcessing) {
        return;
    }
    if (_refs.game.IsGameRewardsClaimed()) {
        ShowEndState();
        return;
    }
    _refs.screenLock.Lock(ScreenLockOwner);
    // Must come before the routine starts: it resets _step and hides the areas that the routine
    // then reveals.
    InitState();
    _routine = _refs.routines.Start(ProcessAnimation());
}

void UI_GameOver_AnimationsHandler::InitState() {
    for (UINode* area : {&_views.starChestArea, &_views.coinsArea, &_views.buttonsArea, &_views.topArea}) {
        // A tween left running would go on writing over the values set here.
        _refs.tweens.Kill(area);
        area->EnsureGroup().alpha = 0.0f;
    }
    // Keeps the invisible buttons from taking presses until RevealButtons turns this back on.
    _views.buttonsArea.EnsureGroup().blocksRaycasts = false;
    _views.ribbon.SetLocalScale({0.0f, 1.0f});
    for (ParticleEmitter* confetti : _views.topAreaConfettiParticles) {
        confetti->Stop(true);
    }
    _views.mainArea.SetAnchoredPosition(MainAreaStartAbove(_views.mainArea));
    ShowStarsBeforeTheGame();
    _step = 0;
}

Vector2 UI_GameOver_AnimationsHandler::MainAreaStartAbove(const UINode& mainArea) {
    const Canvas* canvas = Canvas::Under(mainArea);
    if (!canvas) {
        return MainAreaStart;
    }
    // The panel hangs from its top edge, and the comparison line hangs below its bottom edge.
    constexpr float kBeyondThePanel = 250.0f;
    // With a canvas 1920 high and a panel 700 high this gives 960 + 700 + 250 = 1910, which beats
    // the default 1200. A canvas of 800 with a panel of 500 gives 1150, so 1200 stays.
    const float clear = canvas->RectSize().y / 2 + mainArea.SizeDelta().y + kBeyondThePanel;
    return {MainAreaStart.x, std::max(MainAreaStart.y, clear)};
}

void UI_GameOver_AnimationsHandler::ShowStarsBeforeTheGame() {
    if (_refs.starChest.reloadView) {
        _refs.starChest.reloadView();
    }
}

void UI_GameOver_AnimationsHandler::CloseHeaderBar() {
    // OnBack is not told which state to leave, so it is called only while the header bar is the
    // current one.
    if (_refs.mainMenuHeaderBarState && _refs.uiSystem.CurrentState() == _refs.mainMenuHeaderBarState) {
        _refs.uiSystem.OnBack();
    }
}

Routine UI_GameOver_AnimationsHandler::ProcessAnimation() {
    _isProcessing = true;
    _step = 1;
    const bool won = IsWon();
    if (won) {
        co_await CeremonySequenceStopped(_views.topAreaAnimationController.Play());
        for (ParticleEmitter* confetti : _views.topAreaConfettiParticles) {
            confetti->Play();
        }
        co_await WaitSeconds{1.0f};
    } else {
        // A failed game doesn't play the top area's animation: the area appears at once and only
        // the ribbon stretches out, leaving half of the second's wait to read it.
        _views.topArea.EnsureGroup().alpha = 1.0f;
        _refs.tweens.Scale(_views.ribbon, 1.0f, 0.5f)->SetEase(Ease::OutBack);
        co_await WaitSeconds{1.0f};
    }

    _step = 2;
    auto adClosed = std::make_shared<bool>(false);
    // The ceremony goes on only through this callback, so it has to come even when no advert is
    // shown.
    _refs.adsDisplayHandler.ShowInterstitialIfPossible(won ? "game_won" : "game_failed",
                                                       [adClosed] { *adClosed = true; });
    co_await CeremonyFlagSet(adClosed);
    co_await NextFrame{};

    _step = 3;
    co_await CeremonySequenceStopped(_views.mainAreaAnimationController.Play());
    co_await NextFrame{};

    if (won) {
        _step = 4;
        if (_refs.mainMenuHeaderBarState) {
            _refs.mainMenuHeaderBarState->Activate();
        }
        co_await WaitSeconds{0.5f};
        auto xpDone = std::make_shared<bool>(false);
        if (!_refs.journeysSystem.IsJourneyGame()) {
            FlyExperience(_refs.xpManager.GetXpRewardForCompletedLevel(), xpDone);
        } else if (_refs.journeysSystem.IsJourneyGameWon()) {
            FlyExperience(_refs.journeysSystem.GetXpReward(), xpDone);
        } else {
            CloseHeaderBar();
            *xpDone = true;
        }
        co_await CeremonyFlagSet(xpDone);
    }

    _step = 5;
    // Checked after step 4, so that the experience just added counts towards the level.
    if (_refs.xpManager.IsNewLevelReached()) {
        ShowNewLevel();
        // Gives the popup a frame to become the current state. While this screen is still current,
        // IsScreenBack is true and the wait below would end at once.
        co_await NextFrame{};
        co_await WaitUntil{[this] { return IsScreenBack(); }};
    }

    _step = 6;
    // The opener is called only for an active challenge, and its result says whether there is a
    // screen to wait for.
    if (_refs.dailyChallengesManager.IsActive() && _refs.openDailyChallengeScreen &&
        _refs.openDailyChallengeScreen()) {
        co_await NextFrame{};
        co_await WaitUntil{[this] { return IsScreenBack(); }};
    }

    if (won) {
        _step = 7;
        const GameOverStarChest& chest = _refs.starChest;
        // Done while the chest area is still at zero alpha, so the change of picture isn't seen.
        if (chest.reloadViewIfFilled) {
            chest.reloadViewIfFilled();
        }
        _refs.tweens.Fade(_views.starChestArea, 1.0f, 0.5f);
        co_await WaitSeconds{0.5f};
        // Either the chest is opened and waited for, then its view reloaded, or the bar just fills
        // up to the current stars.
        if (chest.isNewLevelReached && chest.isNewLevelReached() && chest.animateAndGiveRewards) {
            chest.animateAndGiveRewards();
            co_await WaitSeconds{1.0f};
            co_await WaitUntil{[this] { return IsScreenBack(); }};
            if (chest.reloadView) {
                chest.reloadView();
            }
        } else if (chest.fillToCurrent) {
            chest.fillToCurrent();
            co_await WaitSeconds{StarFillSeconds};
        }
    }

    _step = 8;
    if (_refs.openGoalsToCollect && _refs.openGoalsToCollect()) {
        co_await NextFrame{};
        co_await WaitUntil{[this] { return IsScreenBack(); }};
    }

    if (won) {
        _step = 9;
        co_await CeremonySequenceStopped(_views.coinsAreaAnimationController.Play());
        co_await WaitSeconds{0.5f};
    }

    _step = 10;
    // Input comes back before the coins fly, yet the buttons stay unpressable until step 12
    // because their group still blocks no raycasts.
    _refs.screenLock.Unlock(ScreenLockOwner);

    if (won) {
        _step = 11;
        auto coinsDone = std::make_shared<bool>(false);
        _refs.coins.Collect(_views.coinsIcon.WorldPosition(), [coinsDone] { *coinsDone = true; });
        co_await CeremonyFlagSet(coinsDone);
        // The counter that came up to show the coins arriving goes with them.
        const UIStateBase* current = _refs.uiSystem.CurrentState();
        // Only a passive state other than this screen is closed, so neither the game-over screen
        // nor something the player has opened is taken away.
        if (current && current != &_refs.ownState && current->IsPassive()) {
            _refs.uiSystem.OnBack();
        }
    }

    _step = 12;
    RevealButtons(true);
    // From here a new activation takes the ShowEndState path instead of replaying the ceremony.
    // The routine itself still has a second's wait and the journey popup to go.
    _refs.game.SetGameRewardsClaimed(true);
    _isProcessing = false;
    co_await WaitSeconds{1.0f};

    _step = 13;
    _refs.journeysSystem.TryShowNewEventStartedPopup();
    _step = LastStep + 1;
}

// Sends the experience flying from its icon and sets done half a second after the flight ends,
// once the header bar has been closed. The amount is added in full on the first progress callback
// and the added flag makes later ones do nothing: 50 points over several callbacks still add 50.
void UI_GameOver_AnimationsHandler::FlyExperience(int amount, std::shared_ptr<bool> done) {
    auto added = std::make_shared<bool>(false);
    _refs.xpCollection.OnCollected(
        _views.xpIcon.WorldPosition(),
        [this, done] {
            _refs.routines.CallAfter(0.5f, [this, done] {
                CloseHeaderBar();
                *done = true;
            });
        },
        [this, added, amount](float) {
            if (!*added) {
                *added = true;
                _refs.xpManager.AddXp(amount, false);
            }
        });
}

void UI_GameOver_AnimationsHandler::ShowNewLevel() {
    const LocalizationSystem& texts = _refs.localizationSystem;
    // The button carries no handler; the ceremony notices the popup closing through IsScreenBack.
    _refs.informationPopupEvent.Invoke(
        texts.Localize("new_level_title"),
        texts.Localize("new_level_description", TextCase::AsIs, {std::to_string(_refs.xpManager.DisplayLevel())}),
        true, {{InformationPopupButton::Type::Accept, texts.Localize("ok"), {}}});
}

// Sets directly what the ceremony would have animated, ending with _step at 14, past the last
// step. The buttons' area is missing from the loop because RevealButtons handles its alpha.
void UI_GameOver_AnimationsHandler::ShowEndState() {
    for (UINode* area : {&_views.starChestArea, &_views.coinsArea, &_views.topArea}) {
        _refs.tweens.Kill(area);
        area->EnsureGroup().alpha = 1.0f;
    }
    _views.ribbon.SetLocalScale({1.0f, 1.0f});
    _views.mainArea.SetAnchoredPosition(_mainAreaRest);
    if (_refs.starChest.showCurrent) {
        _refs.starChest.showCurrent();
    }
    RevealButtons(false);
    _step = LastStep + 1;
}

void UI_GameOver_AnimationsHandler::RevealButtons(bool animate) {
    CanvasGroup& group = _views.buttonsArea.EnsureGroup();
    group.blocksRaycasts = true;
    if (animate) {
        _views.buttonsAreaAnimationController.Play();
    } else {
        // Stopped before the alpha is set, so that a running animation can't overwrite it.
        _views.buttonsAreaAnimationController.Stop();
        group.alpha = 1.0f;
    }
}

}  // namespace tenfold
