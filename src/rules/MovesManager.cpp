/*
 * Player actions, undo and lifted runs all end in DoMove, which validates the move, applies it to
 * the cards forward or backward, refreshes the columns it affects and then raises the events.
 * Outside a simulation it also restarts the pending completion check and saves. The history is
 * edited while a move is applied, and an undo can trigger the undo of the entry before it. Runs
 * that the board flies to a foundation wait in a list of landings, and their columns are refreshed
 * when they land or when the next move settles them.
 */
#include "rules/MovesManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "rules/HintsManager.h"

namespace tenfold {
namespace {

// A location outside the three cases counts zero piles, so every column index fails the range
// check in IsApplicable.
int PileCount(const CardsData& data, CardLocation location) {
    switch (location) {
        case CardLocation::Board:
            return static_cast<int>(data.BoardColumnsData.size());
        case CardLocation::Stock:
            return static_cast<int>(data.StockColumnsData.size());
        case CardLocation::Foundation:
            return static_cast<int>(data.FoundationColumnsData.size());
    }
    return 0;
}

}  // namespace

MovesManager::~MovesManager() { OnDisable(); }

void MovesManager::OnEnable() {
    // Old subscriptions are dropped first, so enabling twice does not make one click act twice.
    OnDisable();
    _subscriptions.push_back(_refs.onUndoClickedEvent.Subscribe([this] { UndoLatestMove(); }));
    _subscriptions.push_back(_refs.onStockClickedEvent.Subscribe([this] { UseCardsFromStock(); }));
    _subscriptions.push_back(_refs.onAutocompleteClickedEvent.Subscribe([this] { OnAutocompleteClicked(); }));
    _subscriptions.push_back(
        _refs.onHintUsedEvent.Subscribe([this](const Move& move, bool alreadyCompleted, bool isAutoHint) {
            OnHintUsed(move, alreadyCompleted, isAutoHint);
        }));
    _subscriptions.push_back(_refs.onRunLandedEvent.Subscribe([this](const Move& move) { OnRunLanded(move); }));
}

void MovesManager::OnDisable() {
    _subscriptions.clear();
    _refs.routines.Kill(_autocompleteHandle);
    CancelPendingChecks();
}

// A move from a damaged save or a damaged layout could name cards or piles that do not exist; it is dropped.
bool MovesManager::IsApplicable(const Move& move) const {
    const auto& data = _refs.cardsDataVariable.Value();
    const int cardCount = static_cast<int>(data.AvailableCards.size());
    const auto& ids = move.CardIds();
    // Ids must lie between 0 and the card count minus one: with 104 cards, 103 passes and 104
    // fails. The apply steps dereference the looked-up cards without a null check and read the
    // first id, so they depend on this test.
    if (ids.empty() || std::any_of(ids.begin(), ids.end(), [cardCount](int id) { return id < 0 || id >= cardCount; })) {
        return false;
    }
    auto inRange = [&data](CardLocation location, int column) {
        return column >= 0 && column < PileCount(data, location);
    };
    if (!inRange(move.FromLocation(), move.FromColumnId()) || !inRange(move.ToLocation(), move.ToColumnId())) {
        return false;
    }
    // A deal and its undo spread the cards over the first columns, one each.
    const bool spread = (move.FromLocation() == CardLocation::Stock || move.ToLocation() == CardLocation::Stock) &&
                        move.MoveType() == MoveType::General;
    // A deal of 10 cards needs at least 10 board columns. Power-up moves that touch the stock go
    // to a single column and are not limited here.
    return !spread || static_cast<int>(ids.size()) <= PileCount(data, CardLocation::Board);
}

// The move is taken by value because UndoLatestMove passes the last history entry, which
// ApplyBackward deletes before it turns its own copy around.
void MovesManager::DoMove(Move move, bool isUndo) {
    // While a deal is in flight a move is dropped, not queued; wild card moves are exempt.
    if (!move.IsWildCardsUsed() && ShouldWaitStockCardsAnimation()) {
        return;
    }
    if (!IsApplicable(move)) {
        Log::Error("MovesManager", "a move names cards or piles that do not exist; it is dropped:" + move.ToString());
        return;
    }
    _refs.gameResultSimulator.ParseMove(move);
    if (isUndo) {
        ApplyBackward(move);
    } else {
        ApplyForward(move);
    }
    // This has to follow the apply step, since the consequences are read from the changed layout.
    ApplyConsequences(move);
    _refs.onMoveCompletedEvent.Invoke(move);
    // A simulation has no delayed checks, so finished runs are lifted right here. Each lift enters
    // DoMove again and scans again, which ends once no column holds a full run. Nothing is saved
    // on this path.
    if (IsSimulating()) {
        for (int column = 0; column < _refs.cardsManager.CountOfBoardColumns(); ++column) {
            CompleteColumn(column);
        }
        return;
    }
    if (move.FromLocation() == CardLocation::Foundation || move.ToLocation() == CardLocation::Foundation) {
        _refs.onLevelCompletionChangedEvent.Invoke();
    }
    // Checks left from the previous move would judge a layout that has since changed.
    CancelPendingChecks();
    // An undo starts no completion check and so raises the refresh event itself; after a forward
    // move that event comes from BoardCheck.
    if (isUndo) {
        _refs.onBoardRefreshedEvent.Invoke();
    } else {
        // The handle is assigned once the first step has run, so a run lifted inside that step supersedes the
        // check that was pending before this move, not this one.
        _completionCheckHandle = _refs.routines.Start(CheckCompletionAfterMove(move));
    }
    SaveData();
}

void MovesManager::ApplyBackward(Move& move) {
    // The entry leaves the history before anything else, so the nested undo at the end finds the
    // move before it. After TurnAround the "to" side is the place the cards originally came from.
    DeleteMove();
    move.TurnAround();
    auto& cards = _refs.cardsManager;
    if (move.ShouldOpenCard() && move.ToLocation() == CardLocation::Board) {
        // The card that lay just above the moved cards is turned down again. It is found by its place rather than
        // as the column's last card, because a wand card may have been taken from under face-up cards.
        const auto& column = cards.GetCardsInColumn(move.ToColumnId());
        // FromIndex is still the place the first card held in its old column: cards taken from
        // index 5 have their neighbour at 4, and cards taken from index 0 have none.
        const int above = move.FromIndex() - 1;
        if (above >= 0 && above < static_cast<int>(column.size())) {
            column[static_cast<std::size_t>(above)]->SetIsOpened(false);
            column[static_cast<std::size_t>(above)]->SetUncovered(false);
        }
    }
    for (int id : move.CardIds()) {
        Card& card = *cards.GetCardWithId(id);
        card.SetLocation(move.ToLocation());
        card.SetColumn(move.ToColumnId(), move.FromIndex());
        // Cards return face down if they go back to the stock or were face down when they were
        // taken.
        const bool opened = !move.ShouldCloseOnUndo() && move.ToLocation() != CardLocation::Stock;
        card.SetIsOpened(opened);
        card.SetUncovered(opened);
        card.SetIsVisible(true);
        if (move.ToLocation() != CardLocation::Board) {
            card.SetIsInteractable(false);
        }
    }
    cards.PrepareForMove(move);
    const Card& first = *cards.GetCardWithId(move.CardIds().front());
    // The wand records one move per card, so undoing its last card continues through the run until
    // the card numbered like the foundation size is back. With 13 cards per foundation, that is
    // the card with value 13.
    const bool wandRunContinues = move.IsMagicWandUsed() && first.ValueNumber() != BoardSettings().CountOfCardsInFoundation;
    // A run is lifted as a follow-up to another move, so undoing the lift also undoes the move
    // that completed it. The nested undo raises all its events before the outer one reaches its
    // own.
    const bool liftedRun = move.MoveType() == MoveType::General && move.FromLocation() == CardLocation::Foundation;
    if (wandRunContinues || liftedRun) {
        UndoLatestMove();
    }
}

void MovesManager::ApplyConsequences(const Move& move) {
    MoveConsequences consequences = DecideMoveConsequences(move, _refs.cardsManager);
    Refresh(move, consequences.refresh);
    if (consequences.refreshOnLanding != ColumnRefresh::None) {
        // When the board flies the run, the refresh is stored until OnRunLanded or
        // SettleLandedRuns picks it up; otherwise it happens at once and the event already reports
        // the run as landed.
        if (_refs.board.FliesRunsHome()) {
            _landings.push_back({move, consequences});
        } else {
            Refresh(move, consequences.refreshOnLanding);
            consequences.landed = true;
        }
    }
    _refs.onMoveConsequencesEvent.Invoke(move, consequences);
}

void MovesManager::Refresh(const Move& move, ColumnRefresh refresh) {
    auto& cards = _refs.cardsManager;
    if (refresh == ColumnRefresh::Every) {
        cards.ReloadAllColumns();
    } else if (refresh == ColumnRefresh::FromAndTo) {
        cards.ReloadColumn(move.FromColumnId());
        cards.ReloadColumn(move.ToColumnId());
    }
}

void MovesManager::OnRunLanded(const Move& move) {
    // Several runs may be in flight, so a landing is matched by its cards and its foundation. One
    // that is not found, such as a run already settled by a later move, is ignored.
    const auto landing = std::find_if(_landings.begin(), _landings.end(), [&move](const Landing& pending) {
        return pending.move.CardIds() == move.CardIds() && pending.move.ToColumnId() == move.ToColumnId();
    });
    if (landing == _landings.end()) {
        return;
    }
    // The entry is taken off the list before Land raises its event, so a listener cannot meet it a
    // second time or invalidate the iterator.
    Landing landed = std::move(*landing);
    _landings.erase(landing);
    Land(landed);
}

void MovesManager::Land(Landing& landing) {
    Refresh(landing.move, landing.consequences.refreshOnLanding);
    landing.consequences.landed = true;
    landing.consequences.isLanding = true;
    // The revealed card is decided again because the source column may have changed while the run
    // was flying.
    landing.consequences.revealedCardId = DecideMoveConsequences(landing.move, _refs.cardsManager).revealedCardId;
    _refs.onMoveConsequencesEvent.Invoke(landing.move, landing.consequences);
}

void MovesManager::SettleLandedRuns() {
    // The wand's run keeps its own flight: the screen stays locked until it has landed.
    std::vector<Landing> runs;
    // Runs are moved to a local list first and landed afterwards, oldest first, so listeners may
    // change the pending list without disturbing this loop.
    std::erase_if(_landings, [&runs](Landing& pending) {
        if (pending.move.IsMagicWandUsed()) {
            return false;
        }
        runs.push_back(std::move(pending));
        return true;
    });
    for (Landing& run : runs) {
        Land(run);
    }
}

void MovesManager::ApplyForward(const Move& move) {
    const auto& history = History().CompletedMoves;
    // If the last move ended on a foundation, its waiting columns are refreshed before this move
    // changes the layout.
    if (!history.empty() && history.back().ToLocation() == CardLocation::Foundation) {
        SettleLandedRuns();
        // A copy keeps the event's argument valid even if a listener edits the history.
        const Move previous = history.back();
        _refs.onPreviousMoveCompletedEvent.Invoke(previous);
    }
    AddMove(move);
    auto& cards = _refs.cardsManager;
    const bool deal = move.MoveType() == MoveType::General && move.FromLocation() == CardLocation::Stock &&
                      move.ToLocation() == CardLocation::Board;
    const auto& ids = move.CardIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int position = static_cast<int>(i);
        int column = move.ToColumnId();
        int index = 0;
        if (move.ToLocation() == CardLocation::Foundation) {
            // A wand card arrives alone at position 0, so the pile size decides: with four cards
            // there it gets index 4. In a run laid on an empty pile, the position gives at least
            // 0, 1, 2 and so on.
            index = std::max(position, static_cast<int>(cards.GetCardsInFoundationColumn(column).size()));
        } else if (deal) {
            // In a deal, card i goes to column i, and the move's own target column is not used.
            column = position;
            index = cards.GetCountOfCardsInColumn(column);
        } else {
            // Three cards joining a column of 6 get indexes 6, 7 and 8, provided the count does
            // not grow while the loop runs.
            index = cards.GetCountOfCardsInColumn(column) + position;
        }
        Card& card = *cards.GetCardWithId(ids[i]);
        card.SetLocation(move.ToLocation());
        card.SetMoveType(move.MoveType());
        card.SetColumn(column, index);
        card.SetIsOpened(true);
        card.SetUncovered(true);
        card.SetIsVisible(true);
        if (move.ToLocation() == CardLocation::Foundation) {
            card.SetIsInteractable(false);
        }
    }
    cards.PrepareForMove(move);
}

