/*
 * Clears, trims and serializes the move history. The text is written by hand and read back through
 * the JSON reader, so the key names in ToText and from_json must stay identical.
 */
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
    // The counter rises even when the history is empty; only the removal is guarded, because
    // pop_back on an empty vector is undefined.
    ++TotalUndosUsed;
    if (!CompletedMoves.empty()) {
        CompletedMoves.pop_back();
    }
}

std::string MovesDataSerializer::ToText(const MovesData& data) {
    std::string text;
    // This is only a size estimate that saves reallocations: 100 moves reserve 16128 characters,
    // and longer text still grows as needed.
    text.reserve(160 * data.CompletedMoves.size() + 128);
    CompactJsonWriter writer(text);
    writer.BeginObject();
    writer.Key("CompletedMoves");
    writer.BeginArray();
    for (const auto& move : data.CompletedMoves) {
        WriteJson(writer, move);
    }
    writer.EndArray();
    writer.Key("TotalUndosUsed");
    writer.Int(data.TotalUndosUsed);
    writer.Key("TotalHintsUsed");
    writer.Int(data.TotalHintsUsed);
    writer.Key("TotalWandsUsed");
    writer.Int(data.TotalWandsUsed);
    writer.Key("TotalWildCardsUsed");
    writer.Int(data.TotalWildCardsUsed);
    writer.EndObject();
    return text;
}

void from_json(const Json& json, MovesData& data) {
    ReadMember(json, "CompletedMoves", data.CompletedMoves);
    ReadMember(json, "TotalUndosUsed", data.TotalUndosUsed);
    ReadMember(json, "TotalHintsUsed", data.TotalHintsUsed);
    ReadMember(json, "TotalWandsUsed", data.TotalWandsUsed);
    ReadMember(json, "TotalWildCardsUsed", data.TotalWildCardsUsed);
}

}  // namespace tenfold
