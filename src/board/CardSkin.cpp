/*
 * Turns theme art into textures at the current card size by two routes. `Build` makes every
 * picture before it returns, while the async methods answer a changed slot by shrinking pixels
 * through the asset store and creating textures in the completion callback. Each kind of picture
 * (back, faces, slots) has a generation counter that both routes advance, so a result overtaken on
 * its way is dropped. Until `Build` has stored a backend and a size, the async methods return at
 * once, and `Build` then reads whatever the slots hold. `Build` does not raise
 * `_onPicturesChanged`; the async route does.
 */
#include "board/CardSkin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/AreaFilter.h"
#include "board/CardFaceComposer.h"
#include "engine/Log.h"
#include "engine/ShapeArt.h"

namespace tenfold {
namespace {

// Drawn once, on first use. That may happen on the worker or in `Build`, and initialisation of a
// function-local static copes with both arriving together.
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

// Half a face set's textures a frame: taking a set never fills the frame a deal starts in.
constexpr std::size_t kFacesMadePerFrame = 26;

PixelImage BackPicture(const PictureSprite& back, int width, int height) {
    // A back of any size fills the card.
    return back.IsValid() ? AreaFilterPlaced(back, 0, 0, back.width, back.height, width, height).image
                          : AreaFilter(PlainBack(), width, height);
}

// `art` stays null until its load succeeds, so the plain slot covers both a pending and a failed
// load.
PixelImage SlotPicture(const std::shared_ptr<const PixelImage>& art, int width, int height) {
    return AreaFilter(art ? *art : PlainSlot(), width, height);
}

}  // namespace

CardSkin::CardSkin(Refs refs)
    : _refs(refs),
      _backSubscription(_refs.onCardBackLoadedEvent.Subscribe([this] { MakeBackAsync(); })),
      _faceSubscription(_refs.onCardFaceLoadedEvent.Subscribe([this] { ComposeFacesAsync(); })),
      _paddingsSubscription(_refs.cardFacesPaddingsVariable.Subscribe([this] { ComposeFacesAsync(); })) {
    // `art` points at a member of this skin, so the callback may write through it only after the
    // `alive` check.
    for (const auto& slot :
         {std::pair{FoundationSlotAddress, &_foundationArt}, std::pair{PileSlotAddress, &_pileArt}}) {
        _refs.assetStore.LoadImageAsync(slot.first, [this, address = slot.first, art = slot.second,
                                                      alive = _alive](auto image) {
            if (!*alive) {
                return;
            }
            if (!image) {
                Log::Error("CardSkin",
                           std::string("board picture missing or unreadable: ") + address + "; a plain slot stands in");
                return;
            }
            *art = std::move(image);
            // Does nothing before the first `Build`, which will pick up the stored art itself.
            MakeSlotsAsync();
        });
    }
}

// Pending callbacks hold their own share of the flag, so they can still read it once the skin is
// gone. It is a plain bool, so those callbacks must run on the thread that destroys the skin.
CardSkin::~CardSkin() {
    *_alive = false;
}

void CardSkin::Build(RenderBackend& backend, int cardPixelWidth) {
    // Width alone decides: with an unchanged width the backend passed in is not looked at.
    if (cardPixelWidth <= 0 || cardPixelWidth == _builtWidth) {
        return;
    }
    _backend = &backend;
    _builtWidth = cardPixelWidth;
    // Keeps the art's 2:3 shape, rounding halves up: a width of 75 gives 112.5, so 113.
    _builtHeight = static_cast<int>(std::lround(cardPixelWidth * double(ArtHeight) / ArtWidth));
    MakeBack();
    MakeFaces();
    MakeSlots();
}

void CardSkin::MakeBack() {
    // Advanced here too, so that a back still being shrunk for the earlier size cannot replace
    // this one.
    ++_backGeneration;
    _back = Sprite::Whole(
        _backend->CreateTexture(BackPicture(_refs.themesManager.CardBack(), _builtWidth, _builtHeight)));
}

void CardSkin::MakeBackAsync() {
    if (_backend == nullptr) {
        return;
    }
    const int generation = ++_backGeneration;
    auto picture = std::make_shared<PixelImage>();
    _refs.assetStore.RunAsync(
        [picture, back = _refs.themesManager.CardBack(), width = _builtWidth, height = _builtHeight] {
            *picture = BackPicture(back, width, height);
        },
        [this, picture, generation, alive = _alive] {
            // A matching generation also means the size is still the one captured, since `Build`
            // advances the counter whenever it changes the size.
            if (!*alive || generation != _backGeneration) {
                return;
            }
            _back = Sprite::Whole(_backend->CreateTexture(*picture));
            _onPicturesChanged.Invoke();
        });
}

void CardSkin::MakeFaces() {
    ++_facesGeneration;
    const CardFacesData& selected = _refs.themesManager.CardFaces();
    const CardFacesData& builtIn = _refs.themesManager.CardFaces_Default();
    if (selected.IsEmpty() && builtIn.IsEmpty()) {
        // Nothing loaded (yet): every face is the same plain card.
        const PixelImage plain = AreaFilter(CardFaceComposer::PlainFace(), _builtWidth, _builtHeight);
        // One texture is created and its sprite put in all 52 entries.
        _faces.fill(Sprite::Whole(_backend->CreateTexture(plain)));
        return;
    }
    TakeFaces(CardFaceComposer::Compose(selected, builtIn, _refs.cardFacesPaddingsVariable.Value(), _builtWidth,
                                        _builtHeight));
}

void CardSkin::ComposeFacesAsync() {
    const CardFacesData& selected = _refs.themesManager.CardFaces();
    const CardFacesData& builtIn = _refs.themesManager.CardFaces_Default();
    if (_backend == nullptr) {
        return;
    }
    if (selected.IsEmpty() && builtIn.IsEmpty()) {
        // Only the plain face, which is quick.
        MakeFaces();
        // `MakeFaces` has already advanced the generation, so a composed set still in flight is
        // dropped.
        _onPicturesChanged.Invoke();
        return;
    }
    const int generation = ++_facesGeneration;
    auto faces = std::make_shared<std::array<PixelImage, 52>>();
    // The worker gets copies: the slots may change again while it composes.
    _refs.assetStore.RunAsync(
        [faces, selected, builtIn, paddings = _refs.cardFacesPaddingsVariable.Value(), width = _builtWidth,
         height = _builtHeight] { *faces = CardFaceComposer::Compose(selected, builtIn, paddings, width, height); },
        [this, faces, generation, alive = _alive] {
            if (!*alive || generation != _facesGeneration) {
                return;
            }
            TakeFacesOverFrames(faces, generation, std::make_shared<std::array<Sprite, 52>>(), 0);
        });
}

// Makes one batch and queues the next: `next` 0 makes faces 0 to 25, then 26 makes 26 to 51 and
// ends. `made` collects the sprites so that `_faces` never mixes two sets.
void CardSkin::TakeFacesOverFrames(std::shared_ptr<const std::array<PixelImage, 52>> faces, int generation,
                                   std::shared_ptr<std::array<Sprite, 52>> made, std::size_t next) {
    const std::size_t end = std::min(faces->size(), next + kFacesMadePerFrame);
    for (std::size_t i = next; i < end; ++i) {
        (*made)[i] = Sprite::Whole(_backend->CreateTexture((*faces)[i]));
    }
    if (end < faces->size()) {
        _refs.mainThread.RunOnMain([this, faces, generation, made, end, alive = _alive] {
            // Checked again for each batch, because a newer request or a new size may come between
            // frames.
            if (*alive && generation == _facesGeneration) {
                TakeFacesOverFrames(faces, generation, made, end);
            }
        });
        return;
    }
    _faces = *made;
    _onPicturesChanged.Invoke();
}

void CardSkin::TakeFaces(const std::array<PixelImage, 52>& faces) {
    for (std::size_t i = 0; i < faces.size(); ++i) {
        _faces[i] = Sprite::Whole(_backend->CreateTexture(faces[i]));
    }
}

void CardSkin::MakeSlots() {
    ++_slotsGeneration;
    TakeSlots(
        {SlotPicture(_foundationArt, _builtWidth, _builtHeight), SlotPicture(_pileArt, _builtWidth, _builtHeight)});
}

// Both slots are remade whichever art arrived. If the pile's art lands while the foundation's
// request is running, the first result is dropped, but the second request already carries both.
void CardSkin::MakeSlotsAsync() {
    if (_backend == nullptr) {
        return;
    }
    const int generation = ++_slotsGeneration;
    auto pictures = std::make_shared<std::array<PixelImage, 2>>();
    _refs.assetStore.RunAsync(
        [pictures, foundation = _foundationArt, pile = _pileArt, width = _builtWidth, height = _builtHeight] {
            *pictures = {SlotPicture(foundation, width, height), SlotPicture(pile, width, height)};
        },
        [this, pictures, generation, alive = _alive] {
            if (!*alive || generation != _slotsGeneration) {
                return;
            }
            TakeSlots(*pictures);
            _onPicturesChanged.Invoke();
        });
}

// The order is fixed: foundation first, pile second, as both callers fill it.
void CardSkin::TakeSlots(const std::array<PixelImage, 2>& pictures) {
    _foundationSlot = Sprite::Whole(_backend->CreateTexture(pictures[0]));
    _pileSlot = Sprite::Whole(_backend->CreateTexture(pictures[1]));
}

const Sprite& CardSkin::Face(CardValue value, CardSuit suit) const {
    const int number = static_cast<int>(value);
    const int suitIndex = static_cast<int>(suit);
    // The range check guards the array index: suit 3 with value 13 gives 51, the last entry.
    // Anything outside shows the back.
    if (number < 1 || number > 13 || suitIndex < 0 || suitIndex > 3) {
        return _back;
    }
    return _faces[std::size_t(CardFaceComposer::Index(value, suit))];
}

}  // namespace tenfold
