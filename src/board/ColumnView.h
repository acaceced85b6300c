#pragma once

#include "board/CardView.h"
#include "engine/Node.h"
#include "engine/SpriteRenderer.h"
#include "framework/Variables.h"
#include "rules/CardsManager.h"
#include "rules/DictionaryVariable_IntCard.h"

namespace tenfold {

// One of the ten board columns: where its cards lie, one step below the other, compressed by the board's shared
// coefficient and, when the player folds it, tighter still above its movable run.
class ColumnView {
public:
    struct Refs {
        CardsManager& cardsManager;
        FloatVariable& distanceBetweenOpenedCardsVariable;
        FloatVariable& distanceBetweenClosedCardsVariable;
        FloatVariable& cardsOffsetCoefVariable;
        DictionaryVariable_IntCard& wildCardsMovesData;
        // The board's card views, by card id.
        const std::vector<CardView*>& cardViews;
    };

    // `placeholder` is the empty-column frame drawn under the column.
    ColumnView(Refs refs, int columnId, SpriteRenderer& placeholder);
    ColumnView(const ColumnView&) = delete;
    ColumnView& operator=(const ColumnView&) = delete;

    int Id() const { return _columnId; }
    const std::vector<CardPtr>& ColumnCards() const { return _refs.cardsManager.GetCardsInColumn(_columnId); }
    bool IsEmpty() const { return ColumnCards().empty(); }
    // Where the column is seen in the world, and where its cards are placed in the table's (mirrorable) space.
    Vector2 Position() const { return _placeholder.WorldPosition(); }
    Vector2 ContentPosition() const { return _placeholder.LocalPosition(); }
    SpriteRenderer& Placeholder() { return _placeholder; }

    void ReloadView();
    void SwitchCollapsed();
    bool Collapsed() const { return _collapsed; }
    // A new game's columns start unfolded.
    void OnGameInitialized();
    // The uncompressed length from the first card to the last.
    float GetTotalOffsetValue() const;

    static constexpr float CollapsedFactor = 0.33f;

private:
    Refs _refs;
    int _columnId;
    SpriteRenderer& _placeholder;
    bool _collapsed = false;
    ScopedSubscription _coefSubscription;
};

}  // namespace tenfold
