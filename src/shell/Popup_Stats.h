/*
 * Declares a popup that steers its tabs and rows through one shared game mode variable.
 * ActivateContent sets that variable to the mode in play, and each StatView reads it when it
 * refreshes. The nodes are built once from Refs, and the vectors own only the wrappers around
 * them.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "flow/StatisticsManager.h"
#include "services/InformationPopupEvent.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedTexts.h"
#include "services/Popup.h"
#include "shell/StatView.h"
#include "shell/UIArt.h"
#include "shell/UIButton_ResetStats.h"
#include "shell/UIButton_StatsSuit.h"

namespace tenfold {

// The statistics popup: a tab per number of suits, one row per statistic, and the reset button. It opens on the
// tab of the game in play, whose statistics the player most likely wants to see.
class Popup_Stats : public Popup {
public:
    // The popup and its components keep several of these references, so what they refer to must
    // outlive the popup.
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        const UIArt& art;
        UINode& layer;
        StatisticsManager& statisticsManager;
        GameModeVariable& statsSuitVariable;
        SimpleEvent& onStatsResetEvent;
        InformationPopupEvent& popupEvent;
        LocalizationSystem& localizationSystem;
    };

    // The rows, top to bottom.
    static constexpr Stats kRows[] = {Stats::GamesWon,     Stats::GamesWinRate,        Stats::BestWinStreak,
                                      Stats::BestScore,    Stats::FewestMoves,         Stats::ShortestTime,
                                      Stats::GamesLost,    Stats::GamesWonWithoutUndo};
    // Fixed, not derived from kRows: adding a row means raising the height as well.
    static constexpr Vector2 kPanelSize{940, 1380};

    explicit Popup_Stats(const Refs& refs);
    ~Popup_Stats() override;

    // Runs whenever the content is activated, so a tab picked during an earlier showing is not
    // kept.
    void ActivateContent() override { _statsSuitVariable.SetValue(_statisticsManager.CurrentStatsMode()); }

    const std::vector<std::unique_ptr<UIButton_StatsSuit>>& Tabs() const { return _tabs; }
    const std::vector<std::unique_ptr<StatView>>& Rows() const { return _rows; }
    Button& ResetButton() const { return _resetButton->ThisButton(); }
    Button& CloseButton() const { return *_closeButton; }

private:
    void Build(const Refs& refs);
    void BuildTabs(const Refs& refs, UINode& panel);
    void BuildRows(const Refs& refs, UINode& panel);

    // Const because the popup only asks for the current mode; Refs holds it non-const for the rows
    // and the reset button.
    const StatisticsManager& _statisticsManager;
    GameModeVariable& _statsSuitVariable;
    LocalizedTexts _texts;
    // Points at a node under the panel and does not own it.
    Button* _closeButton = nullptr;
    std::vector<std::unique_ptr<UIButton_StatsSuit>> _tabs;
    std::vector<std::unique_ptr<StatView>> _rows;
    std::unique_ptr<UIButton_ResetStats> _resetButton;
};

}  // namespace tenfold
