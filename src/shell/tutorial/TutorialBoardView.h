#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "board/CardSkin.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/RoutineRunner.h"
#include "framework/Variables.h"
#include "shell/tutorial/TutorialCardsStackView.h"
#include "shell/tutorial/TutorialScoreLabels.h"
#include "shell/tutorial/TutorialSlidesFile.h"

namespace tenfold {

// The small animated board of the rules: six columns, one stock and one foundation, on which a pointing hand
// plays the moves of the slide shown, over and over. It has card views of its own and never touches the game's
// cards or rules.
class TutorialBoardView {
public:
    struct Refs {
        UINode& parent;
        // Where the board's top edge is, from the parent's top.
        Vector2 position;
        FontLibrary& fonts;
        TweenManager& tweens;
        RoutineRunner& routines;
        // The pictures, made at the card size the screen shows them at.
        CardSkin& skin;
        // None without a window: the cards are then plain blocks.
        RenderBackend* backend;
        const Canvas& canvas;
        const BoardSettingsVariable& boardSettingsVariable;
        IntVariable& slideIdVariable;
        Sprite handSprite;
        Sprite glowSprite;
        std::function<int()> cardRevealScore;
        std::function<int()> cardCompleteScore;
    };

    static constexpr TutorialBoardShape Shape{};
    static constexpr Vector2 Size{960, 940};
    static constexpr Vector2 CardSize{124, 186};
    static constexpr float ColumnPitch = 156.0f;
    // The top row (stock and foundation) and the columns below it, as the top edges of their first cards.
    static constexpr float TopRowY = 460.0f;
    static constexpr float ColumnsY = 238.0f;
    static constexpr Vector2 StartHandPosition{400, -300};
    static constexpr Vector2 HandSize{170, 170};
    static constexpr float HandPause = 0.5f;
    static constexpr float DealStagger = 0.1f;
    static constexpr float LoopPause = 1.0f;
    // After the board is hidden, how long it waits before it stops, so a closing popup still shows it moving.
    static constexpr float StopDelay = 0.5f;

    TutorialBoardView(const Refs& refs, std::vector<TutorialSlideData> slidesData);
    TutorialBoardView(const TutorialBoardView&) = delete;
    TutorialBoardView& operator=(const TutorialBoardView&) = delete;
    ~TutorialBoardView();

    // The rules popup shows and hides the board with itself.
    void Activated();
    void Deactivated();

    // Lays out the current slide's cards and starts the hand; a slide index past the slides hides the board.
    void InitializeBoard();
    void StopAnimation();
    TutorialCardsStackView& GetStack(CardLocation location, int index);

    int TotalSlides() const { return static_cast<int>(_slidesData.size()); }
    const std::vector<TutorialSlideData>& Slides() const { return _slidesData; }
    bool IsAnimating() const { return _refs.routines.IsRunning(_animation); }
    UINode& Root() const { return *_root; }
    Image& HandView() const { return *_handView; }
    const std::vector<std::unique_ptr<TutorialCardView>>& CardViews() const { return _cards; }
    const std::vector<std::unique_ptr<TutorialCardsStackView>>& ColumnStacks() const { return _columnStacks; }
    TutorialScoreLabels& ScoreLabels() { return *_scoreLabels; }

private:
    void BuildStacks();
    void BuildCards();
    std::unique_ptr<TutorialCardsStackView> MakeStack(CardLocation location, Vector2 position, Image* highlight);
    void ReloadCardSprites();
    Routine AnimateBoard(int slide);
    // The deal's cards land one column after another and turn over once they are down.
    void DealOntoColumns(const std::vector<TutorialCardView*>& cards);
    void MoveHand(Vector2 to);
    // Where the hand points at a card: near its top, where a covered card still shows.
    Vector2 PointOf(const TutorialCardView& card) const;
    Vector2 PointOf(const TutorialCardsStackView& stack) const;
    void Later(float seconds, std::function<void()> action);
    float HandDuration() const { return _refs.boardSettingsVariable.Value().MoveDuration * 2.0f; }

    Refs _refs;
    std::vector<TutorialSlideData> _slidesData;
    UINode* _root = nullptr;
    UINode* _slotsLayer = nullptr;
    UINode* _cardsLayer = nullptr;
    Image* _handView = nullptr;
    Vector2 _startHandPosition;
    // The empty places of the stacks, drawn under their cards.
    std::vector<std::pair<Image*, CardLocation>> _slots;
    std::unique_ptr<TutorialScoreLabels> _scoreLabels;
    std::vector<std::unique_ptr<TutorialCardsStackView>> _foundationStacks;
    std::vector<std::unique_ptr<TutorialCardsStackView>> _stockStacks;
    std::vector<std::unique_ptr<TutorialCardsStackView>> _columnStacks;
    std::vector<std::unique_ptr<TutorialCardView>> _cards;
    RoutineHandle _animation;
    RoutineHandle _delayedStop;
    std::vector<RoutineHandle> _pending;
    ScopedSubscription _slideSubscription;
    ScopedSubscription _picturesSubscription;
};

}  // namespace tenfold
