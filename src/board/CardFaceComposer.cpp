#include "board/CardFaceComposer.h"

#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "board/AreaFilter.h"
#include "board/EveryCore.h"
#include "engine/ShapeArt.h"
#include "rules/Card.h"

namespace tenfold {
namespace {

// Paddings are in pixels of the card the board draws; the art has twice as many.
constexpr float kArtPerCardPixel = float(CardFaceComposer::ArtWidth) / Card::CardBackWidth;

// One piece of a face, put by its pivot at a point of the card's art.
struct Placement {
    PictureSprite sprite;
    int artX = 0;
    int artY = 0;

    auto Key() const {
        return std::make_tuple(sprite.image.get(), sprite.x, sprite.y, sprite.width, sprite.height, artX, artY);
    }
};

Placement PlaceAt(const PictureSprite& sprite, float anchorX, float anchorY) {
    return {sprite, static_cast<int>(std::lround(anchorX - sprite.pivotX * float(sprite.width))),
            static_cast<int>(std::lround(anchorY - sprite.pivotY * float(sprite.height)))};
}

// The pieces of one face from the bottom up: blank, bottom mark, top mark, number. A face the selected set lacks,
// or has only in part, is the built-in set's, placed by the built-in set's paddings.
std::vector<Placement> FaceLayers(const CardFacesData& selected, const CardFacesData& builtIn,
                                  const CardFacesPaddings& paddings, CardValue value, CardSuit suit) {
    CardFace face = selected.GetFaceForCard(value, suit);
    const CardFacesData* set = &selected;
    if (!face.IsComplete()) {
        face = builtIn.GetFaceForCard(value, suit);
        set = &builtIn;
    }
    const CardFacesPaddings::Data& padding = paddings.GetDataWithId(set->Id);
    const CardFacesPaddings::RectOffset& offset = padding.rectOffset;
    const float bottom = face.HasCharacterSprite ? padding.borderWidth : float(offset.bottom);
    const float width = CardFaceComposer::ArtWidth;
    const float height = CardFaceComposer::ArtHeight;
    std::vector<Placement> layers;
    const PictureSprite& blank = selected.Blank.IsValid() ? selected.Blank : builtIn.Blank;
    if (blank.IsValid()) {
        layers.push_back(PlaceAt(blank, width * 0.5f, height * 0.5f));
    }
    const std::pair<const PictureSprite*, Vector2> marks[] = {
        {&face.BottomLogo, {width * 0.5f, height - bottom * kArtPerCardPixel}},
        {&face.TopLogo, {width - float(offset.right) * kArtPerCardPixel, float(offset.top) * kArtPerCardPixel}},
        {&face.Number, {float(offset.left) * kArtPerCardPixel, float(offset.top) * kArtPerCardPixel}}};
    for (const auto& [sprite, anchor] : marks) {
        if (sprite->IsValid()) {
            layers.push_back(PlaceAt(*sprite, anchor.x, anchor.y));
        }
    }
    return layers;
}

}  // namespace

const PixelImage& CardFaceComposer::PlainFace() {
    static const PixelImage face =
        ShapeArt::RoundedRect(ArtWidth, ArtHeight, 24.0f, {}, 3.0f, Color::FromRgb(0x9A9A9A));
    return face;
}

std::array<PixelImage, 52> CardFaceComposer::Compose(const CardFacesData& selected, const CardFacesData& builtIn,
                                                     const CardFacesPaddings& paddings, int width, int height) {
    // The faces share most of their pieces (one blank, one number per rank and colour), so each placed piece is
    // shrunk once and the faces are laid together from the shrunk pieces.
    std::vector<Placement> pieces;
    std::map<decltype(Placement{}.Key()), int> pieceIndex;
    std::array<std::vector<int>, 52> layers;
    for (int i = 0; i < 52; ++i) {
        for (const Placement& layer :
             FaceLayers(selected, builtIn, paddings, CardValue(i % 13 + 1), CardSuit(i / 13))) {
            const auto [it, added] = pieceIndex.try_emplace(layer.Key(), int(pieces.size()));
            if (added) {
                pieces.push_back(layer);
            }
            layers[std::size_t(i)].push_back(it->second);
        }
    }
    std::vector<PlacedPicture> shrunk(pieces.size());
    ForEachOnEveryCore(int(pieces.size()), [&](int i) {
        const Placement& piece = pieces[std::size_t(i)];
        shrunk[std::size_t(i)] =
            AreaFilterPlaced(piece.sprite, piece.artX, piece.artY, ArtWidth, ArtHeight, width, height);
    });
    const bool anyBlank = selected.Blank.IsValid() || builtIn.Blank.IsValid();
    const PixelImage plain = anyBlank ? PixelImage() : AreaFilter(PlainFace(), width, height);
    std::array<PixelImage, 52> faces;
    ForEachOnEveryCore(52, [&](int i) {
        PixelImage& face = faces[std::size_t(i)];
        face = anyBlank ? PixelImage(width, height) : plain;
        for (int piece : layers[std::size_t(i)]) {
            const PlacedPicture& layer = shrunk[std::size_t(piece)];
            face.DrawOver(layer.image, layer.x, layer.y);
        }
    });
    return faces;
}

}  // namespace tenfold
