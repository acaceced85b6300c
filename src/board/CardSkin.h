#pragma once

#include <array>
#include <filesystem>
#include <future>
#include <optional>

#include "engine/PixelImage.h"
#include "engine/RenderBackend.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlasFile.h"
#include "rules/CardSuit.h"
#include "rules/CardValue.h"

namespace tenfold {

// The card art as the board draws it: every face composed once from the face atlas's parts (blank, corner index,
// small and big suit marks or court picture) and, like the back and the slot placeholders, shrunk with an area
// filter to the card's size on this screen. A card is then one picture copied pixel for pixel each frame.
// Reading and composing run in the background from construction, so they overlap the splash and the loading
// screen; the first build waits for them.
class CardSkin {
public:
    // Starts reading the art from the asset store's folder; missing or damaged art gives plain drawn cards and a log
    // line.
    explicit CardSkin(const std::filesystem::path& assetsFolder);
    CardSkin(const CardSkin&) = delete;
    CardSkin& operator=(const CardSkin&) = delete;
    ~CardSkin();

    // Makes the pictures for a card of this many window pixels across; nothing when the size is unchanged.
    void Build(RenderBackend& backend, int cardPixelWidth);

    const Sprite& Back() const { return _back; }
    const Sprite& Face(CardValue value, CardSuit suit) const;
    const Sprite& FoundationSlot() const { return _foundationSlot; }
    const Sprite& PileSlot() const { return _pileSlot; }
    int BuiltWidth() const { return _builtWidth; }

    // The art's size: 300 by 450 pixels for a card of 1.5 by 2.25 world units.
    static constexpr int ArtWidth = 300;
    static constexpr int ArtHeight = 450;

private:
    // Runs in the background: nothing else touches the art until the first build has waited for it.
    void LoadAndCompose(const std::filesystem::path& assetsFolder);
    PixelImage ComposeFace(int value, CardSuit suit, const SpriteAtlasFile& atlas) const;
    void MakeFallbacks();

    std::optional<PixelImage> _faceAtlas;
    std::optional<PixelImage> _backArt;
    std::optional<PixelImage> _foundationArt;
    std::optional<PixelImage> _pileArt;
    std::array<PixelImage, 52> _composedFaces;
    std::array<Sprite, 52> _faces;
    Sprite _back;
    Sprite _foundationSlot;
    Sprite _pileSlot;
    int _builtWidth = 0;
    // Last, so the work starts once every picture it fills exists.
    std::future<void> _composing;
};

}  // namespace tenfold
