#include "GameOverFixture.h"

namespace tenfold::gameover_test {

GameOverFixture::GameOverFixture() {
    scene.SetScreen({1080, 1920});
    journeys.calls = &calls;
    jigsaw.calls = &calls;
    ads.calls = &calls;
    xpRewards.Enable();
    xp.OnEnable();
    onSystemsInitialized.Invoke();
    informationSubscription = informationPopupEvent.Subscribe(
        [this](const std::string& title, const std::string& description, bool,
               const std::vector<InformationPopupButton>&) {
            calls.push_back("new_level:" + title + " " + description);
            information.Activate();
        });
    popup = std::make_unique<Popup_GameOver>(Popup_GameOver::Refs{
        .uiSystem = ui,
        .tweens = tweens,
        .layer = scene.UI(),
        .fonts = fonts,
        .art = art,
        .localizationSystem = localization,
        .assets = assets,
        .random = random,
        .game = game,
        .journeysSystem = journeys,
        .jigsawSystem = jigsaw,
        .dailyChallengesManager = daily,
        .xpManager = xp,
        .statisticsManager = statistics,
        .statsSuitVariable = mode,
        .coinsRewardVariable = coinsEarned,
        .coins = gameOverCoins,
        .rewardedAds = ads,
        .isRewardedAdReady = [this] { return ads.adsOn && ads.rewardedReady; },
        .fireworksAudioData = fireworks,
        .failedAudioData = failed,
    });
    // Made after the popup, since it takes references to the popup, its state and its views.
    ceremony = std::make_unique<UI_GameOver_AnimationsHandler>(
        UI_GameOver_AnimationsHandler::Refs{
            .owner = *popup,
            .ownState = popup->State(),
            .uiSystem = ui,
            .routines = routines,
            .tweens = tweens,
            .screenLock = screenLock,
            .game = game,
            .journeysSystem = journeys,
            .dailyChallengesManager = daily,
            .xpManager = xp,
            .xpCollection = xpFlight,
            .adsDisplayHandler = ads,
            .coins = gameOverCoins,
            .informationPopupEvent = informationPopupEvent,
            .localizationSystem = localization,
            .mainMenuHeaderBarState = &headerBar,
            .openDailyChallengeScreen =
                [this] {
                    calls.push_back("daily_screen");
                    dailyScreen.Activate();
                    return true;
                },
            .starChest =
                GameOverStarChest{
                    .reloadViewIfFilled = [this] { calls.push_back("chest:reload_if_filled"); },
                    .isNewLevelReached = [this] { return starChestLevelReached; },
                    .animateAndGiveRewards =
                        [this] {
                            calls.push_back("chest:open");
                            starChestPopup.Activate();
                        },
                    .reloadView = [this] { calls.push_back("chest:reload"); },
                    .fillToCurrent = [this] { calls.push_back("chest:fill"); },
                    .showCurrent = [this] { calls.push_back("chest:show_current"); },
                },
            .openGoalsToCollect =
                [this] {
                    // False tells the ceremony that nothing was opened, so there is no screen to
                    // wait for.
                    if (!goalsToCollect) {
                        return false;
                    }
                    calls.push_back("goals");
                    goalsPopup.Activate();
                    return true;
                },
        },
        popup->AnimatedViews());
    headerBarSubscription = ui.onStateChanged.Subscribe([this](UIStateBase* state, bool) {
        if (state == &headerBar) {
            calls.push_back("header_bar");
        }
    });
    popup->Enable();
    gameScreen.Activate();
}

GameOverFixture::~GameOverFixture() {
    // The ceremony refers to the popup and so goes first; both go while the experience they were
    // given is still enabled.
    ceremony.reset();
    popup.reset();
    xp.OnDisable();
    xpRewards.Disable();
}

void GameOverFixture::Step(int frames) {
    constexpr float kFrame = 1.0f / 30.0f;
    for (int i = 0; i < frames; ++i) {
        dispatcher.Update();
        routines.Update(kFrame);
        tweens.Update(kFrame);
        scene.Update(kFrame);
        const int step = ceremony->Step();
        if (lockedAtStep.size() <= static_cast<std::size_t>(step)) {
            // Steps jumped over within a frame are filled with -1: going from 3 to 5 leaves -1 at
            // 4.
            lockedAtStep.resize(static_cast<std::size_t>(step) + 1, -1);
        }
        // Written after the updates and overwritten on each frame, so the last frame spent on a
        // step is the one that counts.
        lockedAtStep[static_cast<std::size_t>(step)] = screenLock.IsLockedBy("game_over") ? 1 : 0;
    }
}

bool GameOverFixture::RunUntil(const std::function<bool()>& done, int frames) {
    // The condition is asked before each frame, so nothing is stepped if it already holds. The
    // default limit of 1200 frames is 40 seconds.
    for (int frame = 0; frame < frames && !done(); ++frame) {
        if (ads.openInterstitial) {
            // Moved out and cleared before the call, so an interstitial opened from inside close()
            // is kept and not wiped out afterwards.
            auto close = std::move(ads.openInterstitial);
            ads.openInterstitial = nullptr;
            close();
        }
        const UIStateBase* current = ui.CurrentState();
        // The header bar is left out of this list, since the ceremony itself must take it down.
        if (current == &information || current == &dailyScreen || current == &starChestPopup ||
            current == &goalsPopup) {
            ui.OnBack();
        }
        Step();
    }
    // Asked again, so a condition met by the last frame allowed still counts.
    return done();
}

void GameOverFixture::Open() {
    // The lock is already held when the screen opens, and the ceremony is expected to release it
    // under the same name.
    screenLock.Lock("game_over");
    popup->State().Activate();
    Step();
}

bool GameOverFixture::IsShownOnScreen(const Node& node) const { return node.ActiveInHierarchy(); }

std::vector<std::string> GameOverFixture::ShownButtons() const {
    std::vector<std::string> shown;
    // The result follows this order, so the expected lists must use it too.
    for (const Button* button : {&popup->NewGameButton(), &popup->ContinueJigsawButton(),
                                 &popup->ContinueJourneyButton(), &popup->ReplayJourneyButton(),
                                 &popup->BackToJourneyMapButton(), &popup->MultiplyCoinsButton()}) {
        if (button->ActiveInHierarchy()) {
            shown.push_back(button->Name());
        }
    }
    return shown;
}

void GameOverFixture::Tap(const UINode& node) {
    const Rect rect = node.LocalRect();
    // The centre of the node: a rectangle from (-100, -40) of size 200 by 80 gives (0, 0) before
    // the change to screen space. The tap goes through the real pointer input and does not call
    // the button directly, so hidden buttons can be tested.
    const Vector2 point = scene.NodeToScreen(node).Apply(rect.Min() + rect.Size().Scaled({0.5f, 0.5f}));
    input.Press(0, point);
    input.Release(0, point);
    Step(2);
}

}  // namespace tenfold::gameover_test