// A general move takes along the cards that GetCardsForMove returns for this card, while a
// power-up takes the card alone and never asks for the one above to be opened.
void MovesManager::DoMoveToColumn(Card& card, int columnId, MoveType moveType) {
    auto& cards = _refs.cardsManager;
    cards.CheckDataCorrupted(true);
    CardIdList ids;
    bool shouldOpenCard = false;
    if (moveType == MoveType::General) {
        for (const Card* moved : cards.GetCardsForMove(card)) {
            ids.push_back(moved->ID());
        }
        const auto& column = cards.GetCardsInColumn(card.Column());
        const int above = card.Index() - 1;
        // The card above needs opening only if it exists and is face down; for a card at index 0
        // the place above is -1 and the flag stays false.
        shouldOpenCard = above >= 0 && above < static_cast<int>(column.size()) &&
                         !column[static_cast<std::size_t>(above)]->IsOpened();
    } else {
        ids.push_back(card.ID());
    }
    Move move(moveType, std::move(ids), card.Location(), CardLocation::Board, card.Column(), columnId, card.Index(),
              shouldOpenCard);
    // This is recorded before the move turns the card face up, since undo could not tell
    // afterwards.
    move.SetShouldCloseOnUndo(!card.IsOpened());
    DoMove(std::move(move), false);
}

