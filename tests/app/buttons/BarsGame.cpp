#include "BarsGame.h"

namespace tenfold::test {

BarsGame::BarsGame(Dispatcher& mainThread, RoutineRunner& runner, RandomSource& randomSource)
    : BarsGameGround{mainThread, runner, randomSource, {}, {}, {}, {}, {}, {}, {}},
      RulesAssembly(RulesSurroundings{dispatcher, routines, random, seedSource, dailyChallenge, session, input, popups,
                                      journey, simulation}) {
    autoNoMovesPopupConfig.SetValue(true);
}

void BarsGame::Deal(int seed, GameModes mode) {
    seedSource.seed = seed;
    DealNewGame(mode);
    boardReloader.ReloadAllColumns();
}

}  // namespace tenfold::test
