/*
 * Turns game and screen events into fades of the board's frame and an instant switch of the
 * table's content. A completed game sets a flag that makes screen changes ignored until the next
 * start clears it. Frame fades share one path, which replaces a node's running tween, while the
 * content is shown or hidden by its scale.
 */
#include "board/BoardAnimationHandler.h"

#include <algorithm>

namespace tenfold {
namespace {

bool Contains(const std::vector<const UIStateBase*>& states, const UIStateBase* state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

}  // namespace

BoardAnimationHandler::~BoardAnimationHandler() {
    OnDisable();
}

void BoardAnimationHandler::OnEnable() {
    if (_enabled) {
        return;
    }
    _enabled = true;
    for (SimpleEvent* started :
         {&_refs.onGameStartedEvent, &_refs.onRetryGameEvent, &_refs.onDailyChallengeGameStartedEvent}) {
        _subscriptions.push_back(started->Subscribe([this] { OnGameStarted(); }));
    }
    _subscriptions.push_back(_refs.onGameCompletedEvent.Subscribe([this] { OnGameCompleted(); }));
    _subscriptions.push_back(
        _refs.uiSystem.onStateChanged.Subscribe([this](UIStateBase* state, bool) { OnStateChanged(state); }));
}

void BoardAnimationHandler::OnDisable() {
    if (!_enabled) {
        return;
    }
    _enabled = false;
    _subscriptions.clear();
}

void BoardAnimationHandler::OnGameStarted() {
    // Cleared at every kind of start, so screen changes count again.
    _gameCompleted = false;
    ShowBoard();
}

void BoardAnimationHandler::OnGameCompleted() {
    _gameCompleted = true;
    // Only the frame fades; the content's scale is left alone, so the cards stay visible.
    FadeFrame(0.0f);
}

void BoardAnimationHandler::OnStateChanged(const UIStateBase* state) {
    // The end of a game keeps its own fade until the next game starts.
    if (_gameCompleted) {
        return;
    }
    // A state found in neither list changes nothing, and one found in both shows the board.
    if (Contains(_refs.showGameplayStates, state)) {
        ShowBoard();
    } else if (Contains(_refs.hideGameplayStates, state)) {
        HideBoard();
        SetContentShown(false);
    }
}

void BoardAnimationHandler::ShowBoard() {
    FadeFrame(1.0f);
    SetContentShown(true);
}

// Leaves the table's content in place; hiding that as well takes SetContentShown, as
// OnStateChanged does.
void BoardAnimationHandler::HideBoard() { FadeFrame(0.0f); }

void BoardAnimationHandler::HideBottomBar() { Fade(_refs.bottomBarGroup, 0.0f); }

void BoardAnimationHandler::FadeFrame(float alpha) {
    Fade(_refs.topBarGroup, alpha);
    Fade(_refs.bottomBarGroup, alpha);
    for (SpriteRenderer* holder : _refs.columnsHolderViews) {
        Fade(*holder, alpha);
    }
}

void BoardAnimationHandler::Fade(Node& node, float alpha) {
    // Each item's fade replaces the one it still runs, so a quick show after a hide never fights it.
    _refs.tweens.Kill(&node);
    _refs.tweens.Fade(node, alpha, _duration);
}

void BoardAnimationHandler::SetContentShown(bool shown) {
    Node& content = _refs.worldSpaceContent.Target();
    content.SetLocalScale(shown ? Vector2{1.0f, 1.0f} : Vector2{0.0f, 0.0f});
    if (shown) {
        // The plain scale of 1 has lost the mirror's sign.
        _refs.worldSpaceContent.ReloadBoardForHand();
    }
}

}  // namespace tenfold
