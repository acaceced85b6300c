#pragma once

#include "board/TextReference.h"

namespace tenfold {

// Points the shared reference at a label for as long as this setter lives beside it.
class TextReferenceSetter {
public:
    TextReferenceSetter(TextReference& reference, Text& text) : _reference(reference), _text(text) {
        _reference.SetReference(&_text);
    }
    TextReferenceSetter(const TextReferenceSetter&) = delete;
    TextReferenceSetter& operator=(const TextReferenceSetter&) = delete;
    // Another label that took the reference meanwhile keeps it.
    ~TextReferenceSetter() {
        if (_reference.objectReference == &_text) {
            _reference.SetReference(nullptr);
        }
    }

private:
    TextReference& _reference;
    Text& _text;
};

}  // namespace tenfold
