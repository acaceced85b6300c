#pragma once

#include <functional>

#include "board/CardView.h"
#include "engine/Node.h"
#include "engine/ParticleEmitter.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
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
        TweenManager& tweens;
        // The board's card views, by card id.
        const std::vector<CardView*>& cardViews;
    };

    // `placeholder` is the empty-column frame drawn under the column; `particle` throws the sparks of an emptied
    // column.
    ColumnView(Refs refs, int columnId, SpriteRenderer& placeholder, ParticleEmitter& particle);
    ColumnView(const ColumnView&) = delete;
    ColumnView& operator=(const ColumnView&) = delete;
    ~ColumnView();

    int Id() const { return _columnId; }
    const std::vector<CardPtr>& ColumnCards() const { return _refs.cardsManager.GetCardsInColumn(_columnId); }
    bool IsEmpty() const { return ColumnCards().empty(); }
    // Where the column is seen in the world, and where its cards are placed in the table's (mirrorable) space.
    Vector2 Position() const { return _placeholder.WorldPosition(); }
    Vector2 ContentPosition() const { return _placeholder.LocalPosition(); }
    SpriteRenderer& Placeholder() { return _placeholder; }
    const ParticleEmitter& Particle() const { return _particle; }

    void ReloadView();
    void SwitchCollapsed();
    bool Collapsed() const { return _collapsed; }
    // A new game's columns start unfolded and at their own size.
    void OnGameInitialized();
    // Celebrates a column played empty: it squashes wide, then tall, and settles back; `onComplete` is called as
    // it starts to settle.
    void AnimateEmpty(std::function<void()> onComplete);
    // The uncompressed length from the first card to the last.
    float GetTotalOffsetValue() const;

    static constexpr float CollapsedFactor = 0.33f;
    static constexpr float EmptySquash = 1.1f;
    static constexpr float EmptyStretch = 0.9f;
    static constexpr float EmptyStepDuration = 0.3f;
    static constexpr int EmptySparkCount = 24;

private:
    Refs _refs;
    int _columnId;
    SpriteRenderer& _placeholder;
    ParticleEmitter& _particle;
    bool _collapsed = false;
    Vector2 _cachedScale;
    ScopedSubscription _coefSubscription;
};

}  // namespace tenfold
