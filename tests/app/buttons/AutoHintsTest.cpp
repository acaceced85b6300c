/*
 * Checks when hints appear by themselves, by moving time forward in steps of a tenth of a second
 * and counting the hint events. The handler under test is wired to the fixture's game and to
 * variables and events owned here, so a test can play a drag, a click or a finished start-up by
 * invoking an event. Hints are counted apart by whether they were automatic or asked for, and
 * tests compare the counts before and after each wait.
 */
#include "BarsFixture.h"
#include "board/buttons/AutoHintsHandler.h"

namespace tenfold::test {
namespace {

// A condition whose answer a test can flip between two start-ups.
class FirstGame : public Condition {
public:
    bool valid = true;
    bool IsValid() const override { return valid; }
};

class AutoHintsTest : public BarsFixture {
protected:
    AutoHintsTest() {
        // The fixture starts with rewarded hints on, which keeps automatic hints away, so they are
        // switched off before the handler is enabled.
        hintsRewardedAdsActiveConfig.SetValue(false);
        subscriptions.push_back(game.onHintUsedEvent.Subscribe(
            [this](const Move&, bool, bool isAutoHint) { (isAutoHint ? autoHints : askedHints) += 1; }));
        subscriptions.push_back(game.onHintCanceled.Subscribe([this] { ++cancels; }));
        handler.OnEnable();
        Settle(2);
    }
    // The handler is disabled while the events and variables it was given still exist, since
    // members are destroyed after this body.
    ~AutoHintsTest() override { handler.OnDisable(); }

    // Adding a half rounds to the nearest tenth, so 1.9 seconds give 19 steps even if the product
    // falls just below 19.
    void Wait(float seconds) { driver.Step(int(seconds * 10.0f + 0.5f), 0.1f); }

