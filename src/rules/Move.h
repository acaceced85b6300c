#pragma once

#include <string>

#include "framework/Event.h"
#include "framework/JsonRecord.h"
#include "rules/CompactJsonWriter.h"
#include "rules/CardIdList.h"
#include "rules/CardLocation.h"
#include "rules/MoveType.h"

namespace tenfold {

// Some cards carried from one pile to another; the history keeps these records and undo plays them backward.
class Move {
public:
    Move() = default;
    Move(tenfold::MoveType moveType, CardIdList cardIds, CardLocation fromLocation, CardLocation toLocation,
         int fromColumnId, int toColumnId, int fromIndex, bool shouldOpenCard)
        : _moveType(moveType),
          _cardIds(std::move(cardIds)),
          _fromLocation(fromLocation),
          _toLocation(toLocation),
          _fromColumnId(fromColumnId),
          _toColumnId(toColumnId),
          _fromIndex(fromIndex),
          _shouldOpenCard(shouldOpenCard) {}

    tenfold::MoveType MoveType() const { return _moveType; }
    const CardIdList& CardIds() const { return _cardIds; }
    CardLocation FromLocation() const { return _fromLocation; }
    CardLocation ToLocation() const { return _toLocation; }
    int FromColumnId() const { return _fromColumnId; }
    int ToColumnId() const { return _toColumnId; }
    int FromIndex() const { return _fromIndex; }
    bool ShouldOpenCard() const { return _shouldOpenCard; }
    bool ShouldCloseOnUndo() const { return _shouldCloseOnUndo; }
    void SetShouldCloseOnUndo(bool value) { _shouldCloseOnUndo = value; }
    bool IsMagicWandUsed() const { return _moveType == MoveType::MagicWand; }
    bool IsWildCardsUsed() const { return _moveType == MoveType::WildCards; }

    int Usefulness = 0;
    bool IsUndo = false;

    // Plays the record backward: source and destination change places.
    void TurnAround();

    // The same cards leaving the same pile for the same column with the same uncovering; type, destination kind and
    // index do not count. It recognises a move that is already in the history.
    bool operator==(const Move& other) const;

    std::string ToString() const;

    friend void WriteJson(CompactJsonWriter& writer, const Move& move);
    friend void from_json(const Json& json, Move& move);

private:
    tenfold::MoveType _moveType = MoveType::General;
    CardIdList _cardIds;
    CardLocation _fromLocation = CardLocation::Board;
    CardLocation _toLocation = CardLocation::Board;
    int _fromColumnId = 0;
    int _toColumnId = 0;
    int _fromIndex = 0;
    bool _shouldOpenCard = false;
    bool _shouldCloseOnUndo = false;
};

using MoveEvent = Event<const Move&>;
// The hinted move, whether it was performed for the player, whether it was an automatic hint.
using HintEvent = Event<const Move&, bool, bool>;

}  // namespace tenfold
