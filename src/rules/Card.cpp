/*
 * Changes a card's state, tells the listening view about it and writes and reads the card's stored
 * form. The setters compare with the state as seen from outside, forced-open override included,
 * and store the new state before they notify, so a listener that reads the card back sees the
 * change. The override, the move type and the previous location are not stored.
 */
#include "rules/Card.h"

namespace tenfold {

void Card::SetLocation(CardLocation location) {
    // Recorded even when the location stays the same: setting Board on a card already on the board
    // makes the previous location Board too. Code that wants another previous location must set it
    // after this call.
    _previousLocation = _location;
    if (location != _location) {
        _location = location;
        Notify(OnLocationChanged);
    }
}

void Card::SetIsOpened(bool value) {
    // While the card is forced open, true returns here and _isOpened keeps its own value.
    if (value == IsOpened()) {
        return;
    }
    _isOpened = value;
    Notify(OnOpenedStateChanged);
}

void Card::SetIsInteractable(bool value) {
    if (value == IsInteractable()) {
        return;
    }
    _isInteractable = value;
    Notify(OnInteractableStateChanged);
}

// Lifting the override notifies nobody. Setting it reports an opened change only for a card that
// was face down, but an interactable change in either case.
void Card::ForceOpen(bool value) {
    _forcedOpen = value;
    if (!value) {
        return;
    }
    if (!_isOpened) {
        Notify(OnOpenedStateChanged);
    }
    Notify(OnInteractableStateChanged);
}

// Empty slots are skipped by Notify, so the card can go on changing with no view bound.
void Card::ResetEvents() {
    OnOpenedStateChanged = nullptr;
    OnInteractableStateChanged = nullptr;
    OnLocationChanged = nullptr;
    OnScaleChanged = nullptr;
    OnSortingOrderChanged = nullptr;
}

void WriteJson(CompactJsonWriter& writer, const Card& card) {
    writer.BeginObject();
    writer.Key("_isVisible");
    writer.Bool(card._isVisible);
    writer.Key("_value");
    // Enumerators are stored as their numbers, so renumbering one changes what existing saves
    // mean.
    writer.Int(static_cast<int>(card._value));
    writer.Key("_suit");
    writer.Int(static_cast<int>(card._suit));
    writer.Key("_location");
    writer.Int(static_cast<int>(card._location));
    writer.Key("_id");
    writer.Int(card._id);
    writer.Key("_column");
    writer.Int(card._column);
    writer.Key("_index");
    writer.Int(card._index);
    writer.Key("_isOpened");
    writer.Bool(card._isOpened);
    writer.Key("_uncovered");
    writer.Bool(card._uncovered);
    writer.Key("_canBeUncovered");
    writer.Bool(card._canBeUncovered);
    writer.Key("_isInteractable");
    writer.Bool(card._isInteractable);
    writer.EndObject();
}

void from_json(const Json& json, Card& card) {
    // The enumerators are read through ints that start from the card's present values. The casts
    // at the end check no range, so a stored number may match no enumerator.
    int value = static_cast<int>(card._value);
    int suit = static_cast<int>(card._suit);
    int location = static_cast<int>(card._location);
    ReadMember(json, "_isVisible", card._isVisible);
    ReadMember(json, "_value", value);
    ReadMember(json, "_suit", suit);
    ReadMember(json, "_location", location);
    ReadMember(json, "_id", card._id);
    ReadMember(json, "_column", card._column);
    ReadMember(json, "_index", card._index);
    ReadMember(json, "_isOpened", card._isOpened);
    ReadMember(json, "_uncovered", card._uncovered);
    ReadMember(json, "_canBeUncovered", card._canBeUncovered);
    ReadMember(json, "_isInteractable", card._isInteractable);
    card._value = static_cast<CardValue>(value);
    card._suit = static_cast<CardSuit>(suit);
    card._location = static_cast<CardLocation>(location);
}

}  // namespace tenfold
