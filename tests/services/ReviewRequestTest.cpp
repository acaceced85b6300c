/*
 * Checks when the app asks the player for a rating. A table test feeds hand-built histories
 * straight to the static rule, and the fixture tests drive a whole AppReviewSystem through months
 * of play with a clock moved by hand. Restarts are played out by destroying the system and
 * building another on the same storage, which carries the stored values over as text. The game's
 * answers are plain fixture fields read through callbacks, so a test changes a field and asks
 * again.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Dispatcher.h"
#include "services/AppReviewSystem.h"

namespace tenfold {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// Keeps each value's text when it goes and hands it back when a value of that key is made again, as the player's
// storage does across a restart.
struct ReviewTextStorage : IStoredValueRegistry {
    // A key with no saved text leaves the value as it was made, which is how a first start looks.
    void Track(IStoredValue& value) override {
        const auto it = texts.find(value.Key());
        if (it != texts.end()) {
            value.Serialized_Load(it->second);
        }
    }
    // The text is written here and nowhere else, so a new system sees the old one's values only
    // once the old one has been destroyed.
    void Untrack(IStoredValue& value) override { texts[value.Key()] = value.Serialized_Save(); }
    std::map<std::string, std::string> texts;
};

struct ReviewCase {
    const char* name;
    int gamesWon;
    std::int64_t daysSinceFirstStart;
    // Empty means never asked, and the history's own default then stands for the last request.
    std::optional<std::int64_t> daysSinceLastRequest;
    int requestsSoFar;
    bool busy;
    bool due;
};

TEST(ReviewRequestTest, TheRequestIsDueOnlyWhenEveryRuleAllowsIt) {
    const ReviewCase cases[] = {
        {"three wins, two days in, never asked", 3, 2, std::nullopt, 0, false, true},
        {"two wins are not enough", 2, 30, std::nullopt, 0, false, false},
        {"many wins, a long time in", 40, 400, std::nullopt, 0, false, true},
        {"the first start was a day ago", 3, 1, std::nullopt, 0, false, false},
        {"asked 89 days ago", 5, 200, 89, 1, false, false},
        {"asked 90 days ago", 5, 200, 90, 1, false, true},
        {"asked twice, the last 120 days ago", 9, 400, 120, 2, false, true},
        {"asked three times already", 9, 900, 300, 3, false, false},
        {"in the middle of a game or an advert", 3, 2, std::nullopt, 0, true, false},
        {"busy, though otherwise due again", 5, 200, 90, 1, true, false},
        {"the clock was set back before the first start", 3, -5, std::nullopt, 0, false, false},
        {"the clock was set back before the last request", 5, 200, -3, 1, false, false},
    };
    for (const ReviewCase& c : cases) {
        ReviewHistory history;
        history.gamesWon = c.gamesWon;
        history.secondsSinceFirstStart = c.daysSinceFirstStart * kDay;
        if (c.daysSinceLastRequest) {
            history.secondsSinceLastRequest = *c.daysSinceLastRequest * kDay;
        }
        history.requestsSoFar = c.requestsSoFar;
        history.busy = c.busy;
        EXPECT_EQ(AppReviewSystem::IsRequestDue(history), c.due) << c.name;
    }
    // The table counts in whole days, so the edge is tried here in seconds: 2 * 86400 - 1 = 172799
    // must still be refused.
    ReviewHistory almost;
    almost.gamesWon = 3;
    almost.secondsSinceFirstStart = 2 * kDay - 1;
    EXPECT_FALSE(AppReviewSystem::IsRequestDue(almost)) << "a second short of two days";
}

// The review request over the seasons, with the clock set by hand and the answers of a game behind it.
class ReviewRequestSeasonsTest : public ::testing::Test {
protected:
    ReviewRequestSeasonsTest() { clock.Set(DateTime::FromCivil(2026, 3, 1, 10, 0, 0)); }

    std::unique_ptr<AppReviewSystem> Start() {
        auto review = std::make_unique<AppReviewSystem>(storage, dispatcher, clock);
        // The callbacks capture the fixture and read its fields at the time of the call, so
        // changes made after Connect count at once.
        review->Connect({.gamesWon = [this] { return wins; },
                         .isGameInProgress = [this] { return inGame; },
                         .isAdvertShowing = [this] { return advert; },
                         .showRequest = [this] { ++shown; }});
        return review;
    }
    void Days(int days) { clock.Advance(days * kDay); }

    Dispatcher dispatcher;
    ReviewTextStorage storage;
    Clock clock;
    int wins = 0;
    bool inGame = false;
    bool advert = false;
    int shown = 0;
};

// Counted from the first start, the requests come on days 2, 92 and 182. The refusals between them
// each break one rule at a time where possible, and day 547 shows that the limit of three holds
// however long the wait.
TEST_F(ReviewRequestSeasonsTest, AskedAfterTheThirdWinTwoDaysOnThenOnceASeasonThreeTimesInAll) {
    auto review = Start();
    wins = 3;
    review->AskForReview();
    EXPECT_EQ(shown, 0) << "three wins on the first day";
    Days(1);
    review->AskForReview();
    EXPECT_EQ(shown, 0) << "one day after the first start";

    // The old system must go before Start runs. Assigning over it would build the new one first,
    // while the storage still lacked the old one's values.
    review.reset();
    Days(1);
    review = Start();
    wins = 2;
    review->AskForReview();
    EXPECT_EQ(shown, 0) << "two wins, two days on";
    wins = 3;
    inGame = true;
    review->AskForReview();
    EXPECT_EQ(shown, 0) << "during a game";
    inGame = false;
    advert = true;
    review->AskForReview();
    EXPECT_EQ(shown, 0) << "during an advert";
    advert = false;
    review->AskForReview();
    EXPECT_EQ(shown, 1) << "the third win, two days after the first start (kept across the restart)";
    review->AskForReview();
    EXPECT_EQ(shown, 1) << "asked already today";

    Days(89);
    review->AskForReview();
    EXPECT_EQ(shown, 1) << "89 days later";
    // This restart falls between two requests, so the date of the last one and the count must both
    // come back from storage.
    review.reset();
    Days(1);
    review = Start();
    review->AskForReview();
    EXPECT_EQ(shown, 2) << "90 days later, after a restart";
    Days(90);
    review->AskForReview();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(review->RequestCount(), 3);
    Days(365);
    review->AskForReview();
    EXPECT_EQ(shown, 3) << "never a fourth time";
}

TEST_F(ReviewRequestSeasonsTest, UnconnectedItAsksNothing) {
    AppReviewSystem review(storage, dispatcher, clock);
    // Thirty days is well past the two-day wait, so the waiting time is not what keeps the count
    // at zero.
    Days(30);
    review.AskForReview();
    EXPECT_EQ(review.RequestCount(), 0);
}

}  // namespace
}  // namespace tenfold
