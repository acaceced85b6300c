#pragma once

#include <vector>

#include "engine/Text.h"
#include "flow/StatisticsManager.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// One row of the statistics popup: the value of one statistic for the suit tab shown, refreshed when the popup
// opens, when the tab changes and after a reset.
class StatView : public UIBehaviour_Component {
public:
    StatView(UIBehaviour& owner, Stats stat, Text& textView, GameModeVariable& statsSuitVariable,
             StatisticsManager& statisticsManager, SimpleEvent& onStatsResetEvent)
        : UIBehaviour_Component(owner),
          _stat(stat),
          _textView(textView),
          _statsSuitVariable(statsSuitVariable),
          _statisticsManager(statisticsManager),
          _onStatsResetEvent(onStatsResetEvent) {}
    ~StatView() override { Deactivated(); }

    void Activated() override;
    void Deactivated() override;
    void Refresh() { _textView.SetText(_statisticsManager.GetStatString(_statsSuitVariable.Value(), _stat)); }

    Stats GetStat() const { return _stat; }
    Text& TextView() const { return _textView; }

private:
    Stats _stat;
    Text& _textView;
    GameModeVariable& _statsSuitVariable;
    StatisticsManager& _statisticsManager;
    SimpleEvent& _onStatsResetEvent;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
