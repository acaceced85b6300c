#pragma once

#include <vector>

#include "board/SwitchableHandModeView.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "framework/Events.h"
#include "services/UISystem.h"

namespace tenfold {

// Fades the board's frame (both bars and the empty-column frames) in when a game starts or the board screen comes
// back, and out when a game is won or a screen that covers the board opens; the table itself shows or vanishes at
// once with it. The cards stay for the end of a won game.
class BoardAnimationHandler {
public:
    struct Refs {
        // The table's content with its hand mirror.
        SwitchableHandModeView& worldSpaceContent;
        Node& topBarGroup;
        Node& bottomBarGroup;
        std::vector<SpriteRenderer*> columnsHolderViews;
        SimpleEvent& onGameStartedEvent;
        SimpleEvent& onGameCompletedEvent;
        SimpleEvent& onRetryGameEvent;
        SimpleEvent& onDailyChallengeGameStartedEvent;
        std::vector<const UIStateBase*> hideGameplayStates;
        std::vector<const UIStateBase*> showGameplayStates;
        UISystem& uiSystem;
        TweenManager& tweens;
    };

    explicit BoardAnimationHandler(Refs refs) : _refs(std::move(refs)) {}
    BoardAnimationHandler(const BoardAnimationHandler&) = delete;
    BoardAnimationHandler& operator=(const BoardAnimationHandler&) = delete;
    ~BoardAnimationHandler();

    void OnEnable();
    void OnDisable();

    void ShowBoard();
    void HideBoard();
    void HideBottomBar();
    bool GameCompleted() const { return _gameCompleted; }

    static constexpr float _duration = 0.4f;

private:
    void OnGameStarted();
    void OnGameCompleted();
    void OnStateChanged(const UIStateBase* state);
    void FadeFrame(float alpha);
    void Fade(Node& node, float alpha);
    void SetContentShown(bool shown);

    Refs _refs;
    bool _gameCompleted = false;
    std::vector<ScopedSubscription> _subscriptions;
    bool _enabled = false;
};

}  // namespace tenfold
