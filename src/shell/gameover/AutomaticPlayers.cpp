/*
 * Plays one deal once for each automatic player and turns the outcomes into a percentage. Each
 * play builds a fresh AutomaticTable from the deal's seed, deals the cards for the mode, gives the
 * simulator a function that picks its moves, and then updates the dispatcher and routines in a
 * loop until the simulator calls back. The picking function uses a second random source, seeded
 * from deal and player, so its draws repeat for the same pair. BeatenShare works on the finished
 * plays alone.
 */
#include "shell/gameover/AutomaticPlayers.h"

#include <cstdint>
#include <optional>

#include "engine/Dispatcher.h"
#include "engine/RandomSource.h"
#include "engine/RoutineRunner.h"
#include "rules/GameResultSimulator.h"
#include "rules/RulesVariables.h"
#include "rules/StandaloneServices.h"

namespace tenfold {
namespace {

// Moves play as in a simulation (complete runs lifted at once, nothing saved) for as long as the table stands.
class AutomaticSimulation : public IGameSimulation {
public:
    bool SimulationInProgress() const override { return true; }
    void ParseMove(const Move& move) override {
        if (simulator) {
            simulator->ParseMove(move);
        }
    }
    // Requests through this interface are dropped; PlayAutomatically starts the run on the
    // simulator itself.
    void SimulateGameResult(bool, std::function<void()>) override {}
    GameResultSimulator* simulator = nullptr;
};

// One table of the rules with its own frame machinery and plain stand-ins, for one automatic player.
struct AutomaticTable {
    explicit AutomaticTable(int seed) {
        seedSource.seed = seed;
        simulation.simulator = &simulator;
    }

    // Members are constructed in this order and destroyed in reverse, so what a later one refers
    // to has to stand above it: the variables before the rules, and both before the simulator.
    Dispatcher dispatcher;
    RoutineRunner routines;
    RandomSource random;
    ChosenSeedSource seedSource;
    NoDailyChallenge dailyChallenge;
    RegularGameSession session;
    UnlockedInput input;
    NoPopups popups;
    NoJourney journey;
    NoBoard board;
    AutomaticSimulation simulation;
    RulesVariables variables{dispatcher, routines};
    RulesManagers rules{variables.State(), RulesSurroundings{.routines = routines,
                                                             .random = random,
                                                             .seedSource = seedSource,
                                                             .dailyChallenge = dailyChallenge,
                                                             .session = session,
                                                             .input = input,
                                                             .popups = popups,
                                                             .journey = journey,
                                                             .simulation = simulation,
                                                             .board = board}};
    IntVariable debugSeedVariable{dispatcher, "force_seed", 0};
    SimpleEvent onNewGameStartedEvent;
    SimpleEvent onCardsDealCompletedEvent;
    GameResultSimulator simulator{GameResultSimulator::Refs{
        .onNewGameStartedEvent = onNewGameStartedEvent,
        .onCardsDealCompletedEvent = onCardsDealCompletedEvent,
        .cardsManager = rules.cardsManager,
        .movesManager = rules.movesManager,
        .hintsManager = rules.hintsManager,
        .gameModeVariables = {&variables.gameModeVariable},
        .debugSeedVariable = debugSeedVariable,
        .journeysGameplayLogic = journey,
        .boardSettingsVariable = variables.boardSettingsVariable,
        .routines = routines,
        .random = random,
    }};
};

// The hint, or with the player's chance of a slip another move the hint also finds useful.
std::optional<Move> AutomaticNextMove(AutomaticTable& table, RandomSource& chance, float mistakeChance) {
    if (static_cast<int>(table.rules.movesManager.CompletedMoves().size()) >= AutomaticPlayers::MaxMoves) {
        return std::nullopt;
    }
    // Player 0 has a chance of 0 and never draws a number here; player 4 has 4 * 0.025 = 0.1, and
    // player 19 the highest, 0.475.
    if (mistakeChance > 0.0f && chance.Range(0.0f, 1.0f) < mistakeChance) {
        const auto& cards = table.rules.cardsManager;
        std::vector<Move> moves;
        for (const auto& card : cards.AvailableCards()) {
            if (card->IsOnBoard() && card->IsInteractable()) {
                auto own = table.rules.hintsManager.GetPossibleMovesForCard(*card, false, false);
                moves.insert(moves.end(), own.begin(), own.end());
            }
        }
        table.rules.hintsManager.CalculateUsefulness(moves, false);
        int useful = 0;
        // Counts the leading moves with a usefulness above 0 and stops at the first without, so it
        // relies on the order CalculateUsefulness leaves them in: 5, 2, 0 gives 2.
        while (useful < static_cast<int>(moves.size()) && moves[static_cast<std::size_t>(useful)].Usefulness > 0) {
            ++useful;
        }
        // With one useful move or none there is nothing to choose between, and the hint is taken.
        if (useful > 1) {
            return moves[static_cast<std::size_t>(chance.Range(0, useful))];
        }
    }
    return table.rules.hintsManager.GetNextMoveHint();
}

AutomaticPlay PlayAutomatically(int seed, GameModes mode, int player) {
    AutomaticTable table(seed);
    table.rules.movesManager.OnEnable();
    table.simulator.OnEnable();
    table.variables.gameModeVariable.SetValue(mode);
    table.rules.cardsManager.Reset();
    table.rules.movesManager.Reset();
    table.rules.cardsManager.InitializeCards(true, false);
    table.rules.cardsManager.ReloadAllColumns();

    RandomSource chance;
    // Unsigned arithmetic wraps for large or negative seeds instead of overflowing. With fewer
    // than 31 players, each gets a different seed for one deal: seed 7 and player 3 give 7 * 31 +
    // 3 = 220.
    chance.Seed(static_cast<std::uint32_t>(seed) * 31u + static_cast<std::uint32_t>(player));
    const float mistakeChance = AutomaticPlayers::MistakeStep * static_cast<float>(player);
    table.simulator.SetMoveChoice([&table, &chance, mistakeChance] { return AutomaticNextMove(table, chance, mistakeChance); });
    bool done = false;
    table.simulator.SimulateGameResult(false, [&done] { done = true; });
    // No frame loop drives this table, so it is stepped by hand, half a second of routine time
    // each pass, until the callback sets done.
    while (!done) {
        table.dispatcher.Update();
        table.routines.Update(0.5f);
    }
    const AutomaticPlay play{!table.rules.cardsManager.HasUncompletedCards(),
                             static_cast<int>(table.rules.movesManager.CompletedMoves().size())};
    table.simulator.OnDisable();
    table.rules.movesManager.OnDisable();
    return play;
}

}  // namespace

std::vector<AutomaticPlay> AutomaticPlayers::Play(int seed, GameModes mode) {
    std::vector<AutomaticPlay> plays;
    plays.reserve(PlayerCount);
    for (int player = 0; player < PlayerCount; ++player) {
        plays.push_back(PlayAutomatically(seed, mode, player));
    }
    return plays;
}

float AutomaticPlayers::BeatenShare(const std::vector<AutomaticPlay>& plays, bool won, int moves) {
    // Returning here also keeps the division below from meeting an empty list.
    if (plays.empty() || !won) {
        return 0.0f;
    }
    int beaten = 0;
    for (const AutomaticPlay& play : plays) {
        // An equal number of moves does not count as beaten. For a win in 120 moves against 20
        // plays, of which 5 were not won and 7 were won in more moves, 12 are beaten and the
        // result is 60.
        beaten += !play.won || play.moves > moves ? 1 : 0;
    }
    return 100.0f * static_cast<float>(beaten) / static_cast<float>(plays.size());
}

}  // namespace tenfold
