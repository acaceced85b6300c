#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/StoredValue.h"
#include "framework/Stored.h"
#include "framework/Variables.h"

namespace tenfold {

// What the review request needs to know of the player's history, all in one place so the rule can be read and
// tested as a table.
struct ReviewHistory {
    int gamesWon = 0;
    // Whole seconds since the first start and since the last request; a negative value (the device's clock was set
    // back) counts as too soon.
    std::int64_t secondsSinceFirstStart = 0;
    // Empty when the player was never asked.
    std::optional<std::int64_t> secondsSinceLastRequest;
    int requestsSoFar = 0;
    // A deal with moves made and not finished, or an advert on screen.
    bool busy = false;
};

// The in-app review request. The player is asked, through the game's rate popup, only once they have won a few
// games over a couple of days, never while they play a game or watch an advert, and seldom: at most once a season
// and a few times in all. Every date comes from the game's clock.
class AppReviewSystem {
public:
    // What the game answers when a request may be due; connected once the game is composed. Unconnected, nothing is
    // ever asked.
    struct Connection {
        std::function<int()> gamesWon;
        std::function<bool()> isGameInProgress;
        std::function<bool()> isAdvertShowing;
        // Shows the rate popup.
        std::function<void()> showRequest;
    };

    AppReviewSystem(IStoredValueRegistry& storage, Dispatcher& dispatcher, Clock& clock);
    AppReviewSystem(const AppReviewSystem&) = delete;
    AppReviewSystem& operator=(const AppReviewSystem&) = delete;

    void Connect(Connection connection) { _connection = std::move(connection); }

    // Called at the game's quiet moments (a deal laid out and free to play); shows the rate popup when it is due.
    // The first call notes the first start.
    void AskForReview();
    // The player chose a rating in the rate popup. This platform has no store prompt to hand a good rating to.
    void OnRated(int stars);

    static bool IsRequestDue(const ReviewHistory& history);
    ReviewHistory History() const;

    int RequestCount() const { return _requestCountVariable.Value(); }

    static constexpr int kGamesWonBeforeAsking = 3;
    static constexpr int kDaysAfterFirstStart = 2;
    static constexpr int kDaysBetweenRequests = 90;
    static constexpr int kMostRequests = 3;
    // The rating from which a player is sent on to the store's own review prompt.
    static constexpr int kStarsForStoreReview = 4;

private:
    Clock& _clock;
    Connection _connection;
    Stored<DateTimeVariable> _firstStartDateVariable;
    Stored<DateTimeVariable> _lastRequestDateVariable;
    Stored<IntVariable> _requestCountVariable;
};

}  // namespace tenfold
