/*
 * Plays dealt and hand-laid games through the real simulator and checks what it records, what it
 * leaves on the board and which events it raises. The managers and the simulator work on the same
 * cards and move history, so a test starts a run, steps frames where the run needs them, then
 * compares SimulationData with that history. Move numbers count from 1, and an Uncover of 0 marks
 * a card that was face up from the start.
 */
#include "RulesFixture.h"
#include "rules/GameResultSimulator.h"

namespace tenfold::test {
namespace {

class GameResultSimulatorTest : public RulesFixture {
protected:
    // The rules were handed the fake simulation before this simulator existed, so the real one is
    // plugged in here and enabled by hand before a test body runs.
    GameResultSimulatorTest() {
        simulation.real = &simulator;
        simulator.OnEnable();
    }

    // Runs a simulation and steps frames until it reports back.
    void Simulate(bool journeyGame, bool reset) {
        // The loop gives up after 20 frames of 0.25 s, 5 simulated seconds, so a run that never
        // reports back fails at the assertion instead of hanging the test.
        bool done = false;
        simulator.SimulateGame(journeyGame, reset, [&done] { done = true; });
        for (int frame = 0; frame < 20 && !done; ++frame) {
            StepFrames(1, 0.25f);
        }
        ASSERT_TRUE(done);
        EXPECT_FALSE(simulator.SimulationInProgress());
    }

