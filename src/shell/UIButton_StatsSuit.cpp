/*
 * Each tab listens to the shared variable, so a click on one tab also clears the highlight of the
 * others.
 */
#include "shell/UIButton_StatsSuit.h"

#include "engine/Button.h"

namespace tenfold {

UIButton_StatsSuit::UIButton_StatsSuit(Button& button, GameModes gameMode, Node& titleView,
                                       GameModeVariable& statsSuitVariable)
    : ButtonElement(button), _gameMode(gameMode), _titleView(titleView), _statsSuitVariable(statsSuitVariable) {
    _subscription = _statsSuitVariable.Subscribe([this] { Refresh(); });
    // Sets the initial look, without waiting for the first change of the variable.
    Refresh();
}

void UIButton_StatsSuit::Refresh() {
    const bool selected = _statsSuitVariable.Value() == _gameMode;
    _titleView.SetActive(selected);
    ThisButton().SetInteractable(!selected);
}

}  // namespace tenfold
