/*
 * Loads the win animations from the data folder and builds the one behaviour that plays them, with
 * references to the catalogue and the theme ids kept here.
 */
#include "app/WinAnimationComposition.h"

#include "board/WinAnimationsFile.h"

namespace tenfold {

WinAnimationComposition::WinAnimationComposition(Refs refs)
    : _catalogue(WinAnimationsFile::Load(refs.app.DataFolder() / WinAnimationsFile::FileName)),
      _themeIdsVariable(refs.app.MainThread(), "win_animation_theme_ids",
                        std::vector<std::string>{WinAnimationsCatalogue::DefaultThemeId()}) {
    // The behaviour is declared after the catalogue and the theme ids it refers to, so it is
    // destroyed before them.
    _behaviour = std::make_unique<WinAnimationBehaviour>(WinAnimationBehaviour::Refs{
        .uiSystem = refs.app.UI(),
        .winAnimationState = refs.winAnimationState,
        .layer = refs.app.ScreensLayer(),
        .catalogue = _catalogue,
        .cardsManager = refs.cardsManager,
        .boardViewReference = refs.boardViewReference,
        .routines = refs.app.Routines(),
        .tweens = refs.app.Tweens(),
        .random = refs.app.Random(),
        .themeIdsVariable = _themeIdsVariable,
        .onWinAnimationCompletedEvent = refs.onWinAnimationCompletedEvent,
    });
    _behaviour->Enable();
}

}  // namespace tenfold
