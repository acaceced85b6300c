#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/BoardViewReference.h"
#include "board/BoardViewReferenceSetter.h"
#include "board/CardSkin.h"
#include "board/CardView.h"
#include "board/ColumnView.h"
#include "board/FoundationView.h"
#include "board/MagicWandColumnView.h"
#include "board/IBoardSounds.h"
#include "board/ICardInteractions.h"
#include "board/ICardTable.h"
#include "board/StockView.h"
#include "board/SwitchableHandModeView.h"
#include "engine/Scene.h"
#include "engine/UINode.h"
#include "flow/ScoreEvent.h"
#include "flow/ScreenLock.h"
#include "framework/ProcessesVariable.h"
#include "rules/GameResultSimulator.h"
#include "rules/HintsManager.h"
#include "rules/IBoardAnimations.h"
#include "rules/IGameSession.h"
#include "rules/IInputLock.h"
#include "rules/IJourneyGameplay.h"
#include "rules/MoveConsequences.h"
#include "rules/MovesManager.h"
#include "services/AppReviewSystem.h"

namespace tenfold {

// The play area: one card view per card, the ten columns, the stock and the foundations. Turns the card model into
// world positions, deals every game, re-lays columns after each move, fits the longest column between the bars,
// flies completed runs home, and turns taps and drops into moves. What a move causes comes decided from the rules;
// the board only lays it out and animates it.
class BoardView : public ICardTable, public IBoardAnimations {
public:
    struct Refs {
        Scene& scene;
        TweenManager& tweens;
        RoutineRunner& routines;
        RandomSource& random;
        CardSkin& skin;
        // None without a window: the cards keep their art's size.
        RenderBackend* backend;
        // The UI rectangles the columns fit between: the area above the columns and the bottom buttons.
        const UINode& viewsParent;
        const UINode& topArea;
        const UINode& buttonsArea;
        CardsManager& cardsManager;
        MovesManager& movesManager;
        HintsManager& hintsManager;
        GameResultSimulator& gameResultSimulator;
        IGameSession& gameManager;
        const IJourneyGameplay& journeysGameplayLogic;
        const IInputLock& inputLock;
        const ICardInteractions& inputsHandler;
        AppReviewSystem& appReviewSystem;
        std::function<int()> cardRevealScore;
        std::function<int()> cardCompleteScore;
        FloatVariable& distanceBetweenOpenedCardsVariable;
        FloatVariable& distanceBetweenClosedCardsVariable;
        FloatVariable& cardsOffsetCoefVariable;
        ScreenLock& screenLock;
        BoolVariable& boardInitializedVariable;
        BoolVariable& isGameReplayedVariable;
        ProcessesVariable& animationsProcessesVariable;
        BoardSettingsVariable& boardSettingsVariable;
        DictionaryVariable_IntCard& wildCardsMovesData;
        SimpleEvent& onNewGameStartedEvent;
        SimpleEvent& onDailyChallengeGameStartedEvent;
        SimpleEvent& onRetryGameEvent;
        SimpleEvent& onGameRestoredEvent;
        BoolEvent& onGameReadyToBeInitializedEvent;
        BoolEvent& onGameInitializedEvent;
        MoveConsequencesEvent& onMoveConsequencesEvent;
        // Raised when a run flown home has landed; the rules then refresh the columns it left.
        MoveEvent& onRunLandedEvent;
        SimpleEvent& onCardsDealCompletedEvent;
        SimpleEvent& onGameplayStartedEvent;
        SimpleEvent& journeyGameStartedEvent;
        SimpleEvent& onStockClickedEvent;
        ScoreEvent& onScoreEvent;
        // The player's hand: left-handed mirrors the whole table.
        BoolVariable& rightHandedModeVariable;
        BoardViewReference& boardViewReference;
        // The deal and the landing of a run play the deal sound; cards leaving the stock their own.
        IBoardSounds& sounds;
        // The win animation is over: the card views come home from its anchors.
        SimpleEvent& onWinAnimationCompletedEvent;
    };

    explicit BoardView(Refs refs);
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;
    ~BoardView() override;

    void OnEnable();
    void OnDisable();

