#pragma once

#include <optional>
#include <vector>

#include "framework/Events.h"
#include "rules/BoardSettings.h"
#include "rules/CardsManager.h"
#include "rules/IGamePopups.h"
#include "rules/Move.h"

namespace tenfold {

class MovesManager;

// Finds the best move on the board: one scoring of candidate moves serves the hint button, the idle hint, a tap on a
// card, autocomplete and the result simulator, and its finding nothing is what "stuck" means. The search sees the
// real values of face-down cards.
class HintsManager {
public:
    struct Refs {
        MovesManager& movesManager;
        CardsManager& cardsManager;
        BoardSettingsVariable& boardSettingsVariable;
        HintEvent& onHintUsedEvent;
        SimpleEvent& onHintCanceled;
        IGamePopups& popups;
    };

    explicit HintsManager(Refs refs) : _refs(refs) {}

    std::optional<Move> GetNextMoveHint();
    std::vector<Move> GetPossibleMovesForCard(const Card& card, bool sortByUsefulness, bool moveByTap);
    // Scores every move and, when one scores above 0, sorts the list most useful first.
    void CalculateUsefulness(std::vector<Move>& moves, bool moveByTap);
    int CalculateUsefulnessForOpenedCard(const Card& card, const std::vector<CardPtr>& previousColumnCards,
                                         const Move& move);
    static bool HasUsefulMoves(const std::vector<Move>& moves);
    // The middle of the top-scored group (the later middle when the group is even), or null.
    static const Move* GetNextUsefulMove(const std::vector<Move>& moves);
    std::optional<Move> GetNextMoveForCard(const Card& card);
    void UseNextHint(bool shouldPerformMove);
    void ShowAutoHint();
    void CancelHint() { _refs.onHintCanceled.Invoke(); }

private:
    void AppendPossibleMoves(const Card& card, std::vector<Move>& moves) const;
    void ScoreMoves(std::vector<Move>& moves, bool moveByTap);
    int ScoreOpenedCard(const Card& card, const std::vector<CardPtr>& previousColumnCards, const Move& move) const;
    void CollectColumnRuns();

    Refs _refs;
    // Reused from search to search, so a hint allocates nothing once warm.
    std::vector<Move> _candidates;
    std::vector<std::vector<Card*>> _columnRuns;
};

}  // namespace tenfold
