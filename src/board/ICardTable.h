#pragma once

#include "rules/Card.h"

namespace tenfold {

class CardView;

// What a card view asks of the table it lies on, through the board reference: a tap on a board card that cannot
// move folds its column, a tap on a stock card deals.
class ICardTable {
public:
    virtual ~ICardTable() = default;
    virtual void SwitchCollapsed(const Card& card) = 0;
    virtual void ClickStock() = 0;
    // The view bound to a card, for the views that move the cards themselves (the win animation).
    virtual CardView* ViewOf(const Card& card) const = 0;
};

}  // namespace tenfold
