#pragma once

#include <cstdint>
#include <string>

#include "engine/Text.h"
#include "framework/Variables.h"

namespace tenfold {

// A text label that shows an integer variable while the label is active, from its activation and on every change.
// Subclasses choose the text and call StartIfActive at the end of their constructor.
class UIText_IntVariable {
public:
    UIText_IntVariable(Text& valueTextView, IntVariable& variable);
    UIText_IntVariable(const UIText_IntVariable&) = delete;
    UIText_IntVariable& operator=(const UIText_IntVariable&) = delete;
    virtual ~UIText_IntVariable();

    void Refresh();
    Text& ValueTextView() const { return _valueTextView; }

protected:
    virtual std::string Format(int value) const = 0;
    void StartIfActive();
    // Subclasses' destructors call this, while their Format still exists.
    void Stop();

private:
    void SetListening(bool listening);

    Text& _valueTextView;
    IntVariable& _variable;
    std::uint64_t _activeListener = 0;
    ScopedSubscription _subscription;
    bool _listening = false;
};

}  // namespace tenfold
