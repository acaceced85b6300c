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

void Move::TurnAround() {
    IsUndo = true;
    std::swap(_fromLocation, _toLocation);
    std::swap(_fromColumnId, _toColumnId);
}

bool Move::operator==(const Move& other) const {
    if (_cardIds.size() != other._cardIds.size() || _fromLocation != other._fromLocation ||
        _fromColumnId != other._fromColumnId || _toColumnId != other._toColumnId ||
        _shouldOpenCard != other._shouldOpenCard) {
        return false;
    }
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
    text += "\nColumn: " + std::to_string(_fromColumnId) + "[" + std::to_string(_fromIndex) + "] --> " +
            std::to_string(_toColumnId) + "\nShouldOpenCard: " + (_shouldOpenCard ? "True" : "False") + "\n";
    return text;
}

void to_json(Json& json, const Move& move) {
    json = Json{{"_moveType", static_cast<int>(move._moveType)},
                {"_cardIds", std::vector<int>(move._cardIds.begin(), move._cardIds.end())},
                {"_fromLocation", static_cast<int>(move._fromLocation)},
                {"_toLocation", static_cast<int>(move._toLocation)},
                {"_fromColumnId", move._fromColumnId},
                {"_toColumnId", move._toColumnId},
                {"_fromIndex", move._fromIndex},
                {"_shouldOpenCard", move._shouldOpenCard},
                {"_shouldCloseOnUndo", move._shouldCloseOnUndo}};
}

void from_json(const Json& json, Move& move) {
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
