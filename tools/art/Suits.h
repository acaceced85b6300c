#pragma once

#include <array>
#include <string>

#include "art/Path.h"
#include "art/Rgba.h"

namespace tenfold::art {

// The four suits in the order the game numbers them, with the lower-case names the atlas uses.
enum class Suit { Spade, Heart, Club, Diamond };

constexpr std::array<Suit, 4> kAllSuits = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};

std::string SuitName(Suit suit);
bool IsRed(Suit suit);
// Ink of the suit's marks and numbers, from lighter at the top to deeper at the bottom.
Rgba SuitInkTop(bool red);
Rgba SuitInkBottom(bool red);

// The suit's outline in the unit box [0,1]x[0,1], y growing downwards, filling the box's height.
Path SuitShape(Suit suit);
// Width of the shape as a share of its height.
float SuitAspect(Suit suit);

}  // namespace tenfold::art
