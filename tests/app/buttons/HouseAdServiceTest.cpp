/*
 * Puts rewarded advert requests to the service directly and counts which of three answers comes
 * back: reward, no reward or not loaded. The answers arrive through callbacks on a later update,
 * so the tests let frames pass before they read the counts.
 */
#include "BarsFixture.h"

namespace tenfold::test {
namespace {

class HouseAdServiceTest : public BarsFixture {
protected:
    struct Answers {
        int rewarded = 0;
        int notRewarded = 0;
        int notLoaded = 0;
        // Summing the three kinds catches a second answer even when it is of another kind.
        int Total() const { return rewarded + notRewarded + notLoaded; }
    };
    // The callbacks hold a reference, so the Answers object must outlive the request.
    RewardedAdCallbacks CountInto(Answers& answers) {
        return {[&answers] { ++answers.rewarded; }, [&answers] { ++answers.notRewarded; },
                [&answers] { ++answers.notLoaded; }};
    }
};

TEST_F(HouseAdServiceTest, EachRequestGetsExactlyOneAnswerOnTheMainThreadsNextUpdate) {
    Answers first;
    Answers second;
    ads.ShowRewarded("test", CountInto(first));
    ASSERT_TRUE(ads.IsShowing());
    // A second request while one shows cannot be filled.
    ads.ShowRewarded("test", CountInto(second));
    EXPECT_EQ(second.Total(), 0) << "answers wait for the main thread's update";
    Settle(1);
    EXPECT_EQ(second.notLoaded, 1);

    WatchAdvertToTheEnd();
    EXPECT_EQ(first.rewarded, 1);
    EXPECT_EQ(first.Total(), 1);
    // Closing again, or a late tap, answers nothing more.
    driver.Tap(driver.PointOf(ads.CloseButton()));
    Settle();
    EXPECT_EQ(first.Total(), 1);
}

TEST_F(HouseAdServiceTest, TheScreenTakesEveryTapWhileItShows) {
    Answers answers;
    ads.ShowRewarded("test", CountInto(answers));
    TapOn(bottomBar->Hint().ThisButton());
    EXPECT_EQ(App().PlayerInventory().Hints().Value(), 2) << "the hint under the advert did not answer";
    // Closed before the end, so the answer is no reward.
    TapOn(ads.CloseButton());
    EXPECT_EQ(answers.notRewarded, 1);
    EXPECT_FALSE(ads.IsShowing());
}

}  // namespace
}  // namespace tenfold::test
