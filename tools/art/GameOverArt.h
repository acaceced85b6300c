#pragma once

#include "art/Canvas.h"

namespace tenfold::art {

// The pictures of the game-over screen, drawn at twice the size the screen shows them in UI units.
namespace GameOverArt {

// 1000 by 200: a red banner with folded-back ends, for the title.
Canvas Ribbon();
// 300 by 230: a gold crown with three gems.
Canvas Crown();
// 24 by 14: one white scrap of confetti, tinted by each emitter.
Canvas Confetti();
// 120 by 120: the winner's cup.
Canvas Cup();
// 100 by 100: a gold coin.
Canvas Coin();
// 100 by 100: the blue badge of experience points.
Canvas Xp();

}  // namespace GameOverArt

}  // namespace tenfold::art
