#pragma once

#include <vector>

#include "board/CardView.h"
#include "engine/Vector2.h"
#include "framework/Variables.h"
#include "rules/CardsManager.h"

namespace tenfold {

// Where the magic wand gathers its run before the run flies home: a column in the middle of the table, filled card
// by card, King first, one step below the other as a column lays out its cards.
class MagicWandColumnView {
public:
    struct Refs {
        CardsManager& cardsManager;
        FloatVariable& distanceBetweenOpenedCardsVariable;
        FloatVariable& distanceBetweenClosedCardsVariable;
        FloatVariable& cardsOffsetCoefVariable;
        // The board's card views, by card id.
        const std::vector<CardView*>& cardViews;
    };

    // `position` is in the table's space, as card positions are.
    MagicWandColumnView(const Refs& refs, Vector2 position) : _refs(refs), _position(position) {}

    Vector2 Position() const { return _position; }
    // Lays the card at `step` of foundation `id` below the ones laid before it; step 0 starts the column afresh.
    void ReloadView(int id, int step);

    // In front of the cards on the board while the run gathers.
    static constexpr float Depth = -1.0f;

private:
    Refs _refs;
    Vector2 _position;
    float _offset = 0.0f;
};

}  // namespace tenfold
