#pragma once

#include <string>
#include <vector>

#include "rules/CardLocation.h"
#include "rules/CardSuit.h"
#include "rules/CardValue.h"

namespace tenfold {

// One slide of the rules: the cards each stack of the small board starts with and the moves the hand shows on it.
// It is data, read from the slides file; the board it is shown on never touches the game's cards or rules.
struct TutorialSlideData {
    struct TutorialCard {
        bool IsOpened = true;
        // Drawn at full brightness.
        bool IsInteractable = true;
        // Whether the card's column takes part in a move; set again when the slide is built.
        bool UsedInMove = true;
        CardSuit Suit = CardSuit::Spade;
        CardValue Value = CardValue::Ace;
    };
    struct CardsStack {
        // First card at the top.
        std::vector<TutorialCard> Cards;
    };
    struct TutorialMove {
        CardLocation FromLocation = CardLocation::Board;
        int FromLocationId = 0;
        // It and every card after it move.
        int StartCardIndex = 0;
        CardLocation ToLocation = CardLocation::Board;
        int ToLocationId = 0;
    };

    std::vector<CardsStack> Foundations;
    std::vector<CardsStack> Stocks;
    std::vector<CardsStack> Columns;
    std::vector<TutorialMove> Moves;
    // The key of the words shown with the slide: a slide keeps the words it was written with even when a slide
    // before it could not be read.
    std::string Description;

    // Some move takes cards from the column, puts cards on it, or deals from a stock (which reaches every column).
    bool IsBoardColumnInUse(int column) const;
    // The cards of all its stacks; the moves only carry them from stack to stack.
    int CardsCount() const;
};

}  // namespace tenfold
