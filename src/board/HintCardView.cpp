/*
 * Places a hint card by its index in the stack, using the board's current opened-card spacing.
 */
#include "board/HintCardView.h"

namespace tenfold {

HintCardView::HintCardView(Refs refs, std::string name)
    : DefaultCardView(refs.skin, std::move(name)),
      _refs(refs),
      _switchableHandModeView(
          {.target = *this, .rightHandedModeVariable = _refs.rightHandedModeVariable, .routines = _refs.routines}) {}

void HintCardView::SetLocalPosition(int index) {
    // At 0.5 times 0.8, index 3 lies at y -1.2 and depth -0.3.
    const float step = _refs.distanceBetweenOpenedCardsVariable.Value() * _refs.cardsOffsetCoefVariable.Value();
    SetLocalPosition(Vector2{LocalPosition().x, -step * float(index)});
    SetDepth(-0.1f * float(index));
}

}  // namespace tenfold
