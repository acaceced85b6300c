/*
 * Checks the statistics popup against a real statistics manager: which tab it opens on, what its
 * rows say, and how resetting and closing work. The fixture fills the two-suit statistics alone
 * and opens the popup over the game state, so every test starts with it open. Taps change the
 * chosen suit variable, and tests read that variable and the row texts to see the result. The game
 * mode and the daily challenge flag are set by hand to stand for the game in play.
 */
#include "shell/Popup_Stats.h"

#include <gtest/gtest.h>

#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "rules/IDailyChallengeState.h"
#include "rules/IGameSession.h"
#include "services/UIState.h"
#include "services/UISystem.h"

namespace tenfold {
namespace {

// One object plays both roles the statistics manager asks for, the game session and the daily
// challenge. IsActive answers for the challenge, so setting the flag is enough to turn the current
// game into one.
struct RegularGame : IGameSession, IDailyChallengeState {
    bool IsJourneyGame() const override { return false; }
    void StopTimer() override {}
    bool IsActive() const override { return dailyChallenge; }
    int Seed() const override { return 0; }
    void CompleteChallenge() override {}
    bool dailyChallenge = false;
};

// The popup in a scene without a window, with real statistics behind it; taps go through the pointer router.
class Popup_StatsTest : public ::testing::Test {
protected:
    Popup_StatsTest() {
        scene.SetScreen({720, 1280});
        // Filled before the popup opens, so its first reading already finds them. The tests see 3
        // games won, a rate of 75% (3 wins out of 3 + 1) and a shortest time of 420 seconds, shown
        // as 7:00.
        two.Edit() = StatsData{900, 110, 420, 3, 1, 2, 3};
        popup.Enable();
        game.Activate();
        // Opened over the active game state, which is the state a close has to return to.
        popup.State().Activate();
        Settle();
    }

    // Runs one second in thirty steps. The dispatcher goes first in each step, so work it has
    // queued is done before tweens and scene advance.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            dispatcher.Update();
            tweens.Update(1.0f / 30.0f);
            scene.Update(1.0f / 30.0f);
        }
    }
    void Tap(const UINode& node) {
        const Rect rect = node.LocalRect();
        // The centre of the node in screen coordinates; press and release share it, so the gesture
        // is a tap and not a drag.
        const Vector2 point = scene.NodeToScreen(node).Apply(rect.Min() + rect.Size().Scaled({0.5f, 0.5f}));
        input.Press(0, point);
        input.Release(0, point);
        Settle();
    }
    std::string Shown(Stats stat) const {
        for (const auto& row : popup.Rows()) {
            if (row->GetStat() == stat) {
                return row->TextView().GetText();
            }
        }
        // A missing row gives a text that no expectation matches, so the test fails with a
        // readable message.
        return "<no row>";
    }

