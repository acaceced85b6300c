#include "tenfold-tool/HeadlessGame.h"

namespace tenfold {

HeadlessGame::HeadlessGame()
    : RulesAssembly(RulesSurroundings{dispatcher, routines, random, seedSource, dailyChallenge, session, input, popups,
                                      journey, simulation}),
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
    seedSource.seed = seed;
    journey.quickGameValues = valuesPerSuit;
    DealNewGame(mode);
}

void HeadlessGame::PlayByHints() {
    bool done = false;
    simulator.SimulateGameResult(false, [&done] { done = true; });
    while (!done) {
        dispatcher.Update();
        routines.Update(0.5f);
    }
}

}  // namespace tenfold
