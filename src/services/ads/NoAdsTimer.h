#pragma once

#include <cstdint>
#include <string>

#include "engine/Clock.h"
#include "engine/RoutineRunner.h"
#include "framework/Events.h"
#include "framework/RecordVariable.h"
#include "services/ads/NoAdsTimerData.h"

namespace tenfold {

// The stored end of the ad-free period, and the timer that watches it: while it runs it looks at the calendar
// clock every second (frame time), telling OnUpdate each time and OnExpired once when the end has come.
class NoAdsTimer : public RecordVariable<NoAdsTimerData> {
public:
    NoAdsTimer(Dispatcher& dispatcher, std::string key, RoutineRunner& routines, const Clock& clock);
    ~NoAdsTimer() override;

    // Runs the timer and looks at once whether the end has come.
    void Start();
    void Stop();
    bool IsRunning() const { return _routines.IsRunning(_updateHandle); }
    bool IsExpired() const { return _isExpired; }
    // Seconds until the end; 0 or less once it has come.
    std::int64_t GetRemainingTime() const;

    // A period of `days` from now.
    void StartTimer(int days);
    // Moves the end by `days` (fewer when negative), leaving the timer running or not.
    void AddDays(int days);

    SimpleEvent OnUpdate;
    SimpleEvent OnExpired;

    static constexpr float UpdatePeriod = 1.0f;
    static constexpr std::int64_t SecondsPerDay = 86400;

private:
    void Update();
    std::int64_t Now() const;

    RoutineRunner& _routines;
    const Clock& _clock;
    RoutineHandle _updateHandle;
    bool _isExpired = true;
};

}  // namespace tenfold
