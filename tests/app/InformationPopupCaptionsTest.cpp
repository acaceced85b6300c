#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameSessionTest.h"

namespace tenfold {
namespace {

// The information popup's buttons in every language, with the captions the game gives them.
class InformationPopupCaptionsTest : public GameSessionTest {
protected:
    InformationPopupCaptionsTest() : GameSessionTest("information_captions") {}
};

TEST_F(InformationPopupCaptionsTest, EveryCaptionKeepsItsSizeWhereItFitsAndNoneIsCut) {
    using Type = InformationPopupButton::Type;
    // The button rows of the game's messages: a new deal, a change of the number of suits, a reset of the
    // statistics, a plain notice.
    const std::vector<std::vector<std::pair<Type, std::string>>> rows = {
        {{Type::Accept, "continue"}, {Type::Decline, "back"}},
        {{Type::Decline, "ok"}, {Type::Accept, "new_deal"}},
        {{Type::Decline, "no"}, {Type::Accept, "yes"}},
        {{Type::Decline, "ok"}},
    };
    StartAndWaitForBoard(Options());
    // Whether a caption spilled is known once it is drawn.
    driver->App().SetPixelsDrawn(true);
    const float scale = driver->App().MainScene().UI().ScaleFactor();
    Popup_Information& popup = driver->App().InformationPopupView();
    for (const std::string language : {"en", "de", "fr"}) {
        driver->App().Localization().SetLanguage(language);
        driver->Step(2);
        for (const auto& row : rows) {
            std::vector<InformationPopupButton> buttons;
            for (const auto& [type, key] : row) {
                buttons.push_back({type, key, [] {}});
            }
            driver->App().InformationPopup().Invoke("new_game_confirmation_title", "new_game_confirmation_description",
                                                    false, buttons);
            driver->Step(40);
            ASSERT_TRUE(popup.IsOnTop());
            for (const auto* pool : {&popup.DeclineButtons(), &popup.AcceptButtons()}) {
                for (const auto& view : *pool) {
                    if (!view->ThisButton().ActiveSelf()) {
                        continue;
                    }
                    const Text& caption = view->TextView();
                    SCOPED_TRACE(language + ": " + caption.GetText());
                    EXPECT_FLOAT_EQ(caption.FontSize(), view->Style().fontSize) << "made smaller for another caption";
                    EXPECT_FALSE(caption.OverflowedWhenDrawn());
                    if (caption.GetText().find(' ') != std::string::npos) {
                        // A caption of several words fits at its full size, on two lines if need be.
                        const TextLayoutResult layout = caption.Measure(scale);
                        EXPECT_LE(float(layout.width), caption.RectSize().x * scale + 0.5f);
                        EXPECT_LE(float(layout.height), caption.RectSize().y * scale + 0.5f);
                    }
                }
            }
            driver->Screenshot(Output("information-" + language + "-" + row.back().second + "_720x1280.png"));
            driver->PressBack();
            driver->Step(40);
        }
    }
}

}  // namespace
}  // namespace tenfold
