#pragma once

#include <string>
#include <vector>

#include "engine/SpriteAtlasFile.h"
#include "flow/CardFace.h"
#include "rules/CardSuit.h"
#include "rules/CardValue.h"

namespace tenfold {

// One face set: the empty face and, per suit, thirteen faces from the Ace up.
struct CardFacesData {
    // The set's asset name, which its paddings are configured under.
    std::string Id;
    PictureSprite Blank;
    std::vector<CardFace> Spades;
    std::vector<CardFace> Hearts;
    std::vector<CardFace> Clubs;
    std::vector<CardFace> Diamonds;

    // The face of a card, or an empty one when the set has none for it.
    CardFace GetFaceForCard(CardValue value, CardSuit suit) const;
    // Not a single picture: nothing to draw from.
    bool IsEmpty() const;

    // Cuts an atlas into a set by the atlas's sprite names ("blank", "spades_small", "hearts_big", "clubs_queen",
    // "12_r", "1_b"): a sprite the atlas lacks, or whose rectangle lies outside the picture, leaves its field empty.
    // `missing` counts the fields left empty; court pictures are not counted, as a set may go without them.
    static CardFacesData LoadDataFromAtlas(std::shared_ptr<const PixelImage> atlas, const SpriteAtlasFile& index,
                                           std::string id, int* missing = nullptr);
};

}  // namespace tenfold
