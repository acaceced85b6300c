#pragma once

#include <memory>
#include <vector>

#include "board/WinAnimationShape.h"
#include "board/WinAnimationsCatalogue.h"
#include "board/WinAnimatorHandler.h"
#include "engine/RandomSource.h"
#include "framework/Variables.h"
#include "services/UIBehaviour.h"

namespace tenfold {

// The screen of a won game's win animation: on opening, one of the player's win animations is drawn at random
// and played with the real card views, as a shape when one has its id, else as a clip.
class WinAnimationBehaviour : public UIBehaviour {
public:
    struct Refs {
        UISystem& uiSystem;
        UIStateBase& winAnimationState;
        // The screens' layer: the animation lies over the board and its bars.
        UINode& layer;
        const WinAnimationsCatalogue& catalogue;
        const CardsManager& cardsManager;
        const BoardViewReference& boardViewReference;
        RoutineRunner& routines;
        TweenManager& tweens;
        RandomSource& random;
        // The ids of the win animations to choose from.
        ListVariable_String& themeIdsVariable;
        SimpleEvent& onWinAnimationCompletedEvent;
    };

    explicit WinAnimationBehaviour(Refs refs);
    ~WinAnimationBehaviour() override;

    void ActivateContent() override;
    // The screen going before the animation's end stops it: the cards still come home.
    void DeactivateContent() override { StopAnimation(); }
    bool ClosesOnBackKey() const override { return false; }

    void ProcessAnimation();
    void StopAnimation();

    const std::vector<std::unique_ptr<WinAnimationShape>>& Shapes() const { return _availableShapes; }
    WinAnimatorHandler& Animator() { return *_winAnimatorHandler; }

private:
    static UINode& MakeRoot(UINode& layer);
    // The root MakeRoot made.
    UINode& RootRectangle() { return static_cast<UINode&>(Root()); }

    Refs _refs;
    std::vector<std::unique_ptr<WinAnimationShape>> _availableShapes;
    std::unique_ptr<WinAnimatorHandler> _winAnimatorHandler;
    RoutineHandle _processHandle;
    // From a play until its completion: card views are away from the table.
    bool _cardsAway = false;
    ScopedSubscription _completion;
};

}  // namespace tenfold
