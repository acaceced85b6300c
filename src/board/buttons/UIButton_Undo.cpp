/*
 * Enables undo from two conditions and announces a press as an event; it takes nothing back
 * itself.
 */
#include "board/buttons/UIButton_Undo.h"

namespace tenfold {

UIButton_Undo::UIButton_Undo(const BarButtonParts& parts, const std::string& caption, const Refs& refs)
    : UI_BarButton(parts, {parts.art.undoFace, parts.art.undoGlyph, Color::FromRgb(0x2A66D9), caption},
                   "UIButton_Undo"),
      _refs(refs) {
    Refresh();
    StartIfActive();
}

UIButton_Undo::~UIButton_Undo() { StopIfActive(); }

void UIButton_Undo::Subscribe() {
    // The variables may have changed while the button was inactive and unsubscribed, so the state
    // is read again here.
    Refresh();
    Hold(_refs.movesDataVariable.Subscribe([this] { Refresh(); }));
    Hold(_refs.undoEnabledVariable.Subscribe([this] { Refresh(); }));
}

void UIButton_Undo::Refresh() {
    // The moves variable only signals a change; the answer comes from the moves manager.
    SetPressable(_refs.movesManager.HasMovesToUndo() && _refs.undoEnabledVariable.Value());
}

void UIButton_Undo::OnButtonClick() {
    UI_BarButton::OnButtonClick();
    _refs.onUndoClickedEvent.Invoke();
}

}  // namespace tenfold
