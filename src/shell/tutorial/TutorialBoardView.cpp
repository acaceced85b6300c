/*
 * Plays a slide's moves as a small looping show. InitializeBoard clears the board, deals the
 * slide's cards out to the stack views and starts AnimateBoard, which walks the moves and ends by
 * calling InitializeBoard again. The card views are shared by the slides, so StopAnimation has to
 * empty the stacks before another layout is dealt. Work is spread over one main routine, the
 * delayed actions in _pending and the hand's tween; StopAnimation ends them together.
 */
#include "shell/tutorial/TutorialBoardView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/hints/PointingHandArt.h"

namespace tenfold {
namespace {

const Color kTableColor = Color::FromRgb(0x1F7A4F);
const Color kHighlightColor{1.0f, 0.93f, 0.6f, 1.0f};
constexpr float kHighlightScale = 1.7f;
// Where the hand presses a card, down from its top edge: on the corner mark a covered card still shows.
constexpr float kPressDepth = 30.0f;

}  // namespace

TutorialBoardView::TutorialBoardView(const Refs& refs, std::vector<TutorialSlideData> slidesData)
    : _refs(refs), _slidesData(std::move(slidesData)) {
    _root = &refs.parent.AddChild<UINode>("TutorialBoard");
    // Placed by its top edge; its own parts are placed from its middle.
    _root->Place({0.5f, 1.0f}, refs.position, Size);
    _root->SetPivot({0.5f, 1.0f});
    // From the bottom up: the stacks' empty places, the cards, the points they earn and the hand.
    // A plain block: a picture of the table tinted to its colour would cost the software renderer a frame's
    // share of its own.
    auto& table = _root->AddChild<Image>("Table");
    table.Stretch();
    table.SetColor(kTableColor);
    _slotsLayer = &_root->AddChild<UINode>("Slots");
    _slotsLayer->Stretch();
    _cardsLayer = &_root->AddChild<UINode>("Cards");
    _cardsLayer->Stretch();
    auto& labels = _root->AddChild<UINode>("ScoreLabels");
    labels.Stretch();
    _scoreLabels = std::make_unique<TutorialScoreLabels>(
        TutorialScoreLabels::Refs{.container = labels, .fonts = refs.fonts, .tweens = refs.tweens});
    BuildStacks();
    BuildCards();
    _handView = &_root->AddChild<Image>("Hand");
    // With the pivot at the fingertip, the hand's position is the very point it presses.
    _handView->SetPivot(PointingHandArt::FingertipPivot());
    _handView->SetSizeDelta(HandSize);
    _handView->SetAnchoredPosition(StartHandPosition);
    _handView->SetSprite(refs.handSprite);
    _handView->SetColor(refs.handSprite.IsValid() ? Color::White() : Color::FromRgb(0xFFD3A8));
    _startHandPosition = _handView->AnchoredPosition();
    _root->SetActive(false);
}

TutorialBoardView::~TutorialBoardView() {
    _slideSubscription.Reset();
    _picturesSubscription.Reset();
    // The delayed stop and the routines call back into this object, so they end first.
    // StopAnimation still uses the stacks, cards and labels, and the stacks were given a reference
    // to the labels, hence the order below.
    _refs.routines.Kill(_delayedStop);
    StopAnimation();
    _cards.clear();
    _foundationStacks.clear();
    _stockStacks.clear();
    _columnStacks.clear();
    _scoreLabels.reset();
    _refs.parent.DetachChild(*_root);
}

void TutorialBoardView::BuildStacks() {
    // Centres the columns on x = 0: with five columns, column 0 would lie two pitches to the left
    // and column 4 two to the right.
    const auto columnX = [](int column) { return (float(column) - float(Shape.columns - 1) * 0.5f) * ColumnPitch; };
    for (int i = 0; i < Shape.stocks; ++i) {
        _stockStacks.push_back(MakeStack(CardLocation::Stock, {columnX(i), TopRowY}, nullptr));
    }
    for (int i = 0; i < Shape.foundations; ++i) {
        // Foundations are laid from the right, number 0 above the last column, while the stocks
        // start from the left.
        const Vector2 position{columnX(Shape.columns - 1 - i), TopRowY};
        auto& highlight = _slotsLayer->AddChild<Image>("FoundationHighlight" + std::to_string(i));
        highlight.SetPivot({0.5f, 0.5f});
        // A stack's position is the middle of its top edge, so the glow goes half a card lower to
        // be centred on the card.
        highlight.SetAnchoredPosition(position - Vector2{0.0f, CardSize.y * 0.5f});
        highlight.SetSizeDelta(CardSize * kHighlightScale);
        highlight.SetSprite(_refs.glowSprite);
        highlight.SetColor(kHighlightColor);
        highlight.SetRaycastTarget(false);
        _foundationStacks.push_back(MakeStack(CardLocation::Foundation, position, &highlight));
    }
    for (int i = 0; i < Shape.columns; ++i) {
        _columnStacks.push_back(MakeStack(CardLocation::Board, {columnX(i), ColumnsY}, nullptr));
    }
}

std::unique_ptr<TutorialCardsStackView> TutorialBoardView::MakeStack(CardLocation location, Vector2 position,
                                                                     Image* highlight) {
    auto& slot = _slotsLayer->AddChild<Image>("Slot" + std::to_string(_slots.size()));
    slot.SetPivot({0.5f, 1.0f});
    slot.SetAnchoredPosition(position);
    slot.SetSizeDelta(CardSize);
    slot.SetColor(Color{1.0f, 1.0f, 1.0f, location == CardLocation::Foundation ? 0.9f : 0.7f});
    _slots.emplace_back(&slot, location);
    return std::make_unique<TutorialCardsStackView>(
        TutorialCardsStackView::Refs{.tweens = _refs.tweens,
                                     .routines = _refs.routines,
                                     .boardSettingsVariable = _refs.boardSettingsVariable,
                                     .scoreLabels = *_scoreLabels,
                                     .cardRevealScore = _refs.cardRevealScore,
                                     .cardCompleteScore = _refs.cardCompleteScore,
                                     .foundationHighlight = highlight},
        location, position, CardSize.y);
}

void TutorialBoardView::BuildCards() {
    int count = 0;
    for (const TutorialSlideData& slide : _slidesData) {
        // Slides are shown one at a time, so the fullest one sets the number of views: slides of
        // 12, 20 and 16 cards need 20.
        count = std::max(count, slide.CardsCount());
    }
    for (int i = 0; i < count; ++i) {
        _cards.push_back(std::make_unique<TutorialCardView>(
            TutorialCardView::Refs{.parent = *_cardsLayer,
                                   .tweens = _refs.tweens,
                                   .skin = _refs.skin,
                                   .boardSettingsVariable = _refs.boardSettingsVariable},
            "TutorialCard" + std::to_string(i), CardSize));
    }
}

void TutorialBoardView::Activated() {
    // Shown again within StopDelay of being hidden, the board would otherwise be cleared by the
    // stop still waiting.
    _refs.routines.Kill(_delayedStop);
    if (_refs.backend) {
        // Card pictures are built for their width on the screen: a card 100 wide at a scale of 1.5
        // asks for 150.
        _refs.skin.Build(*_refs.backend, static_cast<int>(std::lround(CardSize.x * _refs.canvas.ScaleFactor())));
    }
    _picturesSubscription = _refs.skin.OnPicturesChanged().Subscribe([this] { ReloadCardSprites(); });
    _slideSubscription = _refs.slideIdVariable.Subscribe([this] { InitializeBoard(); });
    InitializeBoard();
}

void TutorialBoardView::Deactivated() {
    _slideSubscription.Reset();
    _picturesSubscription.Reset();
    _refs.routines.Kill(_delayedStop);
    // Changes of slide and pictures are ignored at once, but the show itself goes on for StopDelay
    // before it is cleared.
    _delayedStop = _refs.routines.CallAfter(StopDelay, [this] { StopAnimation(); });
}

void TutorialBoardView::InitializeBoard() {
    StopAnimation();
    const int slide = _refs.slideIdVariable.Value();
    // The popup has pages after the slides; with three slides, id 3 hides the board and starts no
    // animation.
    if (slide < 0 || slide >= TotalSlides()) {
        _root->SetActive(false);
        return;
    }
    _root->SetActive(true);
    ReloadCardSprites();
    TutorialSlideData& data = _slidesData[static_cast<std::size_t>(slide)];
    // The marks are written into the slide's data before handOut passes that data to the stack
    // views.
    for (int column = 0; column < static_cast<int>(data.Columns.size()); ++column) {
        const bool inUse = data.IsBoardColumnInUse(column);
        for (auto& card : data.Columns[static_cast<std::size_t>(column)].Cards) {
            card.UsedInMove = inUse;
        }
    }
    // Carries on from one handOut to the next, so no view is given to two stacks: if foundations
    // and stocks take five cards, the columns begin at _cards[5]. Stacks beyond the views are left
    // out.
    std::size_t next = 0;
    const auto handOut = [&](const std::vector<TutorialSlideData::CardsStack>& stacks,
                             std::vector<std::unique_ptr<TutorialCardsStackView>>& views) {
        for (std::size_t k = 0; k < stacks.size() && k < views.size(); ++k) {
            std::vector<TutorialCardView*> cards;
            for (std::size_t i = 0; i < stacks[k].Cards.size() && next < _cards.size(); ++i) {
                cards.push_back(_cards[next++].get());
            }
            views[k]->Initialize(stacks[k], std::move(cards));
        }
    };
    handOut(data.Foundations, _foundationStacks);
    handOut(data.Stocks, _stockStacks);
    handOut(data.Columns, _columnStacks);
    _animation = _refs.routines.Start(AnimateBoard(slide));
}

void TutorialBoardView::StopAnimation() {
    // Routines and delayed actions go before the stacks and cards are emptied, or a late one would
    // put cards back.
    _refs.routines.Kill(_animation);
    for (RoutineHandle handle : _pending) {
        _refs.routines.Kill(handle);
    }
    _pending.clear();
    _refs.tweens.Kill(_handView);
    _handView->SetAnchoredPosition(_startHandPosition);
    for (auto* stacks : {&_foundationStacks, &_stockStacks, &_columnStacks}) {
        for (auto& stack : *stacks) {
            stack->StopAnimations();
            stack->Initialize({}, {});
        }
    }
    for (auto& card : _cards) {
        card->Hide();
    }
    _scoreLabels->HideAll();
}

TutorialCardsStackView& TutorialBoardView::GetStack(CardLocation location, int index) {
    auto& stacks = location == CardLocation::Foundation ? _foundationStacks
                   : location == CardLocation::Stock    ? _stockStacks
                                                        : _columnStacks;
    return *stacks[static_cast<std::size_t>(index)];
}

void TutorialBoardView::ReloadCardSprites() {
    for (auto& [slot, location] : _slots) {
        slot->SetSprite(location == CardLocation::Foundation ? _refs.skin.FoundationSlot() : _refs.skin.PileSlot());
    }
    for (auto& card : _cards) {
        if (card->IsShown()) {
            card->ReloadCardSprite();
        }
    }
}

Routine TutorialBoardView::AnimateBoard(int slide) {
    const float d = HandDuration();
    co_await WaitSeconds{HandPause};
    for (const TutorialSlideData::TutorialMove& move : _slidesData[static_cast<std::size_t>(slide)].Moves) {
        TutorialCardsStackView& source = GetStack(move.FromLocation, move.FromLocationId);
        // The run from StartCardIndex on, listed before the stacks change. An empty one skips the
        // move without a pause.
        const std::vector<TutorialCardView*> cards = source.GetCards(move.StartCardIndex);
        if (cards.empty()) {
            continue;
        }
        if (move.FromLocation == CardLocation::Stock) {
            MoveHand(PointOf(source));
            co_await WaitSeconds{d + HandPause};
            MoveHand(_startHandPosition);
            DealOntoColumns(cards);
            source.RemoveCards(move.StartCardIndex);
            // Covers the deal in DealOntoColumns: the last column's card starts after columns - 1
            // staggers and turns over d + HandPause later, which leaves one stagger and one
            // HandPause to spare.
            co_await WaitSeconds{HandPause + d + float(Shape.columns) * DealStagger + HandPause};
            continue;
        }
        TutorialCardsStackView& target = GetStack(move.ToLocation, move.ToLocationId);
        if (move.ToLocation == CardLocation::Foundation) {
            MoveHand(_startHandPosition);
            // The run is walked from its last card to its first, one card per
            // MoveToFoundationDelay; the source gives the cards up when the whole run has gone
            // over.
            for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
                target.AddCards({*it});
                co_await WaitSeconds{_refs.boardSettingsVariable.Value().MoveToFoundationDelay};
            }
            source.RemoveCards(move.StartCardIndex);
            co_await WaitSeconds{HandPause};
            continue;
        }
        MoveHand(PointOf(*cards.front()));
        co_await WaitSeconds{d + HandPause};
        const TutorialCardView* targetLast = target.GetLastCard();
        // Found before AddCards, as afterwards the target's last card would be one of those being
        // moved. An empty target is pressed at the middle of its place.
        const Vector2 drop = targetLast ? PointOf(*targetLast) : PointOf(target);
        target.AddCards(cards);
        source.RemoveCards(move.StartCardIndex);
        MoveHand(drop);
        co_await WaitSeconds{d + HandPause};
    }
    MoveHand(_startHandPosition);
    co_await WaitSeconds{d + LoopPause};
    // Kills this very routine and starts a new one for the loop, so nothing may follow it here.
    InitializeBoard();
}