void MovesManager::UseCardsFromStock() {
    auto& cards = _refs.cardsManager;
    cards.CheckDataCorrupted(true);
    const int pileIndex = cards.GetNextStockPileIndex();
    // A negative index means that no stock pile is left to deal.
    if (pileIndex < 0) {
        return;
    }
    const auto& pile = cards.GetCardsInStockColumn(pileIndex);
    CardIdList ids;
    for (const auto& card : pile) {
        ids.push_back(card->ID());
    }
    // Target column 0 only satisfies the range check, as ApplyForward spreads the cards. The pile
    // must not be empty, because its front card supplies the index.
    DoMove(Move(MoveType::General, std::move(ids), CardLocation::Stock, CardLocation::Board, pileIndex, 0,
                pile.front()->Index(), false),
           false);
}

void MovesManager::UndoLatestMove() {
    if (!HasMovesToUndo()) {
        return;
    }
    _refs.cardsManager.CheckDataCorrupted(true);
    DoMove(History().CompletedMoves.back(), true);
}

void MovesManager::Reset() {
    // Landings of the old game are forgotten, so a late landing event finds no match and changes
    // nothing.
    _landings.clear();
    _refs.movesDataVariable.Edit().Reset();
    _refs.movesDataVariable.ForceSerialize();
}

