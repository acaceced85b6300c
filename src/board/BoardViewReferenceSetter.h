#pragma once

#include "board/BoardViewReference.h"

namespace tenfold {

// Points the shared reference at a board for as long as this setter lives beside it.
class BoardViewReferenceSetter {
public:
    BoardViewReferenceSetter(BoardViewReference& reference, BoardView& boardView) : _reference(reference), _boardView(boardView) {
        _reference.SetReference(&_boardView);
    }
    BoardViewReferenceSetter(const BoardViewReferenceSetter&) = delete;
    BoardViewReferenceSetter& operator=(const BoardViewReferenceSetter&) = delete;
    // Another board that took the reference meanwhile keeps it.
    ~BoardViewReferenceSetter() {
        if (_reference.objectReference == &_boardView) {
            _reference.SetReference(nullptr);
        }
    }

private:
    BoardViewReference& _reference;
    BoardView& _boardView;
};

}  // namespace tenfold