void TutorialBoardView::DealOntoColumns(const std::vector<TutorialCardView*>& cards) {
    const float d = HandDuration();
    // One card goes to a column, in column order: the first with no delay, the third after 2 *
    // DealStagger. Cards beyond the columns are not dealt.
    for (std::size_t c = 0; c < cards.size() && c < _columnStacks.size(); ++c) {
        TutorialCardView* card = cards[c];
        TutorialCardsStackView* column = _columnStacks[c].get();
        // The raw pointers stay valid because StopAnimation kills the pending actions before the
        // destructor frees cards and stacks.
        Later(float(c) * DealStagger, [this, card, column, d] {
            column->AddCards({card});
            card->SetInteractable(true);
            card->BringToFront();
            Later(d + HandPause, [card] { card->Flip(true, {}); });
        });
    }
}

void TutorialBoardView::MoveHand(Vector2 to) {
    // An earlier move still running would fight the new one over the hand's position.
    _refs.tweens.Kill(_handView);
    _refs.tweens.AnchoredMove(*_handView, to, HandDuration());
}

Vector2 TutorialBoardView::PointOf(const TutorialCardView& card) const {
    return card.RectTransform().AnchoredPosition() - Vector2{0.0f, kPressDepth};
}

Vector2 TutorialBoardView::PointOf(const TutorialCardsStackView& stack) const {
    return stack.GetStartAnchoredPosition() - Vector2{0.0f, CardSize.y * 0.5f};
}

void TutorialBoardView::Later(float seconds, std::function<void()> action) {
    // Finished handles are dropped here, so the list does not pile up over a slide's moves and
    // StopAnimation has little more than live ones to kill.
    std::erase_if(_pending, [this](RoutineHandle handle) { return !_refs.routines.IsRunning(handle); });
    _pending.push_back(_refs.routines.CallAfter(seconds, std::move(action)));
}

}  // namespace tenfold
