#pragma once

#include <string>
#include <vector>

#include "rules/Card.h"

namespace tenfold {

// One pile: its cards in Index order, element 0 the deepest.
struct ColumnData {
    std::string columnId;
    std::vector<CardPtr> Cards;
};

}  // namespace tenfold
