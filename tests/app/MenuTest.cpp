/*
 * Drives the main menu with taps, drags and the back key, and judges the results by the current UI
 * state, the move history, the cards on the table and a count of new deals. Start has to come
 * first: it builds a game, waits for its board and then begins counting. MakeAMove puts a game in
 * progress where a test needs one, and OpenMenu leads on from the board. Waits for a deal go
 * through StepUntil, whose frame limit turns a game that does not get there into a failure and not
 * a hang. The debug popup is reached by five quick taps on the version.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The main menu as a player finds it: from the board's menu button, through the real input path.
class MenuTest : public GameSessionTest {
protected:
    MenuTest() : GameSessionTest("menu") {}

    void Start(bool qaDevice = false, int width = 720, int height = 1280) {
        // The subscriptions go before the driver, while the game they listen to is still there.
        subscriptions.clear();
        driver.reset();
        HeadlessOptions options = Options(width, height);
        options.qaDevice = qaDevice;
        StartAndWaitForBoard(options);
        // Subscribed once the board stands, so the first deal is not counted and the tests can
        // expect 0. A second Start does not set newGames back.
        subscriptions.push_back(Game().NewGameStarted().Subscribe([this] { ++newGames; }));
    }
    Popup_MainMenu& Menu() { return Game().Menu().MainMenu(); }
    UIStateBase* Current() { return driver->App().UI().CurrentState(); }
    void TapOn(const UINode& node, int frames = 30) {
        driver->Tap(driver->PointOf(node));
        driver->Step(frames);
    }
    void OpenMenu() {
        TapOn(Game().Bars().Top().Menu().ThisButton());
        ASSERT_EQ(Current(), &Menu().State());
    }
    // Asks before each step, so a condition that already holds costs no frame, and once more at
    // the end to take in the last step. The condition may thus be asked again after it was true
    // and must not change anything.
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int frame = 0; frame < frames && !done(); ++frame) {
            driver->Step();
        }
        return done();
    }
    // The cards the columns show, as a player sees the table.
    std::string FaceUpCards() {
        // Cards are written value/suit in column order, so a card of value 13 and suit 0 adds
        // "13/0 ". Columns are not marked and face-down cards are left out; the string serves for
        // comparing two tables, not for rebuilding one.
        std::string cards;
        for (int column = 0; column < 10; ++column) {
            for (const CardPtr& card : Game().Cards().GetCardsInColumn(column)) {
                if (card->IsOpened()) {
                    cards += std::to_string(card->ValueNumber()) + "/" +
                             std::to_string(static_cast<int>(card->Suit())) + " ";
                }
            }
        }
        return cards;
    }
    // Plays one legal move by a real drag, from the card's place to the column's, whose world
    // position is turned into screen pixels. The game must have no moves yet, as the history has
    // to hold exactly one afterwards.
    void MakeAMove() {
        const auto move = LegalSingleMove();
        ASSERT_TRUE(move);
        driver->Drag(ScreenOf(*move->first),
                     driver->App().MainScene().MainCamera().WorldToScreenPoint(
                         Game().Board().ColumnViews()[std::size_t(move->second)]->Position()),
                     6);
        driver->Step(60);
        ASSERT_EQ(Game().Moves().CompletedMoves().size(), 1u);
    }
    // Looks at each child's own active flag and keeps the children's order, so the lists compared
    // with it fix the order of the entries too.
    std::vector<std::string> Shown(const Node& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent.Children()) {
            if (child->ActiveSelf()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    // The debug popup's list, dragged up as far as it goes, as a tester reaches its last buttons.
    int newGames = 0;
    std::vector<ScopedSubscription> subscriptions;
};

TEST_F(MenuTest, TheMenuButtonOpensTheMenuWithWhatTheGameHasTodayAndBackClosesIt) {
    Start();
    OpenMenu();
    EXPECT_EQ(Shown(Menu().GameModes()),
              (std::vector<std::string>{"PlayCaption", "UIButton_new_deal", "UIButton_daily_challenge",
                                        "UIButton_menu_replay"}))
        << "the modes still to come stay hidden; the daily challenge shows, locked, after the new deal";
    EXPECT_EQ(Shown(*Menu().StatisticsButton().Parent()),
              (std::vector<std::string>{"Entry_statistics", "Entry_menu_settings", "Entry_menu_rules",
                                        "Entry_end_game"}))
        << "the hand is switched in the settings alone";
    EXPECT_FALSE(Game().Menu().NewFeatureMarker().ActiveSelf()) << "nothing new without the modes";
    EXPECT_EQ(Menu().VersionText().GetText(), "Version: " TENFOLD_VERSION);
    driver->Screenshot(Output("menu_720x1280.png"));
    driver->Resize(1080, 2400);
    driver->Step(30);
    driver->Screenshot(Output("menu_1080x2400.png"));
    driver->PressBack();
    driver->Step(30);
    EXPECT_EQ(Current(), &driver->App().GameState());
    EXPECT_EQ(newGames, 0) << "closing the menu on a game in progress keeps it";
}

TEST_F(MenuTest, NewDealAsksAboutTheGameInProgressAndThenReallyDeals) {
    Start();
    MakeAMove();
    const std::string before = FaceUpCards();
    OpenMenu();
    TapOn(Menu().NewDealButton());
    ASSERT_EQ(Current(), &driver->App().InformationPopupView().State()) << "the game in progress is asked about";
    TapOn(driver->App().InformationPopupView().AcceptButtons()[0]->ThisButton());
    SitOutAnyInterstitial();
    // The event alone is not enough: the new board must be set up too before the cards are read.
    ASSERT_TRUE(StepUntil([&] { return newGames == 1 && Game().BoardInitialized().Value(); }));
    driver->Step(240);
    EXPECT_EQ(Current(), &driver->App().GameState()) << "the menu is gone";
    EXPECT_TRUE(Game().Moves().CompletedMoves().empty());
    EXPECT_EQ(Game().Flow().Moves().Value(), 0);
    EXPECT_NE(FaceUpCards(), before) << "a fresh deal lies on the table";
    EXPECT_EQ(Game().Flow().Statistics().TotalGamesLost(), 1) << "the game given up counts as lost";
    MakeAMove();
}

TEST_F(MenuTest, ReplayDealsTheSameCardsAgain) {
    Start();
    // Read before the move, which changes the face-up cards; the replay has to bring this table
    // back.
    const std::string dealt = FaceUpCards();
    MakeAMove();
    OpenMenu();
    TapOn(Menu().ReplayButton());
    TapOn(driver->App().InformationPopupView().AcceptButtons()[0]->ThisButton());
    SitOutAnyInterstitial();
    // A replay raises no new-game event, so the emptied history is what shows that it has begun.
    ASSERT_TRUE(StepUntil([&] { return Game().Moves().CompletedMoves().empty(); }));
    driver->Step(240);
    EXPECT_EQ(newGames, 0) << "the same deal, not a new one";
    EXPECT_EQ(Current(), &driver->App().GameState());
    EXPECT_EQ(FaceUpCards(), dealt);
}

TEST_F(MenuTest, ClosingTheMenuOnAnEndedGameDealsTheNextOne) {
    Start();
    MakeAMove();
    OpenMenu();
    // Ending the game leaves the menu in front; the next deal waits for the menu's own close
    // button.
    TapOn(Menu().EndGameButton());
    SitOutAnyInterstitial();
    ASSERT_EQ(Current(), &Menu().State());
    driver->PressBack();
    driver->Step(30);
    EXPECT_EQ(Current(), &Menu().State()) << "the back key does not leave the ended game on the table";
    EXPECT_FALSE(Menu().EndGameButton().ActiveSelf()) << "an ended game is not offered to be ended";
    EXPECT_EQ(newGames, 0);
    TapOn(Menu().CloseButton());
    ASSERT_TRUE(StepUntil([&] { return newGames == 1; }));
    driver->Step(240);
    EXPECT_EQ(Current(), &driver->App().GameState());
    EXPECT_TRUE(Game().Moves().CompletedMoves().empty());
}

TEST_F(MenuTest, FiveQuickTapsOnTheVersionOpenTheDebugPopupOnATestersDeviceOnly) {
    // The player's pass ends at the continue; the second Start then replaces that game with one on
    // a tester's device.
    for (bool qaDevice : {false, true}) {
        Start(qaDevice);
        OpenMenu();
        for (int tap = 0; tap < 5; ++tap) {
            TapOn(Menu().VersionButton(), 20);
        }
        if (!qaDevice) {
            EXPECT_EQ(Current(), &Menu().State()) << "a player's device has no debug popup";
            continue;
        }
        ASSERT_EQ(Current(), &Game().Menu().Debug().State());
        Popup_Debug& debug = Game().Menu().Debug();
        EXPECT_FALSE(debug.ButtonsContent().ActiveInHierarchy()) << "the buttons wait behind their switch";
        TapOn(debug.Toggles()[0]->ThisToggle());
        EXPECT_TRUE(debug.ButtonsContent().ActiveInHierarchy());
        driver->Screenshot(Output("debug_720x1280.png"));
        driver->Resize(1080, 2400);
        driver->Step(30);
        driver->Screenshot(Output("debug_1080x2400.png"));
        // After the resize the button may lie outside the visible part of the list, where a tap
        // cannot reach it.
        ScrollUntilTappable(debug.Scroll(), {&debug.Buttons()[0]->ThisButton()});
        TapOn(debug.Buttons()[0]->ThisButton());
        ASSERT_TRUE(StepUntil([&] { return Game().Flow().Game().IsGameCompleted; }));
        // Two packs of 52: every card has to be on the foundation.
        EXPECT_EQ(Game().Cards().GetCountOfCardsInFoundation(), 104);
    }
}

// An ad-free day awarded from the testers' popup shows as the reward it is; the menu shows the time left while it
// runs, and nothing once the day is taken away again.
TEST_F(MenuTest, AnAdFreeDayShowsAsItsRewardAndItsTimeLeftInTheMenuWhileItRuns) {
    Start(true);
    OpenMenu();
    // The timer is hidden by its group's alpha, so the active flag would not tell.
    const auto timerShown = [&] { return Menu().NoAdsTimerGroup().EnsureGroup().alpha > 0.0f; };
    EXPECT_FALSE(timerShown()) << "no ad-free period yet";
    const auto openDebugButtons = [&] {
        for (int tap = 0; tap < 5; ++tap) {
            TapOn(Menu().VersionButton(), 20);
        }
        ASSERT_EQ(Current(), &Game().Menu().Debug().State());
        // The switch turns the buttons on and off, so tapping it when they already show would hide
        // them.
        if (!Game().Menu().Debug().ButtonsContent().ActiveInHierarchy()) {
            TapOn(Game().Menu().Debug().Toggles()[0]->ThisToggle());
        }
    };
    // Finds a button by its caption in the current language, so the order of the list does not
    // matter, and scrolls it into reach before handing it out.
    const auto debugButton = [&](const std::string& key) -> Button& {
        const std::string caption = driver->App().Localization().Localize(key);
        for (const auto& button : Game().Menu().Debug().Buttons()) {
            if (static_cast<Text*>(button->ThisButton().Find("Caption"))->GetText() == caption) {
                ScrollUntilTappable(Game().Menu().Debug().Scroll(), {&button->ThisButton()});
                return button->ThisButton();
            }
        }
        ADD_FAILURE() << "no debug button " << key;
        // A reference has to be returned even after the failure is recorded; tapping this one
        // merely closes the popup.
        return Game().Menu().Debug().CloseButton();
    };

    openDebugButtons();
    TapOn(debugButton("debug_no_ads_award_day"));
    Popup_NoAdsReward& reward = Game().Ads().NoAdsRewardPopup();
    ASSERT_EQ(Current(), &reward.State()) << "the awarded day shows as a reward";
    EXPECT_EQ(reward.AmountText().GetText(), "+1 " + driver->App().Localization().Localize("day"));
    driver->Screenshot(Output("no_ads_reward_720x1280.png"));
    TapOn(reward.CloseButton());
    TapOn(Game().Menu().Debug().CloseButton());
    ASSERT_EQ(Current(), &Menu().State());
    EXPECT_TRUE(Game().Ads().NoAds().HasTemporarilyNoAdsActive());
    EXPECT_TRUE(timerShown());
    const std::string dayLeft = static_cast<Text*>(Menu().NoAdsTimerGroup().Find("Timer"))->GetText();
    EXPECT_EQ(dayLeft, driver->App().Localization().Localize("time_days", TextCase::AsIs, {"1"}) + " " +
                           driver->App().Localization().Localize("time_hours", TextCase::AsIs, {"0"}));
    driver->Screenshot(Output("menu_no_ads_720x1280.png"));
    driver->Resize(1080, 2400);
    driver->Step(30);
    driver->Screenshot(Output("menu_no_ads_1080x2400.png"));
    // An hour off a full day leaves 23 hours, so the text has to change.
    driver->App().CalendarClock().Advance(3600);
    driver->Step(70);
    EXPECT_NE(static_cast<Text*>(Menu().NoAdsTimerGroup().Find("Timer"))->GetText(), dayLeft)
        << "the time left follows the clock while the menu shows";

    openDebugButtons();
    TapOn(debugButton("debug_no_ads_remove_day"));
    EXPECT_EQ(Current(), &Game().Menu().Debug().State()) << "a day taken away is no reward";
    TapOn(Game().Menu().Debug().CloseButton());
    driver->Step(70);
    EXPECT_FALSE(Game().Ads().NoAds().HasTemporarilyNoAdsActive());
    EXPECT_FALSE(timerShown()) << "the period is over";
}

TEST_F(MenuTest, FourQuickTapsAndASlowFifthLeaveTheMenuAsItIs) {
    Start(true);
    OpenMenu();
    for (int tap = 0; tap < 4; ++tap) {
        TapOn(Menu().VersionButton(), 20);
    }
    EXPECT_EQ(Current(), &Menu().State());
    // With the 20 frames after the fourth tap this makes 80 before the fifth, too long for the
    // taps to count together.
    driver->Step(60);
    TapOn(Menu().VersionButton(), 20);
    EXPECT_EQ(Current(), &Menu().State()) << "more than a second after the fourth";
}

// The debug list dragged up with the mouse and with a finger: let go while still moving it glides on, let go after
// the finger has rested it stays where the finger left it.
TEST_F(MenuTest, TheDebugListGlidesOnAfterAFlickAndStaysPutWhenTheFingerRestedFirst) {
    // restFrames is how long the pointer stays still before it lets go; with 0 it is released in
    // motion. Both ways are tried with the mouse and with a finger.
    static constexpr struct {
        const char* name;
        bool touch;
        int restFrames;
        bool glides;
    } kCases[] = {{"a mouse flick", false, 0, true},
                  {"a finger flick", true, 0, true},
                  {"a mouse that rested", false, 30, false},
                  {"a finger that rested", true, 30, false}};
    Start(true);
    OpenMenu();
    for (int tap = 0; tap < 5; ++tap) {
        TapOn(Menu().VersionButton(), 20);
    }
    ASSERT_EQ(Current(), &Game().Menu().Debug().State());
    Popup_Debug& debug = Game().Menu().Debug();
    TapOn(debug.Toggles()[0]->ThisToggle());
    ScrollView& list = debug.Scroll();
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.name);
        // Each case starts from the top, whatever the one before left behind.
        list.SetScrollOffset(0.0f);
        driver->Step(2);
        // With y pointing down, the drag runs from 100 pixels below the list's point to 50 above
        // it, which pushes the content up and makes the offset grow.
        const Vector2 from = driver->PointOf(list) + Vector2{0, 100};
        driver->Drag(from, from - Vector2{0, 150}, 5, entry.touch, entry.restFrames);
        const float released = list.ScrollOffset();
        ASSERT_GT(released, 0.0f) << "the drag scrolled the list";
        // At the end of the list there would be no room left to glide, and the flick cases would
        // prove nothing.
        ASSERT_LT(released, list.MaxOffset());
        driver->Step(240);
        if (entry.glides) {
            EXPECT_GT(list.ScrollOffset(), released + 100.0f);
        } else {
            EXPECT_NEAR(list.ScrollOffset(), released, 0.5f);
        }
        EXPECT_FALSE(list.IsMoving());
    }
}

}  // namespace
}  // namespace tenfold
