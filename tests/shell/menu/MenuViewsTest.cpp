/*
 * Tests the main menu's small views: the bottom and navigation bars, the game type view, the
 * header, the news dot, the layout of the feature panels and the column of modes. Most tests share
 * a fixture that owns the UI system, its states and a node tree; a test builds its view on that
 * tree, opens the menu, fires events or changes fakes, and reads the nodes back. The dot and the
 * column are tested without opening the menu. Several tests end by hiding or disabling the view
 * and firing once more, to show that it has stopped listening.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeMenuFeature.h"
#include "engine/Dispatcher.h"
#include "framework/RemoteConfigSource.h"
#include "rules/IDailyChallengeState.h"
#include "services/UIState.h"
#include "services/UIStatePopup.h"
#include "services/UISystem.h"
#include "shell/menu/UIView_BottomNavigationBar.h"
#include "shell/menu/UIView_NewGameFeatureAvailable.h"
#include "shell/menu/UI_GameTypeView.h"
#include "shell/menu/UI_HeaderBar_Menu.h"
#include "shell/menu/UI_MenuModesColumn.h"
#include "shell/menu/UI_Menu_LayoutGameModes.h"
#include "shell/menu/UI_NavigationBar.h"

namespace tenfold {
namespace {

// Hands out one text for every key; the layout test rewrites it between rows to switch the
// configured layout.
struct MenuViewsRemote : IRemoteConfigSource {
    std::optional<std::string> value;
    std::optional<std::string> GetValue(const std::string&) const override { return value; }
    BoolEvent& OnFetch() override { return fetch; }
    BoolEvent fetch;
};

// The owner passed to the views under test. It is bound to one state, so their showing and hiding
// follow that state.
struct MenuView : UIBehaviour {
    MenuView(UISystem& ui, UINode& root, UIStateBase& state) : UIBehaviour(ui, root, {&state}) {}
};

// Only active matters to these tests; the seed is fixed and completing the challenge does nothing.
struct Challenge : IDailyChallengeState {
    bool active = false;
    bool IsActive() const override { return active; }
    int Seed() const override { return 0; }
    void CompleteChallenge() override {}
};

// The menu's small views on bare nodes, shown and hidden with a menu state.
class MenuViewsTest : public ::testing::Test {
protected:
    // Runs before each test body, so the owner is enabled and the game state is active while the
    // menu is still closed. A test can build its view first and then see what the first Show()
    // does.
    MenuViewsTest() {
        view.Enable();
        game.Activate();
    }
    void Show() { menu.Activate(); }
    // Takes one step back, so it closes the menu only while the menu is the state on top.
    void Hide() { ui.OnBack(); }

    // The order of these members matters: the states and the view take references to ui, and the
    // view also to root and menu, so those must be built earlier and destroyed later.
    Dispatcher dispatcher;
    UISystem ui;
    UIState game{ui, "Game"};
    UIStatePopup menu{ui, "Popup_MainMenu"};
    UIStatePopup other{ui, "Popup_Other"};
    UINode layers{"Layers"};
    // The top layer is a sibling of the menu's root, not a child, so a node moved into it really
    // leaves the menu's subtree.
    UINode& topLayer = layers.AddChild<UINode>("Top");
    UINode& root = layers.AddChild<UINode>("Menu");
    MenuView view{ui, root, menu};
};

TEST_F(MenuViewsTest, TheBottomBarKeepsItsTopEdgeAndRisesAboveABanner) {
    FakeMenuFeature banner;
    banner.showing = true;
    UINode& bar = root.AddChild<UINode>("Bar");
    UIView_BottomNavigationBar bottom(view, bar, banner);
    const auto top = [&] { return bar.OffsetMax().y; };
    // Taken before the first showing. The height changes below while this edge must not, so the
    // whole difference has to appear at the bottom edge.
    const float shownTop = top();
    Show();
    EXPECT_EQ(bar.SizeDelta().y, UIView_BottomNavigationBar::kHeightWithBanner);
    EXPECT_EQ(top(), shownTop);
    // banner.showing stays true here, so the smaller height must come from the value the event
    // carries and not from asking the banner again.
    banner.visibility.Invoke(false);
    EXPECT_EQ(bar.SizeDelta().y, UIView_BottomNavigationBar::kHeight);
    EXPECT_FALSE(bottom.IsBannerVisible());
    banner.visibility.Invoke(true);
    EXPECT_EQ(bar.SizeDelta().y, UIView_BottomNavigationBar::kHeightWithBanner);
    EXPECT_EQ(top(), shownTop);
    // The bar is hidden at its banner height on purpose: if it still listened, the false that
    // follows would shrink it to kHeight.
    Hide();
    banner.visibility.Invoke(false);
    EXPECT_EQ(bar.SizeDelta().y, UIView_BottomNavigationBar::kHeightWithBanner) << "hidden, it no longer listens";
}

TEST_F(MenuViewsTest, TheNavigationBarLiftsForAThemeFlightUntilTheNextChangeOfState) {
    // Placed ahead of the bar so that the bar's own index is not zero; a bar put back as the first
    // child would be noticed.
    UINode& content = root.AddChild<UINode>("Content");
    UINode& bar = root.AddChild<UINode>("Bar");
    UINode& themes = bar.AddChild<UINode>("Themes");
    SimpleEvent onPlayThemeAnimation;
    ObjectReference<UINode> themesReference;
    UI_NavigationBar navigation({.owner = view,
                                 .canvas = bar,
                                 .themesButtonView = themes,
                                 .topLayer = topLayer,
                                 .onPlayThemeAnimationEvent = onPlayThemeAnimation,
                                 .uiSystem = ui,
                                 .themesButtonReference = themesReference});
    // The shared reference follows the menu's visibility: empty before the first showing, set to
    // the themes button while shown, and empty again after hiding, so others do not hold on to a
    // button that is not on screen.
    EXPECT_EQ(themesReference.objectReference, nullptr);
    Show();
    EXPECT_EQ(themesReference.objectReference, &themes);
    onPlayThemeAnimation.Invoke();
    EXPECT_EQ(bar.Parent(), &topLayer);
    // Opening another popup is the change of state that ends the flight, without any event that
    // says the flight is over.
    other.Activate();
    EXPECT_EQ(bar.Parent(), &root);
    EXPECT_EQ(bar.SiblingIndex(), content.SiblingIndex() + 1) << "back in its own place";
    onPlayThemeAnimation.Invoke();
    // The other popup was opened over the menu, so a single step back would not do; this closes
    // them all and hides the menu with the bar lifted by the second flight.
    ui.OnBackAll();
    EXPECT_EQ(bar.Parent(), &root) << "hiding the menu puts it back too";
    EXPECT_EQ(themesReference.objectReference, nullptr);
    onPlayThemeAnimation.Invoke();
    EXPECT_EQ(bar.Parent(), &root) << "a hidden menu's bar stays";
}

TEST_F(MenuViewsTest, TheGameTypeViewShowsTheChallengeOnlyWhileOneIsPlayed) {
    UINode& regular = root.AddChild<UINode>("Regular");
    UINode& challengeView = root.AddChild<UINode>("Challenge");
    Challenge challenge;
    SimpleEvent onNewGame, onNewChallenge;
    UI_GameTypeView type({.owner = view,
                          .regularGameView = regular,
                          .challengeGameView = challengeView,
                          .dailyChallengesManager = challenge,
                          .onNewGameStartedEvent = onNewGame,
                          .onNewChallengeStartedEvent = onNewChallenge});
    // Shown and hidden are not opposites: a node without a CanvasGroup, or one caught halfway
    // through a fade, fails both. Checking alpha together with the two input flags also catches a
    // view that is invisible but still takes touches.
    const auto shown = [](UINode& node) {
        const CanvasGroup* group = node.Group();
        return group && group->alpha == 1.0f && group->interactable && group->blocksRaycasts;
    };
    const auto hidden = [](UINode& node) {
        const CanvasGroup* group = node.Group();
        return group && group->alpha == 0.0f && !group->interactable && !group->blocksRaycasts;
    };
    Show();
    EXPECT_TRUE(shown(regular) && hidden(challengeView));
    // The flag is set before the event because the event carries no value; the view has to ask the
    // challenge state when it fires. In the reverse order it would still see the old answer.
    challenge.active = true;
    onNewChallenge.Invoke();
    EXPECT_TRUE(hidden(regular) && shown(challengeView));
    challenge.active = false;
    onNewGame.Invoke();
    EXPECT_TRUE(shown(regular) && hidden(challengeView));
}

TEST_F(MenuViewsTest, TheHeaderShowsTheLevelChipWithTheExperienceTrackOnly) {
    UINode& chip = root.AddChild<UINode>("Chip");
    Image& background = chip.AddChild<Image>("XpBackground");
    FakeMenuFeature level;
    level.enabled = false;
    UI_HeaderBar_Menu header({.owner = view,
                              .uiSystem = ui,
                              .levelChip = chip,
                              .xpBackground = background,
                              .xpBackgroundActiveState = menu,
                              .playerLevel = level});
    Show();
    EXPECT_FALSE(chip.ActiveSelf());
    // ActiveSelf() reads the node's own flag, so the background counts as active although the chip
    // above it is off.
    EXPECT_TRUE(background.ActiveSelf());
    Hide();
    // Changed while the menu is closed and without Change(), so the chip has to pick it up from
    // the next showing.
    level.enabled = true;
    Show();
    EXPECT_TRUE(chip.ActiveSelf());
}

// Uses no fixture, since the dot has no owner: OnEnable() and OnDisable() are called by hand. A
// mode lights the dot when it has news, is unlocked and is enabled, all at once.
TEST(NewGameFeatureAvailableTest, TheDotShowsWhileAnEnabledUnlockedModeHasNews) {
    FakeMenuFeature daily, journeys, jigsaw, level;
    SimpleEvent focused;
    UINode marker("Marker");
    UIView_NewGameFeatureAvailable dot({.marker = marker,
                                        .dailyChallenge = daily,
                                        .journeys = journeys,
                                        .jigsaw = jigsaw,
                                        .playerLevel = level,
                                        .onGameStateFocused = focused});
    dot.OnEnable();
    EXPECT_FALSE(marker.ActiveSelf()) << "nothing new anywhere";
    // Each pass breaks one condition at a time and uses a different trigger for the refresh: the
    // mode's own change, the game state gaining focus, and the player level's change. It ends with
    // the mode unlocked and enabled but without news, so the dot is off again and the next mode
    // alone can light it.
    for (FakeMenuFeature* mode : {&daily, &journeys, &jigsaw}) {
        mode->news = true;
        mode->Change();
        EXPECT_FALSE(marker.ActiveSelf()) << "news of a locked mode";
        mode->unlocked = true;
        mode->enabled = false;
        focused.Invoke();
        EXPECT_FALSE(marker.ActiveSelf()) << "news of a mode that is off";
        mode->enabled = true;
        level.Change();
        EXPECT_TRUE(marker.ActiveSelf());
        mode->news = false;
        focused.Invoke();
        EXPECT_FALSE(marker.ActiveSelf());
    }
    dot.OnDisable();
    // Daily was left unlocked and enabled by the loop, so this news would light the dot if it were
    // still subscribed.
    daily.news = true;
    daily.Change();
    EXPECT_FALSE(marker.ActiveSelf()) << "disabled, it no longer listens";
}

TEST_F(MenuViewsTest, TheFeaturePanelsTakeTheLayoutOfTheConfigurationAndTheRunningEvents) {
    MenuViewsRemote remote;
    BoolVariable_Configurable oldLayout(remote, dispatcher, "main_menu_old_layout", false);
    // The fakes start enabled, so the check-in, goals and daily panels are present in every row of
    // the table; just the journeys and jigsaw flags vary.
    FakeMenuFeature journeys, jigsaw, daily, checkIn, goals;
    UINode &oldViews = root.AddChild<UINode>("Old"), &newViews = root.AddChild<UINode>("New"),
           &middle = root.AddChild<UINode>("Middle"), &checkInPanel = root.AddChild<UINode>("CheckIn"),
           &goalsPanel = root.AddChild<UINode>("Goals"), &newJigsaw = root.AddChild<UINode>("NewJigsaw"),
           &newJigsawContent = newJigsaw.AddChild<UINode>("Content"),
           &oldJigsaw = root.AddChild<UINode>("OldJigsaw"), &dailyPanel = root.AddChild<UINode>("Daily");
    auto& modes = root.AddChild<UI_MenuModesColumn>(10.0f, "Modes");
    UI_Menu_LayoutGameModes layout({.owner = view,
                                    .mainMenuOldLayoutConfig = oldLayout,
                                    .journeys = journeys,
                                    .jigsaw = jigsaw,
                                    .dailyChallenge = daily,
                                    .checkIn = checkIn,
                                    .dailyGoals = goals,
                                    .gameModes = modes,
                                    .oldLayoutViews = oldViews,
                                    .newLayoutViews = newViews,
                                    .middleContent = middle,
                                    .checkInPanel = checkInPanel,
                                    .dailyGoalsPanel = goalsPanel,
                                    .newLayoutJigsawPanel = newJigsaw,
                                    .newLayoutJigsawContent = newJigsawContent,
                                    .oldLayoutJigsawPanel = oldJigsaw,
                                    .dailyChallengePanel = dailyPanel});
    // The panels are 100 high here; the modes keep 24 clear of the lowest.
    const struct {
        // The first three fields are the input, the rest the expected layout. The check-in and
        // goals panels move down and shrink only with the old layout and journeys together. The
        // new jigsaw panel is 154 high when the new layout meets a running jigsaw event, otherwise
        // -25 with its content off. The daily panel moves aside when either event runs, and lower
        // when both do.
        bool old, journeys, jigsaw;
        Vector2 checkInPivot, checkIn, goals;
        float panelsScale, jigsawHeight;
        Vector2 oldJigsaw, daily;
        // Distance from the top to the lowest panel edge plus 24. Hung from the top at 0 with
        // scale 1, a panel ends at 100, giving 124. Centred at -310 with scale 0.8, half its
        // height is 40, so it ends at 350, giving 374.
        float dailyScale, modesTop;
    } cases[] = {
        {false, false, false, {0.5f, 1.0f}, {-261, 0}, {261, 0}, 1.0f, -25, {-263, -150}, {0, -150}, 1.0f, 124},
        {false, true, true, {0.5f, 1.0f}, {-261, 0}, {261, 0}, 1.0f, 154, {263, 210}, {263, -285}, 0.7f, 124},
        {false, false, true, {0.5f, 1.0f}, {-261, 0}, {261, 0}, 1.0f, 154, {-263, -150}, {263, -150}, 0.8f, 124},
        {true, false, false, {0.5f, 1.0f}, {-261, 0}, {261, 0}, 1.0f, -25, {-263, -150}, {0, -150}, 1.0f, 124},
        {true, true, false, {0.5f, 0.5f}, {-335, -310}, {335, -310}, 0.8f, -25, {263, 210}, {263, -150}, 0.7f, 374},
        {true, true, true, {0.5f, 0.5f}, {-335, -310}, {335, -310}, 0.8f, -25, {263, 210}, {263, -285}, 0.7f, 374},
        {true, false, true, {0.5f, 1.0f}, {-261, 0}, {261, 0}, 1.0f, -25, {-263, -150}, {263, -150}, 0.8f, 124},
    };
    for (const auto& row : cases) {
        const std::string name = std::string("old ") + (row.old ? "1" : "0") + " journeys " +
                                 (row.journeys ? "1" : "0") + " jigsaw " + (row.jigsaw ? "1" : "0");
        // The text must be in place before Enable() reads it, and both before Show(), which is
        // when the layout is applied.
        remote.value = row.old ? "true" : "false";
        oldLayout.Enable();
        journeys.enabled = row.journeys;
        jigsaw.enabled = row.jigsaw;
        Show();
        EXPECT_EQ(oldViews.ActiveSelf(), row.old) << name;
        EXPECT_EQ(newViews.ActiveSelf(), !row.old) << name;
        // The middle content is put away by a zero scale instead of being deactivated, so its
        // scale is what tells the layouts apart.
        EXPECT_EQ(middle.LocalScale().x, row.old ? 1.0f : 0.0f) << name;
        EXPECT_EQ(checkInPanel.AnchorMin(), (Vector2{0.5f, 1.0f})) << name << ": hung from the top";
        EXPECT_EQ(checkInPanel.Pivot(), row.checkInPivot) << name;
        EXPECT_EQ(goalsPanel.Pivot(), row.checkInPivot) << name;
        EXPECT_FLOAT_EQ(modes.ClearTop(), row.modesTop) << name << ": the modes keep clear of the panels";
        EXPECT_FLOAT_EQ(modes.ClearBottom(), 24.0f) << name;
        EXPECT_EQ(checkInPanel.AnchoredPosition(), row.checkIn) << name;
        EXPECT_EQ(goalsPanel.AnchoredPosition(), row.goals) << name;
        EXPECT_EQ(goalsPanel.LocalScale().x, row.panelsScale) << name;
        EXPECT_EQ(newJigsaw.SizeDelta().y, row.jigsawHeight) << name;
        EXPECT_EQ(newJigsawContent.ActiveSelf(), row.jigsawHeight > 0) << name;
        EXPECT_EQ(oldJigsaw.AnchoredPosition(), row.oldJigsaw) << name;
        EXPECT_EQ(dailyPanel.AnchoredPosition(), row.daily) << name;
        EXPECT_EQ(dailyPanel.LocalScale().y, row.dailyScale) << name;
        EXPECT_EQ(newJigsaw.ActiveSelf(), row.jigsaw) << name << ": the jigsaw panel shows with its event";
        Hide();
    }
    // A jigsaw event that starts while the menu is open unfolds its panel at once.
    remote.value = "false";
    oldLayout.Enable();
    // The menu opens with the event off and the panel folded, so Change() alone has to unfold it
    // to 154 without another showing.
    jigsaw.enabled = false;
    Show();
    jigsaw.enabled = true;
    jigsaw.Change();
    EXPECT_EQ(newJigsaw.SizeDelta().y, 154.0f);
    EXPECT_TRUE(newJigsawContent.ActiveSelf());
    Hide();
    // Goals stays enabled, which shows that each panel follows its own feature and not its
    // neighbour.
    checkIn.enabled = false;
    daily.enabled = false;
    Show();
    EXPECT_FALSE(checkInPanel.ActiveSelf()) << "no check-in, no panel";
    EXPECT_FALSE(dailyPanel.ActiveSelf()) << "no daily challenge, no panel";
    EXPECT_TRUE(goalsPanel.ActiveSelf());
    Hide();
    // Check-in is still off from the step before, so now neither top panel is left and the
    // clearance falls to the bare margin of 24.
    goals.enabled = false;
    Show();
    EXPECT_FLOAT_EQ(modes.ClearTop(), 24.0f) << "no panel: the modes may take the whole content";
}

// Three modes of 100 with gaps of 10 need 320: in the middle of the column while the room kept along its top
// allows, moved down below that room when not, shrunk as a whole when the room left is too small, and the hidden
// ones take no room.
TEST_F(MenuViewsTest, TheModesColumnKeepsClearOfThePanelsAndShrinksOnlyWhenItMust) {
    UINode& content = root.AddChild<UINode>("Content");
    auto& column = content.AddChild<UI_MenuModesColumn>(10.0f, "Modes");
    // The column fills its parent, so resizing the content below is enough to give the modes a new
    // room.
    column.Stretch();
    for (int mode = 0; mode < 4; ++mode) {
        column.AddChild<UINode>("Mode" + std::to_string(mode)).SetSizeDelta({400, 100});
    }
    // Counted in, a fourth mode would raise the need from 320 to 430 and change the scale and top
    // of the rows.
    column.Children()[3]->SetActive(false);
    // Tops and bottoms measured from the content's top edge, downwards.
    const struct {
        // In the third row the centre would be 12..332, past the foot limit of 344 - 24 = 320, so
        // the top moves up by 12 to 0. In the fourth, 400 - 200 - 24 leaves 176, and 176 / 320 is
        // 0.55. In the fifth the width decides: 200 / 400 is 0.5, the height becomes 160, and (800
        // - 160) / 2 puts the top at 320.
        Vector2 room;
        float clearTop, scale, top;
    } cases[] = {
        {{500, 800}, 100, 1.0f, 240},  // the middle (240..560) is clear of the top 100
        {{500, 600}, 200, 1.0f, 200},  // the middle (140..460) is not: just below the 200
        {{500, 344}, 0, 1.0f, 0},      // centred it would reach into the 24 kept at the foot: moved up
        {{500, 400}, 200, 0.55f, 200}, // 176 left of 400: shrunk to 176, below the 200
        {{200, 800}, 0, 0.5f, 320},    // too wide: half the size, centred
    };
    for (const auto& row : cases) {
        const std::string name = std::to_string(row.room.x) + " by " + std::to_string(row.room.y) + " clear of " +
                                 std::to_string(row.clearTop);
        // Clearance and size are both set before Layout(), because the corners read afterwards are
        // those of the last layout.
        column.SetClearance(row.clearTop, 24);
        content.SetSizeDelta(row.room);
        content.Layout({0, 0, 0, 0});
        EXPECT_NEAR(column.LocalScale().y, row.scale, 0.01f) << name;
        // Corner 0 is a bottom one and corner 1 a top one. World y grows upwards, so subtracting
        // from the content's top edge gives distances that grow downwards, like those in the
        // table. Child 2 is the last visible mode.
        Vector2 first[4], last[4], box[4];
        static_cast<UINode&>(*column.Children()[0]).GetWorldCorners(first);
        static_cast<UINode&>(*column.Children()[2]).GetWorldCorners(last);
        content.GetWorldCorners(box);
        const float top = box[1].y - first[1].y;
        const float bottom = box[1].y - last[0].y;
        EXPECT_NEAR(top, row.top, 0.5f) << name;
        EXPECT_GE(top, row.clearTop - 0.01f) << name << ": clear of the panels";
        // The shrunk row meets this limit exactly: 200 + 176 is 376, and 400 - 24 is 376 too,
        // hence the small tolerance.
        EXPECT_LE(bottom, row.room.y - 24 + 0.01f) << name << ": clear of the foot";
    }
}

}  // namespace
}  // namespace tenfold
