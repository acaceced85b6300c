/*
 * Names the four suits by the numbers stored with cards.
 */
#pragma once

namespace tenfold {

enum class CardSuit { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };

}  // namespace tenfold
