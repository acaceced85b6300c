/*
 * Tests the rewarded advert's answers to its callers and its hold on the screen. Each request
 * carries three callbacks that count into an Answers, so a test can check both which answer came
 * and that the total never passes one.
 */
#include "BarsFixture.h"

namespace tenfold::test {
namespace {

class HouseRewardedAdTest : public BarsFixture {
protected:
    struct Answers {
        int rewarded = 0;
        int notRewarded = 0;
        int notLoaded = 0;
        int Total() const { return rewarded + notRewarded + notLoaded; }
    };
    // The callbacks hold a reference, so the Answers must live until the advert has answered.
    RewardedAdCallbacks CountInto(Answers& answers) {
        return {[&answers] { ++answers.rewarded; }, [&answers] { ++answers.notRewarded; },
                [&answers] { ++answers.notLoaded; }};
    }
};

TEST_F(HouseRewardedAdTest, EachRequestGetsExactlyOneAnswerOnTheMainThreadsNextUpdate) {
    Answers first;
    Answers second;
    RewardedAdHandler& rewarded = ads.System().Rewarded();
    rewarded.AttemptShow("test", CountInto(first));
    Settle(1);
    ASSERT_TRUE(RewardedAd().IsShown());
    // A second request while one shows cannot be filled.
    rewarded.AttemptShow("test", CountInto(second));
    EXPECT_EQ(second.Total(), 0) << "answers wait for the main thread's update";
    // A single frame is enough to deliver the refusal, and the first advert stays open meanwhile.
    Settle(1);
    EXPECT_EQ(second.notLoaded, 1);

    WatchAdvertToTheEnd();
    EXPECT_EQ(first.rewarded, 1);
    EXPECT_EQ(first.Total(), 1);
    // Closing again, or a late tap, answers nothing more.
    driver.Tap(driver.PointOf(RewardedAd().CloseButton()));
    // The total is still one, so the extra tap on the closed advert's button reached no callback.
    Settle();
    EXPECT_EQ(first.Total(), 1);
}

TEST_F(HouseRewardedAdTest, TheScreenTakesEveryTapWhileItShows) {
    Answers answers;
    ads.DisplayHandler().ShowRewarded("test", CountInto(answers));
    Settle(2);
    ASSERT_TRUE(RewardedAd().IsShown());
    // The tap lands where the hint button lies; had it got through, the hints would have dropped
    // from 2 to 1.
    TapOn(bottomBar->Hint().ThisButton());
    EXPECT_EQ(App().PlayerInventory().Hints().Value(), 2) << "the hint under the advert did not answer";
    TapOn(RewardedAd().CloseButton());
    EXPECT_EQ(answers.notRewarded, 1);
    EXPECT_FALSE(RewardedAd().IsShown());
}

}  // namespace
}  // namespace tenfold::test
