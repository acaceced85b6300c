/*
 * Checks how UIStatesHandler turns placeholder states into information popups and reports
 * activations of the game screen. Activating a placeholder shows nothing at first; the next update
 * of the RoutineRunner closes it, which brings the Game state back, and raises the popup event.
 * The fixture records each raised event in a list that the tests inspect. Reports of the game
 * screen go through a separate event that one test counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Dispatcher.h"
#include "services/UIState.h"
#include "shell/UIStatesHandler.h"

namespace tenfold {
namespace {

// Keeps copies of the event's arguments, which arrive as references and may be gone once the
// handler returns.
struct Shown {
    std::string title;
    std::string description;
    bool localized;
    std::vector<InformationPopupButton> buttons;
};

class UIStatesHandlerTest : public ::testing::Test {
protected:
    // The recorder is subscribed before the handler is enabled, so no popup can be missed. Game is
    // activated last and is the state that a closed placeholder falls back to.
    UIStatesHandlerTest() {
        subscriptions.push_back(
            popupEvent.Subscribe([this](const std::string& title, const std::string& description, bool localized,
                                        const std::vector<InformationPopupButton>& buttons) {
                shown.push_back({title, description, localized, buttons});
            }));
        handler.OnEnable();
        game.Activate();
    }

    // The first function reads the flag anew on each call, so a test can set it after the handler
    // is built. The numbers 12 and 7 differ so that the messages reveal which one was used.
    UIStatesHandler::EventUnlocks Unlocks() {
        return {[this] { return jigsawReached; }, [] { return 12; }, [] { return 7; }};
    }

    Dispatcher dispatcher;
    RoutineRunner routines;
    UISystem ui;
    UIState game{ui, "Game"};
    UIState menu{ui, "Menu"};
    InformationPopupEvent popupEvent;
    SimpleEvent gameFocused;
    StringVariable language{dispatcher, "language", "en"};
    LocalizationSystem localization{language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization"};
    bool jigsawReached = false;
    UIStatesHandler handler{{
        .uiSystem = ui,
        .routines = routines,
        .localizationSystem = localization,
        .unlocks = Unlocks(),
        .gameState = game,
        .informationPopupEvent = popupEvent,
        .onGameStateFocused = gameFocused,
    }};
    // References into the handler, which therefore has to be declared before them.
    UIStatePopup& noInternet = handler.NoInternetConnectionState();
    UIStatePopup& noAds = handler.NoAdsState();
    UIStatePopup& jigsawLocked = handler.JigsawLockedEventState();
    UIStatePopup& jigsawNew = handler.JigsawNewEventState();
    UIStatePopup& journeysLocked = handler.JourneysLockedEventState();
    std::vector<Shown> shown;
    // Declared last and so destroyed first: the recording callback is gone before the list and the
    // event it uses.
    std::vector<ScopedSubscription> subscriptions;
};

TEST_F(UIStatesHandlerTest, APlaceholderIsClosedAndReplacedOnTheNextFrame) {
    noAds.Activate();
    // Activation alone must not raise the event; it takes the routine update below.
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(ui.CurrentState(), &noAds);
    routines.Update(1.0f / 60.0f);
    EXPECT_EQ(ui.CurrentState(), &game);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "no_ads");
    EXPECT_EQ(shown[0].description, "ads_unavailable");
    EXPECT_FALSE(shown[0].localized);
    ASSERT_EQ(shown[0].buttons.size(), 1u);
    EXPECT_EQ(shown[0].buttons[0].type, InformationPopupButton::Type::Decline);
    EXPECT_EQ(shown[0].buttons[0].text, "OK");
    // No check follows: the action only has to run without failing.
    shown[0].buttons[0].action();
}

TEST_F(UIStatesHandlerTest, EveryPlaceholderHasItsMessage) {
    struct Case {
        UIStateBase* state;
        std::string title;
        std::string description;
        bool localized;
    };
    // Texts marked as not localized are passed on as keys, while the two with a level in them
    // arrive finished. Journeys take the 7 and the jigsaw the 12 from Unlocks, whose flag is still
    // false here.
    const Case cases[] = {
        {&noInternet, "no_internet_title", "no_internet_description", false},
        {&jigsawNew, "jigsaw_new_event_title", "jigsaw_new_event_text", false},
        {&journeysLocked, "Journeys locked", "Reach level 7 to set out on journeys.", true},
        {&jigsawLocked, "Jigsaw locked", "Reach level 12 to unlock the jigsaw event.", true},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that a size of one means exactly one popup per activation.
        shown.clear();
        c.state->Activate();
        routines.Update(0.016f);
        ASSERT_EQ(shown.size(), 1u) << c.title;
        EXPECT_EQ(shown[0].title, c.title);
        EXPECT_EQ(shown[0].description, c.description);
        EXPECT_EQ(shown[0].localized, c.localized);
    }
}

TEST_F(UIStatesHandlerTest, TheJigsawCooldownMessageShowsOnceTheLevelIsReached) {
    // The same state as in the table above gives a different description once the flag is true.
    jigsawReached = true;
    jigsawLocked.Activate();
    routines.Update(0.016f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].description, localization.Localize("jigsaw_locked_cooldown"));
}

TEST_F(UIStatesHandlerTest, EachActivationOfTheGameScreenIsReportedOnceAndOtherStatesAreIgnored) {
    int focused = 0;
    // Subscribed after the fixture has activated Game, and that first activation is not part of
    // the expected count.
    const ScopedSubscription counting = gameFocused.Subscribe([&] { ++focused; });
    menu.Activate();
    game.Activate();
    game.Activate();
    routines.Update(0.016f);
    // Two activations in a row count twice although Game was already current at the second; the
    // menu adds nothing.
    EXPECT_EQ(focused, 2);
    EXPECT_TRUE(shown.empty());
    handler.OnDisable();
    game.Activate();
    EXPECT_EQ(focused, 2);
}

}  // namespace
}  // namespace tenfold
