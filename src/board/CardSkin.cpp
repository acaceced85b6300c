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

// Every picture a build shrinks: the 52 faces in index order, then these three.
constexpr std::size_t kBackPicture = 52;
constexpr std::size_t kFoundationPicture = 53;
constexpr std::size_t kPilePicture = 54;
constexpr std::size_t kPictureCount = 55;

// The pictures are independent of each other, so they are made on every core at once.
template <typename Work>
void ForEachOnEveryCore(int count, const Work& work) {
    std::atomic<int> next{0};
    auto run = [&] {
        for (int i = next++; i < count; i = next++) {
            work(i);
        }
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < helpers; ++i) {
        threads.emplace_back(run);
    }
    run();
    for (auto& thread : threads) {
        thread.join();
    }
}

}  // namespace

CardSkin::CardSkin(const std::filesystem::path& assetsFolder)
    : _composing(std::async(std::launch::async, [this, assetsFolder] { LoadAndCompose(assetsFolder); })) {}

CardSkin::~CardSkin() {
    if (_composing.valid()) {
        _composing.wait();
    }
}

void CardSkin::LoadAndCompose(const std::filesystem::path& assetsFolder) {
    _faceAtlas = LoadArt(assetsFolder / "CardFaces" / "default.png");
    _backArt = LoadArt(assetsFolder / "CardBacks" / "default.png");
    _foundationArt = LoadArt(assetsFolder / "Board" / "foundation_placeholder.png");
    _pileArt = LoadArt(assetsFolder / "Board" / "pile_placeholder.png");
    MakeFallbacks();
    const SpriteAtlasFile atlas = SpriteAtlasFile::Load(assetsFolder / "CardFaces" / "default.atlas.json");
    if (!_faceAtlas || atlas.IsEmpty()) {
        _faceAtlas.reset();
        _composedFaces.fill(PlainFace());
        return;
    }
    ForEachOnEveryCore(int(_composedFaces.size()), [&](int i) {
        _composedFaces[std::size_t(i)] = ComposeFace(i % 13 + 1, CardSuit(i / 13), atlas);
    });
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
    if (_composing.valid()) {
        _composing.get();
    }
    _builtWidth = cardPixelWidth;
    const int height = static_cast<int>(std::lround(cardPixelWidth * double(ArtHeight) / ArtWidth));
    std::array<const PixelImage*, kPictureCount> art{};
    for (std::size_t i = 0; i < _composedFaces.size(); ++i) {
        art[i] = &_composedFaces[i];
    }
    art[kBackPicture] = &*_backArt;
    art[kFoundationPicture] = &*_foundationArt;
    art[kPilePicture] = &*_pileArt;
    // Shrunk on every core; the textures are then made here, where the renderer lives.
    std::array<std::optional<PixelImage>, kPictureCount> small;
    ForEachOnEveryCore(int(art.size()), [&](int i) {
        const PixelImage& picture = *art[std::size_t(i)];
        if (picture.Width() != cardPixelWidth || picture.Height() != height) {
            small[std::size_t(i)] = AreaFilter(picture, cardPixelWidth, height);
        }
    });
    const auto upload = [&](std::size_t i) {
        return Sprite::Whole(backend.CreateTexture(small[i] ? *small[i] : *art[i]));
    };
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        _faces[i] = upload(i);
    }
    _back = upload(kBackPicture);
    _foundationSlot = upload(kFoundationPicture);
    _pileSlot = upload(kPilePicture);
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