    // Taken while the board's state is current, before a test opens a popup, because the handler
    // receives it as its main state.
    UIStateBase& gameState = *App().UI().CurrentState();
    FirstGame firstGame;
    BoolVariable autoHintEnabledVariable{mainThread, "auto_hint_enabled", true};
    BoolVariable autoHintEnabledByDefaultConfig{mainThread, "auto_hint_enabled_by_default", false};
    CardEvent onCardClick;
    CardEvent onCardDragStarted;
    CardEvent onCardDragFinished;
    SimpleEvent onSystemsInitializedEvent;
    FloatVariable autoHintPeriodConfig{mainThread, "auto_hint_period", 2.0f};
    // Declared after the variables and events it refers to, so they are built before it and
    // outlive it.
    AutoHintsHandler handler{AutoHintsHandler::Refs{
        .routines = App().Routines(),
        .uiSystem = App().UI(),
        .mainState = gameState,
        .autoHintEnabledVariable = autoHintEnabledVariable,
        .hintsManager = game.hintsManager,
        .isFirstGameCondition = firstGame,
        .autoHintEnabledByDefaultConfig = autoHintEnabledByDefaultConfig,
        .hintsRewardedAdsActiveConfig = hintsRewardedAdsActiveConfig,
        .autoHintPeriodConfig = autoHintPeriodConfig,
        .inputsHandler = game.input,
        .onCardClick = onCardClick,
        .onCardDragStarted = onCardDragStarted,
        .onCardDragFinished = onCardDragFinished,
        .onMoveCompleted = game.onMoveCompletedEvent,
        .onHintUsed = game.onHintUsedEvent,
        .onSystemsInitializedEvent = onSystemsInitializedEvent,
    }};
    int autoHints = 0;
    int askedHints = 0;
    int cancels = 0;
    // Declared after the counters, so it is destroyed before the integers its callbacks write to.
    std::vector<ScopedSubscription> subscriptions;
};

TEST_F(AutoHintsTest, AnIdlePlayerSeesAHintEveryPeriodUntilActingAgain) {
    // The waits are measured from this move: nothing at 1.9 seconds, one hint by 2.1 and a second
    // by 4.1, with a period of 2.
    game.movesManager.UseCardsFromStock();
    Wait(1.9f);
    EXPECT_EQ(autoHints, 0);
    Wait(0.2f);
    EXPECT_EQ(autoHints, 1);
    Wait(2.0f);
    EXPECT_EQ(autoHints, 2) << "it repeats while the player is idle";

    Card& card = *game.cardsManager.GetCardsInColumn(0).back();
    const int cancelsBefore = cancels;
    onCardDragStarted.Invoke(card);
    EXPECT_GT(cancels, cancelsBefore) << "a drag takes the hint down";
    // Two full periods pass with the card still held, so a timer left running would show here.
    Wait(4.0f);
    EXPECT_EQ(autoHints, 2);
    onCardDragFinished.Invoke(card);
    Wait(2.05f);
    EXPECT_EQ(autoHints, 3);

    // A hint asked for restarts the wait from then.
    Wait(1.0f);
    const int cancelsBeforeAsking = cancels;
    TapOn(bottomBar->Hint().ThisButton());
    EXPECT_EQ(askedHints, 1);
    EXPECT_EQ(cancels, cancelsBeforeAsking) << "the hint asked for stays up";
    const int before = autoHints;
    // The 1.0 second before the tap and these 1.2 already exceed the period of 2, so a wait that
    // the tap had not restarted would have shown a hint.
    Wait(1.2f);
    EXPECT_EQ(autoHints, before);
}

TEST_F(AutoHintsTest, PopupsSwitchedOffAndRewardedHintsKeepThemAway) {
    onCardClick.Invoke(*game.cardsManager.GetCardsInColumn(0).back());
    noMovesPopup->State().Activate();
    Wait(5.0f);
    EXPECT_EQ(autoHints, 0) << "not behind a popup";
    App().UI().OnBack();
    Wait(2.1f);
    EXPECT_EQ(autoHints, 1) << "back on the board they start again";

    autoHintEnabledVariable.SetValue(false);
    // The run is asked for by hand after each switch, so it is the setting that stops the hints
    // and not the lack of a start.
    handler.RunAutoHints();
    Wait(5.0f);
    EXPECT_EQ(autoHints, 1);
    // Switched back on so that only the rewarded hints can be what holds them back next.
    autoHintEnabledVariable.SetValue(true);
    hintsRewardedAdsActiveConfig.SetValue(true);
    handler.RunAutoHints();
    Wait(5.0f);
    EXPECT_EQ(autoHints, 1);
}

TEST_F(AutoHintsTest, NothingShowsWhileTheInputIsLockedAndABadPeriodFallsBackToTheDefault) {
    game.input.locked = true;
    handler.RunAutoHints();
    Wait(5.0f);
    EXPECT_EQ(autoHints, 0) << "not during a deal or a wand's flight";
    game.input.locked = false;
    // Nothing starts the hints again after the unlock, so the run must have stayed alive through
    // the locked periods.
    Wait(2.1f);
    EXPECT_EQ(autoHints, 1) << "the next period after the lock shows it";
    for (const float bad : {0.0f, -3.0f}) {
        autoHintPeriodConfig.SetValue(bad);
        EXPECT_FLOAT_EQ(handler.AutoHintPeriod(), AutoHintsHandler::kDefaultAutoHintPeriod) << bad;
    }
}

TEST_F(AutoHintsTest, TheFirstGameTakesTheDefaultSetting) {
    // The variable starts true and the default is false, so the change proves that the default was
    // copied. Once it is no longer the first game, the player's own choice must survive the same
    // event.
    onSystemsInitializedEvent.Invoke();
    EXPECT_FALSE(autoHintEnabledVariable.Value());
    autoHintEnabledVariable.SetValue(true);
    firstGame.valid = false;
    onSystemsInitializedEvent.Invoke();
    EXPECT_TRUE(autoHintEnabledVariable.Value());
}

}  // namespace
}  // namespace tenfold::test
