/*
 * Builds the card table as scene nodes, then keeps the card views in step with the card model.
 * Game-start events lead through PrepareForGame into the DealCards coroutine, which holds the
 * screen lock while it sets up the model and flies the cards out. Taps and drops go to the moves
 * manager, and their effects come back through the move-consequences event into ReloadBoard, which
 * picks between a plain move, a magic-wand run and a landed run. All of these share the offset
 * coefficient that squeezes columns on screen, so it is recalculated before columns are laid out.
 * Runs bound for the foundation are animated with delayed callbacks, and a counted animation
 * process marks them as still in progress.
 */
#include "board/BoardView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/RenderBackend.h"
#include "engine/ShapeArt.h"

namespace tenfold {
namespace {

// The pool is created once with the table and reused by each game; DealCards hides the views that
// have no card.
constexpr int kCardViewPool = 104;
constexpr int kStockContainers = 5;
constexpr float kDealInterval = 0.03f;
constexpr float kDealSettle = 0.5f;
constexpr float kMagicWandStagger = 0.1f;
constexpr float kDragDepth = 8.0f;
// The card back's art size at 100 pixels per world unit, before CardScaleCoef. FitCardsToScreen
// replaces it with a size that matches the screen's pixels.
constexpr float kCardWidth = Card::CardBackWidth / 100.0f;
constexpr float kCardHeight = Card::CardBackHeight / 100.0f;
const Vector2 kDown{0.0f, -1.0f};
constexpr int kSparkPixels = 24;
// Above every card, the win animation's included.
constexpr int kSparksSortingLayer = 400;

// The sparks an emptied column throws up from its frame.
ParticleSettings EmptyColumnSparks(Sprite sprite, float cardHeight) {
    // A rate of zero means no steady stream, so the emitter stays quiet until it is asked for
    // sparks. Size and alpha both reach zero at the end of a spark's life, so it fades away
    // instead of popping out.
    ParticleSettings settings;
    settings.sprite = std::move(sprite);
    settings.rate = 0.0f;
    settings.maxParticles = ColumnView::EmptySparkCount;
    settings.lifetimeMin = 0.4f;
    settings.lifetimeMax = 0.8f;
    settings.speedMin = 1.0f;
    settings.speedMax = 2.5f;
    settings.angleMin = 30.0f;
    settings.angleMax = 150.0f;
    // The launch angles fan out evenly around straight up, and this pull then bends the sparks
    // back down.
    settings.gravity = {0.0f, -3.0f};
    settings.startSize = 0.2f;
    settings.endSize = 0.0f;
    settings.startColor = Color::FromRgb(0xFFF4C9);
    settings.endColor = Color::FromRgb(0xFFC34D).WithAlpha(0.0f);
    settings.spawnArea = {kCardWidth, cardHeight};
    return settings;
}

}  // namespace

// The initializers read _refs, not the parameter, which has already been moved from. The content
// node must exist before the hand mode view, which mirrors it, and the table is built last because
// it needs both _refs and _content.
BoardView::BoardView(Refs refs)
    : _refs(std::move(refs)),
      _content(_refs.scene.World().AddChild<Node>("BoardContent")),
      _contentHandMode(std::make_unique<SwitchableHandModeView>(SwitchableHandModeView::Refs{
          .target = _content, .rightHandedModeVariable = _refs.rightHandedModeVariable, .routines = _refs.routines})),
      _boardViewReferenceSetter(_refs.boardViewReference, *this) {
    BuildTable();
}

// The order matters. Subscriptions go first so that no event reaches a half-destroyed board, then
// the deal is killed because its coroutine uses this object. The views built over the card list go
// before the list is cleared, and the hand mode view goes before the content node it targets is
// detached.
BoardView::~BoardView() {
    OnDisable();
    _refs.routines.Kill(_deal);
    _stock.reset();
    _foundation.reset();
    _columns.clear();
    _cards.clear();
    _contentHandMode.reset();
    _refs.scene.World().DetachChild(_content);
}

// Creates the columns, stock, foundations and wand column first, and the card views last. The
// views therefore receive _cards while it is still empty, and nothing may look up a card view
// until this function has filled the pool.
void BoardView::BuildTable() {
    const float scale = _refs.boardSettingsVariable.Value().CardScaleCoef;
    const float cardHeight = kCardHeight * scale;
    // Slots are positioned by their centres, hence the half card height below the top edge. The
    // columns' first cards then sit one full card and ColumnsGap lower.
    const float topRowY = 16.0f - TopRowGap - cardHeight * 0.5f;
    const float columnsY = topRowY - cardHeight - ColumnsGap;
    // Centres ten columns on x = 0: with a spacing of 1.6 the first stands at -7.2 and the last at
    // 7.2.
    const float firstColumnX = -ColumnSpacing * 4.5f;
    // The name is more than a label: a slot whose name starts with "Foundation" joins the
    // foundation slots and takes their picture, while any other takes the pile picture. Renaming a
    // slot can therefore change how it looks.
    const auto slot = [&](const std::string& name, Vector2 at, int order) -> SpriteRenderer& {
        auto& sprite = _content.AddChild<SpriteRenderer>(name);
        sprite.SetLocalPosition(at);
        sprite.SetLocalScale({scale, scale});
        sprite.SetSize({kCardWidth, kCardHeight});
        sprite.SetSorting(-1, order);
        (name.starts_with("Foundation") ? _foundationSlots : _pileSlots).push_back(&sprite);
        return sprite;
    };
    // One glow texture is made and used for the sparks of all ten columns. Without a backend there
    // is nothing to create it with, so the emitters get an empty sprite.
    const Sprite spark = _refs.backend != nullptr
                             ? Sprite::Whole(_refs.backend->CreateTexture(ShapeArt::Glow(kSparkPixels, Color::White())))
                             : Sprite{};
    for (int i = 0; i < 10; ++i) {
        SpriteRenderer& placeholder = slot("Column" + std::to_string(i),
                                           {firstColumnX + ColumnSpacing * float(i), columnsY}, 0);
        auto& particle = _content.AddChild<ParticleEmitter>(_refs.random, EmptyColumnSparks(spark, cardHeight),
                                                            "ColumnSparks" + std::to_string(i));
        particle.SetLocalPosition(placeholder.LocalPosition());
        particle.SetSorting(kSparksSortingLayer, 0);
        _columns.push_back(std::make_unique<ColumnView>(
            ColumnView::Refs{.cardsManager = _refs.cardsManager,
                             .distanceBetweenOpenedCardsVariable = _refs.distanceBetweenOpenedCardsVariable,
                             .distanceBetweenClosedCardsVariable = _refs.distanceBetweenClosedCardsVariable,
                             .cardsOffsetCoefVariable = _refs.cardsOffsetCoefVariable,
                             .wildCardsMovesData = _refs.wildCardsMovesData,
                             .tweens = _refs.tweens,
                             .cardViews = _cards},
            i, placeholder, particle));
    }
    std::vector<SpriteRenderer*> stock;
    // The stock fans out leftwards from the last column. With five containers 0.3 apart, container
    // 0 stands at 6.0 and container 4 at 7.2, each with a higher sorting order than the one
    // before.
    const float lastColumnX = firstColumnX + ColumnSpacing * 9.0f;
    for (int i = 0; i < kStockContainers; ++i) {
        stock.push_back(&slot("Stock" + std::to_string(i),
                              {lastColumnX - StockFan * float(kStockContainers - 1 - i), topRowY}, i));
    }
    _stock = std::make_unique<StockView>(
        StockView::Refs{
            .cardsManager = _refs.cardsManager,
            .wildCardsMovesData = _refs.wildCardsMovesData,
            .boardSettingsVariable = _refs.boardSettingsVariable,
            .onStockClickedEvent = _refs.onStockClickedEvent,
            .routines = _refs.routines,
            .cardViews = _cards,
        },
        std::move(stock));
    std::vector<SpriteRenderer*> foundation;
    for (int i = 0; i < _refs.boardSettingsVariable.Value().CountOfColumnsInFoundation; ++i) {
        foundation.push_back(&slot("Foundation" + std::to_string(i), {firstColumnX + FoundationFan * float(i), topRowY}, i));
    }
    _foundation =
        std::make_unique<FoundationView>(_refs.cardsManager, _refs.boardSettingsVariable, std::move(foundation), _cards);
    _magicWandColumn = std::make_unique<MagicWandColumnView>(
        MagicWandColumnView::Refs{.cardsManager = _refs.cardsManager,
                                  .distanceBetweenOpenedCardsVariable = _refs.distanceBetweenOpenedCardsVariable,
                                  .distanceBetweenClosedCardsVariable = _refs.distanceBetweenClosedCardsVariable,
                                  .cardsOffsetCoefVariable = _refs.cardsOffsetCoefVariable,
                                  .cardViews = _cards},
        Vector2{0.0f, columnsY});
    // Cards start their deal from the stock's latest container, so the stock must be built before
    // this is read. DealCards reads it again for each game.
    const Vector2 start = _stock->GetLatestContainer().LocalPosition();
    _startCardsPosition = WorldVector{start.x, start.y, 0.0f};

    for (int i = 0; i < kCardViewPool; ++i) {
        // The card views all raise the board's own card events, so a single subscription in
        // OnEnable covers the whole pool and the event's argument tells which card it was.
        CardView::Refs cardRefs{
            .tweens = _refs.tweens,
            .routines = _refs.routines,
            .skin = _refs.skin,
            .boardSettingsVariable = _refs.boardSettingsVariable,
            .gameResultSimulator = _refs.gameResultSimulator,
            .inputsHandler = _refs.inputsHandler,
            .onCardClick = _onCardClick,
            .onCardDragStarted = _onCardDragStarted,
            .onCardDrag = _onCardDrag,
            .onCardDrop = _onCardDrop,
            .onCardUncovered = _onCardUncovered,
            .startCardsPosition = _startCardsPosition,
            .boardViewReference = _refs.boardViewReference,
            .rightHandedModeVariable = _refs.rightHandedModeVariable,
            .camera = _refs.scene.MainCamera(),
            .sounds = _refs.sounds,
            .scene = _refs.scene,
            .onWinAnimationCompletedEvent = _refs.onWinAnimationCompletedEvent,
        };
        auto view = std::make_unique<CardView>(std::move(cardRefs), "Card" + std::to_string(i));
        view->SetSize({kCardWidth, kCardHeight});
        view->FitCollider();
        view->Hide();
        // The raw pointer has to be stored before the next line moves ownership of the view to the
        // content node.
        _cards.push_back(view.get());
        _content.AdoptChild(std::move(view));
    }
    FitCardsToScreen();
}

// Picks the card width in whole screen pixels, at least 8, and rebuilds the skin only when that
// differs from the width it was last built for, so repeated calls at one scale cost little.
void BoardView::FitCardsToScreen() {
    const float ppu = _refs.scene.MainCamera().PixelsPerUnit();
    const float scale = _refs.boardSettingsVariable.Value().CardScaleCoef;
    const int pixels = std::max(8, static_cast<int>(std::lround(kCardWidth * scale * ppu)));
    if (_refs.backend == nullptr || pixels == _refs.skin.BuiltWidth()) {
        return;
    }
    _refs.skin.Build(*_refs.backend, pixels);
    // Sized to whole pixels of the built pictures, so each is copied without scaling.
    const float height = std::round(pixels * float(CardSkin::ArtHeight) / float(CardSkin::ArtWidth));
    // Divided by the scale because the node's own scale multiplies it again. For 120 pixels at 100
    // pixels per unit and a scale of 0.8 the width is 1.5 units, which is drawn as 1.5 * 0.8 * 100
    // = 120 pixels.
    const Vector2 size{float(pixels) / (ppu * scale), height / (ppu * scale)};
    for (CardView* card : _cards) {
        // The collider is refitted after the size changes, or taps would be tested against the old
        // outline.
        card->SetSize(size);
        card->FitCollider();
    }
    for (SpriteRenderer* slot : _pileSlots) {
        slot->SetSize(size);
    }
    for (SpriteRenderer* slot : _foundationSlots) {
        slot->SetSize(size);
    }
    ReloadPictures();
}

// Runs after the skin is rebuilt here and also when the skin reports changed pictures.
void BoardView::ReloadPictures() {
    for (CardView* card : _cards) {
        card->RefreshPicture();
    }
    // Keeps each slot's size, which is fitted to the screen, whatever the new picture's pixels.
    for (auto [slots, sprite] :
         {std::pair{&_pileSlots, &_refs.skin.PileSlot()}, std::pair{&_foundationSlots, &_refs.skin.FoundationSlot()}}) {
        for (SpriteRenderer* slot : *slots) {
            const Vector2 size = slot->Size();
            slot->SetSprite(*sprite);
            slot->SetSize(size);
        }
    }
}

void BoardView::OnEnable() {
    // A second call while enabled does nothing; otherwise each event would be handled twice and
    // one tap could make two moves.
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(_refs.skin.OnPicturesChanged().Subscribe([this] { ReloadPictures(); }));
    // The two flags separate three kinds of start: a new or daily game is (true, false), a retry
    // is (false, false) and a restored game is (false, true).
    _subscriptions.push_back(_refs.onNewGameStartedEvent.Subscribe([this] { PrepareForGame(true, false); }));
    _subscriptions.push_back(_refs.onDailyChallengeGameStartedEvent.Subscribe([this] { PrepareForGame(true, false); }));
    _subscriptions.push_back(_refs.onRetryGameEvent.Subscribe([this] { PrepareForGame(false, false); }));
    _subscriptions.push_back(_refs.onGameRestoredEvent.Subscribe([this] { PrepareForGame(false, true); }));
    // Sorting orders are reset before the tap is acted on, so a move it starts can set its own
    // orders afterwards.
    _subscriptions.push_back(_onCardClick.Subscribe([this](Card& clicked) {
        OnCardInteraction();
        OnCardClicked(clicked);
    }));
    _subscriptions.push_back(_onCardDragStarted.Subscribe([this](Card&) { OnCardInteraction(); }));
    _subscriptions.push_back(_onCardDrag.Subscribe([this](Card& dragged) { OnDrag(dragged); }));
    _subscriptions.push_back(_onCardDrop.Subscribe([this](Card& dropped) { OnDragFinished(dropped); }));
    _subscriptions.push_back(_onCardUncovered.Subscribe(
        [this](Card& uncovered) { AnimateJourneyGoalCompletion(nullptr, &uncovered); }));
    // The card views hear of the move before the board is laid out for it. A landing is skipped
    // for them, since it is the end of a run's flight and not a fresh move.
    _subscriptions.push_back(_refs.onMoveConsequencesEvent.Subscribe(
        [this](const Move& move, const MoveConsequences& consequences) {
            if (!consequences.isLanding) {
                for (CardView* view : _cards) {
                    view->OnMoveCompleted(move);
                }
            }
            ReloadBoard(move, consequences);
        }));
}

// Dropping the subscriptions stops the board from reacting to events, but a deal already running
// goes on; only PrepareForGame and the destructor kill it.
void BoardView::OnDisable() {
    _subscriptions.clear();
}

CardView* BoardView::ViewOf(const Card& card) const { return CardViewFor(_cards, card); }

// An ID outside the columns gives the zero vector. A last card without a view falls back to the
// column's own position, as an empty column does.
Vector2 BoardView::ColumnEndPosition(int columnId) const {
    if (columnId < 0 || columnId >= int(_columns.size())) {
        return {};
    }
    const auto& cards = _refs.cardsManager.GetCardsInColumn(columnId);
    if (!cards.empty()) {
        if (const CardView* last = ViewOf(*cards.back())) {
            return last->LocalPosition();
        }
    }
    return _columns[std::size_t(columnId)]->ContentPosition();
}

void BoardView::PrepareForGame(bool isNewGame, bool isGameRestored) {
    _refs.onGameReadyToBeInitializedEvent.Invoke(isGameRestored);
    // True only for a retry, the one case where neither flag is set.
    _refs.isGameReplayedVariable.SetValue(!(isNewGame || isGameRestored));
    // Starting a game in the middle of a deal ends that deal first, so two coroutines never move
    // the same cards.
    _refs.routines.Kill(_deal);
    _deal = _refs.routines.Start(DealCards(isNewGame, isGameRestored));
}

// Runs in stages: reset and fill the model, bind a view to each card, fly the cards out unless the
// game is restored, lay everything out from the model, then hand the board to the player. The code
// after the unlock only waits for a free moment to ask for a review and to announce that play has
// begun.
Routine BoardView::DealCards(bool isNewGame, bool isGameRestored) {
    _refs.screenLock.Lock(ScreenLockOwner_Deal);
    _refs.boardInitializedVariable.SetValue(false);
    for (int i = 0; i < 3; ++i) {
        co_await NextFrame{};
    }
    const Vector2 start = _stock->GetLatestContainer().LocalPosition();
    _startCardsPosition = WorldVector{start.x, start.y, 0.0f};
    // Clears processes an earlier game may have left counted. Passing the largest int removes them
    // whatever their number, so the new game does not begin with an animation seemingly still
    // running.
    for (const char* key : {AnimationKey_MoveToFoundation, "journey_goal_place_foundation",
                            "journey_goal_sequence_of_cards", "journey_goal_empty_columns",
                            AnimationKey_JourneyGoalUncover}) {
        _refs.animationsProcessesVariable.RemoveProcess(key, std::numeric_limits<int>::max());
    }
    // A retry keeps the same cards and only forgets the moves, a new game resets both, and a
    // restored game keeps both.
    if (isNewGame) {
        _refs.cardsManager.Reset();
    }
    if (!isGameRestored) {
        _refs.movesManager.Reset();
    }
    _refs.cardsManager.InitializeCards(isNewGame, isGameRestored);
    const int total = _refs.cardsManager.TotalCardsCount();
    for (int i = 0; i < int(_cards.size()); ++i) {
        CardView& view = *_cards[std::size_t(i)];
        // The view at index i takes the card with ID i, and views past the last card are hidden.
        Card* card = i < total ? _refs.cardsManager.GetCardWithId(i) : nullptr;
        if (card == nullptr) {
            view.Hide();
            continue;
        }
        view.Initialize(*card);
        view.ReloadCardFace(card, !isGameRestored);
    }
    for (auto& column : _columns) {
        column->OnGameInitialized();
    }
    _refs.onGameInitializedEvent.Invoke(isGameRestored);
    // Must come before the deal, which uses the coefficient to space the rows it flies cards to.
    CalculateColumnsOffset();

    if (!isGameRestored) {
        if (_refs.gameManager.IsJourneyGame()) {
            // The flag lives in the coroutine's frame, so it survives the wait, and it works
            // whether the callback comes during the call or some frames later.
            bool simulated = false;
            _refs.gameResultSimulator.SimulateGame(true, true, [&simulated] { simulated = true; });
            co_await WaitUntil{[&simulated] { return simulated; }};
            _refs.journeyGameStartedEvent.Invoke();
        }
        co_await WaitSeconds{kDealSettle};
        _refs.sounds.PlayDealCard();
        const BoardSettings& settings = Settings();
        const int closedCards = settings.InitialCountOfClosedCardsOnBoard();
        std::vector<Card*> onBoard = _refs.cardsManager.GetCardsOnBoard();
        // The ID decides both the order of dealing and the place, so the cards must go out in
        // ascending order to fill the table row by row.
        std::sort(onBoard.begin(), onBoard.end(), [](const Card* a, const Card* b) { return a->ID() < b->ID(); });
        const float coef = _refs.cardsOffsetCoefVariable.Value();
        for (Card* card : onBoard) {
            const int n = card->ID();
            // Cards are dealt across the columns. With ten columns, card 23 goes to column 3, row
            // 2, two closed steps below the column's first card.
            const int column = n % settings.CountOfColumnsOnBoard;
            const int row = n / settings.CountOfColumnsOnBoard;
            const Vector2 at = _columns[std::size_t(column)]->ContentPosition() +
                               kDown * (coef * _refs.distanceBetweenClosedCardsVariable.Value() * float(row));
            CardView& view = *ViewOf(*card);
            view.PlaceInPile(WorldVector{at.x, at.y, 0.0f});
            // The highest IDs are dealt last and so end up at the bottom of the columns, which is
            // why a single threshold is enough to find the face-up cards.
            if (n >= closedCards) {
                // Dealt face up: turned over on its way, from the back it was drawn with.
                view.SetOpened();
            }
            co_await WaitSeconds{kDealInterval};
        }
        // The stock fans out while the last cards fly.
        ReloadStock();
        co_await WaitUntil{[this] { return CardsAtRest(); }};
    }

    // The model's columns are reloaded before the views that read them. This pass also replaces
    // the deal's even row spacing with the columns' own layout.
    _refs.cardsManager.ReloadAllColumns();
    ReloadAllColumns();
    // A dealt game has already laid out its stock while the last cards flew; a restored one
    // skipped that part.
    if (isGameRestored) {
        ReloadStock();
    }
    ReloadFoundation();
    for (CardView* view : _cards) {
        view->SetAnimatable();
    }
    // The board is the player's as soon as the last card has settled, not after a fixed pause; when the columns'
    // new layout moves nothing, that is this very frame.
    if (!CardsAtRest()) {
        co_await WaitUntil{[this] { return CardsAtRest(); }};
    }
    _refs.screenLock.Unlock(ScreenLockOwner_Deal);
    _refs.boardInitializedVariable.SetValue(true);
    if (!isGameRestored) {
        _refs.onCardsDealCompletedEvent.Invoke();
    }
    // Tested twice with a frame in between, so that anything the review request puts up has a
    // chance to block input before the second test. Gameplay is announced only once the board is
    // free again.
    const auto free = [this] {
        return !_refs.inputLock.IsInputsLocked() && !_refs.inputsHandler.CardInteractionsBlocked();
    };
    co_await NextFrame{};
    co_await WaitUntil{free};
    _refs.appReviewSystem.AskForReview();
    co_await NextFrame{};
    co_await WaitUntil{free};
    _refs.onGameplayStartedEvent.Invoke();
}

// A stock that is still laying out counts as movement even in a frame when no card view moves.
bool BoardView::CardsAtRest() const {
    return !_stock->IsLayingOut() && std::none_of(_cards.begin(), _cards.end(), [](const CardView* view) {
        return view->IsMoving() || view->IsAnimating();
    });
}

void BoardView::ReloadAllColumns() {
    for (int i = 0; i < int(_columns.size()); ++i) {
        ReloadColumn(i);
    }
}

// An ID outside the board is ignored, so callers can pass a move's from and to columns without
// checking them first.
void BoardView::ReloadColumn(int columnId) {
    if (columnId < 0 || columnId >= int(_columns.size())) {
        return;
    }
    _columns[std::size_t(columnId)]->ReloadView();
}

// Uses the default scale, so an animation that changes a card's current scale does not disturb the
// fit.
float BoardView::CardHeight() const {
    return _cards.empty() ? kCardHeight : _cards.front()->Size().y * std::abs(_cards.front()->DefaultScale().y);
}

// Sets how tightly all columns are packed, judged by the longest one. The coefficient never
// exceeds 1, so cards are squeezed together but never spread beyond their normal steps.
void BoardView::CalculateColumnsOffset() {
    float longest = 0.0f;
    for (const auto& column : _columns) {
        longest = std::max(longest, column->GetTotalOffsetValue());
    }
    // The height the columns may take: from their top edge down to the top of the bottom buttons, seen through the
    // camera, so a notch or a tall phone is taken into account.
    const Camera& camera = _refs.scene.MainCamera();
    const Canvas& canvas = _refs.scene.UI();
    Vector2 corners[4];
    _refs.buttonsArea.GetWorldCorners(corners);
    // The buttons live in canvas space and the cards in world space, so the corner goes from
    // canvas to screen and from there to the world before the two are compared.
    const float buttonsTop = camera.ScreenToWorldPoint(canvas.CanvasToScreen().Apply(corners[1])).y;
    const float columnsTop = _columns.front()->Position().y + CardHeight() * 0.5f;
    const float available = columnsTop - buttonsTop;
    // With 13 units available, a margin of 1, a card height of 2 and a longest offset of 14, this
    // gives 12 / 16 = 0.75. An offset of 8 would give 1.2, which is capped at 1. The card height
    // also keeps the divisor above zero when the columns are empty.
    const float coef = std::min(1.0f, (available - FitMargin) / (longest + CardHeight()));
    // The shared variable is written only when the value differs.
    if (std::abs(coef - _refs.cardsOffsetCoefVariable.Value()) > std::numeric_limits<float>::denorm_min()) {
        _refs.cardsOffsetCoefVariable.SetValue(coef);
    }
}

// A landing is tested first, since its move may itself be a wand move to the foundation and would
// otherwise start the wand's flight again.
void BoardView::ReloadBoard(const Move& move, const MoveConsequences& consequences) {
    if (consequences.isLanding) {
        OnRunHome(move, consequences);
    } else if (move.IsMagicWandUsed() && move.ToLocation() == CardLocation::Foundation) {
        ReloadBoardAfterMagicWand(move, consequences);
    } else {
        ReloadBoardAfterMove(move, consequences);
    }
}

// Lays out the columns at once, then splits three ways: a move within the board only scores a
// revealed card, a run that has already landed is finished on the spot, and any other run flies
// home after the move itself has had time to play.
void BoardView::ReloadBoardAfterMove(const Move& move, const MoveConsequences& consequences) {
    CalculateColumnsOffset();
    if (consequences.refresh == ColumnRefresh::Every) {
        ReloadStock();
    }
    LayOutRefreshedColumns(move, consequences.refresh);
    if (!consequences.goesToFoundation) {
        AwardCardRevealScore(consequences.revealedCardId);
        return;
    }
    if (consequences.landed) {
        ReloadFoundation();
        OnRunHome(move, consequences);
        return;
    }
    // Held until the run's last card has landed and scored, so a game is never judged won with points still to come.
    _refs.animationsProcessesVariable.AddProcess(AnimationKey_MoveToFoundation, 1);
    // The move is captured by value because the caller's reference is not guaranteed to last until
    // the delay ends. On landing the event is raised before the process is removed, so whatever it
    // triggers directly still runs while the animation counts as in progress.
    _refs.routines.CallAfter(Settings().MoveDuration, [this, move] {
        AnimateCardsInFoundation(move, [this, move] {
            _refs.onRunLandedEvent.Invoke(move);
            _refs.animationsProcessesVariable.RemoveProcess(AnimationKey_MoveToFoundation, 1);
        });
    });
}

// Handles one card of the wand's run per call. Each card schedules its own step into the staging
// column, and the Ace, the last of them, also schedules the flight home for the whole run.
void BoardView::ReloadBoardAfterMagicWand(const Move& move, const MoveConsequences& consequences) {
    _refs.screenLock.Lock(ScreenLockOwner_MagicWand);
    const Card* moved = move.CardIds().empty() ? nullptr : _refs.cardsManager.GetCardWithId(move.CardIds().front());
    if (moved == nullptr) {
        return;
    }
    // Counts down from the King. With 13 cards to a run, the King gets 0 and leaves at once, while
    // a card of value 1 gets 12 and waits 12 * 0.1 = 1.2 seconds.
    const int index = Settings().CountOfCardsInFoundation - moved->ValueNumber();
    const int toColumn = move.ToColumnId();
    // The wand's run gathers in a staging column in the middle of the board, King first, before it flies home.
    _refs.routines.CallAfter(float(index) * kMagicWandStagger,
                             [this, toColumn, index] { _magicWandColumn->ReloadView(toColumn, index); });
    if (moved->Value() != CardValue::Ace) {
        return;
    }
    _refs.animationsProcessesVariable.AddProcess(AnimationKey_MoveToFoundation, 1);
    // Waits for the Ace's turn plus one move duration, so the staged run is complete before it
    // takes off.
    _refs.routines.CallAfter(float(index) * kMagicWandStagger + Settings().MoveDuration, [this, move, consequences] {
        AnimateCardsInFoundation(move, [this, move, consequences] {
            if (consequences.landed) {
                OnRunHome(move, consequences);
            } else {
                _refs.onRunLandedEvent.Invoke(move);
            }
            _refs.animationsProcessesVariable.RemoveProcess(AnimationKey_MoveToFoundation, 1);
        });
    });
}

// Reached directly for a run that has already landed, after the wand's flight, or through a
// landing event. It uses refreshOnLanding, which is separate from the refresh applied when the
// move was made.
void BoardView::OnRunHome(const Move& move, const MoveConsequences& consequences) {
    if (consequences.refreshOnLanding == ColumnRefresh::Every) {
        // The coefficient comes first because the columns laid out below are spaced by it.
        CalculateColumnsOffset();
        ReloadStock();
    }
    LayOutRefreshedColumns(move, consequences.refreshOnLanding);
    AwardCardRevealScore(consequences.revealedCardId);
}

void BoardView::LayOutRefreshedColumns(const Move& move, ColumnRefresh refresh) {
    if (refresh == ColumnRefresh::Every) {
        ReloadAllColumns();
    } else if (refresh == ColumnRefresh::FromAndTo) {
        ReloadColumn(move.FromColumnId());
        ReloadColumn(move.ToColumnId());
    }
}

// Does nothing during a simulation or when the ID belongs to no card, so callers can pass the ID
// on without checking whether a card was revealed.
void BoardView::AwardCardRevealScore(int revealedCardId) {
    const Card* card = _refs.cardsManager.GetCardWithId(revealedCardId);
    if (Simulating() || card == nullptr) {
        return;
    }
    // Indexes the list by card ID, so this relies on the available cards being kept in ID order.
    const CardPtr revealed = _refs.cardsManager.AvailableCards()[std::size_t(revealedCardId)];
    // Half a flip is the moment the card's face comes into view, so the points appear with it.
    _refs.routines.CallAfter(Settings().HalfFlipDuration, [this, revealed] {
        _refs.onScoreEvent.Invoke(_refs.cardRevealScore(), *revealed);
    });
}

// Flies a whole run home and calls onComplete once its scoring time has passed. The flights are
// started together here, but only the King's callback carries on with the landing, so the later
// steps happen once per run and not once per card.
void BoardView::AnimateCardsInFoundation(const Move& move, std::function<void()> onComplete) {
    const auto& cards = _refs.cardsManager.GetCardsInFoundationColumn(move.ToColumnId());
    const int king = Settings().CountOfCardsInFoundation;
    // With nothing to fly, completion is reported at once, so a caller waiting to remove its
    // animation process is not left hanging.
    if (cards.empty()) {
        onComplete();
        return;
    }
    for (const CardPtr& card : cards) {
        CardView* view = ViewOf(*card);
        if (view == nullptr) {
            continue;
        }
        const bool last = card->ValueNumber() == king;
        view->AnimateForFoundation([this, last, move, onComplete] {
            if (!last) {
                return;
            }
            if (!Simulating()) {
                _refs.sounds.PlayDealCard();
            }
            ReloadFoundation();
            // Ends the hold that ReloadBoardAfterMagicWand takes, as soon as the King's flight is
            // over and before the scores are counted out.
            _refs.screenLock.Unlock(ScreenLockOwner_MagicWand);
            const BoardSettings& settings = Settings();
            const float runLength = float(settings.CountOfCardsInFoundation);
            // Due at the same delay as the King's score below. With 13 cards to a run, the card of
            // value 1 scores after the flight duration plus one delay, and the King and onComplete
            // come after the duration plus 13 delays.
            _refs.routines.CallAfter(settings.MoveToFoundationDuration + settings.MoveToFoundationDelay * runLength,
                                     onComplete);
            // The column is read again instead of reusing the earlier reference, because this runs
            // after the flight, when the outer function has long returned.
            for (const CardPtr& landed : _refs.cardsManager.GetCardsInFoundationColumn(move.ToColumnId())) {
                const float delay = settings.MoveToFoundationDuration +
                                    settings.MoveToFoundationDelay * float(landed->ValueNumber());
                _refs.routines.CallAfter(delay, [this, landed] {
                    _refs.onScoreEvent.Invoke(_refs.cardCompleteScore(), *landed);
                });
            }
        });
    }
}

// Reacts only to a turned-up card that matches the goal's value and suit in a journey game with an
// uncover goal. A call that carries a move returns at once.
void BoardView::AnimateJourneyGoalCompletion(const Move* move, const Card* card) {
    if (Simulating() || move != nullptr || card == nullptr || !_refs.gameManager.IsJourneyGame() ||
        !_refs.journeysGameplayLogic.IsUncoverGoal()) {
        return;
    }
    const IJourneyGameplay& journey = _refs.journeysGameplayLogic;
    CardView* view = ViewOf(*card);
    if (view == nullptr || !card->IsOpened() || card->Value() != journey.GoalCardValue() ||
        card->Suit() != journey.GoalCardSuit()) {
        return;
    }
    _refs.animationsProcessesVariable.AddProcess(AnimationKey_JourneyGoalUncover, 1);
    // The process is removed with the largest int, so one finished animation clears the key
    // however many times it was added.
    view->AnimateJourneyGoalCompleted([this] {
        _refs.animationsProcessesVariable.RemoveProcess(AnimationKey_JourneyGoalUncover,
                                                        std::numeric_limits<int>::max());
    });
}

// Puts resting cards back to the base sorting order when the player touches the board. Moving
// cards and cards of completed runs keep the order they have.
void BoardView::OnCardInteraction() {
    for (CardView* view : _cards) {
        const Card* card = view->CardData();
        if (card != nullptr && !card->IsCompleted() && !view->IsMoving()) {
            view->SetSortingOrder(0);
        }
    }
}

bool BoardView::IsDealInFlight() const {
    return std::any_of(_cards.begin(), _cards.end(), [](const CardView* view) { return view->IsDealtCardInFlight(); });
}

std::vector<SpriteRenderer*> BoardView::ColumnPlaceholders() const {
    std::vector<SpriteRenderer*> placeholders;
    for (const auto& column : _columns) {
        placeholders.push_back(&column->Placeholder());
    }
    return placeholders;
}

void BoardView::SwitchCollapsed(const Card& card) {
    if (card.Column() >= 0 && card.Column() < int(_columns.size())) {
        _columns[std::size_t(card.Column())]->SwitchCollapsed();
    }
}

// Plays the move the hints manager picks for the card. If there is none, the card wobbles and the
// board state is checked, so a fruitless tap still leads to that check.
void BoardView::OnCardClicked(Card& card) {
    if (std::optional<Move> move = _refs.hintsManager.GetNextMoveForCard(card)) {
        _refs.movesManager.DoMove(*move, false);
        return;
    }
    if (CardView* view = ViewOf(card)) {
        view->Wobble();
    }
    _refs.movesManager.CheckBoardState(0);
}

// Moves only the views; the model is left alone until the drop, which is why a refused drop can be
// undone by laying the column out again.
void BoardView::OnDrag(Card& card) {
    CardView* grabbed = ViewOf(card);
    if (grabbed == nullptr) {
        return;
    }
    // Card positions live in the table's space, which the left hand mirrors.
    const Vector2 point =
        _content.WorldMatrix().Inverse().Apply(_refs.scene.ScreenToWorld(grabbed->PointerPosition()));
    // The same opened step and coefficient that the columns share, so a dragged stack keeps the
    // spacing it had on the table.
    const float step = _refs.distanceBetweenOpenedCardsVariable.Value() * _refs.cardsOffsetCoefVariable.Value();
    const std::vector<Card*> stack = _refs.cardsManager.GetCardsForMove(card);
    for (std::size_t i = 0; i < stack.size(); ++i) {
        CardView* view = ViewOf(*stack[i]);
        if (view == nullptr) {
            continue;
        }
        // A flight still running would go on setting the position and pull the card away from the
        // finger.
        view->StopFlight();
        view->SetLocalPosition(point + kDown * (float(i) * step));
        // Card 0 gets a depth of -8.0 and card 2 gets -8.2, so the dragged stack is set apart from
        // the table and its cards stay distinct from one another.
        view->SetDepth(-0.1f * float(i) - kDragDepth);
    }
}

void BoardView::OnDragFinished(Card& card) {
    CardView* view = ViewOf(card);
    ColumnView* target = view != nullptr ? GetDropPointColumn(*view) : nullptr;
    // Blocking is tested again at the drop because it may have begun during the drag. A drop on
    // the card's own column is refused too, and every refusal ends with the stack returning to its
    // place.
    const bool allowed = !_refs.inputsHandler.CardInteractionsBlocked() && target != nullptr &&
                         target->Id() != card.Column() &&
                         _refs.cardsManager.CanMoveCardToColumn(card, target->Id(), false);
    if (allowed) {
        _refs.movesManager.DoMoveToColumn(card, target->Id(), MoveType::General);
        return;
    }
    ReloadColumn(card.Column());
}

// Only the horizontal distance counts, so a card may be dropped at any height. With columns at
// -7.2 and -5.6, a card at -6.3 is 0.9 from the first and 0.7 from the second, so the second wins.
// On a tie the column with the lower index stays. The result is null only when there are no
// columns.
ColumnView* BoardView::GetDropPointColumn(const CardView& view) const {
    ColumnView* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    // Both sides are world positions, so the choice also holds when the table is mirrored for the
    // left hand.
    const float x = view.WorldPosition().x;
    for (const auto& column : _columns) {
        const float distance = std::abs(column->Position().x - x);
        if (distance < best) {
            best = distance;
            nearest = column.get();
        }
    }
    return nearest;
}

}  // namespace tenfold
