#pragma once

#include "engine/Node.h"
#include "rules/BoardSettings.h"

namespace tenfold {

// Makes a card view the board's share of its template's size (97.5 % by default), once, when the card is made.
class CardScaleHandler {
public:
    CardScaleHandler(Node& card, const BoardSettingsVariable& boardSettingsVariable) {
        card.SetLocalScale(card.LocalScale() * boardSettingsVariable.Value().CardScaleCoef);
    }
};

}  // namespace tenfold
