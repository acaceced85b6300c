#include "board/CardSkin.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "board/AreaFilter.h"
#include "engine/Log.h"
#include "engine/ShapeArt.h"
#include "engine/SpriteAtlasFile.h"

namespace tenfold {
namespace {

constexpr const char* kOwner = "CardSkin";
constexpr const char* kSuitNames[] = {"spades", "hearts", "clubs", "diamonds"};
constexpr const char* kCourtNames[] = {"jack", "queen", "king"};

std::optional<PixelImage> LoadArt(const std::filesystem::path& file) {
    auto image = PixelImage::LoadPng(file);
    if (!image) {
        Log::Error(kOwner, "card art missing or unreadable: " + file.filename().string() + "; plain cards drawn");
    }
    return image;
}

PixelImage Crop(const PixelImage& source, const AtlasSprite& part) {
    PixelImage image(part.width, part.height);
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) {
            image.SetPixel(x, y, source.GetPixel(part.x + x, part.y + y));
        }
    }
    return image;
}

// A blank rounded card, for faces whose art is missing.
PixelImage PlainFace() {
    return ShapeArt::RoundedRect(CardSkin::ArtWidth, CardSkin::ArtHeight, 24.0f, {}, 3.0f, Color::FromRgb(0x9A9A9A));
}

int Index(int value, CardSuit suit) { return static_cast<int>(suit) * 13 + (value - 1); }

}  // namespace

CardSkin::CardSkin(const std::filesystem::path& assetsFolder)
    : _faceAtlas(LoadArt(assetsFolder / "CardFaces" / "default.png")),
      _backArt(LoadArt(assetsFolder / "CardBacks" / "default.png")),
      _foundationArt(LoadArt(assetsFolder / "Board" / "foundation_placeholder.png")),
      _pileArt(LoadArt(assetsFolder / "Board" / "pile_placeholder.png")) {
    MakeFallbacks();
    const SpriteAtlasFile atlas = SpriteAtlasFile::Load(assetsFolder / "CardFaces" / "default.atlas.json");
    if (!_faceAtlas || atlas.IsEmpty()) {
        _faceAtlas.reset();
    }
    if (!_faceAtlas) {
        _composedFaces.fill(PlainFace());
        return;
    }
    // The faces are independent pictures, so they are composed on every core at once.
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < 52; i = next++) {
            _composedFaces[std::size_t(i)] = ComposeFace(i % 13 + 1, CardSuit(i / 13), atlas);
        }
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < helpers; ++i) {
        threads.emplace_back(work);
    }
    work();
    for (auto& thread : threads) {
        thread.join();
    }
}

PixelImage CardSkin::ComposeFace(int value, CardSuit suit, const SpriteAtlasFile& atlas) const {
    const std::string suitName = kSuitNames[static_cast<int>(suit)];
    const std::string mark = value > 10 ? suitName + "_" + kCourtNames[value - 11] : suitName + "_big";
    const std::string index = std::to_string(value) + (static_cast<int>(suit) % 2 == 1 ? "_r" : "_b");
    // Each part is placed by its pivot at the card point it belongs to: blank at the centre, index at the top-left
    // corner, small suit at the top-right, big mark or court picture at the bottom centre.
    const std::pair<std::string, Vector2> parts[] = {{"blank", {ArtWidth * 0.5f, ArtHeight * 0.5f}},
                                                     {mark, {ArtWidth * 0.5f, float(ArtHeight)}},
                                                     {suitName + "_small", {float(ArtWidth), 0.0f}},
                                                     {index, {0.0f, 0.0f}}};
    PixelImage face(ArtWidth, ArtHeight);
    bool anyPart = false;
    for (const auto& [name, anchor] : parts) {
        const AtlasSprite* part = atlas.Find(name);
        if (part == nullptr) {
            Log::Warning(kOwner, "card face part missing from the atlas: " + name);
            continue;
        }
        anyPart = true;
        const PixelImage layer = Crop(*_faceAtlas, *part);
        const int x = static_cast<int>(std::lround(anchor.x - part->pivotX * part->width));
        const int y = static_cast<int>(std::lround(anchor.y - part->pivotY * part->height));
        ShapeArt::Compose(face, layer, x, y);
    }
    return anyPart ? face : PlainFace();
}

void CardSkin::MakeFallbacks() {
    if (!_backArt) {
        _backArt = ShapeArt::RoundedRect(ArtWidth, ArtHeight, 24.0f, {Color::FromRgb(0x2F5FA8), Color::FromRgb(0x1D3F78)},
                                         10.0f, Color::White());
    }
    const Color slot = Color{1.0f, 1.0f, 1.0f, 0.18f};
    if (!_foundationArt) {
        _foundationArt = ShapeArt::RoundedRect(ArtWidth, ArtHeight, 24.0f, {slot, slot});
    }
    if (!_pileArt) {
        _pileArt = ShapeArt::RoundedRect(ArtWidth, ArtHeight, 24.0f, {slot, slot});
    }
}

void CardSkin::Build(RenderBackend& backend, int cardPixelWidth) {
    if (cardPixelWidth <= 0 || cardPixelWidth == _builtWidth) {
        return;
    }
    _builtWidth = cardPixelWidth;
    const int height = static_cast<int>(std::lround(cardPixelWidth * double(ArtHeight) / ArtWidth));
    const auto shrink = [&](const PixelImage& art) {
        const PixelImage small =
            art.Width() == cardPixelWidth && art.Height() == height ? art : AreaFilter(art, cardPixelWidth, height);
        return Sprite::Whole(backend.CreateTexture(small));
    };
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        _faces[i] = shrink(_composedFaces[i]);
    }
    _back = shrink(*_backArt);
    _foundationSlot = shrink(*_foundationArt);
    _pileSlot = shrink(*_pileArt);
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
