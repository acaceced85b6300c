#pragma once

namespace tenfold {

// The popups the rules open: the no-moves popup and the wild-cards selection.
class IGamePopups {
public:
    virtual ~IGamePopups() = default;
    virtual void ShowNoMovesPopup() = 0;
    virtual void ShowWildCardsSelectionPopup() = 0;
};

}  // namespace tenfold
