/*
 * Keeps the end of the ad-free period as a stored record and polls the clock against it. Start
 * sets up the repeating routine; each Update tells OnUpdate first and, once no time is left, ends
 * the routine and announces the expiry.
 */
#include "services/ads/NoAdsTimer.h"

namespace tenfold {

NoAdsTimer::NoAdsTimer(Dispatcher& dispatcher, std::string key, RoutineRunner& routines, const Clock& clock)
    : RecordVariable<NoAdsTimerData>(dispatcher, std::move(key)), _routines(routines), _clock(clock) {}

NoAdsTimer::~NoAdsTimer() { Stop(); }

std::int64_t NoAdsTimer::Now() const { return _clock.UtcNow().Seconds().time_since_epoch().count(); }

std::int64_t NoAdsTimer::GetRemainingTime() const { return Value().noAdsEndDateTime - Now(); }

void NoAdsTimer::Start() {
    if (!IsRunning()) {
        _updateHandle = _routines.CallEvery(UpdatePeriod, [this] { Update(); });
    }
    _isExpired = false;
    Update();
}

void NoAdsTimer::Stop() { _routines.Kill(_updateHandle); }

void NoAdsTimer::Update() {
    OnUpdate.Invoke();
    if (_isExpired || GetRemainingTime() > 0) {
        return;
    }
    // Both state changes come before the event, so a listener may start a new period from inside
    // it.
    Stop();
    _isExpired = true;
    OnExpired.Invoke();
}

void NoAdsTimer::StartTimer(int days) {
    // Widened before multiplying: 24856 days * 86400 s already overflows a 32-bit int.
    SetValue({.noAdsEndDateTime = Now() + std::int64_t(days) * SecondsPerDay});
    Start();
}

void NoAdsTimer::AddDays(int days) {
    NoAdsTimerData data = Value();
    data.noAdsEndDateTime += std::int64_t(days) * SecondsPerDay;
    SetValue(data);
}

}  // namespace tenfold
