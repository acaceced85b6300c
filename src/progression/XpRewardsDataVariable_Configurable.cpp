/*
 * Looks up one rule's price in the variable's current record, so a replaced record counts from the
 * next call.
 */
#include "progression/XpRewardsDataVariable_Configurable.h"

namespace tenfold {

int XpRewardsDataVariable_Configurable::GetXpReward(XpRewardType type) const {
    const XpRewardsData& data = Value();
    // There is no default case, which lets a compiler that checks enum switches point out a new
    // rule without a price.
    switch (type) {
        case XpRewardType::WinDeal: return data.WinDeal;
        case XpRewardType::WinDailyChallenge: return data.WinDailyChallenge;
        case XpRewardType::FirstWinOfDay: return data.FirstWinOfDay;
        case XpRewardType::SecondWinOfDay: return data.SecondWinOfDay;
        case XpRewardType::FewestMoveWinOfDay: return data.FewestMoveWinOfDay;
        case XpRewardType::HighestScoreWinOfDay: return data.HighestScoreWinOfDay;
        case XpRewardType::FastestWinOfDay: return data.FastestWinOfDay;
        case XpRewardType::WinWithinSeconds: return data.WinWithinSeconds;
        case XpRewardType::WinWithinMoves: return data.WinWithinMoves;
    }
    // Reached by a value cast from outside the members, such as 9.
    return 0;
}

}  // namespace tenfold
