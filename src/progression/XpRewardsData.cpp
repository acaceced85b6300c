/*
 * Moves the XP prices between the struct and a JSON object. Both functions spell the same keys, so
 * a key renamed in one must be renamed in the other, or a written price no longer reads back.
 */
#include "progression/XpRewardsData.h"

namespace tenfold {

void to_json(Json& json, const XpRewardsData& data) {
    json = Json{{"WinDeal", data.WinDeal},
                {"WinDailyChallenge", data.WinDailyChallenge},
                {"FirstWinOfDay", data.FirstWinOfDay},
                {"SecondWinOfDay", data.SecondWinOfDay},
                {"FewestMoveWinOfDay", data.FewestMoveWinOfDay},
                {"HighestScoreWinOfDay", data.HighestScoreWinOfDay},
                {"FastestWinOfDay", data.FastestWinOfDay},
                {"WinWithinSeconds", data.WinWithinSeconds},
                {"WinWithinMoves", data.WinWithinMoves}};
}

// Each key is looked up by name and fills its own field, so the order of keys does not matter. A
// new rule needs a line here and in to_json.
void from_json(const Json& json, XpRewardsData& data) {
    ReadMember(json, "WinDeal", data.WinDeal);
    ReadMember(json, "WinDailyChallenge", data.WinDailyChallenge);
    ReadMember(json, "FirstWinOfDay", data.FirstWinOfDay);
    ReadMember(json, "SecondWinOfDay", data.SecondWinOfDay);
    ReadMember(json, "FewestMoveWinOfDay", data.FewestMoveWinOfDay);
    ReadMember(json, "HighestScoreWinOfDay", data.HighestScoreWinOfDay);
    ReadMember(json, "FastestWinOfDay", data.FastestWinOfDay);
    ReadMember(json, "WinWithinSeconds", data.WinWithinSeconds);
    ReadMember(json, "WinWithinMoves", data.WinWithinMoves);
}

}  // namespace tenfold
