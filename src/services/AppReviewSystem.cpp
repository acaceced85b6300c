#include "services/AppReviewSystem.h"

#include <string>

#include "engine/Log.h"

namespace tenfold {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

std::int64_t SecondsBetween(const DateTime& from, const DateTime& to) {
    return (to.Seconds() - from.Seconds()).count();
}

}  // namespace

AppReviewSystem::AppReviewSystem(IStoredValueRegistry& storage, Dispatcher& dispatcher, Clock& clock)
    : _clock(clock),
      _firstStartDateVariable(storage, dispatcher, "review_first_start_date"),
      _lastRequestDateVariable(storage, dispatcher, "review_last_request_date"),
      _requestCountVariable(storage, dispatcher, "review_request_count", 0) {}

ReviewHistory AppReviewSystem::History() const {
    const DateTime now = _clock.UtcNow();
    ReviewHistory history;
    history.gamesWon = _connection.gamesWon ? _connection.gamesWon() : 0;
    history.secondsSinceFirstStart = SecondsBetween(_firstStartDateVariable.Value(), now);
    if (_requestCountVariable.Value() > 0) {
        history.secondsSinceLastRequest = SecondsBetween(_lastRequestDateVariable.Value(), now);
    }
    history.requestsSoFar = _requestCountVariable.Value();
    history.busy = (_connection.isGameInProgress && _connection.isGameInProgress()) ||
                   (_connection.isAdvertShowing && _connection.isAdvertShowing());
    return history;
}

bool AppReviewSystem::IsRequestDue(const ReviewHistory& history) {
    if (history.busy || history.gamesWon < kGamesWonBeforeAsking || history.requestsSoFar >= kMostRequests) {
        return false;
    }
    if (history.secondsSinceFirstStart < kDaysAfterFirstStart * kSecondsPerDay) {
        return false;
    }
    return !history.secondsSinceLastRequest || *history.secondsSinceLastRequest >= kDaysBetweenRequests * kSecondsPerDay;
}

void AppReviewSystem::AskForReview() {
    // The first deal of an installation is its first start. The clock is read here, not when the application is
    // made, so a clock set once the application stands (as headless runs do) is the one that counts.
    if (_firstStartDateVariable.Value() == DateTime{}) {
        _firstStartDateVariable.SetValue(_clock.UtcNow());
    }
    if (!_connection.showRequest || !IsRequestDue(History())) {
        return;
    }
    _lastRequestDateVariable.SetValue(_clock.UtcNow());
    _requestCountVariable.SetValue(_requestCountVariable.Value() + 1);
    Log::Info("AppReviewSystem", "asking for a review, request " + std::to_string(_requestCountVariable.Value()) +
                                     " of " + std::to_string(kMostRequests));
    _connection.showRequest();
}

void AppReviewSystem::OnRated(int stars) {
    // A good rating is where the store's own review prompt would follow; this platform has none.
    Log::Info("AppReviewSystem", "rated " + std::to_string(stars) + " stars" +
                                     (stars >= kStarsForStoreReview ? "; this platform has no store prompt" : ""));
}

}  // namespace tenfold
