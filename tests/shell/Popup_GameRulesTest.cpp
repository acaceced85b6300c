/*
 * Drives the rules popup through taps and deal events in a windowless scene and checks what it
 * shows, remembers and reports. Each test first calls Make, which builds the popup on the
 * fixture's variables, events and slides; until then the popup pointer is empty. Tests then invoke
 * the deal event, open the popup or tap its buttons, and let Settle run a second of frames before
 * looking. The same variables feed the popup and take its results, so a test changes a setting or
 * reads a counter without asking the popup. Reports end up as text lines in one list, which keeps
 * their order.
 */
#include "shell/tutorial/Popup_GameRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "services/UIState.h"
#include "services/UISystem.h"

namespace tenfold {
namespace {

// A theme with nothing loaded. The accessors return references to its own members, so it has to
// outlive the skin built on it; the fixture therefore declares it earlier. The themed and the
// default faces are the same empty object.
struct RulesNoTheme : IThemeAssets {
    std::shared_ptr<Texture> Background() const override { return nullptr; }
    const PictureSprite& CardBack() const override { return back; }
    const CardFacesData& CardFaces() const override { return faces; }
    const CardFacesData& CardFaces_Default() const override { return faces; }
    PictureSprite back;
    CardFacesData faces;
};

// Ignores registration, so the two resources start from the amounts given in the fixture, 2 wands
// and 0 wild cards, and not from a saved value.
struct RulesNoStorage : IStoredValueRegistry {
    void Track(IStoredValue&) override {}
    void Untrack(IStoredValue&) override {}
};

// The reports as they are sent, one line each.
struct RulesReports : ITutorialReports {
    // Slides and closings go into the same list, so a comparison of the whole list checks their
    // order as well as their contents.
    void SendTutorialSlideOpenedEvent(int slide, double timeOnPreviousSlide, int showCount) override {
        lines.push_back("tutorial " + std::to_string(slide) + " " + Seconds(timeOnPreviousSlide) + " " +
                        std::to_string(showCount));
    }
    void SendTutorialPopupClosedEvent(int lastSlide, double totalTime) override {
        lines.push_back("tutorial_close " + std::to_string(lastSlide) + " " + Seconds(totalTime));
    }
    // Rounds to tenths of a second, because thirty steps of 1/30 do not add up to exactly 1.0 in
    // floating point. A sum of 0.99999 gives 9.9999 tenths and still reads "10ds", where plain
    // truncation would give "9ds".
    static std::string Seconds(double seconds) { return std::to_string(int(std::lround(seconds * 10.0))) + "ds"; }
    std::vector<std::string> lines;
};

// The test flips this flag to say whether the deal belongs to the first game; the popup sees the
// change because it was given this very object.
struct RulesFirstGame : Condition {
    bool IsValid() const override { return valid; }
    bool valid = true;
};

// The rules popup in a scene without a window, over a game state, with slides given by the test.
class Popup_GameRulesTest : public ::testing::Test {
protected:
    // The random number gives each fixture its own folder name, so tests running side by side in
    // separate processes do not share files.
    Popup_GameRulesTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("tenfold-rules-popup-" + std::to_string(std::random_device{}()))) {
        scene.SetScreen({720, 1280});
    }
    ~Popup_GameRulesTest() override {
        // The popup goes before the folder is deleted and before the members it refers to, which
        // are destroyed after this body has run.
        popup.reset();
        std::filesystem::remove_all(folder);
    }