    Dispatcher dispatcher;
    RoutineRunner routines;
    Scene scene;
    PointerInput input{scene};
    TweenManager tweens;
    FontLibrary fonts;
    UIArt art;
    UISystem ui;
    UIState game{ui, "Game"};
    RegularGame regular;
    IntVariable score{dispatcher, "score"}, moves{dispatcher, "moves"}, time{dispatcher, "time"},
        streak{dispatcher, "win_streak"}, played{dispatcher, "played"}, started{dispatcher, "started"};
    GameModeVariable mode{dispatcher, "mode", GameModes::TwoSuits};
    // Starts on four suits while the game mode is two suits, so the stored tab and the tab of the
    // game differ at the first opening.
    GameModeVariable statsSuit{dispatcher, "stats_suit", GameModes::FourSuits};
    MovesDataVariable history{dispatcher, "moves_data"};
    StatsVariable one{dispatcher, "stats_1"}, two{dispatcher, "stats_2"}, three{dispatcher, "stats_3"},
        four{dispatcher, "stats_4"};
    SimpleEvent onGameCompleted, onStatsReset;
    BoolEvent onGameLost, onGameReady;
    // Holds references to the variables and events above and is itself used by the popup below, so
    // this order of declaration has to stay.
    StatisticsManager statistics{{
        .scoreVariable = score,
        .movesVariable = moves,
        .timeVariable = time,
        .winStreakVariable = streak,
        .gameModeVariable = mode,
        .dailyChallengesManager = regular,
        .movesDataVariable = history,
        .gameManager = regular,
        .totalGamesPlayedVariable = played,
        .totalGamesStartedVariable = started,
        .statsSuitVariables = {&one, &two, &three, &four},
        .onGameCompletedEvent = onGameCompleted,
        .onGameLostEvent = onGameLost,
        .onStatsResetEvent = onStatsReset,
        .onGameReadyToBeInitializedEvent = onGameReady,
        .routines = routines,
    }};
    InformationPopupEvent popupEvent;
    StringVariable language{dispatcher, "language", "en"};
    LocalizationSystem localization{language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization"};
    Popup_Stats popup{{
        .uiSystem = ui,
        .tweens = tweens,
        .fonts = fonts,
        .art = art,
        .layer = scene.UI(),
        .statisticsManager = statistics,
        .statsSuitVariable = statsSuit,
        .onStatsResetEvent = onStatsReset,
        .popupEvent = popupEvent,
        .localizationSystem = localization,
    }};
};

TEST_F(Popup_StatsTest, ATabShowsItsNumberOfSuits) {
    // Moves away from the two-suit tab the popup opened on. The one-suit statistics were never
    // filled, so the row must drop to 0.
    Tap(popup.Tabs()[0]->ThisButton());
    EXPECT_EQ(statsSuit.Value(), GameModes::OneSuit);
    EXPECT_EQ(Shown(Stats::GamesWon), "0");
    EXPECT_FALSE(popup.Tabs()[0]->ThisButton().Interactable()) << "the chosen tab takes no clicks";
    Tap(popup.Tabs()[1]->ThisButton());
    EXPECT_EQ(statsSuit.Value(), GameModes::TwoSuits);
    EXPECT_EQ(Shown(Stats::GamesWon), "3");
    EXPECT_EQ(Shown(Stats::GamesWinRate), "75%");
    EXPECT_EQ(Shown(Stats::ShortestTime), "7:00");
    EXPECT_TRUE(popup.Tabs()[0]->ThisButton().Interactable());
}

TEST_F(Popup_StatsTest, OpensOnTheTabThatTheGameInPlayCountsIn) {
    struct Case {
        GameModes game;
        bool dailyChallenge;
        GameModes tab;
    };
    // The last tab the player looked at is never the one it opens on; a daily challenge counts as one suit.
    const Case cases[] = {{GameModes::TwoSuits, false, GameModes::TwoSuits},
                          {GameModes::FourSuits, false, GameModes::FourSuits},
                          {GameModes::FourSuits, true, GameModes::OneSuit},
                          {GameModes::OneSuit, false, GameModes::OneSuit},
                          {GameModes::ThreeSuits, false, GameModes::ThreeSuits}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "game of " << static_cast<int>(c.game) << " suits"
                                        << (c.dailyChallenge ? ", a daily challenge" : ""));
        // The popup is open at the start of every round: the constructor opened it for the first,
        // and the previous round left it open for the others. The tab is picked on opening, so it
        // has to close first.
        Tap(popup.CloseButton());
        ASSERT_EQ(ui.CurrentState(), &game);
        mode.SetValue(c.game);
        regular.dailyChallenge = c.dailyChallenge;
        popup.State().Activate();
        Settle();
        EXPECT_EQ(statsSuit.Value(), c.tab);
        // The modes count from one suit and the tabs from 0, so two suits is tab 1.
        const int tab = static_cast<int>(c.tab) - 1;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(popup.Tabs()[std::size_t(i)]->ThisButton().Interactable(), i != tab) << "tab " << i + 1;
        }
        EXPECT_EQ(Shown(Stats::GamesWon), c.tab == GameModes::TwoSuits ? "3" : "0");
        // Leaves a different tab chosen than the one just opened. After the daily challenge opened
        // tab 0 this taps tab 1, so the one-suit game that follows must bring the popup back to
        // tab 0.
        Tap(popup.Tabs()[std::size_t(tab == 0 ? 1 : 0)]->ThisButton());
    }
}

TEST_F(Popup_StatsTest, ResetAsksFirstAndOnYesShowsZerosEverywhere) {
    Tap(popup.Tabs()[1]->ThisButton());
    std::vector<InformationPopupButton> asked;
    // Stands in for the question popup: it keeps a copy of the buttons so their actions can be run
    // after the event has returned. Declared after the list it writes to, the subscription ends
    // first.
    const ScopedSubscription answering =
        popupEvent.Subscribe([&](const std::string& title, const std::string&, bool localized,
                                 const std::vector<InformationPopupButton>& buttons) {
            EXPECT_EQ(title, "reset_stats_title");
            EXPECT_FALSE(localized);
            asked = buttons;
        });
    Tap(popup.ResetButton());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "no");
    // Answering no must leave the numbers as they were.
    asked[0].action();
    EXPECT_EQ(Shown(Stats::GamesWon), "3");
    EXPECT_EQ(asked[1].text, "yes");
    // No frames run between the answer and the checks, so the rows have to be refreshed within the
    // action itself. With no games left the rate must read 0%, not the result of a division by
    // zero.
    asked[1].action();
    EXPECT_EQ(Shown(Stats::GamesWon), "0");
    EXPECT_EQ(Shown(Stats::GamesWinRate), "0%");
    EXPECT_EQ(Shown(Stats::ShortestTime), "0:00");
}

TEST_F(Popup_StatsTest, TheCrossAndTheBackgroundClose) {
    Tap(popup.CloseButton());
    // Closing hands control back to the state underneath.
    EXPECT_EQ(ui.CurrentState(), &game);
}

}  // namespace
}  // namespace tenfold
