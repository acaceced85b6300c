#pragma once

#include <memory>

#include "app/Application.h"
#include "board/BoardViewReference.h"
#include "board/WinAnimationBehaviour.h"
#include "board/WinAnimationsCatalogue.h"

namespace tenfold {

// The win animation of a won game: the shapes and clips of the data file and the screen that plays one of them
// with the board's card views. Until the player can choose win animations, the default one plays.
class WinAnimationComposition {
public:
    struct Refs {
        Application& app;
        UIStateBase& winAnimationState;
        const CardsManager& cardsManager;
        const BoardViewReference& boardViewReference;
        SimpleEvent& onWinAnimationCompletedEvent;
    };

    explicit WinAnimationComposition(Refs refs);
    WinAnimationComposition(const WinAnimationComposition&) = delete;
    WinAnimationComposition& operator=(const WinAnimationComposition&) = delete;

    WinAnimationBehaviour& Behaviour() { return *_behaviour; }
    const WinAnimationsCatalogue& Catalogue() const { return _catalogue; }
    ListVariable_String& ThemeIds() { return _themeIdsVariable; }

private:
    WinAnimationsCatalogue _catalogue;
    ListVariable_String _themeIdsVariable;
    std::unique_ptr<WinAnimationBehaviour> _behaviour;
};

}  // namespace tenfold
