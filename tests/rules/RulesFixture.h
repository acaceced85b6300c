#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tenfold-tool/RulesAssembly.h"

namespace tenfold::test {

// Whole runs of one suit, King to Ace, in the board text of Layout.
inline constexpr const char* kSpades = "Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s As";
inline constexpr const char* kHearts = "Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h 2h Ah";

class FakeSeedSource : public IDealSeedSource {
public:
    int seed = 0;
    int GetSeed() override { return seed; }
};

class FakeDailyChallenge : public IDailyChallengeState {
public:
    bool active = false;
    int seed = 0;
    int completions = 0;
    bool IsActive() const override { return active; }
    int Seed() const override { return seed; }
    void CompleteChallenge() override { ++completions; }
};

class FakeGameSession : public IGameSession {
public:
    bool journey = false;
    int timerStops = 0;
    bool IsJourneyGame() const override { return journey; }
    void StopTimer() override { ++timerStops; }
};

class FakeInputLock : public IInputLock {
public:
    bool locked = false;
    bool IsInputsLocked() const override { return locked; }
};

class FakePopups : public IGamePopups {
public:
    int noMoves = 0;
    int wildCardsSelections = 0;
    void ShowNoMovesPopup() override { ++noMoves; }
    void ShowWildCardsSelectionPopup() override { ++wildCardsSelections; }
};

// No simulation, or the real simulator once a test hands it over.
class FakeSimulation : public IGameSimulation {
public:
    bool inProgress = false;
    IGameSimulation* real = nullptr;
    bool SimulationInProgress() const override { return real != nullptr ? real->SimulationInProgress() : inProgress; }
    void ParseMove(const Move& move) override {
        if (real != nullptr) {
            real->ParseMove(move);
        }
    }
    void SimulateGameResult(bool reset, std::function<void()> onComplete) override {
        if (real != nullptr) {
            real->SimulateGameResult(reset, std::move(onComplete));
        } else {
            onComplete();
        }
    }
};

class FakeJourney : public IJourneyGameplay {
public:
    bool quickGame = false;
    bool uncover = false;
    int subGoalValue = 0;
    int seed = 0;
    int totalMoves = 0;
    bool won = false;
    bool finished = false;
    int completions = 0;
    int initializations = 0;
    int saves = 0;
    bool IsQuickGameGoal() const override { return quickGame; }
    bool IsUncoverGoal() const override { return uncover; }
    int GoalSubGoalValue() const override { return subGoalValue; }
    int GoalSeed() const override { return seed; }
    int GoalTotalMoves() const override { return totalMoves; }
    CardValue GoalCardValue() const override { return CardValue::Ace; }
    CardSuit GoalCardSuit() const override { return CardSuit::Spade; }
    bool IsJourneyGameWon() const override { return won; }
    bool IsJourneyGameFinished() const override { return finished; }
    void OnJourneyGameCompleted() override { ++completions; }
    void InitializeGoal(const CardsManager&, const GameSimulationData&) override { ++initializations; }
    void SaveGoal() override { ++saves; }
};

// A board whose dealt cards fly, and whose runs fly home, while the test says so.
class FakeBoard : public IBoardAnimations {
public:
    bool dealInFlight = false;
    bool fliesRunsHome = false;
    bool IsDealInFlight() const override { return dealInFlight; }
    bool FliesRunsHome() const override { return fliesRunsHome; }
};

// The frame machinery and the fakes, built before the rules that use them.
struct RulesFixtureGround {
    Dispatcher dispatcher;
    RoutineRunner routines;
    RandomSource random;
    FakeSeedSource seedSource;
    FakeDailyChallenge dailyChallenge;
    FakeGameSession session;
    FakeInputLock input;
    FakePopups popups;
    FakeJourney journey;
    FakeSimulation simulation;
    FakeBoard board;
};

// The rules managers wired to fakes, with the board's column reloads, for one test.
class RulesFixture : public ::testing::Test, protected RulesFixtureGround, protected RulesAssembly {
protected:
    RulesFixture();

    // Deals a new game and reloads every column as the board does.
    void Deal(int seed, GameModes mode);
    // The cards of a board column as text, deepest first, face-down cards marked "?".
    std::string Column(int columnId) const;
    Card& CardAt(int columnId, int position) const;
    // Steps frames of `seconds` each until `frames` have passed.
    void StepFrames(int frames, float seconds = 0.1f);
    // The whole layout and every card's place and face, for comparing positions.
    std::string Snapshot() const;
};

}  // namespace tenfold::test
