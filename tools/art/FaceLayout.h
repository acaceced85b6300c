#pragma once

// Where the parts of a card face sit, in pixels of the art (twice the 150 by 225 card the board draws). Every mark
// sprite carries its own margins, so the board places it by its pivot at a card corner with paddings of zero:
// the number by its top-left corner at the card's top-left, the small suit by its top-right corner at the card's
// top-right, and the big suit or court picture by its bottom centre at the card's bottom centre.
namespace tenfold::art::FaceLayout {

constexpr int kCardWidth = 300;
constexpr int kCardHeight = 450;

// The card itself inside its sprite; the margin around it holds the soft shadow.
constexpr float kBodyLeft = 5.0f;
constexpr float kBodyTop = 4.0f;
constexpr float kBodyRight = 295.0f;
constexpr float kBodyBottom = 442.0f;
constexpr float kCornerRadius = 22.0f;

constexpr int kNumberWidth = 150;
constexpr int kNumberHeight = 120;
constexpr float kIndexLeft = 24.0f;
constexpr float kIndexTop = 18.0f;
constexpr float kIndexHeight = 70.0f;

constexpr int kSmallSuitWidth = 110;
constexpr int kSmallSuitHeight = 120;
constexpr float kSmallSuitSize = 56.0f;
constexpr float kSmallSuitRight = 24.0f;

constexpr int kBigSuitWidth = 240;
constexpr int kBigSuitHeight = 300;
constexpr float kBigSuitSize = 176.0f;
// Centre of the big suit, measured up from the card's bottom edge.
constexpr float kBigSuitCentreFromBottom = 168.0f;

constexpr int kCourtWidth = 270;
constexpr int kCourtHeight = 338;
// The court picture's frame, measured inside its sprite (the sprite's bottom edge is the card's bottom edge).
constexpr float kCourtFrameInset = 4.0f;
constexpr float kCourtFrameBottomGap = 14.0f;

}  // namespace tenfold::art::FaceLayout
