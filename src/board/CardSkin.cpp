#include "board/CardSkin.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "board/AreaFilter.h"
#include "board/EveryCore.h"
#include "engine/Log.h"
#include "engine/ShapeArt.h"
#include "rules/Card.h"

namespace tenfold {
namespace {

constexpr const char* kOwner = "CardSkin";
// Paddings are in pixels of the card the board draws; the art has twice as many.
constexpr float kArtPerCardPixel = float(CardSkin::ArtWidth) / Card::CardBackWidth;

// A blank rounded card, for faces when no face set has a blank.
const PixelImage& PlainFace() {
    static const PixelImage face =
        ShapeArt::RoundedRect(CardSkin::ArtWidth, CardSkin::ArtHeight, 24.0f, {}, 3.0f, Color::FromRgb(0x9A9A9A));
    return face;
}

const PixelImage& PlainBack() {
    static const PixelImage back =
        ShapeArt::RoundedRect(CardSkin::ArtWidth, CardSkin::ArtHeight, 24.0f,
                              {Color::FromRgb(0x2F5FA8), Color::FromRgb(0x1D3F78)}, 10.0f, Color::White());
    return back;
}

const PixelImage& PlainSlot() {
    static const Color slot{1.0f, 1.0f, 1.0f, 0.18f};
    static const PixelImage art = ShapeArt::RoundedRect(CardSkin::ArtWidth, CardSkin::ArtHeight, 24.0f, {slot, slot});
    return art;
}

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
    const float width = CardSkin::ArtWidth;
    const float height = CardSkin::ArtHeight;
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

int Index(int value, CardSuit suit) { return static_cast<int>(suit) * 13 + (value - 1); }

}  // namespace

CardSkin::CardSkin(Refs refs)
    : _refs(refs),
      _backSubscription(_refs.onCardBackLoadedEvent, [this] { Remake(&CardSkin::MakeBack); }),
      _faceSubscription(_refs.onCardFaceLoadedEvent, [this] { Remake(&CardSkin::MakeFaces); }),
      _paddingsSubscription(_refs.cardFacesPaddingsVariable.Subscribe([this] { Remake(&CardSkin::MakeFaces); })) {
    for (auto [address, art] : {std::pair{FoundationSlotAddress, &_foundationArt}, std::pair{PileSlotAddress, &_pileArt}}) {
        _refs.assetStore.LoadImageAsync(address, [this, address, art, alive = _alive](auto image) {
            if (!*alive) {
                return;
            }
            if (!image) {
                Log::Error(kOwner, std::string("board picture missing or unreadable: ") + address +
                                       "; a plain slot stands in");
                return;
            }
            *art = std::move(image);
            Remake(&CardSkin::MakeSlots);
        });
    }
}

CardSkin::~CardSkin() {
    *_alive = false;
    _refs.cardFacesPaddingsVariable.Unsubscribe(_paddingsSubscription);
}

void CardSkin::Build(RenderBackend& backend, int cardPixelWidth) {
    if (cardPixelWidth <= 0 || cardPixelWidth == _builtWidth) {
        return;
    }
    _backend = &backend;
    _builtWidth = cardPixelWidth;
    _builtHeight = static_cast<int>(std::lround(cardPixelWidth * double(ArtHeight) / ArtWidth));
    MakeBack();
    MakeFaces();
    MakeSlots();
}

void CardSkin::Remake(void (CardSkin::*make)()) {
    if (_backend == nullptr) {
        return;
    }
    (this->*make)();
    _onPicturesChanged.Invoke();
}

void CardSkin::MakeBack() {
    const PictureSprite& back = _refs.themesManager.CardBack();
    // A back of any size fills the card.
    PixelImage picture = back.IsValid()
                             ? AreaFilterPlaced(back, 0, 0, back.width, back.height, _builtWidth, _builtHeight).image
                             : AreaFilter(PlainBack(), _builtWidth, _builtHeight);
    _back = Sprite::Whole(_backend->CreateTexture(picture));
}

void CardSkin::MakeFaces() {
    const CardFacesData& selected = _refs.themesManager.CardFaces();
    const CardFacesData& builtIn = _refs.themesManager.CardFaces_Default();
    const CardFacesPaddings& paddings = _refs.cardFacesPaddingsVariable.Value();
    // The faces share most of their pieces (one blank, one number per rank and colour), so each placed piece is
    // shrunk once and the faces are laid together from the shrunk pieces.
    std::vector<Placement> pieces;
    std::map<decltype(Placement{}.Key()), int> pieceIndex;
    std::array<std::vector<int>, 52> layers;
    for (int i = 0; i < 52; ++i) {
        for (const Placement& layer : FaceLayers(selected, builtIn, paddings, CardValue(i % 13 + 1), CardSuit(i / 13))) {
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
            AreaFilterPlaced(piece.sprite, piece.artX, piece.artY, ArtWidth, ArtHeight, _builtWidth, _builtHeight);
    });
    const bool anyBlank = selected.Blank.IsValid() || builtIn.Blank.IsValid();
    const PixelImage plain = anyBlank ? PixelImage() : AreaFilter(PlainFace(), _builtWidth, _builtHeight);
    std::array<PixelImage, 52> faces;
    ForEachOnEveryCore(52, [&](int i) {
        PixelImage& face = faces[std::size_t(i)];
        face = anyBlank ? PixelImage(_builtWidth, _builtHeight) : plain;
        for (int piece : layers[std::size_t(i)]) {
            const PlacedPicture& layer = shrunk[std::size_t(piece)];
            face.DrawOver(layer.image, layer.x, layer.y);
        }
    });
    for (std::size_t i = 0; i < faces.size(); ++i) {
        _faces[i] = Sprite::Whole(_backend->CreateTexture(faces[i]));
    }
}

void CardSkin::MakeSlots() {
    const auto make = [&](const std::shared_ptr<const PixelImage>& art) {
        return Sprite::Whole(_backend->CreateTexture(AreaFilter(art ? *art : PlainSlot(), _builtWidth, _builtHeight)));
    };
    _foundationSlot = make(_foundationArt);
    _pileSlot = make(_pileArt);
}

const Sprite& CardSkin::Face(CardValue value, CardSuit suit) const {
    const int number = static_cast<int>(value);
    const int suitIndex = static_cast<int>(suit);
    if (number < 1 || number > 13 || suitIndex < 0 || suitIndex > 3) {
        return _back;
    }
    return _faces[std::size_t(Index(number, suit))];
}

}  // namespace tenfold