    SimpleEvent onNewGameStartedEvent;
    SimpleEvent onCardsDealCompletedEvent;
    IntVariable debugSeedVariable{dispatcher, "force_seed", 0};
    GameResultSimulator simulator{GameResultSimulator::Refs{
        .onNewGameStartedEvent = onNewGameStartedEvent,
        .onCardsDealCompletedEvent = onCardsDealCompletedEvent,
        .cardsManager = cardsManager,
        .movesManager = movesManager,
        .hintsManager = hintsManager,
        .gameModeVariables = {&gameModeVariable},
        .debugSeedVariable = debugSeedVariable,
        .journeysGameplayLogic = journey,
        .boardSettingsVariable = boardSettingsVariable,
        .routines = routines,
        .random = random,
    }};
};

TEST_F(GameResultSimulatorTest, RecordsWhenCardsAreUncoveredAndLifted) {
    Deal(42, GameModes::OneSuit);
    Simulate(false, false);
    const auto& data = simulator.SimulationData();
    const auto& history = movesManager.CompletedMoves();
    EXPECT_EQ(data.TotalMoves, static_cast<int>(history.size()));
    EXPECT_FALSE(cardsManager.HasUncompletedCards());
    ASSERT_EQ(data.Cards.size(), 104u);
    // Turns the index of the first move out of the stock into a move number: a deal at history
    // index 6 is move 7. The ToFoundation - 1 lookup below undoes the same offset.
    const int firstDeal =
        static_cast<int>(std::find_if(history.begin(), history.end(),
                                      [](const Move& m) { return m.FromLocation() == CardLocation::Stock; }) -
                         history.begin()) +
        1;
    for (const auto& entry : data.Cards) {
        const int id = entry.Id;
        EXPECT_GT(entry.ToFoundation, 0) << id;
        EXPECT_EQ(history[static_cast<std::size_t>(entry.ToFoundation - 1)].ToLocation(), CardLocation::Foundation);
        // Ids 44 to 53 are the ten cards lying face up after the deal. Ids 54 to 63 are the next
        // ten, laid out by the first stock deal, so that deal is their uncovering move.
        if (id >= 44 && id < 54) {
            EXPECT_EQ(entry.Uncover, 0) << "face up from the start: " << id;
        } else {
            EXPECT_GT(entry.Uncover, 0) << id;
        }
        if (id >= 54 && id < 64) {
            EXPECT_EQ(entry.Uncover, firstDeal) << id;
        }
    }
    EXPECT_EQ(data.EmptyColumnsMoves.at(0), 1);
    EXPECT_EQ(data.MaxSequenceMoves.at(1), 1);
    EXPECT_GT(data.EmptyColumnsMoves.size(), 1u);
}

TEST_F(GameResultSimulatorTest, RecordsTheMoveNumbersOfASmallPlay) {
    // Ids follow the layout text: 5d is 0, 8h is 1, 9s is 2, Jc is 3 and 7h is 4. The kings fill
    // the other seven columns, so no empty column offers extra moves.
    Layout({"?5d 8h", "9s", "?Jc 7h", "?2c Kd", "?2c Kd", "?2c Kd", "?2c Kd", "?2c Kd", "?2c Kd", "?2c Kd"});
    simulator.SimulateGameResult(false, nullptr);
    StepFrames(3, 0.5f);
    const auto& data = simulator.SimulationData();
    const auto& history = movesManager.CompletedMoves();
    // 7h onto 8h uncovers the Jc, then 8h 7h onto 9s uncovers the 5d.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].FromColumnId(), 2);
    EXPECT_EQ(data.Cards[3].Uncover, 1);
    EXPECT_EQ(data.Cards[0].Uncover, 2);
    EXPECT_EQ(data.Cards[1].Uncover, 0);
    EXPECT_EQ(data.EmptyColumnsMoves.size(), 1u);
    EXPECT_EQ(data.MaxSequenceMoves.at(1), 1);
    EXPECT_EQ(data.MaxSequenceMoves.at(2), 2);
}

TEST_F(GameResultSimulatorTest, JourneySimulationLeavesTheSameDealReadyWithAnEmptyHistory) {
    Deal(7, GameModes::TwoSuits);
    const std::string dealt = Snapshot();
    bool quietDuringPlay = true;
    const ScopedSubscription watchingMoves = onMoveCompletedEvent.Subscribe(
        [&](const Move&) { quietDuringPlay = quietDuringPlay && simulator.SimulationInProgress(); });
    int completedGames = 0;
    const ScopedSubscription countingGames = onGameCompletedEvent.Subscribe([&completedGames] { ++completedGames; });
    debugSeedVariable.SetValue(99);
    Simulate(true, true);
    EXPECT_TRUE(quietDuringPlay);
    EXPECT_FALSE(movesManager.HasMovesToUndo());
    EXPECT_EQ(movesManager.TotalUndosUsed(), 0);
    EXPECT_GT(simulator.SimulationData().TotalMoves, 0);
    EXPECT_EQ(journey.initializations, 1);
    EXPECT_EQ(journey.saves, 1);
    EXPECT_EQ(debugSeedVariable.Value(), 0);
    EXPECT_EQ(completedGames, 0);
    // Deal reloaded the columns before the first snapshot, so they are reloaded here too before
    // the positions are compared.
    cardsManager.ReloadAllColumns();
    EXPECT_EQ(Snapshot(), dealt);
}

TEST_F(GameResultSimulatorTest, PrePlayTakesItsShareOfTheMoves) {
    Deal(7, GameModes::OneSuit);
    journey.subGoalValue = 50;
    // Half of 21 moves is 10.5, and the expected 10 is that with the fraction dropped. No frames
    // are stepped here, so the callback has to come before the call returns.
    journey.totalMoves = 21;
    bool done = false;
    simulator.SimulateJourneyGameMoves([&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(movesManager.CompletedMoves().size(), 10u);
    EXPECT_FALSE(simulator.SimulationInProgress());
}

TEST_F(GameResultSimulatorTest, DesignTimeRunNeedsAModeThenDealsTheChosenSeed) {
    int newGames = 0;
    const ScopedSubscription counting = onNewGameStartedEvent.Subscribe([&newGames] { ++newGames; });
    simulator.SimulateGameResult();
    EXPECT_EQ(simulator.Logs(), "ERROR!\nSelect Game Mode to continue!");
    EXPECT_EQ(newGames, 0);
    simulator._gameMode = GameModes::FourSuits;
    simulator._seed = 321;
    simulator.SimulateGameResult();
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(debugSeedVariable.Value(), 321);
    EXPECT_EQ(gameModeVariable.Value(), GameModes::FourSuits);
    // The run has announced a new game and now waits for its cards. The test deals the same seed
    // itself and raises the deal-completed event to let the play go on.
    Deal(321, GameModes::FourSuits);
    onCardsDealCompletedEvent.Invoke();
    StepFrames(4, 0.5f);
    EXPECT_FALSE(simulator.IsProcessing());
    EXPECT_TRUE(movesManager.HasMovesToUndo());
}

}  // namespace
}  // namespace tenfold::test
