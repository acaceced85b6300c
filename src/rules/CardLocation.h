#pragma once

namespace tenfold {

// The kind of pile a card lies in.
enum class CardLocation { Board = 0, Stock = 1, Foundation = 2 };

}  // namespace tenfold
