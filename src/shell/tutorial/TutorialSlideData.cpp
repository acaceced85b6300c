/*
 * Answers questions about a slide by going through its moves and stacks afresh on each call, so
 * the answers follow any change to them.
 */
#include "shell/tutorial/TutorialSlideData.h"

namespace tenfold {

// A slide without moves uses no column, and one deal anywhere among the moves is enough to use
// them all.
bool TutorialSlideData::IsBoardColumnInUse(int column) const {
    for (const TutorialMove& move : Moves) {
        if (move.FromLocation == CardLocation::Stock) {
            return true;
        }
        if ((move.FromLocation == CardLocation::Board && move.FromLocationId == column) ||
            (move.ToLocation == CardLocation::Board && move.ToLocationId == column)) {
            return true;
        }
    }
    return false;
}

int TutorialSlideData::CardsCount() const {
    int count = 0;
    for (const auto* stacks : {&Foundations, &Stocks, &Columns}) {
        for (const CardsStack& stack : *stacks) {
            count += static_cast<int>(stack.Cards.size());
        }
    }
    return count;
}

}  // namespace tenfold
