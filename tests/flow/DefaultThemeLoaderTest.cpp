/*
 * Checks how the theme loader fills its slots for background, card back and card faces from an
 * asset store, and what it does when art is missing or broken. A test writes small pictures into a
 * temporary folder, asks the loader for them and then steps the store and dispatcher until all
 * loads have answered. The outcome is read from the slots, from counters on the loader's events
 * and from its captured log lines. Counters run on through a test, while the lines are cleared
 * between steps.
 */
#include "flow/DefaultThemeLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace tenfold {
namespace {

// A store in a folder of the test's own, with the loader's events counted and its log lines kept.
class DefaultThemeLoaderTest : public ::testing::Test {
protected:
    DefaultThemeLoaderTest()
        : root(std::filesystem::temp_directory_path() / ("tenfold-theme-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(root / "CardBacks");
        std::filesystem::create_directories(root / "CardFaces");
        subscriptions.push_back(onThemesInitialized.Subscribe([this] { ++initialized; }));
        subscriptions.push_back(onBackgroundLoaded.Subscribe([this] { ++backgrounds; }));
        subscriptions.push_back(onCardBackLoaded.Subscribe([this] { ++backs; }));
        subscriptions.push_back(onCardFaceLoaded.Subscribe([this] { ++faces; }));
        // The log sink is global, so the one found here is kept and put back in the destructor;
        // otherwise later logging would call into a destroyed fixture. Lines of other parts are
        // dropped, which keeps the line counts exact.
        previousSink = Log::SetSink([this](LogLevel, const std::string& line) {
            if (line.starts_with("[DefaultThemeLoader]")) {
                lines.push_back(line);
            }
        });
    }
    ~DefaultThemeLoaderTest() override {
        Log::SetSink(previousSink);
        std::filesystem::remove_all(root);
    }

    // A face set of plain squares: the blank, and per suit a small and a big mark, and every number; `without`
    // names sprites to leave out of the index.
    void WriteFaceSet(const std::string& name, const std::vector<std::string>& without = {}) {
        PixelImage atlas(64, 64);
        atlas.SetPixel(0, 0, Color::White());
        SpriteAtlasFile index;
        std::vector<std::string> names{"blank"};
        for (const char* suit : {"spades", "hearts", "clubs", "diamonds"}) {
            names.push_back(std::string(suit) + "_small");
            names.push_back(std::string(suit) + "_big");
        }
        for (int value = 1; value <= 13; ++value) {
            names.push_back(std::to_string(value) + "_r");
            names.push_back(std::to_string(value) + "_b");
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            // A sprite left out keeps its cell in the picture and is missing from the index only,
            // so the others do not move.
            if (std::find(without.begin(), without.end(), names[i]) == without.end()) {
                index.Add({names[i], int(i % 8) * 8, int(i / 8) * 8, 8, 8, 0.5f, 0.5f});
            }
        }
        ASSERT_TRUE(atlas.SavePng(root / "CardFaces" / (name + ".png")));
        ASSERT_TRUE(index.Save(root / "CardFaces" / (name + ".atlas.json")));
    }

    // ASSERT macros need a function returning void, and a failure leaves only this helper, not the
    // test that called it.
    void WriteBack(const std::string& name) {
        ASSERT_TRUE(PixelImage(30, 45).SavePng(root / "CardBacks" / (name + ".png")));
    }

    // Works off the store's hand-backs as frames would, until nothing is pending.
    // Frames as a headless run steps them, each after the worker is done, until every load has answered (an
    // answer may ask for another load).
    void RunUntilAnswered() {
        // The worker does the loading, but answers arrive through the dispatcher, so both are
        // needed in each round. The count is read again because an answer can start another load.
        while (store.PendingCount() > 0) {
            store.WaitForWorker();
            dispatcher.Update();
        }
        // Runs once more for whatever the last answers posted to the dispatcher.
        dispatcher.Update();
    }

    std::filesystem::path root;
    Dispatcher dispatcher;
    // The null leaves the store without a renderer, so the background slot stays empty in every
    // test.
    AssetStore store{dispatcher, nullptr, root};
    SimpleEvent onThemesInitialized, onBackgroundLoaded, onCardBackLoaded, onCardFaceLoaded;
    DefaultThemeLoader loader{{
        .assetStore = store,
        .onThemesInitialized = onThemesInitialized,
        .onBackgroundLoadedEvent = onBackgroundLoaded,
        .onCardBackLoadedEvent = onCardBackLoaded,
        .onCardFaceLoadedEvent = onCardFaceLoaded,
    }};
    int initialized = 0, backgrounds = 0, backs = 0, faces = 0;
    std::vector<std::string> lines;
    Log::Sink previousSink;
    // Declared last and so destroyed first, before the events and the counters that the callbacks
    // use.
    std::vector<ScopedSubscription> subscriptions;
};

// A failed load counts as answered too, otherwise initialization would never finish without art.
// The three lines stand for background, back and faces; both face slots share one load and so one
// line.
TEST_F(DefaultThemeLoaderTest, MissingArtIsAnsweredSoTheThemesStillCountAsInitialized) {
    loader.LoadThemes();
    loader.LoadThemes();
    EXPECT_FLOAT_EQ(loader.LoadProgress(), 0.0f);
    RunUntilAnswered();
    ASSERT_TRUE(loader.IsInitialized());
    EXPECT_EQ(initialized, 1) << "a second request while loading starts nothing more";
    EXPECT_EQ(backgrounds + backs + faces, 0);
    EXPECT_FLOAT_EQ(loader.LoadProgress(), 1.0f);
    EXPECT_EQ(loader.Background(), nullptr);
    EXPECT_FALSE(loader.CardBack().IsValid());
    EXPECT_TRUE(loader.CardFaces().IsEmpty());
    EXPECT_TRUE(loader.CardFaces_Default().IsEmpty());
    EXPECT_EQ(lines.size(), 3u) << "one line for each slot left empty";
}

// Without a renderer the background never loads, but the card art is pixels in memory and needs none.
TEST_F(DefaultThemeLoaderTest, TheDefaultArtFillsTheBackAndBothFaceSlotsCutIntoPieces) {
    WriteBack("default");
    WriteFaceSet("default");
    loader.LoadThemes();
    RunUntilAnswered();
    ASSERT_TRUE(loader.IsInitialized());
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(faces, 1) << "one load fills the built-in and the selected set";
    EXPECT_EQ(loader.CardBack().width, 30);
    for (const CardFacesData* set : {&loader.CardFaces(), &loader.CardFaces_Default()}) {
        EXPECT_EQ(set->Id, "default");
        EXPECT_TRUE(set->Blank.IsValid());
        // The set holds the number and both suit marks for the queen of hearts, which is all that
        // completeness asks for.
        const CardFace queen = set->GetFaceForCard(CardValue::Queen, CardSuit::Heart);
        EXPECT_TRUE(queen.IsComplete());
        EXPECT_FALSE(queen.HasCharacterSprite) << "a set without court pictures gives the big suit mark";
    }
    EXPECT_EQ(loader.CardFaces().Blank.image, loader.CardFaces_Default().Blank.image) << "the pieces share one atlas";
    // The one line left is about the background, which cannot load here.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(DefaultThemeLoader::BackgroundAddress), std::string::npos);
}

// A later load replaces its slot only when it brings pictures; a failure says so once and keeps what was there.
TEST_F(DefaultThemeLoaderTest, ALaterLoadReplacesItsSlotOrLeavesItAsItWas) {
    WriteBack("default");
    WriteFaceSet("default");
    WriteBack("night");
    WriteFaceSet("night");
    // A set with two sprites missing, used at the end of the test.
    WriteFaceSet("partial", {"7_r", "clubs_small"});
    // A picture without its index file, so the face set fails although the image itself is
    // readable.
    ASSERT_TRUE(PixelImage(8, 8).SavePng(root / "CardFaces" / "noindex.png"));
    loader.LoadThemes();
    RunUntilAnswered();
    // Drops the line about the background from the first load, so later counts start at zero.
    lines.clear();

    loader.LoadCardBack("night");
    loader.LoadCardFaces(CardFaceType::Active, "night");
    RunUntilAnswered();
    // One from LoadThemes and one from the load just made; the same holds for the faces.
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(faces, 2);
    EXPECT_EQ(loader.CardFaces().Id, "night");
    EXPECT_EQ(loader.CardFaces_Default().Id, "default") << "the built-in set stays";
    EXPECT_TRUE(lines.empty());
    // Plain addresses to compare with later. An equal address shows that the slot still holds the
    // same picture, not a fresh copy.
    const PixelImage* back = loader.CardBack().image.get();
    const PixelImage* blank = loader.CardFaces().Blank.image.get();

    // Neither name has a card back, and neither has a usable face set, so two loads for each of
    // two names make four lines.
    for (const char* broken : {"missing", "noindex"}) {
        loader.LoadCardBack(broken);
        loader.LoadCardFaces(CardFaceType::Active, broken);
    }
    RunUntilAnswered();
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(faces, 2);
    EXPECT_EQ(lines.size(), 4u) << "one line for each failed load";
    EXPECT_EQ(loader.CardBack().image.get(), back);
    EXPECT_EQ(loader.CardFaces().Blank.image.get(), blank);

    lines.clear();
    // The set itself is whole and loaded fine before; only the type keeps it out, with one line
    // and no event.
    loader.LoadCardFaces(CardFaceType::Preview, "night");
    RunUntilAnswered();
    EXPECT_EQ(faces, 2) << "no slot takes a preview set";
    EXPECT_EQ(loader.CardFaces().Blank.image.get(), blank);
    EXPECT_EQ(lines.size(), 1u);

    lines.clear();
    loader.LoadCardFaces(CardFaceType::Active, "partial");
    RunUntilAnswered();
    EXPECT_EQ(faces, 3) << "a set lacking some pictures is taken";
    ASSERT_EQ(lines.size(), 1u);
    // The missing small mark affects all 13 clubs and the red 7 affects hearts and diamonds, so 13
    // + 2 = 15 cards lack a picture.
    EXPECT_NE(lines[0].find("lacks 15 "), std::string::npos) << lines[0];
    EXPECT_FALSE(loader.CardFaces().GetFaceForCard(CardValue::Seven, CardSuit::Heart).IsComplete());
    // The seven of spades uses the black number and the spade marks, which are all there, so a gap
    // spoils only the cards that need the sprite.
    EXPECT_TRUE(loader.CardFaces().GetFaceForCard(CardValue::Seven, CardSuit::Spade).IsComplete());
    EXPECT_FALSE(loader.CardFaces().GetFaceForCard(CardValue::Ace, CardSuit::Club).IsComplete());
}

}  // namespace
}  // namespace tenfold
