/*
 * Checks how a version string becomes a number and a label text, and how quick taps on that label
 * open the debug popup. The fixture holds the scene, the pointer router, the UI states and a clock
 * kept in a plain variable. A tap test activates the game state, builds a view with MakeView and
 * calls TapAt, which sets the clock and then sends a press and a release through the router.
 * Results are read from the current UI state, the number of reported openings and the view's click
 * count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Dispatcher.h"
#include "engine/PointerInput.h"
#include "engine/Scene.h"
#include "framework/RemoteConfigSource.h"
#include "services/UIState.h"
#include "services/UIStatePopup.h"
#include "services/UISystem.h"
#include "shell/menu/CustomVersionCode_Quillon.h"
#include "shell/menu/UI_VersionView.h"

namespace tenfold {
namespace {

// The last piece is padded to three digits before joining: 1.2.3 becomes 1, 2, 003 and gives
// 12003, while 3.1.1000 keeps its four digits and gives 311000. A missing, signed or non-numeric
// piece gives 0, and so does a result too large for an int.
TEST(CustomVersionCodeTest, ThePiecesSideBySideTheLastOneThreeDigitsWide) {
    const struct {
        const char* version;
        int code;
    } cases[] = {
        {"1.2.3", 12003},   {"2.10.45", 210045}, {"0.4.0", 4000}, {"3.1.1000", 311000},
        {"1.2.007", 12007}, {"7", 7},            {"1.2.x", 0},    {"", 0},
        {"1..2", 0},        {"1.2.", 0},         {"1.2.-3", 0},   {"99999.99999.999", 0},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(CustomVersionCode_Quillon::GetVersionCode(row.version), row.code) << row.version;
    }
}

struct QaRemote : IRemoteConfigSource {
    std::optional<std::string> value;
    std::optional<std::string> GetValue(const std::string&) const override { return value; }
    BoolEvent& OnFetch() override { return fetch; }
    BoolEvent fetch;
};

// The label in a scene without a window; taps go through the pointer router, and the clock is the test's own.
class VersionViewTest : public ::testing::Test {
protected:
    // The remote value is set before Enable, so it is in place when the variable is switched on.
    // Each call replaces commands, which the previous view was built on, so that view should be
    // gone first; the device loop keeps its view local to one pass.
    std::unique_ptr<UI_VersionView> MakeView(bool qaConfig, bool qaSwitch) {
        remote.value = qaConfig ? "true" : "false";
        qaDeviceConfig.Enable();
        commands = std::make_unique<GamesManagerCommands>(qaDeviceConfig, qaSwitch);
        return std::make_unique<UI_VersionView>(UI_VersionView::Refs{
            .button = label,
            .textView = text,
            .activeState = debug,
            .localizationSystem = localization,
            .gamesManager = *commands,
            .versionText = "1.2.3",
            .now = [this] { return now; },
            .logAdminPanelOpen = [this] { ++reported; },
        });
    }
    void TapAt(double seconds) {
        now = seconds;
        const Vector2 point = scene.NodeToScreen(label).Apply({0, 0});
        input.Press(0, point);
        input.Release(0, point);
    }

    Dispatcher dispatcher;
    Scene scene;
    PointerInput input{scene};
    QaRemote remote;
    BoolVariable_Configurable qaDeviceConfig{remote, dispatcher, "qa_device", false};
    std::unique_ptr<GamesManagerCommands> commands;
    StringVariable language{dispatcher, "language", "en"};
    LocalizationSystem localization{language, TENFOLD_SOURCE_DATA_DIR "/localization"};
    UISystem ui;
    UIState game{ui, "Game"};
    UIStatePopup debug{ui, "Popup_Debug"};
    FontLibrary fonts;
    // Members are initialised in declaration order, and MakeLabel uses scene, so scene must stay
    // above this line and text, a child of the label, below it.
    Button& label = MakeLabel();
    Text& text = label.AddChild<Text>(fonts, "Text");
    double now = 0.0;
    int reported = 0;

private:
    Button& MakeLabel() {
        scene.SetScreen({720, 1280});
        auto& button = scene.UI().AddChild<Button>("Version");
        button.Place({0.5f, 0.5f}, {0, 0}, {600, 80});
        scene.UI().LayoutAll();
        return button;
    }
};

TEST_F(VersionViewTest, TheLabelReadsTheVersion) {
    const auto view = MakeView(false, false);
    EXPECT_EQ(text.GetText(), "Version: 1.2.3");
}

TEST_F(VersionViewTest, TheFifthQuickTapOpensTheDebugPopupOnAQaDeviceOnly) {
    const struct {
        const char* name;
        bool qaConfig;
        bool qaSwitch;
        bool opens;
    } devices[] = {{"a player's device", false, false, false},
                   {"marked by the configuration", true, false, true},
                   {"started with the switch", false, true, true}};
    for (const auto& device : devices) {
        game.Activate();
        reported = 0;
        const auto view = MakeView(device.qaConfig, device.qaSwitch);
        for (double at : {10.0, 10.5, 11.0, 11.5}) {
            TapAt(at);
        }
        EXPECT_EQ(ui.CurrentState(), &game) << device.name << ": four taps do nothing";
        // This tap comes exactly 1.0 s after the one at 11.5, so a gap of a full second still
        // counts as quick.
        TapAt(12.5);
        EXPECT_EQ(ui.CurrentState() == &debug, device.opens) << device.name;
        EXPECT_EQ(reported, device.opens ? 1 : 0) << device.name;
        // The fifth tap resets the count even on a device where nothing opens.
        EXPECT_EQ(view->CountOfClicks(), 0) << device.name;
    }
}

TEST_F(VersionViewTest, ATapMoreThanASecondLateStartsTheCountAgain) {
    game.Activate();
    const auto view = MakeView(true, false);
    for (double at : {1.0, 1.5, 2.0, 2.5}) {
        TapAt(at);
    }
    TapAt(3.5001);
    EXPECT_EQ(ui.CurrentState(), &game);
    EXPECT_EQ(view->CountOfClicks(), 1);
    // The late tap already counts as the first, so these four bring the count to five at 5.5.
    for (double at : {4.0, 4.5, 5.0, 5.5}) {
        TapAt(at);
    }
    EXPECT_EQ(ui.CurrentState(), &debug) << "five quick taps after the late one";
    EXPECT_EQ(reported, 1);
}

}  // namespace
}  // namespace tenfold
