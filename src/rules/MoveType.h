#pragma once

namespace tenfold {

// A player's move, a deal or a lifted run is General; the power-ups move one card at a time.
enum class MoveType { General = 0, MagicWand = 1, WildCards = 2 };

}  // namespace tenfold
