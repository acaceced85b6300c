#include "flow/DefaultThemeLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace tenfold {
namespace {

// Without a renderer no picture can be made, so every load fails as a missing asset does.
TEST(DefaultThemeLoaderTest, MissingArtIsAnsweredSoTheThemesStillCountAsInitialized) {
    Dispatcher dispatcher;
    AssetStore store(dispatcher, nullptr, std::filesystem::temp_directory_path() / "tenfold-no-theme-art");
    SimpleEvent onThemesInitialized, onBackgroundLoaded;
    int initialized = 0, backgrounds = 0;
    const ScopedSubscription countingThemes = onThemesInitialized.Subscribe([&] { ++initialized; });
    const ScopedSubscription countingBackgrounds = onBackgroundLoaded.Subscribe([&] { ++backgrounds; });
    DefaultThemeLoader loader({.assetStore = store,
                               .onThemesInitialized = onThemesInitialized,
                               .onBackgroundLoadedEvent = onBackgroundLoaded});

    loader.LoadThemes();
    loader.LoadThemes();
    EXPECT_FLOAT_EQ(loader.LoadProgress(), 0.0f);
    for (int i = 0; i < 500 && !loader.IsInitialized(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        dispatcher.Update();
    }
    ASSERT_TRUE(loader.IsInitialized());
    dispatcher.Update();
    EXPECT_EQ(initialized, 1) << "a second request while loading starts nothing more";
    EXPECT_EQ(backgrounds, 0);
    EXPECT_FLOAT_EQ(loader.LoadProgress(), 1.0f);
    EXPECT_EQ(loader.Background(), nullptr);
    EXPECT_EQ(loader.CardBack(), nullptr);
    EXPECT_EQ(loader.CardFaces(), nullptr);
}

}  // namespace
}  // namespace tenfold
