#pragma once

#include "solver/SolverLayout.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace tenfold::solver::test {

// Cards written as in "13s 12h 1d": value then suit letter (s h c d).
inline std::vector<SolverCard> Cards(std::string_view text) {
    std::vector<SolverCard> cards;
    int value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
        } else if (c != ' ') {
            const int suit = c == 's' ? 0 : c == 'h' ? 1 : c == 'c' ? 2 : 3;
            cards.push_back(MakeCard(value, suit));
            value = 0;
        }
    }
    return cards;
}

// A layout from column texts; "|" separates the face-down cards from the face-up ones: "5s 9h | 8d".
inline SolverLayout Layout(int runLength, std::initializer_list<std::string_view> columns,
                           std::initializer_list<std::string_view> stock = {}) {
    SolverLayout layout;
    layout.runLength = runLength;
    int c = 0;
    for (const std::string_view column : columns) {
        const auto bar = column.find('|');
        if (bar == std::string_view::npos) {
            layout.columns[c].cards = Cards(column);
        } else {
            layout.columns[c].cards = Cards(column.substr(0, bar));
            layout.columns[c].faceDown = static_cast<int>(layout.columns[c].cards.size());
            const auto up = Cards(column.substr(bar + 1));
            layout.columns[c].cards.insert(layout.columns[c].cards.end(), up.begin(), up.end());
        }
        ++c;
    }
    for (const std::string_view pile : stock) {
        layout.stock.push_back(Cards(pile));
    }
    return layout;
}

}  // namespace tenfold::solver::test
