/*
 * Plays a hint on the table with a fixed set of ghost cards that are made once and reused.
 * ShowHint turns a move into positions and hands over to ShowBoardHint or ShowStockHint. Both of
 * these hide the previous hint, set up the ghosts and the plate, and then start a sequence on the
 * main view. The content node's active flag says whether a hint is showing; the sequence clears it
 * at its end, and Hide clears it at once on clicks, drags, undo or a cancel.
 */
#include "board/hints/HintView.h"

#include <cmath>

namespace tenfold {
namespace {

const Color kPlateColor{1.0f, 0.86f, 0.35f, 0.45f};
const Color kGhostTint{1.0f, 1.0f, 1.0f, 0.85f};
constexpr float kLeadIn = 0.2f;
constexpr float kGlide = 0.5f;
constexpr float kLinger = 0.2f;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseHalf = 0.3f;
constexpr float kPulseGap = 0.1f;

}  // namespace

HintView::HintView(Refs refs)
    : _refs(refs),
      _mainView(refs.boardView.Content().AddChild<Node>("HintView")),
      _content(_mainView.AddChild<Node>("Content")),
      _plate(_content.AddChild<SpriteRenderer>("Plate")) {
    _plate.SetColor(kPlateColor);
    // Under the first ghost card, which lies at depth 0 of the same layer.
    _plate.SetSorting(SortingLayer, -1);
    // A move of more than MaxGhostCards cards shows ghosts for the first 13.
    for (int i = 0; i < MaxGhostCards; ++i) {
        auto& ghost = _content.AddChild<HintCardView>(
            HintCardView::Refs{
                .skin = refs.skin,
                .cardsOffsetCoefVariable = refs.cardsOffsetCoefVariable,
                .distanceBetweenOpenedCardsVariable = refs.distanceBetweenOpenedCardsVariable,
                .rightHandedModeVariable = refs.rightHandedModeVariable,
                .routines = refs.routines,
            },
            "HintCard" + std::to_string(i));
        ghost.SetColor(kGhostTint);
        ghost.SetSortingOrder(SortingLayer);
        _cardViews.push_back(&ghost);
    }
    _content.SetActive(false);
    _subscriptions.push_back(_refs.onHintUsedEvent.Subscribe(
        [this](const Move& move, bool completed, bool isAuto) { ShowHint(move, completed, isAuto); }));
    for (SimpleEvent* event : {&_refs.onStockClickedEvent, &_refs.onUndoClickedEvent, &_refs.onHintCanceled}) {
        _subscriptions.push_back(event->Subscribe([this] { Hide(); }));
    }
    _subscriptions.push_back(_refs.boardView.OnCardClick().Subscribe([this](Card&) { Hide(); }));
    _subscriptions.push_back(_refs.boardView.OnCardDragStarted().Subscribe([this](Card&) { Hide(); }));
    // Hidden ghosts are refreshed too, so they are up to date when next shown.
    _skinSubscription = _refs.skin.OnPicturesChanged().Subscribe([this] {
        for (HintCardView* ghost : _cardViews) {
            ghost->RefreshPicture();
        }
    });
}

// Hide comes first because the running sequence moves the main view and its callback touches the
// content node.
HintView::~HintView() {
    Hide();
    _subscriptions.clear();
    _refs.boardView.Content().DetachChild(_mainView);
}

// The vertical distance between neighbouring open cards, with the current offset coefficient
// applied.
float HintView::Step() const {
    return _refs.distanceBetweenOpenedCardsVariable.Value() * _refs.cardsOffsetCoefVariable.Value();
}

void HintView::ShowHint(const Move& move, bool moveAlreadyCompleted, bool) {
    if (moveAlreadyCompleted || move.CardIds().empty()) {
        return;
    }
    if (move.FromLocation() == CardLocation::Stock) {
        // A deal is shown on the front card of the next stack in the stock; with no stack left,
        // nothing appears.
        const auto& pile = _refs.cardsManager.GetNextStackCardsInStock();
        if (!pile.empty()) {
            if (const CardView* view = _refs.boardView.ViewOf(*pile.front())) {
                ShowStockHint(view->LocalPosition());
            }
        }
        return;
    }
    std::vector<const Card*> cards;
    for (int id : move.CardIds()) {
        if (const Card* card = _refs.cardsManager.GetCardWithId(id)) {
            cards.push_back(card);
        }
    }
    const CardView* first = cards.empty() ? nullptr : _refs.boardView.ViewOf(*cards.front());
    const auto& columns = _refs.boardView.ColumnViews();
    // The column id comes from the move, so it is checked against the columns before it is used as
    // an index.
    if (first == nullptr || move.ToColumnId() < 0 || static_cast<std::size_t>(move.ToColumnId()) >= columns.size()) {
        return;
    }
    const auto& destination = _refs.cardsManager.GetCardsInColumn(move.ToColumnId());
    // An empty column is aimed at its content position; otherwise the target is one step below the
    // last card. With that card at y 2 and a step of 0.5, the ghosts glide to y 1.5.
    Vector2 target = columns[static_cast<std::size_t>(move.ToColumnId())]->ContentPosition();
    if (!destination.empty()) {
        if (const CardView* last = _refs.boardView.ViewOf(*destination.back())) {
            target = last->LocalPosition() + Vector2{0.0f, -Step()};
        }
    }
    ShowBoardHint(first->LocalPosition(), target, cards);
}

void HintView::InitializeCards(const std::vector<const Card*>& cards, bool isStockHint) {
    const CardView* sample = cards.empty() ? nullptr : _refs.boardView.ViewOf(*cards.front());
    // Ghosts copy the scaled size of the first card's view. The absolute value keeps the size
    // positive when a scale is negative, and a fixed size stands in when there is no view to
    // measure, as in a stock hint.
    const Vector2 size = sample ? Vector2{sample->Size().x * std::abs(sample->DefaultScale().x),
                                          sample->Size().y * std::abs(sample->DefaultScale().y)}
                                : Vector2{1.5f, 2.25f};
    for (std::size_t i = 0; i < _cardViews.size(); ++i) {
        HintCardView& ghost = *_cardViews[i];
        // The first ghost shows even with an empty list, since a stock hint passes no cards.
        const bool shown = i == 0 || i < cards.size();
        ghost.SetActive(shown);
        if (!shown) {
            continue;
        }
        const Card* card = i < cards.size() ? cards[i] : nullptr;
        ghost.SetSize(size);
        ghost.SetSprite(isStockHint ? nullptr : card);
        // This takes the ghost's place in the run, not a coordinate.
        ghost.SetLocalPosition(static_cast<int>(i));
    }
}

void HintView::InitializeView(Vector2 position, std::size_t cardCount) {
    // The plate grows by one step for each card after the first, and moves down by half of that so
    // its top edge stays put. Three cards at a step of 0.5 give an extra of 1, a height of 3.75
    // and a y of -0.5.
    const float extra = cardCount <= 1 ? 0.0f : Step() * static_cast<float>(cardCount - 1);
    _plate.SetSize({PlateWidth, extra + CardBackgroundHeight});
    _plate.SetLocalPosition({0.0f, -extra / 2.0f});
    _mainView.SetLocalPosition(position);
    // A pulse stopped midway can leave the main view enlarged, so the scale is reset for each
    // hint.
    _mainView.SetLocalScale({1.0f, 1.0f});
    _content.SetActive(true);
}

void HintView::ShowBoardHint(Vector2 start, Vector2 target, const std::vector<const Card*>& cards) {
    // Must come before the setup: Hide switches the content off, which would undo InitializeView.
    Hide();
    InitializeCards(cards, false);
    InitializeView(start, cards.size());
    _hintSequence = _refs.tweens.NewSequence();
    // The ghosts rest on their cards for 0.2 s, glide for 0.5 s and linger for 0.2 s, so the hint
    // is gone after 0.9 s.
    _hintSequence->AppendInterval(kLeadIn)
        .Append(_refs.tweens.Move(_mainView, target, kGlide))
        .AppendInterval(kLinger)
        .AppendCallback([this] { _content.SetActive(false); });
}

void HintView::ShowStockHint(Vector2 position) {
    Hide();
    InitializeCards({}, true);
    InitializeView(position, 1);
    _hintSequence = _refs.tweens.NewSequence();
    // Two pulses of 0.6 s with a gap of 0.1 s make 1.3 s.
    _hintSequence->Append(_refs.tweens.Scale(_mainView, kPulseScale, kPulseHalf))
        .Append(_refs.tweens.Scale(_mainView, 1.0f, kPulseHalf))
        .AppendInterval(kPulseGap)
        .Append(_refs.tweens.Scale(_mainView, kPulseScale, kPulseHalf))
        .Append(_refs.tweens.Scale(_mainView, 1.0f, kPulseHalf))
        .AppendCallback([this] { _content.SetActive(false); });
}

void HintView::Hide() {
    _refs.tweens.Kill(&_mainView);
    if (_hintSequence) {
        // An old sequence left running would reach its callback and switch off a newer hint.
        _hintSequence->Kill();
        _hintSequence.reset();
    }
    _content.SetActive(false);
}

}  // namespace tenfold
