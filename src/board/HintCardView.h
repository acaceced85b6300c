#pragma once

#include "board/DefaultCardView.h"
#include "board/SwitchableHandModeView.h"
#include "framework/Variables.h"

namespace tenfold {

// A still copy of a card for the hint overlay, stacked below the one before it as a face-up run lies on the board,
// and mirrored back inside the left hand's mirrored table like every card.
class HintCardView : public DefaultCardView {
public:
    struct Refs {
        const CardSkin& skin;
        FloatVariable& cardsOffsetCoefVariable;
        FloatVariable& distanceBetweenOpenedCardsVariable;
        BoolVariable& rightHandedModeVariable;
        RoutineRunner& routines;
    };

    HintCardView(Refs refs, std::string name);

    using DefaultCardView::SetSprite;
    // The card's face, or a back for none.
    void SetSprite(const Card* card) { ReloadCardFace(card, false); }
    using DefaultCardView::SetLocalPosition;
    // The index-th card of the stack: one face-up step below the previous one and in front of it.
    void SetLocalPosition(int index);

private:
    Refs _refs;
    SwitchableHandModeView _switchableHandModeView;
};

}  // namespace tenfold
