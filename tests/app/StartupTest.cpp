/*
 * Plays the game's start-up without a window and checks which first game the player meets: a fresh
 * deal, a restored game, or a fresh deal in place of a stored one that cannot be mended. Start
 * builds a driver and counts the two outcomes, and StepUntil then runs frames until Playable finds
 * the board open to input. Runs of one test are linked through the player's folder, so a test ends
 * one run with driver.reset() before it touches the database or starts the next.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "GameSessionTest.h"
#include "engine/StorageService.h"
#include "framework/JsonRecord.h"
#include "framework/Variables.h"

namespace tenfold {
namespace {

// The game started as a player starts it: the splash, the loading screen, then the first board.
class StartupTest : public GameSessionTest {
protected:
    StartupTest() : GameSessionTest("startup") {}

    // Composes the game and counts which first game the start-up chose.
    void Start(HeadlessOptions options) {
        // The new driver is built before the assignment destroys an old one, so a test that starts
        // twice resets the driver first; otherwise two games would be alive on the same folder.
        driver = std::make_unique<HeadlessDriver>(options);
        ASSERT_TRUE(driver->HasGame());
        // Zeroed for each start, so that after a restart the counts speak of the latest run alone.
        newGames = restores = 0;
        subscriptions.clear();
        // Subscribed before the first Step, because the deal or the restore comes in a later
        // frame.
        subscriptions.push_back(driver->Game().NewGameStarted().Subscribe([this] { ++newGames; }));
        subscriptions.push_back(driver->Game().GameRestored().Subscribe([this] { ++restores; }));
    }
    // Asks before each frame, so a condition that already holds costs no frame, and asks once more
    // at the end. The condition may thus be called again after it was true and has to stay true
    // when repeated. At most the given number of frames is stepped, and false means that they ran
    // out.
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) {
            driver->Step();
        }
        return done();
    }
    // The board screen is in front and the board takes input. The rules that a new player's first deal opens over
    // the board are put away by the back key on the way.
    bool Playable() {
        // This check also acts: polled through StepUntil, it closes the rules itself and returns
        // false until the board screen is back in front.
        GameComposition& game = driver->Game();
        if (game.Tutorial().RulesPopup().IsOnTop()) {
            driver->PressBack();
        }
        return driver->App().UI().CurrentState() == &driver->App().GameState() && game.BoardInitialized().Value() &&
               !game.Inputs().IsInputsLocked();
    }
    // Card IDs from the first to the last card of each of the ten columns. Comparing two results
    // notices a card that changed column or order, but not one that was turned over.
    std::vector<std::vector<int>> Columns() {
        std::vector<std::vector<int>> columns;
        for (int column = 0; column < 10; ++column) {
            columns.emplace_back();
            for (const CardPtr& card : driver->Game().Cards().GetCardsInColumn(column)) {
                columns.back().push_back(card->ID());
            }
        }
        return columns;
    }
    // Takes one card out of the stored layout: out of a pile's copy, which the cards themselves can mend, or out
    // of the cards, the authority, which nothing can.
    void DamageStoredLayout(bool mendable) {
        // Works on the file with a storage of its own, so no game may be running: it could write
        // its own layout over the damage.
        Dispatcher dispatcher;
        StorageService storage(folder / "tenfold.db");
        StringVariable layout{dispatcher, "cards_data", ""};
        // Tracking fills the variable with the stored text. Before it the variable holds just its
        // empty default, and there would be no layout to parse.
        storage.Track(layout);
        Json json = Json::parse(layout.Value());
        if (mendable) {
            // The first column's copy is now one card short, while the full list of cards still
            // holds that card.
            json["BoardColumnsData"][0]["Cards"].erase(0);
        } else {
            json["AvailableCards"].erase(0);
        }
        layout.SetValue(json.dump());
        // No frame loop runs here to save the change, so it is written by hand before the storage
        // goes out of scope.
        storage.SaveDirty();
    }
    // The keys of what the storage has kept aside as damaged.
    std::vector<std::string> KeptAside() {
        // If the table cannot be read, the list stays empty and the caller's comparison fails.
        // Finalizing a null statement does nothing, and the statement is finalized before the
        // close because SQLite refuses to close a connection that still has one.
        std::vector<std::string> keys;
        sqlite3* database = nullptr;
        sqlite3_open_v2((folder / "tenfold.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(database, "SELECT key FROM damaged_values ORDER BY key", -1, &select, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                // SQLite's text pointer holds until the next step, so the key is copied at once.
                keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
            }
        }
        sqlite3_finalize(select);
        sqlite3_close(database);
        return keys;
    }

    int newGames = 0;
    int restores = 0;
    // These handles keep the two counters attached. They stay here when a test resets the driver
    // and are cleared by the next Start.
    std::vector<ScopedSubscription> subscriptions;
};

// Builds the driver by hand instead of calling Start, because at the splash there is no game yet
// to subscribe to.
TEST_F(StartupTest, TheFirstStartGoesFromTheSplashThroughTheLoadingScreenToANewDeal) {
    HeadlessOptions options = Options();
    options.stopAtSplash = true;
    driver = std::make_unique<HeadlessDriver>(options);
    ASSERT_FALSE(driver->HasGame());
    ASSERT_TRUE(driver->Splash()->IsShowing());
    EXPECT_TRUE(driver->App().Pointers().MultiTouchEnabled());
    driver->Screenshot(Output("startup_splash_720x1280.png"));

    // Ten frames at most, far below the usual 600, so a splash that lingers fails here.
    ASSERT_TRUE(StepUntil([&] { return driver->HasGame(); }, 10)) << "the main scene loads a tenth of a second in";
    EXPECT_FALSE(driver->App().DrewLastFrame()) << "the frame that made the game leaves its picture to the next";
    EXPECT_FALSE(driver->App().IsCalm()) << "a picture put off is still owed";
    driver->Step();
    EXPECT_TRUE(driver->App().DrewLastFrame());
    EXPECT_FALSE(driver->Splash()->IsShowing());
    GameFlowComposition& flow = driver->Game().Flow();
    EXPECT_EQ(driver->App().UI().CurrentState(), &flow.LoadingState());
    EXPECT_FALSE(driver->App().Pointers().MultiTouchEnabled()) << "the loading bar plays the game with one finger";
    EXPECT_EQ(driver->App().Frames().TargetFrameRate(), QuillonLoadingBar::TargetFrameRate);
    driver->Screenshot(Output("startup_loading_720x1280.png"));
    EXPECT_FALSE(flow.Themes().IsInitialized()) << "the art loads only once the loading screen has shown a while";
    driver->PressBack();
    // The key press gets a frame to take effect; checked sooner, the state might look unchanged
    // just because nothing had run.
    driver->Step();
    EXPECT_EQ(driver->App().UI().CurrentState(), &flow.LoadingState()) << "the back key does not close it";
    // Counting can begin this late because the loading screen is still up and nothing has been
    // dealt.
    int dealsSeen = 0;
    const ScopedSubscription countingDeals = driver->Game().NewGameStarted().Subscribe([&] { ++dealsSeen; });
    const ScopedSubscription refusingRestores =
        driver->Game().GameRestored().Subscribe([&] { ADD_FAILURE() << "nothing was stored to restore"; });

    Popup_GameRules& rules = driver->Game().Tutorial().RulesPopup();
    ASSERT_TRUE(StepUntil([&] { return rules.IsOnTop(); })) << "the first deal opens the rules";
    EXPECT_TRUE(driver->Game().BoardInitialized().Value());
    driver->Step(30);
    driver->Tap(driver->PointOf(rules.SkipButton()));
    ASSERT_TRUE(StepUntil([&] { return Playable(); }));
    EXPECT_EQ(dealsSeen, 1);
    EXPECT_TRUE(flow.Themes().IsInitialized());
    EXPECT_FLOAT_EQ(flow.LoadingPopup().Fill().FillAmount(), 1.0f);
    EXPECT_FALSE(driver->App().UI().IsShown(&flow.LoadingState())) << "the loading screen closed";
    ASSERT_NE(flow.Themes().Background(), nullptr);
    const Texture& picture = *flow.Themes().Background();
    // The sizes are turned into floats before dividing: in whole numbers a picture taller than it
    // is wide would give 0.
    EXPECT_FLOAT_EQ(driver->Game().Background().AspectRatio(), float(picture.Width()) / float(picture.Height()));
    EXPECT_EQ(driver->Game().Cards().GetCardsOnBoard().size(), 54u);
    EXPECT_TRUE(driver->Game().Moves().CompletedMoves().empty());
    driver->Step(60);
    driver->Screenshot(Output("startup_board_720x1280.png"));
}

// Three runs on one folder: the first stores a game with one move made, the second must restore it
// from a mendable layout, and the third must deal anew because the card list itself is short.
TEST_F(StartupTest, AStoredGameIsRestoredEvenWhenMendedAndOnlyAnUnmendableOneGivesWayToANewDeal) {
    Start(Options());
    ASSERT_TRUE(StepUntil([&] { return Playable(); }));
    const auto hint = driver->Game().Hints().GetNextMoveHint();
    ASSERT_TRUE(hint);
    // One move sets the stored game apart from a fresh deal, which would have no completed moves.
    driver->Game().Moves().DoMove(*hint, false);
    driver->Step(30);
    const auto stored = Columns();
    driver.reset();

    DamageStoredLayout(true);
    Start(Options());
    ASSERT_TRUE(StepUntil([&] { return Playable(); }));
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(newGames, 0);
    EXPECT_EQ(Columns(), stored);
    EXPECT_EQ(driver->Game().Moves().CompletedMoves().size(), 1u);
    driver.reset();

    DamageStoredLayout(false);
    Start(Options());
    // Waits for either outcome, so a wrong choice ends the wait as well and is named by the checks
    // below.
    ASSERT_TRUE(StepUntil([&] { return newGames + restores > 0; }));
    // A few more frames give a second deal or a late restore time to show up in the counts.
    driver->Step(5);
    EXPECT_EQ(restores, 0);
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(driver->Game().Cards().GetCardsOnBoard().size(), 54u);
    EXPECT_TRUE(driver->Game().Moves().CompletedMoves().empty());
    EXPECT_FALSE(driver->Game().Cards().CheckDataCorrupted(false));
    driver.reset();
    // Only cards_data was damaged, yet moves_data is expected too: the moves belong to the layout
    // that was given up.
    EXPECT_EQ(KeptAside(), (std::vector<std::string>{"cards_data", "moves_data"}))
        << "the game that could not be played on is kept, not just overwritten";
}

TEST_F(StartupTest, ThePlayersChoicesAndWhatTheGameHasShownThemOutliveTheRun) {
    Start(Options());
    ASSERT_TRUE(StepUntil([&] { return Playable(); }));
    // Speed 2 and right-handed mode off both differ from what a new folder starts with, so finding
    // them again shows that they were saved.
    driver->Game().AnimationSpeed().SetValue(2.0f);
    driver->Game().Bars().MagicWandsActivated().SetValue(true);
    driver->Game().RightHandedMode().SetValue(false);
    // Changed values are saved at the end of a frame, so frames have to run before the driver
    // goes.
    driver->Step(2);
    driver.reset();

    Start(Options());
    // Read with no frame stepped since Start: the stored values must be in place as soon as the
    // game is composed.
    EXPECT_FLOAT_EQ(driver->Game().AnimationSpeed().Value(), 2.0f);
    EXPECT_TRUE(driver->Game().Bars().MagicWandsActivated().Value());
    EXPECT_FALSE(driver->Game().RightHandedMode().Value());
}

TEST_F(StartupTest, MissingArtDoesNotHoldUpStartUp) {
    HeadlessOptions options = Options();
    // Nothing here creates this folder, so the game looks for its art where there is none.
    options.assetsFolder = folder / "no-art";
    Start(options);
    ASSERT_TRUE(StepUntil([&] { return Playable(); }));
    EXPECT_EQ(newGames, 1);
    // Initialized means that loading has finished, not that it found a picture: the background
    // below is null all the same.
    EXPECT_TRUE(driver->Game().Flow().Themes().IsInitialized());
    EXPECT_EQ(driver->Game().Flow().Themes().Background(), nullptr);
    EXPECT_FLOAT_EQ(driver->Game().Background().AspectRatio(), 0.0f) << "the plain table stands in";
}

TEST_F(StartupTest, EndingTheGameFromTheMenuBooksALossAndDealsAfresh) {
    Start(Options());
    ASSERT_TRUE(StepUntil([&] { return Playable(); }));
    const auto hint = driver->Game().Hints().GetNextMoveHint();
    ASSERT_TRUE(hint);
    // With a move made, the zero counts at the end show that the new deal cleared them.
    driver->Game().Moves().DoMove(*hint, false);
    driver->Step(30);
    driver->Tap(driver->PointOf(driver->Game().Bars().Top().Menu().ThisButton()));
    driver->Step(30);
    Popup_MainMenu& menu = driver->Game().Menu().MainMenu();
    // Counted while the menu is open, so a menu put a second time over itself would give a larger
    // number later.
    const std::size_t statesWithTheMenu = driver->App().UI().States().size();
    driver->Tap(driver->PointOf(menu.EndGameButton()));
    SitOutInterstitial();
    driver->Step(30);
    GameManager& manager = driver->Game().Flow().Game();
    EXPECT_TRUE(manager.IsGameCanceled);
    EXPECT_EQ(driver->App().UI().CurrentState(), &menu.State()) << "the menu opens again on the ended game";
    EXPECT_EQ(driver->App().UI().States().size(), statesWithTheMenu) << "once, not over itself";
    driver->Screenshot(Output("game_ended_720x1280.png"));

    driver->Tap(driver->PointOf(menu.NewDealButton()));
    // The first new game was the start-up's own deal, so the menu's deal is the second.
    ASSERT_TRUE(StepUntil([&] { return newGames == 2; }));
    driver->Step(5);
    // Checked after the new deal, so a loss booked both on ending and on dealing would show as 2.
    EXPECT_EQ(driver->Game().Flow().Statistics().TotalGamesLost(), 1);
    EXPECT_FALSE(manager.IsGameCanceled);
    EXPECT_EQ(driver->Game().Flow().Moves().Value(), 0);
    EXPECT_TRUE(driver->Game().Moves().CompletedMoves().empty());
}

TEST_F(StartupTest, OnANotchedTallPhoneTheTopBarClearsTheNotchAndTheLongestColumnFitsBetweenTheBars) {
    constexpr float kNotch = 110.0f;
    HeadlessOptions options = Options();
    options.width = 1080;
    options.height = 2400;
    options.safeAreaTop = kNotch;
    Start(options);
    ASSERT_TRUE(StepUntil([&] { return Playable(); }));
    driver->Step(30);
    driver->Screenshot(Output("board_notch_1080x2400.png"));

    Scene& scene = driver->App().MainScene();
    // Gives a node's upper and lower edge in window pixels, where y grows downward. Taking the
    // smaller and the larger y keeps the order right even if the node's own y axis points the
    // other way.
    auto screenRect = [&](const UINode& node) {
        const Affine2D toScreen = scene.NodeToScreen(node);
        const Rect local = node.LocalRect();
        const Vector2 a = toScreen.Apply({local.x, local.y});
        const Vector2 b = toScreen.Apply({local.x + local.width, local.y + local.height});
        return std::make_pair(std::min(a.y, b.y), std::max(a.y, b.y));
    };
    const auto [topBarTop, topBarBottom] = screenRect(driver->Game().TopBar());
    const auto [bottomBarTop, bottomBarBottom] = screenRect(driver->Game().BottomBar());
    // Half a pixel of slack absorbs rounding: with a notch of 110, a bar that starts at 109.5
    // still passes.
    EXPECT_GE(topBarTop, kNotch - 0.5f) << "the top bar sits below the notch";
    EXPECT_LE(bottomBarBottom, 2400.5f);

    // The stock sits highest on the table, right under the top bar.
    for (const Card* card : driver->Game().Cards().GetCardsInStock()) {
        const CardView* view = driver->Game().Board().ViewOf(*card);
        // Half the drawn height in world units: a view 4 high at scale 0.975 reaches 1.95 above
        // its centre. World y grows upward, so adding it gives the edge nearest the top bar.
        const float half = view->Size().y * view->DefaultScale().y * 0.5f;
        const Vector2 top = scene.MainCamera().WorldToScreenPoint({0, view->WorldPosition().y + half});
        EXPECT_GE(top.y, topBarBottom - 0.5f) << "stock card " << card->ID() << " reaches under the top bar";
    }
    // Column 0 leads until a strictly longer one is found, so of equal columns the leftmost is
    // kept: sizes 6, 6, 5 leave it at 0.
    int longest = 0;
    for (int column = 1; column < 10; ++column) {
        if (driver->Game().Cards().GetCardsInColumn(column).size() >
            driver->Game().Cards().GetCardsInColumn(longest).size()) {
            longest = column;
        }
    }
    for (const CardPtr& card : driver->Game().Cards().GetCardsInColumn(longest)) {
        const CardView* view = driver->Game().Board().ViewOf(*card);
        const float half = view->Size().y * view->DefaultScale().y * 0.5f;
        const Vector2 top = scene.MainCamera().WorldToScreenPoint({0, view->WorldPosition().y + half});
        const Vector2 bottom = scene.MainCamera().WorldToScreenPoint({0, view->WorldPosition().y - half});
        EXPECT_GE(top.y, topBarBottom - 0.5f) << "card " << card->ID() << " reaches under the top bar";
        EXPECT_LE(bottom.y, bottomBarTop + 0.5f) << "card " << card->ID() << " reaches under the bottom bar";
    }
}

}  // namespace
}  // namespace tenfold
