/*
 * Checks that the two overlays of the background take their alpha from the game type when the view
 * is enabled, and later from the type that holds when a start event fires, not when the type
 * itself changes. The fixture owns the dispatcher, the game type variable and the events, so a
 * test can set a type, fire an event and read both alphas back.
 */
#include "board/BackgroundView.h"

#include <gtest/gtest.h>

#include "engine/Dispatcher.h"

namespace tenfold {
namespace {

// Supplies no background texture; the card members are there because the interface returns them by
// reference.
struct NoPicture : IThemeAssets {
    std::shared_ptr<Texture> Background() const override { return nullptr; }
    const PictureSprite& CardBack() const override { return back; }
    const CardFacesData& CardFaces() const override { return faces; }
    const CardFacesData& CardFaces_Default() const override { return faces; }

    PictureSprite back;
    CardFacesData faces;
};

struct OverlayCase {
    GameTypes type;
    float dailyChallenge;
    float jigsawEvent;
};

class BackgroundViewTest : public ::testing::TestWithParam<OverlayCase> {
protected:
    // Members are destroyed in reverse order, so everything the view refers to must stay declared
    // above it.
    Dispatcher dispatcher;
    Node world{"World"};
    NoPicture themes;
    GameTypeVariable gameType{dispatcher, "game_type", GameTypes::Regular};
    SimpleEvent onBackgroundLoaded, onNewGameStarted, onNewChallengeStarted;
    BackgroundView view{{
        .parent = world,
        .themesManager = themes,
        .gameTypeVariable = gameType,
        .onBackgroundLoadedEvent = onBackgroundLoaded,
        .onNewGameStartedEvent = onNewGameStarted,
        .onNewChallengeStartedEvent = onNewChallengeStarted,
    }};
};

TEST_P(BackgroundViewTest, TheOverlaysFollowTheTypeOfTheGameBeingDealt) {
    const OverlayCase& c = GetParam();
    gameType.SetValue(c.type);
    view.OnEnable();
    EXPECT_FLOAT_EQ(view.DailyChallengeOverlayAlpha(), c.dailyChallenge);
    EXPECT_FLOAT_EQ(view.JigsawEventOverlayAlpha(), c.jigsawEvent);

    // A game type chosen and then declined changes nothing until a deal of that type begins.
    gameType.SetValue(GameTypes::Regular);
    dispatcher.Update();
    EXPECT_FLOAT_EQ(view.DailyChallengeOverlayAlpha(), c.dailyChallenge);
    // A daily challenge starts through its own event, the other types through the new-game event.
    // The type is Regular by now, so both alphas must drop to 0.
    SimpleEvent& start = c.type == GameTypes::DailyChallenge ? onNewChallengeStarted : onNewGameStarted;
    start.Invoke();
    EXPECT_FLOAT_EQ(view.DailyChallengeOverlayAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(view.JigsawEventOverlayAlpha(), 0.0f);

    // For DailyChallenge, a view that still listened would go back to 1 here.
    gameType.SetValue(c.type);
    view.OnDisable();
    start.Invoke();
    EXPECT_FLOAT_EQ(view.DailyChallengeOverlayAlpha(), 0.0f) << "a disabled view no longer listens";
}

std::string TypeName(const ::testing::TestParamInfo<OverlayCase>& info) {
    static const char* const names[] = {"Regular", "DailyChallenge", "JigsawEvent", "JourneysEvent"};
    // The enum value is the index, so the names must keep the order of GameTypes.
    return names[static_cast<int>(info.param.type)];
}

INSTANTIATE_TEST_SUITE_P(Types, BackgroundViewTest,
                         ::testing::Values(OverlayCase{GameTypes::Regular, 0.0f, 0.0f},
                                           OverlayCase{GameTypes::DailyChallenge, 1.0f, 0.0f},
                                           OverlayCase{GameTypes::JigsawEvent, 0.0f, 1.0f},
                                           OverlayCase{GameTypes::JourneysEvent, 0.0f, 0.0f}),
                         TypeName);

}  // namespace
}  // namespace tenfold
