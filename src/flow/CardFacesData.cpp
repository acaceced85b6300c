/*
 * Cuts one atlas picture into a face set by sprite name and finds faces in it again by value and
 * suit. Loading tries the blank face, then thirteen cards in each of the four suits, and a sprite
 * that cannot be cut leaves an empty picture instead of ending the load. The lists therefore keep
 * their places, which the lookup by index relies on. Without an atlas the lists stay empty and the
 * lookup answers with an empty face.
 */
#include "flow/CardFacesData.h"

namespace tenfold {
namespace {

// The suit loop of LoadDataFromAtlas indexes this, so its order must match the lists array and the
// red test there.
constexpr const char* kSuitNames[] = {"spades", "hearts", "clubs", "diamonds"};
constexpr const char* kCourtNames[] = {"jack", "queen", "king"};

// Only rectangles wholly inside the picture are taken, so a damaged index never reads past the pixels.
PictureSprite Cut(const std::shared_ptr<const PixelImage>& atlas, const SpriteAtlasFile& index,
                  const std::string& name) {
    const AtlasSprite* sprite = index.Find(name);
    // A rectangle may touch the far edges: in a picture 100 wide, x 90 with width 10 passes and x
    // 91 does not. The atlas is dereferenced, so a caller rules out null first.
    if (sprite == nullptr || sprite->x < 0 || sprite->y < 0 || sprite->x + sprite->width > atlas->Width() ||
        sprite->y + sprite->height > atlas->Height()) {
        return {};
    }
    return PictureSprite{atlas, sprite->x, sprite->y, sprite->width, sprite->height, sprite->pivotX, sprite->pivotY};
}

}  // namespace

CardFace CardFacesData::GetFaceForCard(CardValue value, CardSuit suit) const {
    const std::vector<CardFace>* faces = nullptr;
    switch (suit) {
        case CardSuit::Spade:
            faces = &Spades;
            break;
        case CardSuit::Heart:
            faces = &Hearts;
            break;
        case CardSuit::Club:
            faces = &Clubs;
            break;
        case CardSuit::Diamond:
            faces = &Diamonds;
            break;
    }
    const int index = static_cast<int>(value) - 1;
    if (faces == nullptr || index < 0 || index >= int(faces->size())) {
        return {};
    }
    return (*faces)[std::size_t(index)];
}

bool CardFacesData::IsEmpty() const {
    if (Blank.IsValid()) {
        return false;
    }
    // Pictures are tested, not list lengths, because a load that matches no sprite still pushes 52
    // faces.
    for (const std::vector<CardFace>* faces : {&Spades, &Hearts, &Clubs, &Diamonds}) {
        for (const CardFace& face : *faces) {
            if (face.TopLogo.IsValid() || face.BottomLogo.IsValid() || face.Number.IsValid()) {
                return false;
            }
        }
    }
    return true;
}

CardFacesData CardFacesData::LoadDataFromAtlas(std::shared_ptr<const PixelImage> atlas, const SpriteAtlasFile& index,
                                               std::string id, int* missing) {
    CardFacesData set;
    set.Id = std::move(id);
    int lacking = 0;
    if (!atlas) {
        lacking = 1;
    } else {
        const auto take = [&](const std::string& name) {
            PictureSprite sprite = Cut(atlas, index, name);
            // Counts fields, not names, so one absent "hearts_small" adds 13.
            lacking += sprite.IsValid() ? 0 : 1;
            return sprite;
        };
        set.Blank = take("blank");
        std::vector<CardFace>* lists[] = {&set.Spades, &set.Hearts, &set.Clubs, &set.Diamonds};
        for (int suit = 0; suit < 4; ++suit) {
            const std::string suitName = kSuitNames[suit];
            const bool red = suit == 1 || suit == 3;
            for (int value = 1; value <= 13; ++value) {
                CardFace face;
                face.TopLogo = take(suitName + "_small");
                if (value > 10) {
                    face.BottomLogo = Cut(atlas, index, suitName + "_" + kCourtNames[value - 11]);
                    face.HasCharacterSprite = face.BottomLogo.IsValid();
                }
                // An absent court picture falls back to the big suit: value 12 of clubs tries
                // "clubs_queen", then "clubs_big", and only the second can count as missing.
                if (!face.HasCharacterSprite) {
                    face.BottomLogo = take(suitName + "_big");
                }
                face.Number = take(std::to_string(value) + (red ? "_r" : "_b"));
                lists[suit]->push_back(face);
            }
        }
    }
    if (missing != nullptr) {
        *missing = lacking;
    }
    return set;
}

}  // namespace tenfold
