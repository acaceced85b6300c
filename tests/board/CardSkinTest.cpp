#include "board/CardSkin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <vector>

#include "engine/Window.h"

namespace tenfold {
namespace {

// Slots the test fills by hand, as the theme loader would.
struct Slots : IThemeAssets {
    std::shared_ptr<Texture> Background() const override { return nullptr; }
    const PictureSprite& CardBack() const override { return back; }
    const CardFacesData& CardFaces() const override { return faces; }
    const CardFacesData& CardFaces_Default() const override { return faces; }

    PictureSprite back;
    CardFacesData faces;
};

class CardSkinTest : public ::testing::Test {
protected:
    // The store's folder holds no board pictures, so the slots are drawn plain.
    CardSkinTest()
        : folder(std::filesystem::temp_directory_path() / ("tenfold-skin-" + std::to_string(std::random_device{}()))) {
        subscriptions.push_back(skin.OnPicturesChanged().Subscribe([this] { ++changes; }));
    }
    ~CardSkinTest() override { std::filesystem::remove_all(folder); }

    std::vector<const Sprite*> Pictures() {
        std::vector<const Sprite*> pictures{&skin.Back(), &skin.FoundationSlot(), &skin.PileSlot()};
        for (int suit = 0; suit < 4; ++suit) {
            for (int value = 1; value <= 13; ++value) {
                pictures.push_back(&skin.Face(CardValue(value), CardSuit(suit)));
            }
        }
        return pictures;
    }

    std::filesystem::path folder;
    Window window{
        WindowSettings{.title = "test", .width = 64, .height = 64, .hidden = true, .vsync = false, .placement = {}}};
    Dispatcher dispatcher;
    AssetStore store{dispatcher, nullptr, folder};
    Slots slots;
    CardFacesPaddingsVariable paddings{dispatcher, "card_faces_paddings"};
    SimpleEvent onCardBackLoaded, onCardFaceLoaded;
    CardSkin skin{{
        .themesManager = slots,
        .assetStore = store,
        .cardFacesPaddingsVariable = paddings,
        .onCardBackLoadedEvent = onCardBackLoaded,
        .onCardFaceLoadedEvent = onCardFaceLoaded,
        .mainThread = dispatcher,
    }};
    int changes = 0;
    std::vector<ScopedSubscription> subscriptions;
};

// Before the theme has loaded, or when it could not be, every picture is there at the card's size, drawn plain.
TEST_F(CardSkinTest, EveryPictureIsMadeAtTheCardsSizeEvenFromEmptySlots) {
    ASSERT_TRUE(window.IsOpen());
    for (int width : {150, 90}) {
        skin.Build(window.Backend(), width);
        for (const Sprite* picture : Pictures()) {
            ASSERT_TRUE(picture->IsValid()) << "width " << width;
            EXPECT_EQ(picture->texture->Width(), width);
            EXPECT_EQ(picture->texture->Height(), width * 3 / 2);
        }
        EXPECT_EQ(skin.BuiltWidth(), width);
    }
    EXPECT_EQ(changes, 0) << "a new size is the board's own doing; it refits its cards itself";
}

// A changed slot remakes only what it feeds and tells the views once the store's worker has made it, the old
// picture showing until then; before the first build nothing is made.
TEST_F(CardSkinTest, AChangedSlotRemakesItsPicturesAndTellsTheViews) {
    onCardBackLoaded.Invoke();
    onCardFaceLoaded.Invoke();
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(skin.Back().IsValid());

    skin.Build(window.Backend(), 60);
    const std::vector<const Sprite*> pictures = Pictures();
    std::vector<std::uint64_t> serials;
    for (const Sprite* picture : pictures) {
        serials.push_back(picture->texture->Serial());
    }
    slots.back = PictureSprite::Whole(std::make_shared<PixelImage>(30, 45));
    onCardBackLoaded.Invoke();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(skin.Back().texture->Serial(), serials[0]);
    store.WaitForWorker();
    dispatcher.Update();
    EXPECT_EQ(changes, 1);
    EXPECT_NE(skin.Back().texture->Serial(), serials[0]);
    EXPECT_EQ(skin.Back().texture->Width(), 60);
    EXPECT_EQ(skin.Face(CardValue::Ace, CardSuit::Spade).texture->Serial(), serials[3]);

    slots.faces.Blank = PictureSprite::Whole(std::make_shared<PixelImage>(CardSkin::ArtWidth, CardSkin::ArtHeight));
    onCardFaceLoaded.Invoke();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(skin.Face(CardValue::Ace, CardSuit::Spade).texture->Serial(), serials[3]);
    store.WaitForWorker();
    dispatcher.Update();
    // Half the set's pictures are made in that frame, the rest in the next, and the set shows whole.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(skin.Face(CardValue::Ace, CardSuit::Spade).texture->Serial(), serials[3]);
    EXPECT_EQ(skin.Face(CardValue::King, CardSuit::Diamond).texture->Serial(), serials.back());
    dispatcher.Update();
    EXPECT_EQ(changes, 2);
    EXPECT_NE(skin.Face(CardValue::King, CardSuit::Diamond).texture->Serial(), serials.back());
    const std::uint64_t composed = skin.Face(CardValue::Ace, CardSuit::Spade).texture->Serial();
    EXPECT_NE(composed, serials[3]);
    EXPECT_EQ(skin.Face(CardValue::Ace, CardSuit::Spade).texture->Width(), 60);

    // New paddings from the remote configuration reach the listeners in the next frame, and the faces follow.
    paddings.Edit().defaultData.rectOffset.left = 4;
    paddings.SetValue(paddings.Value());
    dispatcher.Update();
    store.WaitForWorker();
    dispatcher.Update();
    dispatcher.Update();
    EXPECT_EQ(changes, 3);
    EXPECT_NE(skin.Face(CardValue::Ace, CardSuit::Spade).texture->Serial(), composed);
}

// A picture made on the worker but overtaken by a new card size, or by another slot content, is dropped: the
// pictures stay at the size the board asked for last, and the views hear of the last content only.
TEST_F(CardSkinTest, AnOvertakenPictureIsDropped) {
    skin.Build(window.Backend(), 60);
    slots.faces.Blank = PictureSprite::Whole(std::make_shared<PixelImage>(CardSkin::ArtWidth, CardSkin::ArtHeight));
    slots.back = PictureSprite::Whole(std::make_shared<PixelImage>(30, 45));
    onCardFaceLoaded.Invoke();
    onCardBackLoaded.Invoke();
    skin.Build(window.Backend(), 90);
    store.WaitForWorker();
    dispatcher.Update();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(skin.Face(CardValue::King, CardSuit::Heart).texture->Width(), 90);
    EXPECT_EQ(skin.Back().texture->Width(), 90);

    onCardFaceLoaded.Invoke();
    onCardFaceLoaded.Invoke();
    onCardBackLoaded.Invoke();
    onCardBackLoaded.Invoke();
    store.WaitForWorker();
    dispatcher.Update();
    dispatcher.Update();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(skin.Face(CardValue::King, CardSuit::Heart).texture->Width(), 90);
    EXPECT_EQ(skin.Back().texture->Width(), 90);

    // A set overtaken between the frames it is taken over is dropped too.
    onCardFaceLoaded.Invoke();
    store.WaitForWorker();
    dispatcher.Update();
    skin.Build(window.Backend(), 120);
    dispatcher.Update();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(skin.Face(CardValue::King, CardSuit::Heart).texture->Width(), 120);
    EXPECT_EQ(skin.Face(CardValue::Ace, CardSuit::Spade).texture->Width(), 120);
}

}  // namespace
}  // namespace tenfold
