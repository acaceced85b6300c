/*
 * Checks pictures, text, sprites and backdrops by the pixels they leave in a hidden window, and
 * particles and drawn shapes without one. A render test adds objects to the fixture's scene, draws
 * a frame with Render and samples points or compares whole pictures. Tests of the scaled copies
 * the backend keeps also call Present after drawing, because what CachedPixels reports depends on
 * how many frames have gone by. Where a check could pass on an empty picture, the test first makes
 * sure that something was drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/FontLibrary.h"
#include "engine/Image.h"
#include "engine/ParticleEmitter.h"
#include "engine/RenderBackend.h"
#include "engine/Scene.h"
#include "engine/ScreenBackdrop.h"
#include "engine/ShapeArt.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Window.h"

namespace tenfold {
namespace {

// Draws a small scene with the software renderer and reads its pixels back.
class RenderTest : public ::testing::Test {
protected:
    // The scene takes the window's size in pixels, the measure in which the picture is read back
    // and sampled.
    RenderTest() { scene.SetScreen(window.PixelSize()); }

    // Updating by zero seconds lets no time pass, so repeated calls draw the same moment. The
    // pixels are read before any Present; tests that need finished frames present them on their
    // own.
    PixelImage Render() {
        scene.Update(0.0f);
        scene.Render(window.Backend());
        return window.Backend().ReadPixels();
    }

    // Adds an image that fills the whole window, so fill amounts and sample points are fractions
    // of the same area. The scene owns the image and the reference stays good while it is a child.
    Image& Block(Color color) {
        auto& image = scene.UI().AddChild<Image>();
        image.Stretch();
        image.SetColor(color);
        return image;
    }

    // A pixel at a fraction of the picture's width and height.
    static Color At(const PixelImage& pixels, float fx, float fy) {
        // The product is cut down to a whole pixel: 0.093 of 270 is 25.11, so column 25. Fractions
        // must stay below 1, as 1 itself would name the column or row past the last.
        return pixels.GetPixel(static_cast<int>(fx * pixels.Width()), static_cast<int>(fy * pixels.Height()));
    }

    // Allows about five steps of 255 per channel for rounding, and leaves alpha out.
    static bool Near(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }

    // Declared before the scene so that it is destroyed after it: the scene's objects may hold
    // textures made by this window's backend.
    Window window{
        WindowSettings{.title = "test", .width = 270, .height = 480, .hidden = true, .vsync = false, .placement = {}}};
    Scene scene;
};

TEST_F(RenderTest, HorizontalAndVerticalFillsCoverTheirShare) {
    auto& bar = Block(Color::FromRgb(0xFF0000));
    bar.SetType(ImageType::Filled);
    // A quarter of 270 is 67.5 columns from the left. The samples fall in column 25, inside, and
    // column 125, outside. No method is set, so this also checks that filling is horizontal by
    // default.
    bar.SetFillAmount(0.25f);
    PixelImage pixels = Render();
    EXPECT_TRUE(Near(At(pixels, 0.093f, 0.521f), Color::FromRgb(0xFF0000)));
    EXPECT_TRUE(Near(At(pixels, 0.463f, 0.521f), Color::Black()));

    // A vertical fill grows from the bottom: half of 480 is 240 rows, so row 374 is filled and row
    // 99 is not.
    bar.SetFillMethod(FillMethod::Vertical);
    bar.SetFillAmount(0.5f);
    pixels = Render();
    EXPECT_TRUE(Near(At(pixels, 0.463f, 0.781f), Color::FromRgb(0xFF0000)));
    EXPECT_TRUE(Near(At(pixels, 0.463f, 0.208f), Color::Black()));
}

TEST_F(RenderTest, RadialFillSweepsClockwiseFromTheTop) {
    auto& dial = Block(Color::FromRgb(0x00FF00));
    dial.SetType(ImageType::Filled);
    dial.SetFillMethod(FillMethod::Radial360);
    dial.SetFillAmount(0.25f);
    const PixelImage pixels = Render();
    // The first quarter is the top-right quadrant.
    EXPECT_TRUE(Near(At(pixels, 0.741f, 0.208f), Color::FromRgb(0x00FF00)));
    // The top left would fill first if the sweep ran the other way, and the bottom right is the
    // next quarter clockwise, so both must still be empty.
    EXPECT_TRUE(Near(At(pixels, 0.231f, 0.208f), Color::Black()));
    EXPECT_TRUE(Near(At(pixels, 0.741f, 0.781f), Color::Black()));
}

TEST_F(RenderTest, GroupAlphaFadesEverythingBelowIt) {
    auto& image = Block(Color::White());
    // The group sits on the image itself, and white at half alpha over the black background gives
    // 0.5.
    image.EnsureGroup().alpha = 0.5f;
    const Color pixel = At(Render(), 0.463f, 0.260f);
    EXPECT_NEAR(pixel.r, 0.5f, 0.02f);
    image.SetActive(false);
    EXPECT_TRUE(Near(At(Render(), 0.463f, 0.260f), Color::Black()));
}

TEST_F(RenderTest, WorldSpritesDrawBySortingOrderNotTreeOrder) {
    // The size is half the view's height in world units, so this makes the view 8 units wide to
    // either side of the centre. The second sample, at 0.69, is then about 3 units out: beyond the
    // small sprite's edge at 2 and within the large one's at 4.
    scene.MainCamera().SetOrthographicSize(8.0f * 480.0f / 270.0f);
    // Added first, so drawing in tree order would paint the larger red sprite over it.
    auto& front = scene.World().AddChild<SpriteRenderer>();
    front.SetSize({4, 4});
    front.SetColor(Color::FromRgb(0x0000FF));
    front.SetSorting(0, 2);
    auto& back = scene.World().AddChild<SpriteRenderer>();
    back.SetSize({8, 8});
    back.SetColor(Color::FromRgb(0xFF0000));
    back.SetSorting(0, 1);
    const PixelImage pixels = Render();
    EXPECT_TRUE(Near(At(pixels, 0.500f, 0.500f), Color::FromRgb(0x0000FF)));
    EXPECT_TRUE(Near(At(pixels, 0.690f, 0.500f), Color::FromRgb(0xFF0000)));
}

// A text laid out and drawn ahead of its first frame must show what it holds when it is drawn, not what it held
// when it was prepared: each case changes something the prepared picture depends on in between.
TEST_F(RenderTest, APreparedTextDrawsAsOneNeverPrepared) {
    FontLibrary fonts;
    struct Case {
        const char* name;
        std::function<void(Text&)> change;
    };
    const Case cases[] = {
        {"unchanged", [](Text&) {}},
        {"new words", [](Text& text) { text.SetText("Five deals left"); }},
        {"longer words, shrunk to fit", [](Text& text) { text.SetText("Ten columns of cards to sort"); }},
        {"new colour", [](Text& text) { text.SetColor(Color::FromRgb(0xFF3030)); }},
        {"narrower rectangle", [](Text& text) { text.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 160.0f}); }},
        {"bigger font", [](Text& text) { text.SetFontSize(220.0f); }},
    };
    // Builds the same label each time, so the prepared and the fresh one differ only in whether
    // Prepare ran before the change.
    auto addLabel = [&]() -> Text& {
        auto& label = scene.UI().AddChild<Text>(fonts);
        label.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 260.0f});
        label.SetFontSize(180.0f);
        label.SetWrap(false);
        label.SetAutoShrink(true);
        label.SetText("Ten columns");
        return label;
    };
    for (const Case& each : cases) {
        Text& prepared = addLabel();
        // Gives the label its rectangle first, since the prepared picture depends on the space the
        // text is laid out in.
        scene.UI().LayoutAll();
        prepared.Prepare();
        each.change(prepared);
        const PixelImage afterPreparing = Render();
        // Taken out before the fresh label is added, or both would be drawn in the second picture.
        scene.UI().DetachChild(prepared);

        Text& fresh = addLabel();
        each.change(fresh);
        const PixelImage drawnAtOnce = Render();
        scene.UI().DetachChild(fresh);

        // Guards the comparison below, as two empty pictures would be equal as well. Red is
        // counted because it is also full in the changed colour 0xFF3030.
        int lit = 0;
        for (int y = 0; y < drawnAtOnce.Height(); ++y) {
            for (int x = 0; x < drawnAtOnce.Width(); ++x) {
                lit += drawnAtOnce.GetPixel(x, y).r > 0.5f;
            }
        }
        EXPECT_GT(lit, 50) << each.name;
        EXPECT_EQ(afterPreparing.Bytes(), drawnAtOnce.Bytes()) << each.name;
    }
}

TEST_F(RenderTest, TextDrawsItsColourTagsInTheirColours) {
    FontLibrary fonts;
    auto& label = scene.UI().AddChild<Text>(fonts);
    label.Stretch();
    label.SetFontSize(200);
    label.SetWrap(false);
    label.SetFace(FontFace::SansBold);
    // The same character stands once inside the tag and once after it, so the second must go back
    // to the label's own colour.
    label.SetText("<color=#00FF00>\xE2\x96\x88</color>\xE2\x96\x88");
    const PixelImage pixels = Render();
    int green = 0;
    int white = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const Color c = pixels.GetPixel(x, y);
            // White has full green too, so red decides which count a pixel goes to. Blended edge
            // pixels that miss the thresholds count in neither.
            green += c.g > 0.9f && c.r < 0.1f;
            white += c.g > 0.9f && c.r > 0.9f;
        }
    }
    EXPECT_GT(green, 200);
    EXPECT_GT(white, 200);
}

TEST_F(RenderTest, AScaledPictureIsKeptWhileDrawnAndLetGoAfterwards) {
    RenderBackend& backend = window.Backend();
    // The small circle is stretched over the whole window, which makes it a scaled picture worth
    // keeping.
    const Sprite sprite = Sprite::Whole(backend.CreateTexture(ShapeArt::Circle(16, {Color::White(), Color::White()})));
    auto& image = Block(Color::White());
    image.SetSprite(sprite);
    const PixelImage direct = Render();
    // A picture is not kept at its first drawing; it takes a few presented frames in a row.
    for (int frame = 0; frame < 3; ++frame) {
        Render();
        backend.Present();
    }
    // The copy has the size drawn on screen, 129600 pixels, not that of the small texture.
    EXPECT_EQ(backend.CachedPixels(), std::size_t(270 * 480));
    // The kept picture looks like the scaled drawing it stands for.
    EXPECT_LT(*PixelImage::MeanDifference(Render(), direct), 1.0);
    image.SetActive(false);
    // Long enough without a drawing for the kept copy to be released.
    for (int frame = 0; frame < 120; ++frame) {
        Render();
        backend.Present();
    }
    EXPECT_EQ(backend.CachedPixels(), 0u);
}

TEST(ParticleEmitterTest, SpawnsAtItsRateAndLetsParticlesDie) {
    RandomSource random;
    random.Seed(7);
    ParticleSettings settings;
    settings.rate = 20.0f;
    settings.lifetimeMin = settings.lifetimeMax = 0.5f;
    ParticleEmitter emitter(random, settings);
    emitter.Play();
    for (int i = 0; i < 5; ++i) {
        emitter.Update(0.05f);
    }
    // Five steps of 0.05 make 0.25 seconds, which at 20 a second gives 5 particles, none of them
    // yet at its life of 0.5 seconds.
    EXPECT_EQ(emitter.AliveCount(), 5u);
    emitter.Stop();
    emitter.Burst(3);
    // Stop ends the steady rate only: a burst still adds its 3 to the 5 alive.
    EXPECT_EQ(emitter.AliveCount(), 8u);
    // Eleven steps make 0.55 seconds, one step more than a life, so rounding in the sum cannot
    // leave a burst particle alive.
    for (int i = 0; i < 11; ++i) {
        emitter.Update(0.05f);
    }
    EXPECT_EQ(emitter.AliveCount(), 0u);
}

TEST(ShapeArtTest, RoundedCornersAreTransparentAndTheMiddleIsFilled) {
    const PixelImage panel = ShapeArt::RoundedRect(60, 40, 12, {Color::White(), Color::Black()}, 2, Color::White());
    EXPECT_EQ(panel.GetPixel(0, 0).a, 0.0f);
    EXPECT_EQ(panel.GetPixel(30, 20).a, 1.0f);
    // Rows 3 and 36 lie just inside the 2 pixel border at the top and bottom, so the two samples
    // compare the fill's run from white to black and not the border.
    EXPECT_GT(panel.GetPixel(30, 3).r, panel.GetPixel(30, 36).r);
}

// A screenful of scaled pictures that all show at once (the bars as the loading screen goes) is kept over a few
// frames rather than in one, and looks the same while some are still drawn directly.
TEST_F(RenderTest, PicturesShownAtOnceAreKeptOverSeveralFrames) {
    RenderBackend& backend = window.Backend();
    constexpr int kPictures = 6;
    for (int i = 0; i < kPictures; ++i) {
        // Half see-through, so all six layers show in the result and a wrong copy at any depth
        // would change it.
        auto& image = Block(Color::White().WithAlpha(0.5f));
        // Circle sizes from 12 to 22 and differing colours give every image a texture of its own,
        // so no two can share one kept copy.
        image.SetSprite(Sprite::Whole(backend.CreateTexture(
            ShapeArt::Circle(12 + 2 * i, {Color::FromRgb(0x2060C0 + 0x201000 * i), Color::White()}))));
    }
    const PixelImage direct = Render();
    const std::size_t screen = 270 * 480;
    std::vector<std::size_t> kept;
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_LT(*PixelImage::MeanDifference(Render(), direct), 1.0) << "frame " << frame;
        backend.Present();
        kept.push_back(backend.CachedPixels());
    }
    // Nothing is kept after two frames, the third keeps some of the six, and the fourth has them
    // all: 6 times 129600 pixels.
    EXPECT_EQ(kept[1], 0u);
    EXPECT_GT(kept[2], 0u);
    EXPECT_LT(kept[2], kPictures * screen);
    EXPECT_EQ(kept[3], kPictures * screen);
}

// A backdrop's screen-sized copy made ahead is the one its first draw copies: that frame makes nothing more.
TEST_F(RenderTest, ABackdropKeptAheadIsNotMadeAgainWhenItFirstShows) {
    RenderBackend& backend = window.Backend();
    const Sprite table = Sprite::Whole(backend.CreateTexture(
        ShapeArt::RoundedRect(400, 300, 0.0f, {Color::FromRgb(0x1E6B45), Color::FromRgb(0x0E3B25)})));
    auto& backdrop = scene.World().AddChild<ScreenBackdrop>("Table");
    backdrop.SetColor(Color::White());
    // Drawn while the backdrop has no sprite, as the picture to compare with once the table is
    // set.
    const PixelImage plain = Render();
    backend.Present();

    ScreenBackdrop::KeepAhead(backend, table);
    const std::size_t kept = backend.CachedPixels();
    EXPECT_EQ(kept, std::size_t(270 * 480));
    backdrop.SetSprite(table);
    // Without this, a backdrop that draws nothing would pass the next check too, as it would also
    // leave the count unchanged.
    EXPECT_GT(*PixelImage::MeanDifference(Render(), plain), 10.0) << "the table shows";
    EXPECT_EQ(backend.CachedPixels(), kept);
}

// A texture is copied instead of blended only when every pixel covers what is below: one see-through pixel in the
// last place, or a colour key, makes it blended.
TEST_F(RenderTest, ATexturesOpacityIsReadFromEveryPixelAndItsColourKey) {
    PixelImage picture(5, 3);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            picture.SetPixel(x, y, Color::FromRgb(0x336699));
        }
    }
    EXPECT_TRUE(window.Backend().CreateTexture(picture)->Opaque());
    // The last pixel of the 5 by 3 picture, so a check that stops early would miss it. An alpha of
    // 0.99 is about 252 of 255, still below full after rounding.
    picture.SetPixel(4, 2, Color::FromRgb(0x336699, 0.99f));
    EXPECT_FALSE(window.Backend().CreateTexture(picture)->Opaque());

    // A picture of two palette colours, the first see-through, as an image program may save one.
    static constexpr unsigned char kKeyedPng[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x03, 0x00, 0x00, 0x00, 0x9e, 0x2f, 0x6e, 0x4c, 0x00, 0x00, 0x00,
        0x06, 0x50, 0x4c, 0x54, 0x45, 0x00, 0x00, 0x00, 0x28, 0x78, 0xc8, 0xe1, 0x60, 0x17, 0xeb, 0x00, 0x00, 0x00,
        0x01, 0x74, 0x52, 0x4e, 0x53, 0x00, 0x40, 0xe6, 0xd8, 0x66, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54,
        0x78, 0x9c, 0x63, 0x60, 0x60, 0x64, 0x64, 0x04, 0x61, 0x24, 0x02, 0x00, 0x00, 0xa1, 0x00, 0x10, 0xf5, 0xd2,
        0xf7, 0xae, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // A random number in the name keeps runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tenfold-keyed-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "keyed.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(kKeyedPng), sizeof(kKeyedPng));
    Dispatcher dispatcher;
    std::shared_ptr<Texture> keyed;
    {
        // The picture goes through a file and the store, because its see-through colour is part of
        // the encoded file. The store may go at the end of this block: the shared pointer keeps
        // the texture.
        AssetStore store{dispatcher, &window.Backend(), folder};
        store.LoadTextureAsync("keyed.png", [&keyed](std::shared_ptr<Texture> texture) { keyed = std::move(texture); });
        store.WaitForWorker();
        dispatcher.Update();
    }
    std::filesystem::remove_all(folder);
    ASSERT_NE(keyed, nullptr);
    EXPECT_FALSE(keyed->Opaque());
}

}  // namespace
}  // namespace tenfold
