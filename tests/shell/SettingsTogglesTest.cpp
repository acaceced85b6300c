/*
 * Checks how two kinds of settings switch keep a toggle and a stored value in step, and how a
 * toggle group keeps one choice on. In the fixture, showing and hiding the owner view decides when
 * switches read and write; taps go straight to the toggles. Tests change values while the view is
 * hidden to tell a switch that reads once from one that reads at every show.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Dispatcher.h"
#include "engine/UINode.h"
#include "services/UIBehaviour.h"
#include "services/UISystem.h"
#include "shell/settings/ToggleGroup.h"
#include "shell/settings/UIToggle_Bool.h"
#include "shell/settings/UIToggle_Setting_Bool.h"

namespace tenfold {
namespace {

// A view with switches, shown and hidden by hand, over values set from elsewhere in between.
class SettingsTogglesTest : public ::testing::Test {
protected:
    void Show() { owner.SetShown(true); }
    void Hide() { owner.SetShown(false); }
    // A tap on a switch, as Toggle takes it.
    static void Tap(Toggle& toggle) { toggle.SetIsOn(!toggle.IsOn()); }

    Dispatcher dispatcher;
    UISystem ui;
    // Owns the toggles and views below, which are plain references into it, so it is declared
    // before them and outlives the switches.
    UINode root{"Settings"};
    UIBehaviour owner{ui, root, {}};
    BoolVariable plainValue{dispatcher, "plain", true};
    BoolVariable settingValue{dispatcher, "setting", true};
    Toggle& plainToggle = root.AddChild<Toggle>("Plain");
    Toggle& settingToggle = root.AddChild<Toggle>("Setting");
    Node& onView = root.AddChild<Node>("On");
    Node& offView = root.AddChild<Node>("Off");
    UIToggle_Bool plain{owner, plainValue, plainToggle};
    UIToggle_Setting_Bool setting{{.owner = owner,
                                   .variable = settingValue,
                                   .toggle = settingToggle,
                                   .toggleOnView = onView,
                                   .toggleOffView = offView}};
};

TEST_F(SettingsTogglesTest, BothSwitchesWriteTheirChangesButOnlyTheSettingReadsItsValueAtEveryShow) {
    // Both values start true, so a toggle that is still off proves that creating the switch did
    // not read it.
    EXPECT_FALSE(plainToggle.IsOn()) << "nothing is read before the first show";
    Show();
    EXPECT_TRUE(plainToggle.IsOn());
    EXPECT_TRUE(settingToggle.IsOn());
    EXPECT_TRUE(onView.ActiveSelf());
    EXPECT_FALSE(offView.ActiveSelf());

    Tap(plainToggle);
    Tap(settingToggle);
    EXPECT_FALSE(plainValue.Value());
    EXPECT_FALSE(settingValue.Value());
    EXPECT_FALSE(onView.ActiveSelf());
    EXPECT_TRUE(offView.ActiveSelf());

    Hide();
    plainValue.SetValue(true);
    settingValue.SetValue(true);
    Tap(settingToggle);
    EXPECT_TRUE(settingValue.Value()) << "hidden, the setting's switch writes nothing";
    // Leaves the toggle off while the value is true. Had this been written, the value would be
    // false and the next show would leave the switch off.
    settingToggle.SetIsOn(false);
    Show();
    // Its value was set to true while hidden, yet it keeps the off state from the tap.
    EXPECT_FALSE(plainToggle.IsOn()) << "the plain switch took its value once";
    EXPECT_TRUE(settingToggle.IsOn()) << "the setting's switch shows the value it finds";
    EXPECT_TRUE(onView.ActiveSelf());
    EXPECT_TRUE(settingValue.Value()) << "showing the value is not a change";
}

TEST(SettingsToggleGroupTest, ExactlyOneStaysOnWhateverIsTapped) {
    UINode root{"Choices"};
    Toggle* toggles[] = {&root.AddChild<Toggle>("A"), &root.AddChild<Toggle>("B"), &root.AddChild<Toggle>("C")};
    ToggleGroup group;
    for (Toggle* toggle : toggles) {
        group.Add(*toggle);
    }
    toggles[0]->SetIsOn(true);
    // One digit per toggle in order, so a single comparison checks the chosen one and that the
    // others are off.
    const auto on = [&] {
        std::string shown;
        for (Toggle* toggle : toggles) {
            shown += toggle->IsOn() ? "1" : "0";
        }
        return shown;
    };
    EXPECT_EQ(on(), "100");
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(on(), "001");
    // Switching off the chosen toggle is refused, since it would leave "000"; the choice moves
    // only when another is switched on.
    toggles[2]->SetIsOn(false);
    EXPECT_EQ(on(), "001") << "the chosen one cannot be tapped off";
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(on(), "010");
}

}  // namespace
}  // namespace tenfold
