/*
 * Links a label to a variable only while the label is active, with SetListening as the single
 * switch for both starting and stopping.
 */
#include "board/buttons/UIText_IntVariable.h"

namespace tenfold {

UIText_IntVariable::UIText_IntVariable(Text& valueTextView, IntVariable& variable)
    : _valueTextView(valueTextView), _variable(variable) {
    _activeListener = _valueTextView.AddActiveListener([this](bool active) { SetListening(active); });
}

// The label is not owned here and may live longer, so its listener, which captures this, must be
// removed.
UIText_IntVariable::~UIText_IntVariable() { _valueTextView.RemoveActiveListener(_activeListener); }

// Covers a label that was active before the listener was added. It cannot run in this class's
// constructor, because Refresh needs the subclass's Format.
void UIText_IntVariable::StartIfActive() {
    if (_valueTextView.ActiveInHierarchy()) {
        SetListening(true);
    }
}

void UIText_IntVariable::Stop() { SetListening(false); }

void UIText_IntVariable::SetListening(bool listening) {
    if (listening == _listening) {
        return;
    }
    _listening = listening;
    if (listening) {
        _subscription = _variable.Subscribe([this] { Refresh(); });
        Refresh();
    } else {
        _subscription.Reset();
    }
}

void UIText_IntVariable::Refresh() { _valueTextView.SetText(Format(_variable.Value())); }

}  // namespace tenfold
