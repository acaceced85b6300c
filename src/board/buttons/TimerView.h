#pragma once

#include "board/buttons/UIText_IntVariable.h"
#include "services/Utils.h"

namespace tenfold {

// The time played in the game in play, as minutes and two-digit seconds.
class TimerView : public UIText_IntVariable {
public:
    TimerView(Text& valueTextView, IntVariable& timeVariable) : UIText_IntVariable(valueTextView, timeVariable) {
        StartIfActive();
    }
    ~TimerView() override { Stop(); }

protected:
    std::string Format(int value) const override { return Utils::FormatTime(value); }
};

}  // namespace tenfold
