#pragma once

#include <functional>
#include <memory>

#include "framework/Event.h"
#include "framework/JsonRecord.h"
#include "rules/CompactJsonWriter.h"
#include "rules/CardLocation.h"
#include "rules/CardSuit.h"
#include "rules/CardValue.h"
#include "rules/MoveType.h"
#include "rules/WorldVector.h"

namespace tenfold {

// One card of the game in play. The layout owns it; piles share it; a card view binds itself by its id and listens
// through the five notification slots, which hold nothing while no view listens. How the card is animated is the
// view's own business.
class Card {
public:
    // The card back's size in pixels.
    static constexpr float CardBackWidth = 150.0f;
    static constexpr float CardBackHeight = 225.0f;
    static constexpr WorldVector TopLeft{-CardBackWidth / 200.0f, CardBackHeight / 200.0f, 0.0f};
    static constexpr WorldVector TopRight{CardBackWidth / 200.0f, CardBackHeight / 200.0f, 0.0f};
    static constexpr WorldVector BottomCenter{0.0f, -CardBackHeight / 200.0f, 0.0f};

    Card() = default;
    Card(CardValue value, CardSuit suit) : _value(value), _suit(suit) {}

    CardValue Value() const { return _value; }
    CardSuit Suit() const { return _suit; }
    int ValueNumber() const { return static_cast<int>(_value); }
    int ID() const { return _id; }
    void SetID(int id) { _id = id; }
    int Column() const { return _column; }
    int Index() const { return _index; }
    void SetColumn(int column, int index) {
        _column = column;
        _index = index;
    }

    CardLocation Location() const { return _location; }
    void SetLocation(CardLocation location);
    bool IsOnBoard() const { return _location == CardLocation::Board; }
    bool IsInStock() const { return _location == CardLocation::Stock; }
    bool IsCompleted() const { return _location == CardLocation::Foundation; }

    // The forced-open override of the wild-cards selection counts as face up, uncovered, interactable and visible.
    bool IsOpened() const { return _isOpened || _forcedOpen; }
    void SetIsOpened(bool value);
    bool Uncovered() const { return _uncovered || _forcedOpen; }
    void SetUncovered(bool value) { _uncovered = value; }
    bool IsInteractable() const { return _isInteractable || _forcedOpen; }
    void SetIsInteractable(bool value);
    bool IsVisible() const { return _isVisible || _forcedOpen; }
    void SetIsVisible(bool value) { _isVisible = value; }

    bool CanBeUncovered() const { return _canBeUncovered; }
    void SetCanBeUncovered(bool value) { _canBeUncovered = value; }
    bool ForcedOpen() const { return _forcedOpen; }
    void SetForcedOpen(bool value) { _forcedOpen = value; }
    void ForceOpen(bool value);
    tenfold::MoveType MoveType() const { return _moveType; }
    void SetMoveType(tenfold::MoveType value) { _moveType = value; }
    CardLocation PreviousLocation() const { return _previousLocation; }
    void SetPreviousLocation(CardLocation value) { _previousLocation = value; }

    void SetScale(WorldVector scale) { Notify(OnScaleChanged, scale); }
    void SetSortingOrder(int order) { Notify(OnSortingOrderChanged, order); }
    void ResetEvents();

    // Copies of one card in a two-deck game compare equal; the rules tell cards apart by id only.
    bool operator==(const Card& other) const { return _value == other._value && _suit == other._suit; }

    std::function<void()> OnOpenedStateChanged;
    std::function<void()> OnInteractableStateChanged;
    std::function<void()> OnLocationChanged;
    std::function<void(const WorldVector&)> OnScaleChanged;
    std::function<void(int)> OnSortingOrderChanged;

    friend void WriteJson(CompactJsonWriter& writer, const Card& card);
    friend void from_json(const Json& json, Card& card);

private:
    template <class Slot, class... Args>
    static void Notify(const Slot& slot, const Args&... args) {
        if (slot) {
            slot(args...);
        }
    }

    CardValue _value = CardValue::Ace;
    CardSuit _suit = CardSuit::Spade;
    int _id = 0;
    CardLocation _location = CardLocation::Board;
    int _column = 0;
    int _index = 0;
    bool _isOpened = false;
    bool _uncovered = false;
    bool _canBeUncovered = false;
    bool _isInteractable = false;
    bool _isVisible = true;
    bool _forcedOpen = false;
    tenfold::MoveType _moveType = MoveType::General;
    CardLocation _previousLocation = CardLocation::Board;
};

// Piles hold the same card objects as the full card list, so a card outlives a pile that still names it.
using CardPtr = std::shared_ptr<Card>;

// A card view's click or drag.
using CardEvent = Event<Card&>;

}  // namespace tenfold
