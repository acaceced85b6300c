#pragma once

#include <string>
#include <vector>

#include "rules/BoardSettings.h"
#include "rules/CardsData.h"

namespace tenfold {

// What a stored layout's damage is, if any. A layout whose piles merely disagree with its cards is rebuilt from the
// cards, which place every card without guessing; any other damage leaves nothing trustworthy to rebuild from.
struct LayoutDamage {
    enum class Kind { None, PilesDisagree, Unusable };
    Kind kind = Kind::None;
    // One line naming the damage, for the log.
    std::string what;
};

// The whole check of a layout read back from storage: the cards are the deck of this game, each id once, each card
// in exactly one pile that exists, and the stored piles hold what the cards say. Run once at start-up, not per move.
class SavedLayoutCheck {
public:
    static LayoutDamage Check(const CardsData& data, const BoardSettings& settings, const std::vector<CardPtr>& deck);
};

}  // namespace tenfold
