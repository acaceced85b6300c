/*
 * Keeps the autocomplete button in step with the game. Refresh asks the managers whether
 * autocomplete is possible, sets the pressable state and passes visibility to SetShown, which
 * tells the bar only when it really changes. Moves, a newly initialised game and the button's own
 * press lead back to Refresh.
 */
#include "board/buttons/UIButton_Autocomplete.h"

namespace tenfold {

UIButton_Autocomplete::UIButton_Autocomplete(const BarButtonParts& parts, const std::string& caption,
                                             const Refs& refs)
    : UI_BarButton(parts, {parts.art.autocompleteFace, parts.art.autocompleteGlyph, Color::FromRgb(0x3BA52A), caption},
                   "UIButton_Autocomplete"),
      _refs(refs) {
    Refresh();
    StartIfActive();
}

UIButton_Autocomplete::~UIButton_Autocomplete() {
    *_alive = false;
    StopIfActive();
}

void UIButton_Autocomplete::Subscribe() {
    // After a move the board settles first; the check waits for the next frame.
    Hold(_refs.onMoveCompletedEvent.Subscribe([this](const Move&) {
        // The queued call may run after the button is destroyed, so it captures a weak pointer to
        // the flag and checks it before touching any member.
        _refs.dispatcher.RunOnMain([this, alive = std::weak_ptr<bool>(_alive)] {
            if (const auto still = alive.lock(); still && *still) {
                Refresh();
            }
        });
    }));
    Hold(_refs.onGameInitializedEvent.Subscribe([this](bool) { Refresh(); }));
    Refresh();
}

void UIButton_Autocomplete::Refresh() {
    // During a simulation only visibility is set. The pressable state stays as it was, so the next
    // sound check compares with the state before the simulation.
    if (_refs.gameResultSimulator.SimulationInProgress()) {
        SetShown(_refs.alwaysEnabled);
        return;
    }
    // The base starts out pressable, so a button that can be used as soon as it is built plays no
    // sound.
    const bool wasPressable = IsPressable();
    const bool pressable = _refs.cardsManager.CanAutocompleteGame() || _refs.alwaysEnabled;
    SetPressable(pressable);
    if (pressable && !wasPressable && _refs.audioData) {
        _refs.audioData->Play();
    }
    SetShown(pressable && (_refs.alwaysEnabled || !_refs.movesManager.IsProcessingAutocomplete()));
}

void UIButton_Autocomplete::SetShown(bool shown) {
    if (shown == ContentShown()) {
        return;
    }
    ShowContent(shown);
    if (onContentShownChanged) {
        onContentShownChanged();
    }
}

void UIButton_Autocomplete::OnButtonClick() {
    UI_BarButton::OnButtonClick();
    _refs.onAutocompleteClickedEvent.Invoke();
    Refresh();
}

}  // namespace tenfold
