/*
 * Builds the rules popup from the slides file, the application's services and a card skin of its
 * own. The skin is built first, at the popup's card size, then the popup is made with references
 * to the skin and the stored values, and last it is enabled. The popup reports through this
 * object, which passes the reports to the analytics handler.
 */
#include "app/TutorialComposition.h"

#include <cmath>

#include "shell/tutorial/TutorialSlidesFile.h"

namespace tenfold {

// The skin takes its themes from _themeAssets, not straight from refs.themes, so _themeAssets must
// stay declared before it.
TutorialComposition::TutorialComposition(const Refs& refs)
    : _analyticsEventsHandler(refs.analyticsEventsHandler),
      _dispatcher(refs.app.MainThread()),
      _storage(refs.app.Storage()),
      _isFirstGameCondition(refs.totalGamesPlayedVariable),
      _themeAssets(refs.themes),
      _skin(CardSkin::Refs{
          .themesManager = _themeAssets,
          .assetStore = refs.app.Assets(),
          .cardFacesPaddingsVariable = refs.cardFacesPaddingsVariable,
          .onCardBackLoadedEvent = refs.onCardBackLoadedEvent,
          .onCardFaceLoadedEvent = refs.onCardFaceLoadedEvent,
          .mainThread = refs.app.MainThread(),
      }) {
    Application& app = refs.app;
    // Null when no window is open: the skin is then left unbuilt, and the popup is still made,
    // with a null backend.
    RenderBackend* backend = app.MainWindow().IsOpen() ? &app.MainWindow().Backend() : nullptr;
    // Made now, while the game is composed, so the popup's first opening has its pictures ready.
    if (backend) {
        // Card width in whole pixels: a card 50 units wide at a scale of 1.5 would give 75, and
        // one of 50.5 gives 75.75, rounded to 76.
        _skin.Build(*backend,
                    static_cast<int>(std::lround(TutorialBoardView::CardSize.x * app.MainScene().UI().ScaleFactor())));
    }
    _popup = std::make_unique<Popup_GameRules>(
        Popup_GameRules::Refs{
            .uiSystem = app.UI(),
            .dispatcher = app.MainThread(),
            .tweens = app.Tweens(),
            .routines = app.Routines(),
            .fonts = app.Fonts(),
            .art = app.Art(),
            .barArt = refs.barArt,
            .layer = app.PopupsLayer(),
            .localizationSystem = app.Localization(),
            .skin = _skin,
            .backend = backend,
            .canvas = app.MainScene().UI(),
            .boardSettingsVariable = refs.boardSettingsVariable,
            .onCardsDealCompletedEvent = refs.onCardsDealCompletedEvent,
            .isFirstGameCondition = _isFirstGameCondition,
            .tutorialShownAmountVariable = _tutorialShownAmountVariable,
            .tutorialOpenedByItselfVariable = _tutorialOpenedByItselfVariable,
            .cardRevealScore = refs.cardRevealScore,
            .cardCompleteScore = refs.cardCompleteScore,
            .wildCardsAmountConfig = refs.wildCardsAmountConfig,
            .adForWildCardsDirectlyConfig = refs.adForWildCardsDirectlyConfig,
            .cardRevealConfig = refs.cardRevealConfig,
            .cardCompleteConfig = refs.cardCompleteConfig,
            .timeBonusConfig = refs.timeBonusConfig,
            .undoConfig = refs.undoConfig,
            .magicWands = app.PlayerInventory().MagicWands(),
            .wildCards = app.PlayerInventory().WildCards(),
            .analyticsEventsHandler = *this,
            .frames = app.Frames(),
        },
        TutorialSlidesFile::Read(TutorialSlidesFile::DefaultPath(), TutorialBoardView::Shape));
    _popup->Enable();
}

// Drops the popup while the skin, the stored values and the report methods it refers to are still
// there.
TutorialComposition::~TutorialComposition() { _popup.reset(); }

}  // namespace tenfold