// Layout and history are written together, because undo relies on the two describing the same
// position.
void MovesManager::SaveData() {
    _refs.cardsDataVariable.ForceSerialize();
    _refs.movesDataVariable.ForceSerialize();
}

bool MovesManager::IsMoveAlreadyCompleted(const Move& move) const {
    const auto& history = History().CompletedMoves;
    return std::any_of(history.begin(), history.end(), [&move](const Move& done) { return done == move; });
}

bool MovesManager::ShouldWaitStockCardsAnimation() const {
    return _refs.board.IsDealInFlight();
}

std::vector<Card*> MovesManager::GetLatestMoveCards() const {
    std::vector<Card*> cards;
    const auto& history = History().CompletedMoves;
    if (history.empty()) {
        return cards;
    }
    auto& manager = _refs.cardsManager;
    if (!history.back().IsMagicWandUsed()) {
        for (int id : history.back().CardIds()) {
            if (Card* card = manager.GetCardWithId(id)) {
                cards.push_back(card);
            }
        }
        return cards;
    }
    // Each wand move holds one card, so the cards are gathered backward over the unbroken row of
    // wand moves at the end of the history, latest first.
    for (auto it = history.rbegin(); it != history.rend() && it->IsMagicWandUsed(); ++it) {
        if (Card* card = manager.GetCardWithId(it->CardIds().front())) {
            cards.push_back(card);
        }
    }
    return cards;
}

void MovesManager::OnHintUsed(const Move&, bool moveAlreadyCompleted, bool isAutoHint) {
    // Only hints that were neither automatic nor for a move already made add to the counter.
    if (moveAlreadyCompleted || isAutoHint) {
        return;
    }
    _refs.movesDataVariable.Edit().TotalHintsUsed += 1;
    _refs.movesDataVariable.ForceSerialize();
}

// The autocomplete handle is left out on purpose: DoMove calls this during each autocomplete step,
// and killing it here would stop the sequence after one move.
void MovesManager::CancelPendingChecks() {
    _refs.routines.Kill(_completionCheckHandle);
    _refs.routines.Kill(_boardCheckHandle);
    _refs.routines.Kill(_gameOverCheckHandle);
}

}  // namespace tenfold
