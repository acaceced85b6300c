#pragma once

#include "board/buttons/UIText_IntVariable.h"

namespace tenfold {

// The moves made in the game in play, in plain digits.
class MovesView : public UIText_IntVariable {
public:
    MovesView(Text& valueTextView, IntVariable& movesVariable) : UIText_IntVariable(valueTextView, movesVariable) {
        StartIfActive();
    }
    ~MovesView() override { Stop(); }

protected:
    std::string Format(int value) const override { return std::to_string(value); }
};

}  // namespace tenfold
