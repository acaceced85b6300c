/*
 * Shows one of two views by whether a daily challenge is active, on activation and at each start
 * of a game or challenge.
 */
#include "shell/menu/UI_GameTypeView.h"

namespace tenfold {

void UI_GameTypeView::Activated() {
    Refresh();
    _subscriptions.push_back(_refs.onNewGameStartedEvent.Subscribe([this] { Refresh(); }));
    _subscriptions.push_back(_refs.onNewChallengeStartedEvent.Subscribe([this] { Refresh(); }));
}

void UI_GameTypeView::Refresh() {
    const bool challenge = _refs.dailyChallengesManager.IsActive();
    Show(_refs.challengeGameView, challenge);
    Show(_refs.regularGameView, !challenge);
}

void UI_GameTypeView::Show(UINode& view, bool shown) {
    CanvasGroup& group = view.EnsureGroup();
    group.alpha = shown ? 1.0f : 0.0f;
    group.interactable = shown;
    // Alpha alone would leave an unseen view catching taps.
    group.blocksRaycasts = shown;
}

}  // namespace tenfold