    // Builds the popup with no drawing backend, enables it and makes the game state active, so the
    // popup has a screen to open over. The score callbacks are fixed at 5 and 10, while the score
    // settings are variables that a test may change afterwards.
    void Make(std::vector<TutorialSlideData> slides) {
        popup = std::make_unique<Popup_GameRules>(
            Popup_GameRules::Refs{
                .uiSystem = ui,
                .dispatcher = dispatcher,
                .tweens = tweens,
                .routines = routines,
                .fonts = fonts,
                .art = art,
                .barArt = barArt,
                .layer = scene.UI(),
                .localizationSystem = localization,
                .skin = skin,
                .backend = nullptr,
                .canvas = scene.UI(),
                .boardSettingsVariable = settings,
                .onCardsDealCompletedEvent = onCardsDealCompleted,
                .isFirstGameCondition = firstGame,
                .tutorialShownAmountVariable = shownAmount,
                .tutorialOpenedByItselfVariable = openedByItself,
                .cardRevealScore = [] { return 5; },
                .cardCompleteScore = [] { return 10; },
                .wildCardsAmountConfig = wildCardsAmount,
                .adForWildCardsDirectlyConfig = adForWildCardsDirectly,
                .cardRevealConfig = cardReveal,
                .cardCompleteConfig = cardComplete,
                .timeBonusConfig = timeBonus,
                .undoConfig = undo,
                .magicWands = wands,
                .wildCards = wildCards,
                .analyticsEventsHandler = reports,
                .frames = frames,
            },
            std::move(slides));
        popup->Enable();
        game.Activate();
        Settle();
    }
    // A second of frames.
    void Settle() {
        // Thirty steps of 1/30 make one second. Frames, tweens and scene get the same step, so
        // animations advance together with the time the popup measures. The times in the report
        // test count these seconds, so a different length here changes those expected lines.
        for (int i = 0; i < 30; ++i) {
            frames.Step(1.0f / 30.0f);
            tweens.Update(1.0f / 30.0f);
            scene.Update(1.0f / 30.0f);
        }
    }
    // Presses and releases pointer 0 at the centre of the node's rectangle, converted to screen
    // coordinates, so the tap goes through the same routing as a real one and a covered or hidden
    // button is not called directly. The second that follows counts as time spent on the page the
    // tap leads to.
    void Tap(const UINode& node) {
        const Rect rect = node.LocalRect();
        const Vector2 point = scene.NodeToScreen(node).Apply(rect.Min() + rect.Size().Scaled({0.5f, 0.5f}));
        input.Press(0, point);
        input.Release(0, point);
        Settle();
    }
    static TutorialSlideData OneMoveSlide(int index) {
        TutorialSlideData slide;
        // Column 0 holds the seven of clubs and column 1 the six of hearts, both face up. The move
        // takes column 1 from its card 0 onto column 0, a legal step since a six goes on a seven.
        slide.Columns = {{{{true, true, true, CardSuit::Club, CardValue::Seven}}},
                         {{{true, true, true, CardSuit::Heart, CardValue::Six}}}};
        slide.Moves = {{CardLocation::Board, 1, 0, CardLocation::Board, 0}};
        slide.Description = "tutorial_description_page_" + std::to_string(index);
        return slide;
    }
    // The rows are pairs with the text node second. The index is not checked, so it must be a row
    // the page has; the tests use 0 to 3.
    std::string Row(int index) const { return popup->PowerUpsPage().Rows()[std::size_t(index)].second->GetText(); }

