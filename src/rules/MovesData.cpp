#include "rules/MovesData.h"

namespace tenfold {

void MovesData::Reset() {
    CompletedMoves.clear();
    TotalUndosUsed = 0;
    TotalHintsUsed = 0;
    TotalWandsUsed = 0;
    TotalWildCardsUsed = 0;
}

void MovesData::Remove() {
    ++TotalUndosUsed;
    if (!CompletedMoves.empty()) {
        CompletedMoves.pop_back();
    }
}

void to_json(Json& json, const MovesData& data) {
    json = Json{{"CompletedMoves", data.CompletedMoves},
                {"TotalUndosUsed", data.TotalUndosUsed},
                {"TotalHintsUsed", data.TotalHintsUsed},
                {"TotalWandsUsed", data.TotalWandsUsed},
                {"TotalWildCardsUsed", data.TotalWildCardsUsed}};
}

void from_json(const Json& json, MovesData& data) {
    ReadMember(json, "CompletedMoves", data.CompletedMoves);
    ReadMember(json, "TotalUndosUsed", data.TotalUndosUsed);
    ReadMember(json, "TotalHintsUsed", data.TotalHintsUsed);
    ReadMember(json, "TotalWandsUsed", data.TotalWandsUsed);
    ReadMember(json, "TotalWildCardsUsed", data.TotalWildCardsUsed);
}

}  // namespace tenfold
