#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/AssetStore.h"
#include "engine/Text.h"
#include "services/LocalizationSystem.h"
#include "services/UIBehaviour_Component.h"
#include "shell/gameover/AutomaticPlayers.h"
#include "shell/gameover/IGameOverGame.h"

namespace tenfold {

// The line saying how the player's won game compares with automatic players of the same deal. The plays run on the
// asset store's worker, never in a frame; the line shows once they are in, and at once for a deal already played.
// A game not won shows no line.
class UIText_PercentOfPlayers : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        Text& descriptionTextView;
        LocalizationSystem& localizationSystem;
        AssetStore& offFrame;
        const IGameOverGame& game;
        // Whether the game was won, asked when the line shows.
        std::function<bool()> isGameWon;
    };

    explicit UIText_PercentOfPlayers(Refs refs);
    ~UIText_PercentOfPlayers() override;

    void Activated() override;
    // Starts the plays of the deal just won, when they are not in or on their way yet, so that the line is ready
    // by the time the screen opens.
    void PlayAhead();
    // "N1": one decimal, with the language's decimal mark.
    static std::string FormatPercent(float percent, const std::string& language);

private:
    struct Deal {
        int seed = 0;
        GameModes mode = GameModes::OneSuit;
        bool operator==(const Deal&) const = default;
    };

    void Show();

    Refs _refs;
    std::optional<Deal> _playedDeal;
    std::vector<AutomaticPlay> _plays;
    std::optional<Deal> _pendingDeal;
    // Goes with the view, so plays that come in after it are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