    std::filesystem::path folder;
    Dispatcher dispatcher;
    RoutineRunner routines;
    // Members are built in the order they are declared and destroyed in reverse, so whatever takes
    // a reference, like this loop, must stand below what it refers to.
    FrameLoop frames{dispatcher, routines};
    RulesReports reports;
    Scene scene;
    PointerInput input{scene};
    TweenManager tweens;
    FontLibrary fonts;
    UIArt art;
    BarArt barArt;
    UISystem ui;
    UIState game{ui, "Game"};
    StringVariable language{dispatcher, "language", "en"};
    // Reads the real text files of the source tree. With the language set to "en", the tests can
    // look for English phrases such as "you have 2".
    LocalizationSystem localization{language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization"};
    AssetStore store{dispatcher, nullptr, folder};
    RulesNoTheme theme;
    CardFacesPaddingsVariable paddings{dispatcher, "card_faces_paddings"};
    SimpleEvent onCardBackLoaded, onCardFaceLoaded, onCardsDealCompleted;
    CardSkin skin{{.themesManager = theme,
                   .assetStore = store,
                   .cardFacesPaddingsVariable = paddings,
                   .onCardBackLoadedEvent = onCardBackLoaded,
                   .onCardFaceLoadedEvent = onCardFaceLoaded,
                   .mainThread = dispatcher}};
    BoardSettingsVariable settings{dispatcher, "board_settings"};
    RulesFirstGame firstGame;
    IntVariable shownAmount{dispatcher, "tutorial_shown_amount", 0};
    BoolVariable openedByItself{dispatcher, "tutorial_opened_by_itself", false};
    IntVariable wildCardsAmount{dispatcher, "wild_cards_amount", 3};
    BoolVariable adForWildCardsDirectly{dispatcher, "ad_for_wild_cards_directly", false};
    IntVariable cardReveal{dispatcher, "card_reveal_score", 5};
    IntVariable cardComplete{dispatcher, "card_complete_score", 10};
    // Divided by the seconds a win took: 300000 over the 600 seconds of ten minutes gives the 500
    // that the page quotes.
    IntVariable timeBonus{dispatcher, "time_bonus_score", 300000};
    IntVariable undo{dispatcher, "undo_score", -5};
    RulesNoStorage storage;
    Resource wands{storage, dispatcher, "magic_wand", "magic_wand", "icon_magic_wand", 2};
    Resource wildCards{storage, dispatcher, "wild_card", "wild_card", "icon_wild_card", 0};
    std::unique_ptr<Popup_GameRules> popup;
};

// Opened by itself only on a deal of the first game, once; opened twice by hand it counts twice and starts at the
// first slide each time.
TEST_F(Popup_GameRulesTest, ItOpensByItselfOnceOnAFirstGamesDealAndEveryOpeningStartsAtTheFirstSlide) {
    Make({OneMoveSlide(0), OneMoveSlide(1)});
    // The refused deal comes first, while nothing has been marked as shown, so the condition alone
    // can keep the popup shut.
    firstGame.valid = false;
    onCardsDealCompleted.Invoke();
    Settle();
    EXPECT_FALSE(popup->IsShown()) << "not after the first game";
    firstGame.valid = true;
    onCardsDealCompleted.Invoke();
    Settle();
    ASSERT_TRUE(popup->IsOnTop());
    EXPECT_TRUE(openedByItself.Value());
    EXPECT_EQ(shownAmount.Value(), 1);
    Tap(popup->NextSlideButton());
    EXPECT_EQ(popup->Slide(), 1);
    // The popup is on slide 1 here. The queue is checked as well as the screen, because a queued
    // opening would show up only after the close.
    onCardsDealCompleted.Invoke();
    Settle();
    EXPECT_EQ(popup->QueuedOpenings(), 0u) << "a deal while it is open does not queue a second opening";
    Tap(popup->SkipButton());
    onCardsDealCompleted.Invoke();
    Settle();
    EXPECT_FALSE(popup->IsShown()) << "a second deal of the first game does not open it again";

    // Counting goes on from the opening that came by itself, so these are numbers 2 and 3. The
    // total in "1/3" is the two move slides plus the power-ups page.
    for (int opening = 2; opening <= 3; ++opening) {
        popup->Open();
        Settle();
        EXPECT_EQ(popup->Slide(), 0);
        EXPECT_EQ(popup->ProgressText().GetText(), "1/3");
        EXPECT_TRUE(popup->Board().Root().ActiveInHierarchy());
        EXPECT_EQ(shownAmount.Value(), opening);
        // Leaves the popup on slide 1 before it closes, so the next round proves that opening goes
        // back to slide 0.
        Tap(popup->NextSlideButton());
        Tap(popup->CloseButton());
    }
}

// A player already shown the rules in an earlier run, and one who opened them before the first deal was done,
// never see them open by themselves.
TEST_F(Popup_GameRulesTest, RulesOnceShownOrOpenAlreadyAreNotOpenedByTheDeal) {
    Make({OneMoveSlide(0)});
    openedByItself.SetValue(true);
    onCardsDealCompleted.Invoke();
    Settle();
    EXPECT_FALSE(popup->IsShown());

    // Clears the mark so that the next deal meets a popup that is open but not yet marked. That
    // deal must set the mark without adding to the shown count, which stays at 1.
    openedByItself.SetValue(false);
    popup->Open();
    Settle();
    onCardsDealCompleted.Invoke();
    Settle();
    EXPECT_TRUE(openedByItself.Value());
    Tap(popup->SkipButton());
    EXPECT_FALSE(popup->IsShown()) << "closed once, it does not open a second time";
    EXPECT_EQ(shownAmount.Value(), 1);
}

// With no slide to show (a missing or broken file) the rules still open, told in words, before the power-ups page.
TEST_F(Popup_GameRulesTest, WithoutSlidesTheRulesAreToldInWordsBeforeThePowerUpsPage) {
    Make({});
    popup->Open();
    Settle();
    // One page of words plus the power-ups page. The assertion stops the test here if the count
    // differs, since the tap below relies on a second page.
    ASSERT_EQ(popup->TotalSlides(), 2);
    EXPECT_EQ(popup->CurrentPage(), Popup_GameRules::PageKind::RulesInWords);
    EXPECT_TRUE(popup->RulesInWords().ActiveInHierarchy());
    EXPECT_EQ(popup->RulesInWords().GetText(), localization.Localize("tutorial_rules_text"));
    EXPECT_FALSE(popup->Board().Root().ActiveInHierarchy());
    Tap(popup->NextSlideButton());
    EXPECT_EQ(popup->CurrentPage(), Popup_GameRules::PageKind::PowerUps);
    EXPECT_FALSE(popup->RulesInWords().ActiveInHierarchy());
    EXPECT_TRUE(popup->PowerUpsPage().Root().ActiveInHierarchy());
    // On the last page the skip button reads as a start button, in capitals.
    EXPECT_EQ(popup->SkipText().GetText(), localization.Localize("start", TextCase::Upper));
}

// The page's numbers are the configured ones and the player's own counters, read at each opening.
TEST_F(Popup_GameRulesTest, ThePowerUpsPageTellsTheConfiguredNumbersAndThePlayersCounters) {
    Make({OneMoveSlide(0)});
    popup->Open();
    Settle();
    EXPECT_NE(Row(0).find("you have 2"), std::string::npos) << Row(0);
    EXPECT_NE(Row(1).find("up to 3 hidden cards"), std::string::npos) << Row(1);
    EXPECT_NE(Row(1).find("you have 0"), std::string::npos) << Row(1);
    // With no wild cards left the row adds how to get more: the wand text while the direct ad
    // setting is off, the video text once it is on.
    EXPECT_NE(Row(1).find(localization.Localize("rules_wild_cards_more_wand")), std::string::npos) << Row(1);
    EXPECT_NE(Row(2).find("+5 for every card"), std::string::npos) << Row(2);
    EXPECT_NE(Row(2).find("+10 for every card"), std::string::npos) << Row(2);
    EXPECT_NE(Row(2).find("500 for a win in ten minutes"), std::string::npos) << Row(2);
    EXPECT_NE(Row(3).find("costs 5 points"), std::string::npos) << Row(3);
    Tap(popup->CloseButton());

    // Changed while the popup is closed, so the new numbers can appear only if the page is filled
    // again at the next opening. The reveal callback still returns 5, so "+8" shows that the row
    // follows the setting.
    wildCardsAmount.SetValue(4);
    adForWildCardsDirectly.SetValue(true);
    cardReveal.SetValue(8);
    timeBonus.SetValue(60000);
    undo.SetValue(0);
    wands.SetValue(5);
    popup->Open();
    Settle();
    EXPECT_NE(Row(0).find("you have 5"), std::string::npos) << Row(0);
    EXPECT_NE(Row(1).find("up to 4 hidden cards"), std::string::npos) << Row(1);
    EXPECT_NE(Row(1).find(localization.Localize("rules_wild_cards_more_video")), std::string::npos) << Row(1);
    EXPECT_NE(Row(2).find("+8 for every card"), std::string::npos) << Row(2);
    // 60000 over 600 seconds gives 100.
    EXPECT_NE(Row(2).find("100 for a win in ten minutes"), std::string::npos) << Row(2);
    EXPECT_EQ(Row(3), localization.Localize("rules_undo_text_free")) << "an undo that costs nothing says so";
}

// Each slide shown is reported with the time spent on the one before, each closing with the slide it closed on and
// the time the popup was open.
TEST_F(Popup_GameRulesTest, EverySlideShownAndEveryClosingIsReported) {
    Make({OneMoveSlide(0), OneMoveSlide(1)});
    popup->Open();
    Settle();
    Tap(popup->NextSlideButton());
    Tap(popup->NextSlideButton());
    Settle();
    Tap(popup->PreviousSlideButton());
    Tap(popup->CloseButton());
    popup->Open();
    Settle();
    Tap(popup->SkipButton());
    // Slide 0 has no slide before it, hence 0ds. Each tap comes one second after the last, except
    // that the extra Settle makes slide 2 last two seconds, so going back reports 20ds. The first
    // closing adds up 1 + 1 + 2 + 1 = 5 seconds, or 50ds. Slide numbers here start at 0, and the
    // last number is the shown count, 2 at the second opening.
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"tutorial 0 0ds 1", "tutorial 1 10ds 1", "tutorial 2 10ds 1",
                                                       "tutorial 1 20ds 1", "tutorial_close 1 50ds", "tutorial 0 0ds 2",
                                                       "tutorial_close 0 10ds"}));
}

}  // namespace
}  // namespace tenfold
