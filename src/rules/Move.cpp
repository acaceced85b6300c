/*
 * Gives a move its reversal for undo, its comparison, a readable text form and its JSON form.
 * WriteJson and from_json share the same key names and store enums as numbers, so a change to a
 * key or an enumerator's value must also suit data already written.
 */
#include "rules/Move.h"

#include <utility>

namespace tenfold {
namespace {

const char* MoveTypeName(MoveType type) {
    switch (type) {
        case MoveType::General:
            return "General";
        case MoveType::MagicWand:
            return "MagicWand";
        case MoveType::WildCards:
            return "WildCards";
    }
    // Reachable because from_json casts the stored number to the enum without limiting it to the
    // named values.
    return "Unknown";
}

const char* LocationName(CardLocation location) {
    switch (location) {
        case CardLocation::Board:
            return "Board";
        case CardLocation::Stock:
            return "Stock";
        case CardLocation::Foundation:
            return "Foundation";
    }
    return "Unknown";
}

}  // namespace

// Swaps only the ends: a move from column 3 to 7 becomes 7 to 3, while _fromIndex still refers to
// column 3, now the destination. A second call swaps the ends back but leaves IsUndo set.
void Move::TurnAround() {
    IsUndo = true;
    std::swap(_fromLocation, _toLocation);
    std::swap(_fromColumnId, _toColumnId);
}

// Type, destination location, source index and IsUndo take no part, so moves that differ only in
// these are equal.
bool Move::operator==(const Move& other) const {
    if (_cardIds.size() != other._cardIds.size() || _fromLocation != other._fromLocation ||
        _fromColumnId != other._fromColumnId || _toColumnId != other._toColumnId ||
        _shouldOpenCard != other._shouldOpenCard) {
        return false;
    }
    // The order of ids doesn't matter. With equal sizes, checking one direction is enough as long
    // as no id repeats within a move.
    for (int id : other._cardIds) {
        if (!_cardIds.contains(id)) {
            return false;
        }
    }
    return true;
}

std::string Move::ToString() const {
    std::string text = "\n";
    text += MoveTypeName(_moveType);
    text += " Move\nIds: ";
    for (std::size_t i = 0; i < _cardIds.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += std::to_string(_cardIds[i]);
    }
    text += "\nLocation: ";
    text += LocationName(_fromLocation);
    text += " --> ";
    text += LocationName(_toLocation);
    // The source index stands in brackets, as in 3[5] --> 7 for cards taken from index 5 of column
    // 3.
    text += "\nColumn: " + std::to_string(_fromColumnId) + "[" + std::to_string(_fromIndex) + "] --> " +
            std::to_string(_toColumnId) + "\nShouldOpenCard: " + (_shouldOpenCard ? "True" : "False") + "\n";
    return text;
}

// IsUndo and Usefulness are not written, so they don't survive a save.
void WriteJson(CompactJsonWriter& writer, const Move& move) {
    writer.BeginObject();
    writer.Key("_moveType");
    writer.Int(static_cast<int>(move._moveType));
    writer.Key("_cardIds");
    writer.BeginArray();
    for (int id : move._cardIds) {
        writer.Int(id);
    }
    writer.EndArray();
    writer.Key("_fromLocation");
    writer.Int(static_cast<int>(move._fromLocation));
    writer.Key("_toLocation");
    writer.Int(static_cast<int>(move._toLocation));
    writer.Key("_fromColumnId");
    writer.Int(move._fromColumnId);
    writer.Key("_toColumnId");
    writer.Int(move._toColumnId);
    writer.Key("_fromIndex");
    writer.Int(move._fromIndex);
    writer.Key("_shouldOpenCard");
    writer.Bool(move._shouldOpenCard);
    writer.Key("_shouldCloseOnUndo");
    writer.Bool(move._shouldCloseOnUndo);
    writer.EndObject();
}

void from_json(const Json& json, Move& move) {
    // The enums are read through ints that start from the move's current values, so a member that
    // ReadMember leaves untouched keeps its value. The ids start empty instead and replace the old
    // list.
    int type = static_cast<int>(move._moveType);
    int from = static_cast<int>(move._fromLocation);
    int to = static_cast<int>(move._toLocation);
    std::vector<int> ids;
    ReadMember(json, "_moveType", type);
    ReadMember(json, "_cardIds", ids);
    ReadMember(json, "_fromLocation", from);
    ReadMember(json, "_toLocation", to);
    ReadMember(json, "_fromColumnId", move._fromColumnId);
    ReadMember(json, "_toColumnId", move._toColumnId);
    ReadMember(json, "_fromIndex", move._fromIndex);
    ReadMember(json, "_shouldOpenCard", move._shouldOpenCard);
    ReadMember(json, "_shouldCloseOnUndo", move._shouldCloseOnUndo);
    move._moveType = static_cast<MoveType>(type);
    move._fromLocation = static_cast<CardLocation>(from);
    move._toLocation = static_cast<CardLocation>(to);
    move._cardIds.clear();
    for (int id : ids) {
        move._cardIds.push_back(id);
    }
}

}  // namespace tenfold
