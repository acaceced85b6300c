#pragma once

#include <string>
#include <vector>

#include "rules/Card.h"
#include "rules/CardsData.h"

namespace tenfold {

// Board layouts written as text, one string per pile with the deepest card first: "?Ks Qh 9d" is a face-down king
// of spades under a face-up queen of hearts and nine of diamonds. Values "A23456789TJQK", suits "shcd".
CardsData ParseBoardText(const std::vector<std::string>& columns, const std::vector<std::string>& stock,
                         const std::vector<std::string>& foundations);
std::string CardText(const Card& card);

}  // namespace tenfold
