/*
 * Shows the marker while at least one of three modes has news, checking all of them again on each
 * event.
 */
#include "shell/menu/UIView_NewGameFeatureAvailable.h"

namespace tenfold {

void UIView_NewGameFeatureAvailable::OnEnable() {
    // Enabling again while subscribed would otherwise add a second set of subscriptions.
    if (!_subscriptions.empty()) {
        return;
    }
    for (IMenuModeEntry* entry : {&_refs.dailyChallenge, &_refs.journeys, &_refs.jigsaw}) {
        _subscriptions.push_back(entry->OnChanged().Subscribe([this] { Refresh(); }));
    }
    _subscriptions.push_back(_refs.playerLevel.OnChanged().Subscribe([this] { Refresh(); }));
    _subscriptions.push_back(_refs.onGameStateFocused.Subscribe([this] { Refresh(); }));
    // Sets the marker at once, without waiting for an event.
    Refresh();
}

void UIView_NewGameFeatureAvailable::Refresh() {
    _refs.marker.SetActive(HasNews(_refs.dailyChallenge) || HasNews(_refs.journeys) || HasNews(_refs.jigsaw));
}

}  // namespace tenfold
