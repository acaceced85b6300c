/*
 * Builds rows of toggles bound to one speed variable and taps them to see the binding work in both
 * directions: the variable decides which toggle is on at its first frame, and switching a toggle
 * on writes its speed back. The last test carries the chosen speed through to autocomplete and
 * counts the moves made in a fixed time.
 */
#include <memory>
#include <string>
#include <vector>

#include "BarsFixture.h"
#include "board/UIToggle_AnimationSpeed.h"
#include "engine/Text.h"

namespace tenfold::test {
namespace {

// A row of speed toggles, each labelled with its speed, in the middle of the screen as a settings screen would show
// them.
class SpeedTogglesTest : public BarsFixture {
protected:
    FloatVariable& speedVariable = game.currentAnimationSpeedVariable;

    UINode& Row() {
        auto& row = layer.AddChild<UINode>("SpeedToggles");
        row.Place({0.5f, 0.5f}, {0, 0}, {900, 200});
        return row;
    }
    Toggle& AddToggle(UINode& row, float speed) {
        // Three places across: the first toggle lands at -300, the second at 0, the third at 300,
        // and a fourth would start again at -300.
        const int index = int(toggles.size() % 3);
        auto& toggle = row.AddChild<Toggle>("Speed");
        toggle.Place({0.5f, 0.5f}, {float(index - 1) * 300.0f, 30.0f}, {120, 120});
        auto& label = row.AddChild<Text>(fonts, "SpeedLabel");
        label.Place({0.5f, 0.5f}, {float(index - 1) * 300.0f, -70.0f}, {200, 60});
        label.SetFace(FontFace::SansBold);
        label.SetFontSize(44);
        label.SetAlignment(TextAlignment::Center);
        label.SetText("x" + FormatSpeed(speed));
        toggles.push_back(std::make_unique<UIToggle_AnimationSpeed>(
            UIToggle_AnimationSpeed::Refs{
                .routines = App().Routines(), .currentAnimationSpeedVariable = speedVariable, .toggle = toggle},
            speed));
        return toggle;
    }
    // Strips the zeros that std::to_string pads with: 0.5 becomes 0.500000 and then 0.5, while 2
    // becomes 2.000000, loses its zeros and then the bare point as well.
    static std::string FormatSpeed(float speed) {
        std::string text = std::to_string(speed);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
    void TapToggle(const Toggle& toggle) {
        driver.Tap(driver.PointOf(toggle));
        driver.Step();
    }

    // Owned by the derived fixture, so the handlers are destroyed before the base's members they
    // refer to.
    std::vector<std::unique_ptr<UIToggle_AnimationSpeed>> toggles;
};

TEST_F(SpeedTogglesTest, TheCurrentSpeedShowsOnInTheFirstFrameAndATapOnChoosesASpeed) {
    speedVariable.SetValue(2.0f);
    UINode& row = Row();
    Toggle& slow = AddToggle(row, 0.5f);
    Toggle& normal = AddToggle(row, 1.0f);
    Toggle& fast = AddToggle(row, 2.0f);
    EXPECT_FALSE(fast.IsOn()) << "not before its first frame";
    driver.Step();
    EXPECT_FALSE(slow.IsOn());
    EXPECT_FALSE(normal.IsOn());
    EXPECT_TRUE(fast.IsOn());

    TapToggle(normal);
    EXPECT_TRUE(normal.IsOn());
    EXPECT_FLOAT_EQ(speedVariable.Value(), 1.0f);
    Screenshot("speed-toggles");
    // Switching a toggle off leaves the speed as it is.
    TapToggle(normal);
    EXPECT_FALSE(normal.IsOn());
    // Tapping normal did not switch this one off, so the tap turns it off and the speed stays 1.
    TapToggle(fast);
    EXPECT_FALSE(fast.IsOn());
    EXPECT_FLOAT_EQ(speedVariable.Value(), 1.0f);
}

TEST_F(SpeedTogglesTest, TogglesBuiltHiddenReadTheSpeedWhenFirstShown) {
    UINode& row = Row();
    row.SetActive(false);
    Toggle& normal = AddToggle(row, 1.0f);
    Toggle& fast = AddToggle(row, 2.0f);
    Settle(5);
    speedVariable.SetValue(2.0f);
    row.SetActive(true);
    driver.Step();
    EXPECT_FALSE(normal.IsOn());
    EXPECT_TRUE(fast.IsOn());
}

TEST_F(SpeedTogglesTest, AutomaticMovesComeEveryThreeTenthsOfASecondDividedByTheChosenSpeed) {
    // Moves come 0.3 / speed seconds apart, the first at once. At 0.5 the gap is 0.6 seconds, so
    // half a second holds one move; at 2 it is 0.15 seconds, giving moves at 0, 0.15, 0.3 and
    // 0.45.
    const struct {
        float speed;
        std::size_t movesInHalfASecond;
    } cases[] = {{0.5f, 1}, {2.0f, 4}};
    for (const auto& item : cases) {
        game.Deal(3, GameModes::OneSuit);
        Settle(2);
        UINode& row = Row();
        Toggle& toggle = AddToggle(row, item.speed);
        driver.Step();
        TapToggle(toggle);
        ASSERT_FLOAT_EQ(speedVariable.Value(), item.speed);
        game.onAutocompleteClickedEvent.Invoke();
        driver.Step(30);
        EXPECT_EQ(game.movesManager.CompletedMoves().size(), item.movesInHalfASecond) << item.speed;
        game.onAutocompleteClickedEvent.Invoke();
        row.SetActive(false);
    }
}

}  // namespace
}  // namespace tenfold::test
