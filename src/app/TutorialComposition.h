/*
 * Owns the rules popup together with the skin, theme assets, condition and stored values it needs,
 * and hands it out by reference. Reports travel from the popup through the private
 * ITutorialReports base to the analytics handler, so users of this class cannot send them through
 * it. The order of the members matters: several are built from ones above them, and the popup,
 * declared last, is destroyed first.
 */
#pragma once

#include <functional>
#include <memory>

#include "app/Application.h"
#include "board/CardSkin.h"
#include "board/buttons/BarArt.h"
#include "flow/analytics/AnalyticsEventsHandler.h"
#include "shell/tutorial/Condition_PlayingFirstGame.h"
#include "framework/Stored.h"
#include "shell/tutorial/Popup_GameRules.h"
#include "shell/tutorial/TutorialThemeAssets.h"

namespace tenfold {

// The rules popup with its small board: the slides read from the data folder, the card pictures of the default
// face set at the size the popup shows them, and the two values it keeps between runs.
class TutorialComposition : private ITutorialReports {
public:
    // Apart from the two score functions these are references, so what they name must outlive the
    // composition.
    struct Refs {
        Application& app;
        const BarArt& barArt;
        const IThemeAssets& themes;
        CardFacesPaddingsVariable& cardFacesPaddingsVariable;
        SimpleEvent& onCardBackLoadedEvent;
        SimpleEvent& onCardFaceLoadedEvent;
        const BoardSettingsVariable& boardSettingsVariable;
        SimpleEvent& onCardsDealCompletedEvent;
        const IntVariable& totalGamesPlayedVariable;
        // Asked by call rather than held as a number, so a score can be worked out at the time it
        // is needed.
        std::function<int()> cardRevealScore;
        std::function<int()> cardCompleteScore;
        const IntVariable& wildCardsAmountConfig;
        const BoolVariable& adForWildCardsDirectlyConfig;
        const IntVariable& cardRevealConfig;
        const IntVariable& cardCompleteConfig;
        const IntVariable& timeBonusConfig;
        const IntVariable& undoConfig;
        AnalyticsEventsHandler& analyticsEventsHandler;
    };

    explicit TutorialComposition(const Refs& refs);
    TutorialComposition(const TutorialComposition&) = delete;
    TutorialComposition& operator=(const TutorialComposition&) = delete;
    ~TutorialComposition() override;

    // What the menu's rules entry opens, with Open().
    Popup_GameRules& RulesPopup() { return *_popup; }
    IntVariable& TutorialShownAmount() { return _tutorialShownAmountVariable; }
    BoolVariable& TutorialOpenedByItself() { return _tutorialOpenedByItselfVariable; }

private:
    void SendTutorialSlideOpenedEvent(int slide, double timeOnPreviousSlide, int showCount) override {
        _analyticsEventsHandler.SendTutorialSlideOpenedEvent(slide, timeOnPreviousSlide, showCount);
    }
    void SendTutorialPopupClosedEvent(int lastSlide, double totalTime) override {
        _analyticsEventsHandler.SendTutorialPopupClosedEvent(lastSlide, totalTime);
    }

    AnalyticsEventsHandler& _analyticsEventsHandler;
    // _dispatcher and _storage stand before the two stored variables because the initialisers
    // below use them; moved after, they would be used before they are bound.
    Dispatcher& _dispatcher;
    IStoredValueRegistry& _storage;
    // The string is the key in storage, so a rename loses sight of the values saved under the old
    // one.
    Stored<IntVariable> _tutorialShownAmountVariable{_storage, _dispatcher, "tutorial_shown_amount", 0};
    Stored<BoolVariable> _tutorialOpenedByItselfVariable{_storage, _dispatcher, "tutorial_opened_by_itself", false};
    Condition_PlayingFirstGame _isFirstGameCondition;
    TutorialThemeAssets _themeAssets;
    // Refers to _themeAssets, so it must be destroyed before it.
    CardSkin _skin;
    std::unique_ptr<Popup_GameRules> _popup;
};

}  // namespace tenfold
