#pragma once

#include "board/buttons/UIText_IntVariable.h"

namespace tenfold {

// The score of the game in play, in plain digits.
class ScoreView : public UIText_IntVariable {
public:
    ScoreView(Text& valueTextView, IntVariable& scoreVariable) : UIText_IntVariable(valueTextView, scoreVariable) {
        StartIfActive();
    }
    ~ScoreView() override { Stop(); }

protected:
    std::string Format(int value) const override { return std::to_string(value); }
};

}  // namespace tenfold
