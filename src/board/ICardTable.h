#pragma once

#include "rules/Card.h"

namespace tenfold {

// What a card view asks of the table it lies on, through the board reference: a tap on a board card that cannot
// move folds its column, a tap on a stock card deals.
class ICardTable {
public:
    virtual ~ICardTable() = default;
    virtual void SwitchCollapsed(const Card& card) = 0;
    virtual void ClickStock() = 0;
};

}  // namespace tenfold
