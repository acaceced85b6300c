#pragma once

#include "engine/Text.h"
#include "flow/StatisticsManager.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// One pair of the game-over screen: a statistic of the game just played beside the best of its number of suits
// (the score beside the best score, ...), as the statistics keep them.
class GameOverStatView : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        Stats currentStat;
        Stats bestStat;
        Text& currentStatTextView;
        Text& bestStatTextView;
        // The number of suits the game was played with.
        GameModeVariable& statsSuitVariable;
        const StatisticsManager& statisticsManager;
    };

    explicit GameOverStatView(const Refs& refs) : UIBehaviour_Component(refs.owner), _refs(refs) {}

    void Activated() override {
        const GameModes mode = _refs.statsSuitVariable.Value();
        _refs.currentStatTextView.SetText(_refs.statisticsManager.GetStatString(mode, _refs.currentStat));
        _refs.bestStatTextView.SetText(_refs.statisticsManager.GetStatString(mode, _refs.bestStat));
    }

    const Text& CurrentText() const { return _refs.currentStatTextView; }
    const Text& BestText() const { return _refs.bestStatTextView; }

private:
    Refs _refs;
};

}  // namespace tenfold
