/*
 * A click clears nothing by itself; it sends a question through the popup channel, and only the
 * accept action resets the statistics.
 */
#pragma once

#include "flow/StatisticsManager.h"
#include "services/ButtonElement.h"
#include "services/InformationPopupEvent.h"

namespace tenfold {

// Asks before every statistic is cleared.
class UIButton_ResetStats : public ButtonElement {
public:
    UIButton_ResetStats(Button& button, InformationPopupEvent& popupEvent, StatisticsManager& statisticsManager)
        : ButtonElement(button), _popupEvent(popupEvent), _statisticsManager(statisticsManager) {}

    void OnButtonClick() override {
        ButtonElement::OnButtonClick();
        // The false marks the texts as keys, so the popup localises them. The accept action
        // captures this, so the button must live until the question is answered.
        _popupEvent.Invoke("reset_stats_title", "reset_stats_description", false,
                           {{InformationPopupButton::Type::Decline, "no", [] {}},
                            {InformationPopupButton::Type::Accept, "yes", [this] { _statisticsManager.Reset(); }}});
    }

private:
    InformationPopupEvent& _popupEvent;
    StatisticsManager& _statisticsManager;
};

}  // namespace tenfold
