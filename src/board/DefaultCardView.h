#pragma once

#include <optional>
#include <string>
#include <utility>

#include "board/CardSkin.h"
#include "engine/SpriteRenderer.h"
#include "rules/Card.h"

namespace tenfold {

// The drawing of one card: its back, or its face with the corner index and the suit marks, from the theme's slots.
// The skin lays each face together into one picture, so a card is drawn with a single copy. Its sorting order is
// shared by the whole card; its depth orders it among the cards of the same order.
class DefaultCardView : public SpriteRenderer {
public:
    DefaultCardView(const CardSkin& skin, std::string name) : SpriteRenderer(std::move(name)), _skin(skin) {}

    // Face up only for a given, opened card, unless forced closed.
    void ReloadCardFace(const Card* card, bool forceClosed);
    // The card's face, whichever way up its model lies.
    void ShowFace(const Card& card);
    // Takes the skin's current picture of what the card shows, after the skin has made its pictures again.
    void RefreshPicture();

    void SetSortingOrder(int order);
    int CurrentSortingOrder() const { return _order; }
    // The depth along the view axis: smaller is nearer and drawn in front within one sorting order.
    float Depth() const { return _depth; }
    void SetDepth(float z);

private:
    // Keeps the drawn size, which the board fits to the screen, whatever the picture's pixels.
    void SetPicture(const Sprite& sprite);

    const CardSkin& _skin;
    // The face shown, or none for the back.
    std::optional<std::pair<CardValue, CardSuit>> _shownFace;
    int _order = 0;
    float _depth = 0.0f;
};

}  // namespace tenfold
