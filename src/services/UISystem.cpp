/*
 * Keeps the history of activated states and works out from it which views to show. ChangeState and
 * the back methods first edit the history, then go through HandleStateChange, which switches the
 * current state, raises both events and ends in RefreshViews. IsShown holds the visibility rule,
 * and RefreshViews applies it to the registered views, hiding before showing and then settling
 * which popup lies in front. The insert and remove methods touch only the history, so their effect
 * on screen waits for the next refresh.
 */
#include "services/UISystem.h"

#include <algorithm>

#include "services/UIBehaviour.h"

namespace tenfold {

UISystem::UISystem() : _emptyPopup(*this) {}

void UISystem::Initialize() {
    if (_initialized) {
        return;
    }
    // Must be set before RefreshViews, which returns at once while the system is not initialized.
    // From here on the current state is not null, which RefreshViews relies on.
    _initialized = true;
    if (!_currentState) {
        _currentState = &_emptyPopup;
    }
    RefreshViews();
}

void UISystem::ChangeState(UIStateBase* state, bool viaBack) {
    Initialize();
    const bool isRoot = std::find(_configuration.rootStates.begin(), _configuration.rootStates.end(), state) !=
                        _configuration.rootStates.end();
    // The history is emptied before the state is pushed, so a root state becomes its first entry
    // and going back cannot reach what came before.
    if (state && isRoot) {
        _states.clear();
    }
    HandleStateChange(state, viaBack);
}

void UISystem::HandleStateChange(UIStateBase* newState, bool viaBack) {
    if (!newState) {
        return;
    }
    // On the way back the target is already in the history or is the empty popup, so pushing it
    // would duplicate it.
    if (!viaBack) {
        if (newState != &_emptyPopup) {
            _states.push_back(newState);
        } else if (_currentState && _currentState->IsPopup() && _currentState != &_emptyPopup) {
            // Closing the open popup by activating "no popup": the popup leaves the history.
            auto it = std::find(_states.rbegin(), _states.rend(), _currentState);
            // A reverse iterator's base() points one past its element, so next(it).base() is the
            // forward iterator to the element itself. The newest entry goes, and older entries of
            // the same popup stay.
            if (it != _states.rend()) {
                _states.erase(std::next(it).base());
            }
        }
    }
    UIStateBase* previous = _currentState;
    // Set before the events, so listeners already read the new state from CurrentState(), while
    // the views are switched only after both events.
    _currentState = newState;
    onStateChanged.Invoke(newState, newState->IsPopup());
    onStatesWillTransition.Invoke(previous, newState);
    RefreshViews();
}

void UISystem::RemoveLoops() {
    for (bool cut = true; cut;) {
        cut = false;
        for (std::size_t first = 0; first < _states.size() && !cut; ++first) {
            auto again = std::find(_states.begin() + static_cast<std::ptrdiff_t>(first) + 1, _states.end(),
                                   _states[first]);
            if (again != _states.end()) {
                // Drops the first occurrence and what follows it, up to the repeat: A B C A D
                // becomes A D. The scan then starts over, since the indexes have shifted, until no
                // state occurs twice.
                _states.erase(_states.begin() + static_cast<std::ptrdiff_t>(first), again);
                cut = true;
            }
        }
    }
}

void UISystem::OnBack() {
    Initialize();
    if (_configuration.removeLoops) {
        RemoveLoops();
    }
    // Only a popup is dropped. Screen, A, B goes back to A; a history of screens alone keeps its
    // last screen current, and the events are still raised.
    RemoveLastPopupState();
    HandleStateChange(_states.empty() ? &_emptyPopup : _states.back(), true);
}

void UISystem::OnBackKey() {
    for (const UIBehaviour* view : _views) {
        const bool onTop = std::find(view->activeStates.begin(), view->activeStates.end(), _currentState) !=
                           view->activeStates.end();
        // One shown view of the current state that refuses the key is enough to leave everything
        // as it is.
        if (onTop && view->IsShown() && !view->ClosesOnBackKey()) {
            return;
        }
    }
    OnBack();
}

void UISystem::OnBackAll() {
    Initialize();
    std::erase_if(_states, [](UIStateBase* state) { return state->IsPopup(); });
    HandleStateChange(_states.empty() ? &_emptyPopup : _states.back(), true);
}

void UISystem::OnBack_Screen() {
    Initialize();
    auto isScreen = [](UIStateBase* state) { return !state->IsPopup(); };
    auto last = std::find_if(_states.rbegin(), _states.rend(), isScreen);
    if (last == _states.rend()) {
        return;
    }
    _states.erase(std::next(last).base());
    auto remaining = std::find_if(_states.rbegin(), _states.rend(), isScreen);
    if (remaining != _states.rend()) {
        HandleStateChange(*remaining, true);
    }
}

UIStateBase* UISystem::GetLastPopup() const {
    auto it = std::find_if(_states.rbegin(), _states.rend(), [](UIStateBase* state) { return state->IsPopup(); });
    // Callers get the empty popup instead of null. The cast is needed because a const method sees
    // the member as const.
    return it == _states.rend() ? const_cast<EmptyPopup*>(&_emptyPopup) : *it;
}

void UISystem::ClearAllPopups() {
    _emptyPopup.Activate();
    std::erase_if(_states, [](UIStateBase* state) { return state->IsPopup(); });
    // Erasing the popups changes what IsShown answers, so the views need a second pass after the
    // one that activating the empty popup brings.
    RefreshViews();
}

void UISystem::InsertState(UIStateBase* state) {
    if (state) {
        _states.push_back(state);
    }
}

void UISystem::InsertPopupState(UIStateBase* state) { InsertState(state); }

void UISystem::RemoveLastState() {
    if (!_states.empty()) {
        _states.pop_back();
    }
}

void UISystem::RemoveLastPopupState() {
    auto it = std::find_if(_states.rbegin(), _states.rend(), [](UIStateBase* state) { return state->IsPopup(); });
    if (it != _states.rend()) {
        _states.erase(std::next(it).base());
    }
}

void UISystem::RemoveStateIfExists(UIStateBase* state) {
    // Searches from the oldest entry, unlike the other removals: A B A becomes B A.
    auto it = std::find(_states.begin(), _states.end(), state);
    if (it != _states.end()) {
        _states.erase(it);
    }
}

bool UISystem::IsShown(const UIStateBase* state) const {
    if (!state || !_initialized) {
        return false;
    }
    if (state == _currentState) {
        // The empty popup stands for "no popup", so it does not count as shown even while current.
        return state != &_emptyPopup;
    }
    auto lastScreen = std::find_if(_states.rbegin(), _states.rend(), [](UIStateBase* s) { return !s->IsPopup(); });
    // With no screen in the history, nothing but the current state is on screen. For Menu, P1,
    // Game, P2, P3 the walk from the end stops at Game, so Game, P2 and P3 are shown, but Menu and
    // P1 are not.
    if (lastScreen == _states.rend()) {
        return false;
    }
    if (*lastScreen == state) {
        return true;
    }
    // Popups opened after the screen stay on screen, each over the ones before it.
    return state->IsPopup() && std::find(_states.rbegin(), lastScreen, state) != lastScreen;
}

void UISystem::RegisterView(UIBehaviour& view) {
    _views.push_back(&view);
    // A view registered earlier is only recorded; Initialize brings it up to date. Its
    // activeStates must be filled by now to count here.
    if (_initialized) {
        view.SetShown(std::any_of(view.activeStates.begin(), view.activeStates.end(),
                                  [this](const UIStateBase* state) { return IsShown(state); }));
    }
}

void UISystem::UnregisterView(UIBehaviour& view) { std::erase(_views, &view); }

void UISystem::RefreshViews() {
    if (!_initialized) {
        return;
    }
    // Hide first, so a view shown next never sees the content of the one it replaces.
    const auto views = _views;
    std::vector<UIBehaviour*> toShow;
    std::vector<UIBehaviour*> closing;
    for (UIBehaviour* view : views) {
        const bool shown = std::any_of(view->activeStates.begin(), view->activeStates.end(),
                                       [this](const UIStateBase* state) { return IsShown(state); });
        if (!shown) {
            const bool wasShown = view->IsShown();
            view->SetShown(false);
            // A root still active after SetShown(false) means the hide motion is running; a view
            // hidden at once is already inactive and needs no reordering.
            if (wasShown && view->Root().ActiveSelf()) {
                closing.push_back(view);
            }
        } else {
            toShow.push_back(view);
        }
    }
    bool uncovered = false;
    for (UIBehaviour* view : toShow) {
        // Showing an earlier view runs its own code, which may unregister this one, so the pointer
        // is looked up in the live list before it is used.
        if (std::find(_views.begin(), _views.end(), view) == _views.end()) {
            continue;
        }
        const bool wasShown = view->IsShown();
        view->SetShown(true);
        const bool current = std::find(view->activeStates.begin(), view->activeStates.end(), _currentState) !=
                             view->activeStates.end();
        if (current && _currentState->IsPopup()) {
            view->BringToFront();
            // A current popup that was shown before this pass has been uncovered, not newly
            // opened. When B closes over A, A comes to the front and the loop below puts the
            // fading B back over it; a newly opened C stays on top.
            uncovered = uncovered || wasShown;
        }
    }
    // A popup still playing its closing motion stays over the one it uncovers until it has gone, rather than
    // dropping behind it in mid-motion; a popup that opens now comes over it as any new one does.
    for (UIBehaviour* view : closing) {
        if (uncovered && std::find(_views.begin(), _views.end(), view) != _views.end()) {
            view->BringToFront();
        }
    }
}

}  // namespace tenfold
