/*
 * Plays one win animation a frame after the screen's content is activated. ProcessAnimation picks
 * an id and hands it to the shape that bears it, or else to the animator. Both are built up front
 * under the same root and report their end through the same completion event. That event also
 * clears `_cardsAway`, which tells the destructor whether cards still have to be sent home.
 */
#include "board/WinAnimationBehaviour.h"

#include "services/ListExtensions.h"

namespace tenfold {

// Static because it runs while the base class is being initialised, before this object's own
// members exist.
UINode& WinAnimationBehaviour::MakeRoot(UINode& layer) {
    auto& root = layer.AddChild<UINode>("WinAnimation");
    root.Stretch();
    // The cards drawn here keep the stacking the animation gives them, as on the table.
    root.SetSortingGroup(true);
    return root;
}

WinAnimationBehaviour::WinAnimationBehaviour(Refs refs)
    : UIBehaviour(refs.uiSystem, MakeRoot(refs.layer), {&refs.winAnimationState}), _refs(refs) {
    for (const WinAnimationShapeDefinition& shape : _refs.catalogue.shapes) {
        _availableShapes.push_back(std::make_unique<WinAnimationShape>(
            WinAnimationShape::Refs{
                .parent = RootRectangle(),
                .cardsManager = _refs.cardsManager,
                .boardViewReference = _refs.boardViewReference,
                .routines = _refs.routines,
                .tweens = _refs.tweens,
                .onWinAnimationCompletedEvent = _refs.onWinAnimationCompletedEvent,
            },
            shape));
    }
    _winAnimatorHandler = std::make_unique<WinAnimatorHandler>(WinAnimatorHandler::Refs{
        .parent = RootRectangle(),
        .clips = _refs.catalogue.clips,
        .cardsManager = _refs.cardsManager,
        .boardViewReference = _refs.boardViewReference,
        .routines = _refs.routines,
        .tweens = _refs.tweens,
        .onCompleteEvent = [this] { _refs.onWinAnimationCompletedEvent.Invoke(); },
    });
    _completion = _refs.onWinAnimationCompletedEvent.Subscribe([this] { _cardsAway = false; });
}

WinAnimationBehaviour::~WinAnimationBehaviour() {
    Disable();
    _refs.routines.Kill(_processHandle);
    // The card views on the anchors would go with them; they are sent home first, at once.
    if (_cardsAway) {
        // Raised while the anchors still exist and `_completion` is still subscribed, so the flag
        // is cleared as well.
        _refs.onWinAnimationCompletedEvent.Invoke();
    }
    // Each shape detaches its own rectangle from the root when destroyed, so the shapes must go
    // before the root does.
    _availableShapes.clear();
    _winAnimatorHandler.reset();
    _refs.layer.DetachChild(Root());
}

void WinAnimationBehaviour::ActivateContent() {
    _refs.routines.Kill(_processHandle);
    // The object is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // frame, while the captures would die with this temporary lambda at the first suspension.
    _processHandle = _refs.routines.Start([](WinAnimationBehaviour& self) -> Routine {
        co_await NextFrame{};
        self.ProcessAnimation();
    }(*this));
}

void WinAnimationBehaviour::ProcessAnimation() {
    const auto& ids = _refs.themeIdsVariable.Value();
    // A player always has a win animation; an empty choice plays the default rather than none.
    const std::string& id =
        ids.empty() ? WinAnimationsCatalogue::DefaultThemeId() : ListExtensions::Random(ids, _refs.random);
    // Set before the play starts, so a completion raised from within it is not overwritten.
    _cardsAway = true;
    for (const auto& shape : _availableShapes) {
        if (shape->ID() == id) {
            shape->ProcessWinAnimation();
            return;
        }
    }
    _winAnimatorHandler->ProcessWinAnimation(id);
}

void WinAnimationBehaviour::StopAnimation() {
    // A screen closed during the one-frame wait never starts its animation.
    _refs.routines.Kill(_processHandle);
    for (const auto& shape : _availableShapes) {
        shape->StopAnimation();
    }
    _winAnimatorHandler->StopAnimation();
}

}  // namespace tenfold
