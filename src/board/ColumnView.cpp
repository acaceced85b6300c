/*
 * Lays a column's cards downwards from its placeholder and animates that placeholder when the
 * column is played empty. A change of the shared coefficient or a fold runs ReloadView, which
 * works out the positions afresh from the top. The address of `_cachedScale` is the id of the
 * empty animation's tweens, so a restart, a new game and the destructor can each cancel it.
 */
#include "board/ColumnView.h"

#include <algorithm>

namespace tenfold {

ColumnView::ColumnView(Refs refs, int columnId, SpriteRenderer& placeholder, ParticleEmitter& particle)
    : _refs(refs),
      _columnId(columnId),
      _placeholder(placeholder),
      _particle(particle),
      _cachedScale(placeholder.LocalScale()),
      _coefSubscription(refs.cardsOffsetCoefVariable.Subscribe([this] { ReloadView(); })) {}

// The animation's completion callbacks hold `this`, so they must not outlive the column.
ColumnView::~ColumnView() { _refs.tweens.Kill(&_cachedScale); }

void ColumnView::ReloadView() {
    std::vector<int> lifted;
    for (const auto& [column, card] : _refs.wildCardsMovesData.Value()) {
        if (card) {
            lifted.push_back(card->ID());
        }
    }
    const Vector2 origin = ContentPosition();
    const float coef = _refs.cardsOffsetCoefVariable.Value();
    float offset = 0.0f;
    for (const CardPtr& card : ColumnCards()) {
        // A lifted card is neither placed nor counted in the offset, so the cards after it close
        // the gap.
        if (std::find(lifted.begin(), lifted.end(), card->ID()) != lifted.end()) {
            continue;
        }
        if (CardView* view = CardViewFor(_refs.cardViews, *card)) {
            view->PlaceInPile(WorldVector{origin.x, origin.y - offset, 0.0f});
        }
        const float step = card->IsOpened() ? _refs.distanceBetweenOpenedCardsVariable.Value()
                                            : _refs.distanceBetweenClosedCardsVariable.Value();
        // With a step of 0.5 and a coefficient of 0.8, a card takes 0.4, or 0.132 when folded;
        // opened, interactable cards keep the full step.
        const float factor = _collapsed && !(card->IsOpened() && card->IsInteractable()) ? CollapsedFactor : 1.0f;
        offset += factor * step * coef;
    }
}

void ColumnView::SwitchCollapsed() {
    _collapsed = !_collapsed;
    ReloadView();
}

void ColumnView::OnGameInitialized() {
    _collapsed = false;
    _refs.tweens.Kill(&_cachedScale);
    _placeholder.SetLocalScale(_cachedScale);
}

void ColumnView::AnimateEmpty(std::function<void()> onComplete) {
    _refs.tweens.Kill(&_cachedScale);
    // Starts from the resting size, since a cancelled run may have left the frame squashed.
    _placeholder.SetLocalScale(_cachedScale);
    const Vector2 wide{_cachedScale.x * EmptySquash, _cachedScale.y * EmptyStretch};
    const Vector2 tall{_cachedScale.x * EmptyStretch, _cachedScale.y * EmptySquash};
    auto squash = _refs.tweens.Scale(_placeholder, wide, EmptyStepDuration);
    // Its own id, so the frame's fades carry on.
    squash->SetId(&_cachedScale).SetGuard(_placeholder.Lifetime());
    squash->OnComplete([this, tall, onComplete = std::move(onComplete)] {
        auto stretch = _refs.tweens.Scale(_placeholder, tall, EmptyStepDuration);
        stretch->SetId(&_cachedScale).SetGuard(_placeholder.Lifetime());
        stretch->OnComplete([this, onComplete] {
            // Runs 0.6 seconds in, after two steps of 0.3; the sparks and the callback do not wait
            // for this last one.
            _refs.tweens.Scale(_placeholder, _cachedScale, EmptyStepDuration)
                ->SetId(&_cachedScale)
                .SetGuard(_placeholder.Lifetime());
            _particle.Burst(EmptySparkCount);
            if (onComplete) {
                onComplete();
            }
        });
    });
}

float ColumnView::GetTotalOffsetValue() const {
    const auto& cards = ColumnCards();
    float total = 0.0f;
    // Written as `i + 1 < size` because `size - 1` would wrap around for an empty column; no card
    // or one card gives 0.
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
        total += cards[i]->IsOpened() ? _refs.distanceBetweenOpenedCardsVariable.Value()
                                      : _refs.distanceBetweenClosedCardsVariable.Value();
    }
    return total;
}

}  // namespace tenfold
