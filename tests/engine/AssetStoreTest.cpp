#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/AssetStore.h"
#include "engine/Dispatcher.h"
#include "engine/PixelImage.h"
#include "engine/Window.h"

namespace tenfold {
namespace {

class AssetStoreTest : public ::testing::Test {
protected:
    AssetStoreTest() : root(std::filesystem::temp_directory_path() / ("tenfold-assets-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root / "art");
        PixelImage image(8, 4);
        image.SetPixel(0, 0, Color::FromRgb(0x336699));
        image.SavePng(root / "art" / "back.png");
    }
    ~AssetStoreTest() override { std::filesystem::remove_all(root); }

    // Lets the worker finish what was asked for, then runs the frame that hands it back.
    void RunFrameAfterTheWorker(AssetStore& store) {
        store.WaitForWorker();
        dispatcher.Update();
        EXPECT_EQ(store.PendingCount(), 0u);
    }

    std::filesystem::path root;
    Dispatcher dispatcher;
    Window window{
        WindowSettings{.title = "test", .width = 64, .height = 64, .hidden = true, .vsync = false, .placement = {}}};
};

TEST_F(AssetStoreTest, ALoadIsHandedBackOnTheMainThreadInAFrame) {
    ASSERT_TRUE(window.IsOpen());
    AssetStore store(dispatcher, &window.Backend(), root);
    std::shared_ptr<Texture> loaded;
    std::thread::id calledOn;
    bool called = false;
    store.LoadTextureAsync("art/back.png", [&](std::shared_ptr<Texture> texture) {
        loaded = std::move(texture);
        calledOn = std::this_thread::get_id();
        called = true;
    });
    // Nothing arrives until a frame works off the dispatcher, even once the worker is done.
    store.WaitForWorker();
    EXPECT_FALSE(called);
    EXPECT_EQ(store.PendingCount(), 1u);
    RunFrameAfterTheWorker(store);
    ASSERT_TRUE(called);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 8);
    EXPECT_EQ(store.CachedTexture("art/back.png"), loaded);
}

TEST_F(AssetStoreTest, AMissingAssetHandsBackNothing) {
    AssetStore store(dispatcher, &window.Backend(), root);
    bool called = false;
    std::optional<std::vector<std::uint8_t>> bytes = std::vector<std::uint8_t>{1};
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(nullptr, 1, 1);
    store.LoadBytesAsync("missing.json", [&](auto result) { bytes = std::move(result); });
    store.LoadTextureAsync("art/missing.png", [&](auto result) {
        texture = std::move(result);
        called = true;
    });
    RunFrameAfterTheWorker(store);
    EXPECT_TRUE(called);
    EXPECT_FALSE(bytes.has_value());
    EXPECT_EQ(texture, nullptr);
}

// A load asked for while a preload of the same picture is decoding shares that decode and its texture; a preload
// that fails keeps nothing, so a later load still answers, with nothing, instead of waiting for ever.
TEST_F(AssetStoreTest, ALoadJoinsThePreloadOfItsAddress) {
    AssetStore store(dispatcher, &window.Backend(), root);
    for (const std::string address : {"art/back.png", "art/missing.png"}) {
        store.PreloadTexture(address);
        int answers = 0;
        std::shared_ptr<Texture> first, second;
        store.LoadTextureAsync(address, [&](auto texture) { first = std::move(texture); ++answers; });
        store.LoadTextureAsync(address, [&](auto texture) { second = std::move(texture); ++answers; });
        EXPECT_EQ(store.PendingCount(), 1u) << address << ": one decode for the three asks";
        RunFrameAfterTheWorker(store);
        EXPECT_EQ(answers, 2) << address;
        EXPECT_EQ(first, second) << address;
        EXPECT_EQ(first, store.CachedTexture(address)) << address;
    }
    EXPECT_NE(store.CachedTexture("art/back.png"), nullptr);
    bool answered = false;
    store.LoadTextureAsync("art/missing.png", [&](auto texture) { answered = texture == nullptr; });
    RunFrameAfterTheWorker(store);
    EXPECT_TRUE(answered);
}

// Pixels in memory need no renderer; like textures they are decoded once and shared, and a failure keeps nothing.
TEST_F(AssetStoreTest, AnImageIsDecodedOnceIntoPixelsAndSharedWithoutARenderer) {
    AssetStore store(dispatcher, nullptr, root);
    store.PreloadImage("art/back.png");
    std::shared_ptr<const PixelImage> first, second;
    int answers = 0;
    store.LoadImageAsync("art/back.png", [&](auto image) {
        first = std::move(image);
        ++answers;
    });
    EXPECT_EQ(store.PendingCount(), 1u);
    RunFrameAfterTheWorker(store);
    store.LoadImageAsync("art/back.png", [&](auto image) {
        second = std::move(image);
        ++answers;
    });
    EXPECT_EQ(store.PendingCount(), 0u) << "the kept pixels answer without a decode";
    bool missing = false;
    store.LoadImageAsync("art/missing.png", [&](auto image) { missing = image == nullptr; });
    RunFrameAfterTheWorker(store);
    EXPECT_EQ(answers, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Width(), 8);
    EXPECT_EQ(first->Bytes()[0], 0x33);
    EXPECT_EQ(first->Bytes()[2], 0x99);
    EXPECT_TRUE(missing);
}

// A file read ahead answers its first load, whether that comes during the read or after it; later loads read the
// file afresh, so they see what changed since.
TEST_F(AssetStoreTest, BytesReadAheadAnswerTheFirstLoadAndLaterLoadsReadAgain) {
    AssetStore store(dispatcher, nullptr, root);
    for (const bool joinTheRead : {true, false}) {
        std::ofstream(root / "art" / "index.json") << "first";
        store.PreloadBytes("art/index.json");
        if (!joinTheRead) {
            RunFrameAfterTheWorker(store);
            std::ofstream(root / "art" / "index.json") << "second";
        }
        std::string first, again;
        store.LoadBytesAsync("art/index.json", [&](auto bytes) { first.assign(bytes->begin(), bytes->end()); });
        RunFrameAfterTheWorker(store);
        EXPECT_EQ(first, "first") << joinTheRead;
        std::ofstream(root / "art" / "index.json") << "third";
        store.LoadBytesAsync("art/index.json", [&](auto bytes) { again.assign(bytes->begin(), bytes->end()); });
        RunFrameAfterTheWorker(store);
        EXPECT_EQ(again, "third") << joinTheRead;
    }
}

TEST_F(AssetStoreTest, ALoadOutlivedByItsStoreIsDropped) {
    bool called = false;
    {
        AssetStore store(dispatcher, &window.Backend(), root);
        store.Register("back", "art/back.png");
        EXPECT_TRUE(store.Exists("back"));
        store.LoadTextureAsync("back", [&](auto) { called = true; });
        store.WaitForWorker();
    }
    dispatcher.Update();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace tenfold
