#pragma once

#include <string>

#include "engine/Clock.h"
#include "engine/RoutineRunner.h"
#include "engine/Text.h"
#include "services/LocalizationSystem.h"

namespace tenfold {

// How long today's goals have left: the time until the next local midnight, refreshed every second while shown.
class UI_DailyGoalsTimer {
public:
    struct Refs {
        Text& text;
        const Clock& clock;
        RoutineRunner& routines;
        LocalizationSystem& localization;
    };

    static constexpr float kRefreshPeriod = 1.0f;

    explicit UI_DailyGoalsTimer(Refs refs) : _refs(refs) {}
    UI_DailyGoalsTimer(const UI_DailyGoalsTimer&) = delete;
    UI_DailyGoalsTimer& operator=(const UI_DailyGoalsTimer&) = delete;
    ~UI_DailyGoalsTimer() { Deactivate(); }

    void Activate();
    void Deactivate() { _refs.routines.Kill(_refresh); }
    void Refresh();

    // "Time left: 5:02:09" for 5 h 2 min 9 s before midnight.
    static std::string Format(const std::string& timeLeft, std::int64_t secondsToMidnight);

private:
    Refs _refs;
    RoutineHandle _refresh;
};

}  // namespace tenfold