    const std::vector<CardView*>& CardViews() const { return _cards; }
    const std::vector<std::unique_ptr<ColumnView>>& ColumnViews() const { return _columns; }
    CardView* ViewOf(const Card& card) const override;
    // Where a column's last card lies (or the column itself when empty), in the table's space.
    Vector2 ColumnEndPosition(int columnId) const;
    StockView& Stock() { return *_stock; }
    const MagicWandColumnView& MagicWandColumn() const { return *_magicWandColumn; }
    const BoardSettings& Settings() const { return _refs.boardSettingsVariable.Value(); }
    // Everything on the table; card positions are in its space, which the hand mode mirrors.
    Node& Content() { return _content; }
    SwitchableHandModeView& ContentHandMode() { return *_contentHandMode; }
    std::vector<SpriteRenderer*> ColumnPlaceholders() const;
    // Every tap and every drag start on a card, for the views that give way to the player's hand (the hint).
    CardEvent& OnCardClick() { return _onCardClick; }
    CardEvent& OnCardDragStarted() { return _onCardDragStarted; }
    CardEvent& OnCardDrop() { return _onCardDrop; }
    // A card turned up by play has finished its flip.
    CardEvent& OnCardUncovered() { return _onCardUncovered; }

    void PrepareForGame(bool isNewGame, bool isGameRestored);
    void ReloadBoard(const Move& move, const MoveConsequences& consequences);
    // Lays the column's cards out again where the rules have them.
    void ReloadColumn(int columnId);
    void ReloadStock() { _stock->ReloadView(); }
    void ReloadFoundation() { _foundation->ReloadView(); }
    void CalculateColumnsOffset();
    void AnimateCardsInFoundation(const Move& move, std::function<void()> onComplete);
    ColumnView* GetDropPointColumn(const CardView& view) const;
    // The journey goal's reaction to a move or to a card turned up; either may be missing.
    void AnimateJourneyGoalCompletion(const Move* move, const Card* card);
    // Sizes the card pictures and card views for the camera's current scale.
    void FitCardsToScreen();
    // Shows the skin's current pictures on every card and empty slot, when a theme slot has changed them.
    void ReloadPictures();

    // A tap on a board card that cannot move folds or unfolds its column.
    void SwitchCollapsed(const Card& card) override;
    void ClickStock() override { _stock->Click(); }
    bool IsDealInFlight() const override;
    bool FliesRunsHome() const override { return !Simulating(); }
    void OnCardClicked(Card& card);
    void OnDrag(Card& card);
    void OnDragFinished(Card& card);

    static constexpr const char* AnimationKey_MoveToFoundation = "move_to_foundation_animation";
    static constexpr const char* AnimationKey_JourneyGoalUncover = "journey_goal_uncover";
    // Its holds on the screen lock.
    static constexpr const char* ScreenLockOwner_Deal = "board_deal";
    static constexpr const char* ScreenLockOwner_MagicWand = "magic_wand_flight";
    // Scene settings of the table, in world units; the camera shows 16 across with y = 16 just below the top bar.
    static constexpr float ColumnSpacing = 1.6f;
    static constexpr float TopRowGap = 0.3f;
    static constexpr float ColumnsGap = 0.35f;
    static constexpr float StockFan = 0.3f;
    static constexpr float FoundationFan = 0.45f;
    static constexpr float OpenedStep = 0.62f;
    static constexpr float ClosedStep = 0.3f;
    static constexpr float FitMargin = 1.0f;

private:
    Routine DealCards(bool isNewGame, bool isGameRestored);
    Routine WaitSecondsThen(float seconds, std::function<void()> action);
    void BuildTable();
    void ReloadAllColumns();
    // No card flies, flips or settles.
    bool CardsAtRest() const;
    void ReloadBoardAfterMove(const Move& move, const MoveConsequences& consequences);
    void ReloadBoardAfterMagicWand(const Move& move, const MoveConsequences& consequences);
    // The run is home and the rules have refreshed the columns it left.
    void OnRunHome(const Move& move, const MoveConsequences& consequences);
    void LayOutRefreshedColumns(const Move& move, ColumnRefresh refresh);
    void AwardCardRevealScore(int revealedCardId);
    void OnCardInteraction();
    float CardHeight() const;
    bool Simulating() const { return _refs.gameResultSimulator.SimulationInProgress(); }

    Refs _refs;
    Node& _content;
    // Goes before the content it listens to.
    std::unique_ptr<SwitchableHandModeView> _contentHandMode;
    BoardViewReferenceSetter _boardViewReferenceSetter;
    WorldVector _startCardsPosition;
    CardEvent _onCardClick;
    CardEvent _onCardDragStarted;
    CardEvent _onCardDrag;
    CardEvent _onCardDrop;
    CardEvent _onCardUncovered;
    // Owned by the content node, which draws them.
    std::vector<CardView*> _cards;
    std::vector<std::unique_ptr<ColumnView>> _columns;
    std::unique_ptr<StockView> _stock;
    std::unique_ptr<FoundationView> _foundation;
    std::vector<SpriteRenderer*> _pileSlots;
    std::vector<SpriteRenderer*> _foundationSlots;
    std::unique_ptr<MagicWandColumnView> _magicWandColumn;
    RoutineHandle _deal;
    std::vector<ScopedSubscription> _subscriptions;
};

}  // namespace tenfold
