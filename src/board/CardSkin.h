#pragma once

#include <array>
#include <memory>

#include "board/CardFaceComposer.h"
#include "engine/AssetStore.h"
#include "engine/PixelImage.h"
#include "engine/RenderBackend.h"
#include "engine/Sprite.h"
#include "flow/CardFacesPaddings.h"
#include "flow/IThemeAssets.h"
#include "framework/Events.h"
#include "rules/CardSuit.h"
#include "rules/CardValue.h"

namespace tenfold {

// The card pictures as the board draws them, made from the theme's slots: the back, and each face put together
// from the face set's blank, its corner number, its small suit and its big suit or court picture, placed by the
// set's paddings. Every piece is shrunk with an area filter on the card's pixel grid at this screen's card size and
// the pieces laid over each other there, so a card is then one picture copied pixel for pixel each frame. When a
// slot's content or the paddings change, the pictures are made again on the asset store's worker, so the frames of
// a deal that starts as the theme arrives stay short; each is taken in the frame after it is done (a face set over
// two, shown together), the old picture showing until then, and `OnPicturesChanged` tells the views to take them.
// A new card size makes every picture at once.
class CardSkin {
public:
    struct Refs {
        const IThemeAssets& themesManager;
        // The board's own pictures, the empty foundation and pile slots, come from the store.
        AssetStore& assetStore;
        CardFacesPaddingsVariable& cardFacesPaddingsVariable;
        SimpleEvent& onCardBackLoadedEvent;
        SimpleEvent& onCardFaceLoadedEvent;
        // A composed face set's pictures are made over a few frames of it.
        Dispatcher& mainThread;
    };

    static constexpr const char* FoundationSlotAddress = "Board/foundation_placeholder.png";
    static constexpr const char* PileSlotAddress = "Board/pile_placeholder.png";

    explicit CardSkin(Refs refs);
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
    SimpleEvent& OnPicturesChanged() { return _onPicturesChanged; }

    // The art's size: 300 by 450 pixels for a card of 1.5 by 2.25 world units.
    static constexpr int ArtWidth = CardFaceComposer::ArtWidth;
    static constexpr int ArtHeight = CardFaceComposer::ArtHeight;

private:
    void MakeBack();
    void MakeBackAsync();
    void MakeFaces();
    void ComposeFacesAsync();
    void TakeFaces(const std::array<PixelImage, 52>& faces);
    void TakeFacesOverFrames(std::shared_ptr<const std::array<PixelImage, 52>> faces, int generation,
                             std::shared_ptr<std::array<Sprite, 52>> made, std::size_t next);
    void MakeSlots();
    void MakeSlotsAsync();
    void TakeSlots(const std::array<PixelImage, 2>& pictures);

    Refs _refs;
    RenderBackend* _backend = nullptr;
    int _builtWidth = 0;
    int _builtHeight = 0;
    std::shared_ptr<const PixelImage> _foundationArt;
    std::shared_ptr<const PixelImage> _pileArt;
    std::array<Sprite, 52> _faces;
    // Count the pictures asked for, so one that a later one (or a new size) overtook is dropped.
    int _facesGeneration = 0;
    int _backGeneration = 0;
    int _slotsGeneration = 0;
    Sprite _back;
    Sprite _foundationSlot;
    Sprite _pileSlot;
    SimpleEvent _onPicturesChanged;
    ScopedSubscription _backSubscription;
    ScopedSubscription _faceSubscription;
    ScopedSubscription _paddingsSubscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
