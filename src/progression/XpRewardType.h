#pragma once

namespace tenfold {

// The reward rules of a won game; the values are fixed, and XpRewardsData prices each by its name.
enum class XpRewardType {
    WinDeal = 0,
    WinDailyChallenge = 1,
    FirstWinOfDay = 2,
    SecondWinOfDay = 3,
    FewestMoveWinOfDay = 4,
    HighestScoreWinOfDay = 5,
    FastestWinOfDay = 6,
    WinWithinSeconds = 7,
    WinWithinMoves = 8,
};

inline constexpr int XpRewardTypeCount = 9;

}  // namespace tenfold
