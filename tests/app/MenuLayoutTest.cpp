/*
 * Turns what the open menu draws into named screen rectangles and fails when two of them share
 * pixels or one leaves the safe area. A test starts a game in one screen shape, opens the menu and
 * switches through the languages while it shows; after each switch WhatTheMenuDraws gathers the
 * rectangles anew and ExpectNothingCovered compares them. The last test uses the same two steps
 * while coins fly, then checks the counter against the crown by itself. The menu must be open and
 * have had some frames to settle before the rectangles mean anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSessionTest.h"
#include "engine/Text.h"
#include "engine/DateTime.h"

namespace tenfold {
namespace {

// The notch values are insets in screen pixels: {1080, 2400, 110, 60} leaves a safe area from y
// 110 to y 2340.
struct MenuShape {
    int width;
    int height;
    float notchTop;
    float notchBottom;
};

const MenuShape kMenuShapes[] = {{720, 1280, 0, 0}, {1080, 2400, 0, 0}, {1080, 2400, 110, 60}};
const char* const kMenuLanguages[] = {"en", "de", "fr"};

// One thing the player sees on the menu, where it is drawn on the screen (pixels, y down).
struct Drawn {
    std::string name;
    Rect rect;
};

// The main menu as it is drawn, in every language and on a small and a tall phone (one with a notch and rounded
// corners too): nothing on it covers anything else, and all of it lies inside the safe area.
class MenuLayoutTest : public GameSessionTest {
protected:
    MenuLayoutTest() : GameSessionTest("menu_layout") {}

    void StartOn(const MenuShape& shape) {
        driver.reset();
        HeadlessOptions options = Options(shape.width, shape.height);
        options.safeAreaTop = shape.notchTop;
        options.safeAreaBottom = shape.notchBottom;
        StartAndWaitForBoard(options);
        // A fixed noon keeps whatever the menu shows from the calendar the same on every run.
        driver->App().CalendarClock().Set(DateTime::FromCivil(2024, 3, 15, 12, 0));
    }
    void TapOn(const UINode& node, int frames = 30) {
        driver->Tap(driver->PointOf(node));
        driver->Step(frames);
    }
    void OpenMenu() {
        TapOn(Game().Bars().Top().Menu().ThisButton(), 40);
        ASSERT_EQ(driver->App().UI().CurrentState(), &Menu().State());
    }
    // Every language in turn, switched while the menu shows, as a player does from the settings over it.
    void LookInEveryLanguage(const MenuShape& shape, const std::string& what) {
        for (const char* language : kMenuLanguages) {
            driver->App().Localization().SetLanguage(language);
            driver->Step(4);
            // Both the failure prefix and the picture's name, such as
            // menu_layout_de_1080x2400_notch. Without the last part the two tall shapes would
            // write over each other's pictures.
            const std::string where = what + "_" + language + "_" + std::to_string(shape.width) + "x" +
                                      std::to_string(shape.height) + (shape.notchTop > 0 ? "_notch" : "");
            LocalizationSystem& texts = driver->App().Localization();
            // Searching backwards from position 0 can match just at the start: the result is 0
            // when the text begins with the word for level, whatever number follows.
            EXPECT_EQ(static_cast<Text*>(Menu().LevelChip().Find("Level"))->GetText().rfind(texts.Localize("level"), 0),
                      0u)
                << where << ": the level follows the language";
            EXPECT_EQ(static_cast<Text*>(Menu().DailyGoalsPanel().Find("Title"))->GetText(),
                      texts.Localize("daily_goals", TextCase::Upper))
                << where << ": the goals follow the language";
            ExpectEntryCaptionsOfOneSize(where);
            const std::vector<Drawn> drawn = WhatTheMenuDraws();
            // A lower bound, because a list that came back short or empty would pass the overlap
            // check with nothing to compare.
            EXPECT_GE(drawn.size(), 12u) << where << ": the header, the modes, the goals and the entries";
            ExpectNothingCovered(drawn, shape, where);
            EXPECT_TRUE(driver->Screenshot(Output(where + ".png")));
        }
    }
    Popup_MainMenu& Menu() { return Game().Menu().MainMenu(); }
    // Neighbouring entries show one letter size: each caption fits at the size they share, with no shrinking of its
    // own.
    void ExpectEntryCaptionsOfOneSize(const std::string& where) {
        const float scale = driver->App().MainScene().UI().ScaleFactor();
        const Text& first = static_cast<const Text&>(*Menu().StatisticsButton().Find("Caption"));
        for (Button* entry : {&Menu().StatisticsButton(), &Menu().SettingsButton(), &Menu().RulesButton(),
                                    &Menu().EndGameButton()}) {
            const auto& caption = static_cast<const Text&>(*entry->Find("Caption"));
            EXPECT_EQ(caption.FontSize(), first.FontSize()) << where << ": " << caption.GetText();
            EXPECT_LE(caption.PreferredSize(scale).x, caption.RectSize().x) << where << ": " << caption.GetText();
        }
    }

    // Corner 1 becomes the upper left and corner 3 the lower right once y points down, so width
    // and height come out positive for a node that is not turned or mirrored.
    Rect OnScreen(const UINode& node) {
        Vector2 corners[4];
        node.GetWorldCorners(corners);
        const Affine2D toScreen = driver->App().MainScene().UI().CanvasToScreen();
        const Vector2 low = toScreen.Apply(corners[1]);
        const Vector2 high = toScreen.Apply(corners[3]);
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    // The smallest rectangle around both, any gap between them included: {0, 0, 10, 10} and {20,
    // 5, 10, 10} give {0, 0, 30, 15}.
    static Rect Union(const Rect& a, const Rect& b) {
        const float x = std::min(a.x, b.x);
        const float y = std::min(a.y, b.y);
        return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
    }
    // The letters of a centred text, which take less than its box when they are shorter than it.
    Rect InkOf(const Text& text) {
        const Rect box = OnScreen(text);
        const Vector2 needed = text.PreferredSize(driver->App().MainScene().UI().ScaleFactor());
        const Vector2 size = text.RectSize();
        // The share of the box the letters need, capped at 1 so that a text too long counts as its
        // whole box. Needing 50 of 100 units in a box drawn 200 pixels wide gives 100 pixels, set
        // 50 in from the left.
        const float width = box.width * std::min(1.0f, needed.x / size.x);
        const float height = box.height * std::min(1.0f, needed.y / size.y);
        return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
    }
    // A group can be faded to nothing while its nodes stay active, so the groups of the node and
    // of all its parents are asked as well. Any alpha above 0 counts as shown.
    static bool Shown(const Node& node) {
        for (const Node* at = &node; at; at = at->Parent()) {
            if (at->Group() && at->Group()->alpha <= 0.0f) {
                return false;
            }
        }
        return node.ActiveInHierarchy();
    }
    void AddText(std::vector<Drawn>& drawn, const std::string& name, Node* node) {
        ASSERT_NE(node, nullptr) << name;
        // Casting to a reference throws when the node is not a Text, so a changed node type fails
        // the test instead of dropping out of the list.
        const auto& text = dynamic_cast<const Text&>(*node);
        if (Shown(text) && !text.GetText().empty()) {
            drawn.push_back({name + " \"" + text.GetText() + "\"", InkOf(text)});
        }
    }
    void AddNode(std::vector<Drawn>& drawn, const std::string& name, const UINode& node) {
        if (Shown(node)) {
            drawn.push_back({name, OnScreen(node)});
        }
    }

    std::vector<Drawn> WhatTheMenuDraws() {
        std::vector<Drawn> drawn;
        Popup_MainMenu& menu = Menu();
        Node* header = menu.LevelChip().Parent();
        // ASSERT cannot be used in a function that returns a value, hence the EXPECT and the early
        // return.
        EXPECT_NE(header, nullptr);
        if (header == nullptr) {
            return drawn;
        }
        AddText(drawn, "title", header->Find("Title"));
        AddText(drawn, "regular game", header->Find("RegularGameView")->Find("Text"));
        AddText(drawn, "daily challenge game", header->Find("ChallengeGameView")->Find("Text"));
        if (Shown(menu.LevelChip())) {
            Rect level = OnScreen(menu.LevelChip());
            // The progress bar is joined to its chip, so that the two overlapping is not reported.
            // Where there is no bar the chip counts alone.
            if (const auto* bar = dynamic_cast<const UINode*>(menu.LevelChip().Find("XpProgressView"))) {
                level = Union(level, OnScreen(*bar));
            }
            drawn.push_back({"level", level});
        }
        AddNode(drawn, "close", menu.CloseButton());
        // The counter is reached through the rewards and not through the menu, so it has to be
        // added here. Its icon is joined to the chip as the level's bar is.
        UI_HeaderBar_Coins& coins = Game().Rewards().HeaderBarCoins();
        EXPECT_TRUE(coins.IsShown()) << "the coins show in the menu's header";
        drawn.push_back({"coins", Union(OnScreen(coins.Chip()), OnScreen(coins.CoinIcon()))});

        for (const auto& child : menu.GameModes().Children()) {
            if (child->Name() == "PlayCaption") {
                AddText(drawn, "play caption", child.get());
            } else {
                AddNode(drawn, child->Name(), dynamic_cast<const UINode&>(*child));
            }
        }
        AddNode(drawn, "daily goals", menu.DailyGoalsPanel());
        AddNode(drawn, "check-in", dynamic_cast<const UINode&>(*menu.DailyGoalsPanel().Parent()->Find("CheckInPanel")));
        for (const auto& entry : menu.StatisticsButton().Parent()->Children()) {
            AddNode(drawn, entry->Name(), dynamic_cast<const UINode&>(*entry));
        }
        // Faded out while no ad-free time runs, and then left out by Shown.
        AddNode(drawn, "no-ads timer", menu.NoAdsTimerGroup());
        AddText(drawn, "version", &menu.VersionText());
        return drawn;
    }

    void ExpectNothingCovered(const std::vector<Drawn>& drawn, const MenuShape& shape, const std::string& where) {
        const Rect safe{0, shape.notchTop, static_cast<float>(shape.width),
                        static_cast<float>(shape.height) - shape.notchTop - shape.notchBottom};
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Rect& rect = drawn[i].rect;
            // Half a pixel is allowed on each side for rounding in the canvas scaling.
            EXPECT_TRUE(rect.x >= safe.x - 0.5f && rect.y >= safe.y - 0.5f &&
                        rect.x + rect.width <= safe.x + safe.width + 0.5f &&
                        rect.y + rect.height <= safe.y + safe.height + 0.5f)
                << where << ": " << drawn[i].name << " at y " << rect.y << ".." << rect.y + rect.height
                << " reaches out of the safe area";
            // Starting after i takes each pair once and no element with itself: 12 elements make
            // 66 pairs.
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const Rect shared = rect.Intersection(drawn[j].rect);
                // Both sides must exceed half a pixel, so elements that merely touch along an edge
                // pass.
                EXPECT_FALSE(shared.width > 0.5f && shared.height > 0.5f)
                    << where << ": " << drawn[i].name << " and " << drawn[j].name << " share " << shared.width
                    << " by " << shared.height << " pixels at (" << shared.x << ", " << shared.y << ")";
            }
        }
    }
};

TEST_F(MenuLayoutTest, NothingOnTheMenuCoversAnythingElseInAnyLanguageOrSize) {
    for (const MenuShape& shape : kMenuShapes) {
        StartOn(shape);
        OpenMenu();
        LookInEveryLanguage(shape, "menu_layout");
    }
}

// The longest header there is: the daily challenge in play under the title, a high level and a full purse.
TEST_F(MenuLayoutTest, ADailyChallengeInPlayAHighLevelAndAFullPurseStillLeaveEverythingInTheClear) {
    for (const MenuShape& shape : {kMenuShapes[0], kMenuShapes[2]}) {
        StartOn(shape);
        Game().Progression().Xp().SetLevel(12);
        driver->App().PlayerInventory().Coins().SetValue(99999);
        driver->Step(2);
        TapOn(Game().ProgressionViews().DailyChallengeButton().ThisButton());
        ASSERT_EQ(driver->App().UI().CurrentState(), &Game().ProgressionViews().DailyChallengeDays().State());
        TapOn(Game().ProgressionViews().DailyChallengeDays().PlayButton());
        // The popup keeps a pool of button views, some of which may be inactive. One tap answers
        // the question, so the loop stops at the first active one.
        for (const auto& button : driver->App().InformationPopupView().AcceptButtons()) {
            if (button->ThisButton().ActiveInHierarchy()) {
                TapOn(button->ThisButton());
                break;
            }
        }
        SitOutAnyInterstitial();
        driver->Step(240);
        ASSERT_TRUE(Game().Progression().DailyChallenges().IsActive());
        OpenMenu();
        // Makes sure the longer header is really on screen; AddText would otherwise leave it out
        // in silence.
        EXPECT_TRUE(Shown(*Menu().LevelChip().Parent()->Find("ChallengeGameView")->Find("Text")));
        LookInEveryLanguage(shape, "menu_layout_daily");
    }
}

// Coins fly to the counter over whatever is in front: beside the menu's cross over the menu (the free coins' offer),
// and in the corner over the game-over screen, clear of its crown.
TEST_F(MenuLayoutTest, TheCoinsCounterInFlightKeepsClearOfTheMenuAndOfTheGameOverCrown) {
    const MenuShape& shape = kMenuShapes[0];
    StartOn(shape);
    UI_HeaderBar_Coins& coins = Game().Rewards().HeaderBarCoins();
    // Both parts are needed: the counter has come to the front, and at least one coin is still
    // moving.
    const auto inFlight = [&] {
        return driver->App().UI().CurrentState() == &coins.State() && Game().Rewards().CoinsAnimation().IsAnyBusy();
    };
    OpenMenu();
    TapOn(coins.PlusButton());
    Popup_FreeCoins& offer = Game().Rewards().FreeCoins();
    ASSERT_EQ(driver->App().UI().CurrentState(), &offer.State());
    TapOn(offer.WatchButton().ThisButton(), 3);
    Popup_HouseRewardedAd& advert = Game().Ads().System().Rewarded().View();
    ASSERT_TRUE(advert.IsShown());
    // The advert's length in frames, cut to a whole number, plus ten to be past its end. An advert
    // of 5 seconds at 0.02 seconds a frame would take 250 + 10.
    driver->Step(static_cast<int>(Game().Ads().RewardedSeconds().Value() / HeadlessDriver::kFrameTime) + 10);
    TapOn(advert.CloseButton(), 3);
    // Stops at the first frame with coins in the air, so the rectangles below are taken in flight
    // and not after landing.
    for (int frame = 0; frame < 120 && !inFlight(); ++frame) {
        driver->Step();
    }
    ASSERT_TRUE(inFlight()) << "the offered coins fly";
    ExpectNothingCovered(WhatTheMenuDraws(), shape, "free coins over the menu");
    EXPECT_TRUE(driver->Screenshot(Output("menu_layout_coins_in_flight_over_menu_720x1280.png")));
    // The counter holds the front while coins fly; the menu must be the current state again before
    // its cross is tapped.
    for (int frame = 0; frame < 600 && driver->App().UI().CurrentState() != &Menu().State(); ++frame) {
        driver->Step();
    }
    TapOn(Menu().CloseButton());

    Game().Moves().Debug_CompleteGame();
    ASSERT_TRUE(WatchGameOverCeremonyUntil(inFlight)) << "the game's coins fly at the end of the ceremony";
    const Rect counter = Union(OnScreen(coins.Chip()), OnScreen(coins.CoinIcon()));
    const Rect crown = OnScreen(Game().GameOver().Popup().CrownArea());
    const Rect shared = counter.Intersection(crown);
    EXPECT_FALSE(shared.width > 0.5f && shared.height > 0.5f)
        << "the counter covers " << shared.width << " by " << shared.height << " pixels of the crown";
    EXPECT_LE(counter.x + counter.width, static_cast<float>(shape.width));
    EXPECT_TRUE(driver->Screenshot(Output("menu_layout_coins_in_flight_over_game_over_720x1280.png")));
}

}  // namespace
}  // namespace tenfold
