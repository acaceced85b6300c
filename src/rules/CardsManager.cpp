/*
 * Deals the cards, keeps them in board, stock and foundation piles and answers the rules'
 * questions about the layout. A card's id is its position in AvailableCards, and the piles share
 * those same card objects. InitializeCards chooses the deck, gives ids and places, then builds the
 * piles from each card's location and column. During play PrepareForMove shifts cards between
 * piles, and ReloadColumn recomputes which cards of a column are open and can be taken. Dealing
 * and repairs end in ForceSerialize; PrepareForMove and the column reloads do not call it.
 */
#include "rules/CardsManager.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "rules/QuillonListExtensions.h"
#include "rules/SavedLayoutCheck.h"

namespace tenfold {
namespace {

// Has static lifetime because PileOrEmpty returns a reference; a local empty vector would leave it
// dangling.
const std::vector<CardPtr> kNoCards;

// An id out of range, including the -1 of GetNextStockPileIndex, reads as an empty pile.
const std::vector<CardPtr>& PileOrEmpty(const std::vector<ColumnData>& piles, int columnId) {
    if (columnId < 0 || columnId >= static_cast<int>(piles.size())) {
        return kNoCards;
    }
    return piles[static_cast<std::size_t>(columnId)].Cards;
}

std::vector<ColumnData> MakePiles(int count) {
    // A short deck can make the stock count negative: 5 cards per foundation give -1. Cast to
    // size_t without the clamp, that would ask for an enormous vector.
    std::vector<ColumnData> piles(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t k = 0; k < piles.size(); ++k) {
        piles[k].columnId = std::to_string(k);
    }
    return piles;
}

// Makes Index equal to the position in the pile again after cards left or joined; the column stays
// as it was. GetCardsForMove depends on these indices.
void Renumber(std::vector<CardPtr>& pile) {
    for (std::size_t i = 0; i < pile.size(); ++i) {
        pile[i]->SetColumn(pile[i]->Column(), static_cast<int>(i));
    }
}

// Searches by id because operator== on cards takes two copies of one card for equal. An id that is
// not in the pile changes nothing.
void RemoveById(std::vector<CardPtr>& pile, int id) {
    auto it = std::find_if(pile.begin(), pile.end(), [id](const CardPtr& card) { return card->ID() == id; });
    if (it != pile.end()) {
        pile.erase(it);
    }
}

void InsertAt(std::vector<CardPtr>& pile, int index, CardPtr card) {
    // A negative index goes to the front and one past the end appends: index 6 in a pile of 4
    // becomes 4.
    const auto position = std::clamp(index, 0, static_cast<int>(pile.size()));
    pile.insert(pile.begin() + position, std::move(card));
}

}  // namespace

// Builds the unshuffled deck value by value, with the mode's number used as the number of suits.
// The copies of a value take the suits in turn: 8 foundation columns, 2 suits and a top value of
// 13 make 104 cards, four of each value and suit.
std::vector<CardPtr> CardsManager::All(GameModes gameMode, int maxCardValue) const {
    int suits = static_cast<int>(gameMode);
    if (suits < 1 || suits > 4) {
        Log::Warning("CardsManager", "unknown game mode " + std::to_string(suits) + "; dealing one suit");
        suits = 1;
    }
    std::vector<CardPtr> deck;
    const int copies = Settings().CountOfColumnsInFoundation;
    for (int value = 1; value <= maxCardValue; ++value) {
        for (int j = 0; j < copies; ++j) {
            deck.push_back(std::make_shared<Card>(static_cast<CardValue>(value), static_cast<CardSuit>(j % suits)));
        }
    }
    return deck;
}

// A new game makes a fresh deck. With both flags false the cards already in AvailableCards are
// laid out from the start again in their present order; a restored game keeps the places its cards
// carry. The piles are rebuilt in all these cases.
void CardsManager::InitializeCards(bool isNewGame, bool isRestoredGame) {
    if (isNewGame) {
        auto& settings = _refs.boardSettingsVariable;
        // The defaults go in first, since they would otherwise overwrite the card count set next.
        // The deck is built after both because All reads these settings.
        settings.SetDefaultValue();
        settings.Edit().CountOfCardsInFoundation = DealMaxCardValue();
        settings.ForceSerialize();
        auto deck = All(_refs.gameModeVariable.Value(), Settings().CountOfCardsInFoundation);
        // SetValue stores the seed at once and defers only the listeners, so the shuffle below
        // already reads the new one.
        _refs.seedVariable.SetValue(DealSeed());
        EditData().AvailableCards = QuillonListExtensions::ShuffleBySeed(deck, _refs.seedVariable.Value());
    }
    if (!isRestoredGame) {
        InitializeCardsData();
    }
    InitializeCardsLocations();
    _refs.cardsDataVariable.ForceSerialize();
}

// A quick game may use a shorter run: a goal value of 6 deals values 1 to 6. Values outside 1 to
// 13 fall back to the full 13.
int CardsManager::DealMaxCardValue() const {
    const auto& journey = _refs.journeysGameplayLogic;
    if (!journey.IsQuickGameGoal()) {
        return 13;
    }
    const int values = journey.GoalSubGoalValue();
    if (values < 1 || values > 13) {
        Log::Warning("CardsManager", "quick game of " + std::to_string(values) + " values per suit; dealing 13");
        return 13;
    }
    return values;
}

int CardsManager::DealSeed() {
    // The order is a precedence: an active daily challenge supplies the seed even if a journey
    // game is on as well.
    if (_refs.dailyChallengesManager.IsActive()) {
        return _refs.dailyChallengesManager.Seed();
    }
    if (_refs.gameManager.IsJourneyGame()) {
        return _refs.journeysGameplayLogic.GoalSeed();
    }
    return _refs.difficultyManager.GetSeed();
}

// Places the cards by their order in the deck. With 10 columns, 54 cards on the board and 104 in
// all, ids 0 to 43 lie face down, 44 to 53 face up and 54 to 103 in the stock. This sets only the
// cards' own state; InitializeCardsLocations puts them into piles.
void CardsManager::InitializeCardsData() {
    const auto& settings = Settings();
    const int columns = settings.CountOfColumnsOnBoard;
    const int onBoard = settings.InitialCountOfCardsOnBoard;
    const int firstOpen = settings.InitialCountOfClosedCardsOnBoard();
    const auto& cards = Data().AvailableCards;
    for (std::size_t n = 0; n < cards.size(); ++n) {
        auto& card = *cards[n];
        const int id = static_cast<int>(n);
        // GetCardWithId uses the id as a position in AvailableCards, so that list must not be
        // reordered once ids are given.
        card.SetID(id);
        const bool onTheBoard = id < onBoard;
        const bool faceUp = onTheBoard && id >= firstOpen;
        if (onTheBoard) {
            card.SetLocation(CardLocation::Board);
            // Dealt row by row: id 53 lands in column 3 at index 5, so the first four columns get
            // six cards and the others five.
            card.SetColumn(id % columns, id / columns);
        } else {
            // The stock is cut into piles of one card per column: id 54 becomes pile 0, index 0,
            // and id 103, with k = 49, becomes pile 4, index 9.
            const int k = id - onBoard;
            card.SetLocation(CardLocation::Stock);
            card.SetColumn(k / columns, k % columns);
        }
        // Set after SetLocation, which has just overwritten the previous location.
        card.SetPreviousLocation(CardLocation::Board);
        card.SetMoveType(MoveType::General);
        card.SetIsVisible(true);
        card.SetIsOpened(faceUp);
        card.SetIsInteractable(faceUp);
        card.SetUncovered(faceUp);
        // True for cards that start face down, stock cards included.
        card.SetCanBeUncovered(!faceUp);
    }
}

// Replaces all piles and fills them from the cards, so the copies that a loaded layout holds in
// its piles give way to the shared objects. Pointers and references to the old piles are invalid
// afterwards.
void CardsManager::InitializeCardsLocations() {
    const auto& settings = Settings();
    auto& data = EditData();
    data.BoardColumnsData = MakePiles(settings.CountOfColumnsOnBoard);
    data.StockColumnsData = MakePiles(settings.CountOfColumnsInStock());
    data.FoundationColumnsData = MakePiles(settings.CountOfColumnsInFoundation);
    // Room for what piles commonly hold, so that moves during play do not grow them card by card.
    const auto runLength = static_cast<std::size_t>(settings.CountOfCardsInFoundation);
    for (auto& pile : data.BoardColumnsData) {
        pile.Cards.reserve(2 * runLength);
    }
    for (auto& pile : data.FoundationColumnsData) {
        pile.Cards.reserve(runLength);
    }
    for (const auto& card : data.AvailableCards) {
        // A card whose location or column names no pile is left out, and the count comparison in
        // CheckDataCorrupted then notices it.
        if (auto* pile = PileOf(card->Location(), card->Column())) {
            pile->push_back(card);
        }
    }
    // AvailableCards is in deal order, while cards moved during play have new indices, so a
    // restored column must be sorted back into its order on the board.
    for (auto& pile : data.BoardColumnsData) {
        std::stable_sort(pile.Cards.begin(), pile.Cards.end(),
                         [](const CardPtr& a, const CardPtr& b) { return a->Index() < b->Index(); });
    }
}

// Empties the card list but not the piles, which hold their cards until InitializeCardsLocations
// replaces them.
void CardsManager::Reset() {
    EditData().AvailableCards.clear();
    _refs.cardsDataVariable.ForceSerialize();
}

// Swaps the foundation piles for a single one that holds all the cards in AvailableCards order,
// then marks each card as completed. HasUncompletedCards answers false from then on.
void CardsManager::PrepareForGameCompletion() {
    _refs.gameManager.StopTimer();
    auto& data = EditData();
    data.FoundationColumnsData.clear();
    data.FoundationColumnsData.push_back(ColumnData{"i", data.AvailableCards});
    for (const auto& card : data.AvailableCards) {
        card->SetLocation(CardLocation::Foundation);
    }
    _refs.cardsDataVariable.ForceSerialize();
}

// The pointer is borrowed: AvailableCards keeps the card alive, so it must not be held across a
// new deal or Reset.
Card* CardsManager::GetCardWithId(int id) const {
    const auto& cards = Data().AvailableCards;
    if (id < 0 || id >= static_cast<int>(cards.size())) {
        return nullptr;
    }
    return cards[static_cast<std::size_t>(id)].get();
}

const std::vector<CardPtr>& CardsManager::GetCardsInColumn(int columnId) const {
    return PileOrEmpty(Data().BoardColumnsData, columnId);
}

const std::vector<CardPtr>& CardsManager::GetCardsInStockColumn(int columnId) const {
    return PileOrEmpty(Data().StockColumnsData, columnId);
}

const std::vector<CardPtr>& CardsManager::GetCardsInFoundationColumn(int columnId) const {
    return PileOrEmpty(Data().FoundationColumnsData, columnId);
}

// Returns null instead of the shared empty list, since callers write to the result. The pointer
// stays valid until the piles are replaced.
std::vector<CardPtr>* CardsManager::PileOf(CardLocation location, int columnId) {
    auto& data = EditData();
    std::vector<ColumnData>* piles = nullptr;
    switch (location) {
        case CardLocation::Board:
            piles = &data.BoardColumnsData;
            break;
        case CardLocation::Stock:
            piles = &data.StockColumnsData;
            break;
        case CardLocation::Foundation:
            piles = &data.FoundationColumnsData;
            break;
    }
    if (piles == nullptr || columnId < 0 || columnId >= static_cast<int>(piles->size())) {
        return nullptr;
    }
    return &(*piles)[static_cast<std::size_t>(columnId)].Cards;
}

namespace {

// Reversal applies within each pile, not to the order of the piles: (1, 2) and (3) give 2, 1, 3.
std::vector<Card*> Concatenate(const std::vector<ColumnData>& piles, bool reverseEach) {
    std::vector<Card*> cards;
    for (const auto& pile : piles) {
        if (reverseEach) {
            for (auto it = pile.Cards.rbegin(); it != pile.Cards.rend(); ++it) {
                cards.push_back(it->get());
            }
        } else {
            for (const auto& card : pile.Cards) {
                cards.push_back(card.get());
            }
        }
    }
    return cards;
}

}  // namespace

std::vector<Card*> CardsManager::GetCardsOnBoard() const { return Concatenate(Data().BoardColumnsData, false); }

std::vector<Card*> CardsManager::GetCardsInStock() const { return Concatenate(Data().StockColumnsData, false); }

std::vector<Card*> CardsManager::GetCardsInFoundations(bool reverseOrder) const {
    return Concatenate(Data().FoundationColumnsData, reverseOrder);
}

// Emptied stock piles stay in the list, so the pile numbers hold through the game and the first
// one with cards is next. Gives -1 when none has any.
int CardsManager::GetNextStockPileIndex() const {
    const auto& piles = Data().StockColumnsData;
    for (std::size_t k = 0; k < piles.size(); ++k) {
        if (!piles[k].Cards.empty()) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

const std::vector<CardPtr>& CardsManager::GetNextStackCardsInStock() const {
    // With an empty stock the -1 passes through and the result is an empty list.
    return GetCardsInStockColumn(GetNextStockPileIndex());
}

bool CardsManager::HasCardsInStock() const { return GetNextStockPileIndex() >= 0; }

int CardsManager::GetCountOfCardsInFoundation() const {
    std::size_t count = 0;
    for (const auto& pile : Data().FoundationColumnsData) {
        count += pile.Cards.size();
    }
    return static_cast<int>(count);
}

int CardsManager::CountOfEmptyColumns() const {
    const auto& piles = Data().BoardColumnsData;
    return static_cast<int>(
        std::count_if(piles.begin(), piles.end(), [](const ColumnData& pile) { return pile.Cards.empty(); }));
}

// Counts foundation piles that hold at least one card, without looking at how long they are.
int CardsManager::CountOfSeriesPlaced() const {
    const auto& piles = Data().FoundationColumnsData;
    return static_cast<int>(
        std::count_if(piles.begin(), piles.end(), [](const ColumnData& pile) { return !pile.Cards.empty(); }));
}

// Takes topCard and the cards after it in its board column. It compares Index values rather than
// positions, so the column must be numbered correctly, as Renumber leaves it.
std::vector<Card*> CardsManager::GetCardsForMove(const Card& topCard) const {
    std::vector<Card*> cards;
    for (const auto& card : GetCardsInColumn(topCard.Column())) {
        if (card->Index() >= topCard.Index()) {
            cards.push_back(card.get());
        }
    }
    return cards;
}

// A 7 fits on an 8, of the same suit too if compareSuit is set, and any card fits on an empty
// column. The column must exist, because an id out of range reads as empty and would accept the
// card.
bool CardsManager::CanMoveCardToColumn(const Card& card, int columnId, bool compareSuit) const {
    const auto& column = GetCardsInColumn(columnId);
    if (column.empty()) {
        return true;
    }
    const Card& last = *column.back();
    return last.ValueNumber() == card.ValueNumber() + 1 && (!compareSuit || last.Suit() == card.Suit());
}

std::vector<Card*> CardsManager::GetInteractableCards() const {
    std::vector<Card*> cards;
    for (const auto& card : Data().AvailableCards) {
        if (card->IsOnBoard() && card->IsInteractable()) {
            cards.push_back(card.get());
        }
    }
    return cards;
}

std::vector<Card*> CardsManager::GetInteractableCardsInColumn(int columnId) const {
    std::vector<Card*> cards;
    for (const auto& card : GetCardsInColumn(columnId)) {
        if (card->IsInteractable()) {
            cards.push_back(card.get());
        }
    }
    return cards;
}

bool CardsManager::HasNonInteractableCardOnBoard() const {
    for (const auto& pile : Data().BoardColumnsData) {
        for (const auto& card : pile.Cards) {
            if (!card->IsInteractable()) {
                return true;
            }
        }
    }
    return false;
}

// Goes by the location each card carries, not by the piles.
bool CardsManager::HasUncompletedCards() const {
    const auto& cards = Data().AvailableCards;
    return std::any_of(cards.begin(), cards.end(), [](const CardPtr& card) { return !card->IsCompleted(); });
}

// Needs an empty stock and at least as many empty columns as there are breaks, a break being two
// neighbours that do not follow each other downwards in one suit. With two empty columns, two
// breaks over the whole board still pass and the third gives false.
bool CardsManager::CanAutocompleteGame() const {
    if (HasCardsInStock()) {
        return false;
    }
    const int emptyColumns = CountOfEmptyColumns();
    int breaks = 0;
    for (const auto& pile : Data().BoardColumnsData) {
        const auto& cards = pile.Cards;
        // SetupCardsInteractable marks the first card of a column only when the whole column is
        // one run, so such a column has no breaks to count.
        if (cards.empty() || cards.front()->IsInteractable()) {
            continue;
        }
        // Written as j + 1 < size because size - 1 would wrap around on an empty pile.
        for (std::size_t j = 0; j + 1 < cards.size(); ++j) {
            const Card& upper = *cards[j];
            const Card& lower = *cards[j + 1];
            if (upper.ValueNumber() != lower.ValueNumber() + 1 || upper.Suit() != lower.Suit()) {
                if (++breaks > emptyColumns) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Returns true while the layout is damaged, so a successful repair gives false. The test compares
// counts only; CheckStoredLayout covers the stored layout with SavedLayoutCheck.
bool CardsManager::CheckDataCorrupted(bool tryToFix) {
    const auto& data = Data();
    const int cardCount = static_cast<int>(data.AvailableCards.size());
    if (data.CountOfCardsInPiles() == cardCount) {
        return false;
    }
    if (!tryToFix) {
        return true;
    }
    // Piles can be rebuilt from the cards, but a missing or surplus card cannot be made good here.
    if (cardCount != Settings().CountOfCardsTotal()) {
        Log::Error("CardsManager", "the layout is damaged and cannot be repaired");
        return true;
    }
    auto& edit = EditData();
    // The piles must be emptied first, as AssignCards only appends.
    edit.ClearCards();
    edit.AssignCards();
    _refs.cardsDataVariable.ForceSerialize();
    // A card that names no existing pile stays out of the piles, and then the layout is still damaged.
    if (edit.CountOfCardsInPiles() != cardCount) {
        Log::Error("CardsManager", "the layout is damaged and cannot be repaired");
        return true;
    }
    Log::Warning("CardsManager", "the layout was damaged and has been rebuilt from the cards");
    return false;
}

// Returns true when the layout can be used, the opposite sense of CheckDataCorrupted. Piles that
// disagree with the cards are rebuilt and count as usable. The deck from All shows the check which
// cards the present mode and settings call for.
bool CardsManager::CheckStoredLayout() {
    const LayoutDamage damage = SavedLayoutCheck::Check(
        Data(), Settings(), All(_refs.gameModeVariable.Value(), Settings().CountOfCardsInFoundation));
    switch (damage.kind) {
        case LayoutDamage::Kind::None:
            return true;
        case LayoutDamage::Kind::PilesDisagree: {
            auto& edit = EditData();
            edit.ClearCards();
            edit.AssignCards();
            _refs.cardsDataVariable.ForceSerialize();
            Log::Warning("CardsManager", "the stored layout was rebuilt from its cards: " + damage.what);
            return true;
        }
        case LayoutDamage::Kind::Unusable:
            break;
    }
    Log::Error("CardsManager", "the stored layout cannot be used: " + damage.what);
    return false;
}

void CardsManager::OpenLastCardInColumn(int columnId) {
    const auto& column = GetCardsInColumn(columnId);
    if (column.empty()) {
        return;
    }
    // Setting all three states makes the card playable; the opened and interactable setters notify
    // only if the visible state really changes.
    Card& last = *column.back();
    last.SetIsOpened(true);
    last.SetUncovered(true);
    last.SetIsInteractable(true);
}

// Marks the cards that can be taken together: the last card and those above it as long as they are
// open, of one suit and rise by one. For 9, 7, 6, 5 of a suit, 5, 6 and 7 become interactable and
// 9 does not.
void CardsManager::SetupCardsInteractable(int columnId) {
    const auto& column = GetCardsInColumn(columnId);
    if (column.empty()) {
        return;
    }
    column.back()->SetIsInteractable(true);
    bool inRun = true;
    // The test lowers j before the body runs, so the loop starts at the last card but one and does
    // not run for a single card.
    for (std::size_t j = column.size() - 1; j-- > 0;) {
        Card& card = *column[j];
        const Card& lower = *column[j + 1];
        // Once false, inRun stays false, so a matching pair above a break is not interactable.
        inRun = inRun && card.IsOpened() && lower.IsOpened() && card.ValueNumber() == lower.ValueNumber() + 1 &&
                card.Suit() == lower.Suit();
        card.SetIsInteractable(inRun);
    }
}

void CardsManager::ReloadAllColumns() {
    for (int column = 0; column < CountOfBoardColumns(); ++column) {
        ReloadColumn(column);
    }
}

void CardsManager::ReloadColumn(int columnId) {
    if (columnId < 0 || columnId >= CountOfBoardColumns()) {
        return;
    }
    // Opening comes first because the run test below asks whether the last card is open.
    OpenLastCardInColumn(columnId);
    SetupCardsInteractable(columnId);
}

// Moves the cards between piles and leaves their location and opened state alone. The target pile
// is mostly found through card->Column(), so the card must already carry its new column when this
// is called. Cards are handled one by one in the order of the ids, and ids that name no card are
// skipped.
void CardsManager::PrepareForMove(const Move& move) {
    const auto& ids = move.CardIds();
    // These moves put the card back inside a pile at FromIndex; the others append it at the end.
    const bool insertsAtOldPlace = move.IsMagicWandUsed() || (move.IsWildCardsUsed() && move.IsUndo);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Card* card = GetCardWithId(ids[i]);
        if (card == nullptr) {
            continue;
        }
        // A copy of the shared pointer, so the target pile gets the same card object that
        // AvailableCards holds.
        CardPtr shared = Data().AvailableCards[static_cast<std::size_t>(ids[i])];
        const int position = static_cast<int>(i);
        switch (move.FromLocation()) {
            case CardLocation::Foundation:
                // Taken by its place in the pile, with no search by id, so the order of the pile
                // matters here.
                if (auto* pile = PileOf(CardLocation::Foundation, move.FromColumnId())) {
                    QuillonListExtensions::RemoveFirst(*pile);
                }
                break;
            case CardLocation::Stock:
                if (auto* pile = PileOf(CardLocation::Stock, move.FromColumnId())) {
                    RemoveById(*pile, card->ID());
                }
                break;
            case CardLocation::Board: {
                // The undo of a deal takes the i-th card back from column i.
                const bool undoOfDeal = move.ToLocation() == CardLocation::Stock && !move.IsWildCardsUsed();
                if (auto* pile = PileOf(CardLocation::Board, undoOfDeal ? position : move.FromColumnId())) {
                    RemoveById(*pile, card->ID());
                }
                break;
            }
        }
        const bool fromStock = move.FromLocation() == CardLocation::Stock;
        switch (move.ToLocation()) {
            case CardLocation::Foundation:
                if (auto* pile = PileOf(CardLocation::Foundation, card->Column())) {
                    pile->push_back(shared);
                }
                break;
            case CardLocation::Stock:
                if (auto* pile = PileOf(CardLocation::Stock, card->Column())) {
                    if (insertsAtOldPlace) {
                        InsertAt(*pile, move.FromIndex(), shared);
                    } else {
                        pile->push_back(shared);
                    }
                }
                break;
            case CardLocation::Board: {
                if (insertsAtOldPlace) {
                    // From the stock, the i-th card goes to column i; from elsewhere the card's
                    // own column decides.
                    if (auto* pile = PileOf(CardLocation::Board, fromStock ? position : card->Column())) {
                        InsertAt(*pile, move.FromIndex(), shared);
                    }
                } else {
                    // A general move from the stock is a deal, one card to each column in turn:
                    // the third id goes to column 2. Other stock moves go to the column the card
                    // carries.
                    const bool deal = fromStock && move.MoveType() == MoveType::General;
                    if (auto* pile = PileOf(CardLocation::Board, deal ? position : card->Column())) {
                        pile->push_back(shared);
                    }
                }
                break;
            }
        }
    }
    // Renumbering waits until all cards have moved, so FromIndex above is applied to the piles as
    // they were. Foundation piles are left out, and their cards keep the index they carry.
    if (move.FromLocation() != CardLocation::Foundation) {
        if (auto* pile = PileOf(move.FromLocation(), move.FromColumnId())) {
            Renumber(*pile);
        }
    }
    if (move.ToLocation() != CardLocation::Foundation) {
        if (auto* pile = PileOf(move.ToLocation(), move.ToColumnId())) {
            Renumber(*pile);
        }
    }
}

}  // namespace tenfold
