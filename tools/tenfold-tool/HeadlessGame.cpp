/*
 * Joins the rules to the result simulator and drives them without a display. The constructor wires
 * both to the same managers, variables, routines and random source. Deal then stores the seed and
 * deck size where the rules look for them and starts a game, and PlayByHints steps frames in a
 * loop until the simulator reports that it has finished.
 */
#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {

// Bases are built before members, so simulation and simulator do not exist yet while RulesAssembly
// is constructed. The rules may keep the reference to simulation but must not call it until this
// constructor's body is reached.
HeadlessGame::HeadlessGame()
    : RulesAssembly(dispatcher, RulesSurroundings{.routines = routines,
                                                  .random = random,
                                                  .seedSource = seedSource,
                                                  .dailyChallenge = dailyChallenge,
                                                  .session = session,
                                                  .input = input,
                                                  .popups = popups,
                                                  .journey = journey,
                                                  .simulation = simulation,
                                                  .board = board}),
      simulator(GameResultSimulator::Refs{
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
      }) {
    simulator.OnEnable();
}

void HeadlessGame::Deal(int seed, GameModes mode, int valuesPerSuit) {
    // The seed and the values per suit must be in place first, because DealNewGame deals at once.
    seedSource.seed = seed;
    journey.quickGameValues = valuesPerSuit;
    DealNewGame(mode);
}

void HeadlessGame::PlayByHints() {
    bool done = false;
    // The false is resetToInitialState; RunPlayCommand reads the history and the foundations after
    // this returns. The callback writes to the local done, which stays alive because the loop
    // below does not leave before it is set.
    simulator.SimulateGameResult(false, [&done] { done = true; });
    while (!done) {
        // No other code steps the frames here, so without these two updates a play spread over
        // frames would not advance and the loop would not end.
        dispatcher.Update();
        routines.Update(0.5f);
    }
}

}  // namespace tenfold
