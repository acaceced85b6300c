/*
 * Checks how collected stars turn into levels along two paths. A won game rolls the level over
 * immediately, while rewarded stars stay above the target until the chest is claimed. Frames are
 * stepped wherever a popup has to open or has to be shown staying closed.
 */
#include "StarsFixture.h"

namespace tenfold {
namespace {

class StarsManagerTest : public StarsFixture {
protected:
    // The rules end the game; the game manager calls it won unless it is a journey level not won.
    void WinAGame() { game.onGameCompletedEvent.Invoke(); }
};

TEST_F(StarsManagerTest, AWonGameAddsAStarAndRollsTheLevelOverAtOnce) {
    EXPECT_EQ(target.Value(), 3) << "an uncomputed target is taken from the curve at the start";
    // The third star meets the target of 3, so the count drops to 0 and the next target is 5.
    WinAGame();
    EXPECT_EQ(manager.PreviousState_StarsCount, 2);
    EXPECT_EQ(manager.PreviousState_LevelTargetStars, 3);
    EXPECT_EQ(manager.StarsCount(), 0);
    EXPECT_EQ(manager.Level(), 1);
    EXPECT_EQ(manager.LevelTargetStars(), 5);
    EXPECT_TRUE(manager.IsNewLevelReached());
    EXPECT_EQ(manager.TotalStars(), 3);
    Frames(3);
    EXPECT_NE(ui.CurrentState(), &fillState) << "the won game's chest opens on the game-over screen, not here";
}

TEST_F(StarsManagerTest, ALostJourneyLevelAddsNoStar) {
    gameType.SetValue(GameTypes::JourneysEvent);
    WinAGame();
    EXPECT_EQ(manager.StarsCount(), 2);
    EXPECT_EQ(manager.Level(), 0);
}

TEST_F(StarsManagerTest, RewardedStarsFillTheChestOnceNoPopupIsOpenAndRollOverWhenClaimed) {
    stars.SetValue(2);
    target.SetValue(5);
    otherPopup.Activate();
    manager.AddStars(4, true);
    // 2 + 4 = 6 is past the target of 5, and the excess stays in the count until the claim.
    EXPECT_EQ(manager.StarsCount(), 6);
    EXPECT_EQ(manager.Level(), 0) << "the level rolls over only after the claim";
    EXPECT_TRUE(manager.IsNewLevelReached());
    Frames(3);
    EXPECT_EQ(ui.CurrentState(), &otherPopup) << "the fill popup waits for the other one";
    ui.OnBack();
    Frames(2);
    EXPECT_EQ(ui.CurrentState(), &fillState);

    ui.OnBack();
    onClaimed.Invoke();
    // The claim takes 5 of the 6 stars and leaves 1 towards the next level.
    EXPECT_EQ(manager.StarsCount(), 1);
    EXPECT_EQ(manager.Level(), 1);
    EXPECT_FALSE(manager.IsNewLevelReached());
    EXPECT_EQ(manager.PreviousState_StarsCount, 0);
    EXPECT_EQ(manager.PreviousState_LevelTargetStars, 5);
    Frames(2);
    EXPECT_EQ(ui.CurrentState(), &fillState) << "the star left over is shown filling the next chest";
}

TEST_F(StarsManagerTest, AnUnusableCurveGivesWayToTheDefaultSoTheRollOverEnds) {
    curve.SetValue({0, 4});
    // A zero target forces the next addition to consult the curve.
    target.SetValue(0);
    manager.AddStars(40, false);
    EXPECT_EQ(curve.Value(), (std::vector<std::int32_t>{3, 5}));
    // Of 42 stars, 3 pay for the first level and 39 / 5 = 7 more follow, which gives level 8.
    EXPECT_EQ(manager.Level(), 1 + (42 - 3) / 5);
    EXPECT_TRUE(Logged("[StarsManager]"));
}

}  // namespace
}  // namespace tenfold
