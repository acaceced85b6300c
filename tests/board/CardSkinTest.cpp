#include "board/CardSkin.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/ShapeArt.h"
#include "engine/Window.h"

namespace tenfold {
namespace {

class CardSkinTest : public ::testing::Test {
protected:
    CardSkinTest() : folder(std::filesystem::temp_directory_path() / ("tenfold-skin-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder / "CardBacks");
        ShapeArt::RoundedRect(CardSkin::ArtWidth, CardSkin::ArtHeight, 24.0f, {Color::FromRgb(0xAA2222)})
            .SavePng(folder / "CardBacks" / "default.png");
    }
    ~CardSkinTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    Window window{WindowSettings{"test", 64, 64, true, false}};
};

// The build comes straight after construction, while the art may still be read and composed in the background:
// it waits for that work, so every picture is there at the card's size, the missing faces drawn plain.
TEST_F(CardSkinTest, TheFirstBuildWaitsForTheBackgroundWorkAndMakesEveryPicture) {
    ASSERT_TRUE(window.IsOpen());
    for (int width : {150, 300}) {
        CardSkin skin(folder);
        skin.Build(window.Backend(), width);
        const int height = width * CardSkin::ArtHeight / CardSkin::ArtWidth;
        std::vector<const Sprite*> pictures{&skin.Back(), &skin.FoundationSlot(), &skin.PileSlot()};
        for (int suit = 0; suit < 4; ++suit) {
            for (int value = 1; value <= 13; ++value) {
                pictures.push_back(&skin.Face(CardValue(value), CardSuit(suit)));
            }
        }
        for (const Sprite* picture : pictures) {
            ASSERT_TRUE(picture->IsValid()) << "width " << width;
            EXPECT_EQ(picture->texture->Width(), width);
            EXPECT_EQ(picture->texture->Height(), height);
        }
        EXPECT_EQ(skin.BuiltWidth(), width);
    }
}

// A later build for another screen size reuses the composed art.
TEST_F(CardSkinTest, ANewSizeRebuildsFromTheComposedArt) {
    CardSkin skin(folder);
    skin.Build(window.Backend(), 120);
    skin.Build(window.Backend(), 90);
    EXPECT_EQ(skin.Back().texture->Width(), 90);
    EXPECT_EQ(skin.Face(CardValue::King, CardSuit::Heart).texture->Height(), 135);
}

}  // namespace
}  // namespace tenfold
