#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/FrameLoop.h"
#include "engine/Text.h"
#include "framework/Condition.h"
#include "services/LocalizationSystem.h"
#include "services/Popup.h"
#include "shell/UIArt.h"
#include "shell/tutorial/ITutorialReports.h"
#include "shell/tutorial/TutorialBoardView.h"
#include "shell/tutorial/UIView_PowerUpsRules.h"

namespace tenfold {

// The rules: a page per slide, each with its words and the small board on which a hand plays its moves, then the
// page on power-ups, undo and points. It opens by itself once in a player's life, after the first deal of the first
// game, and from the menu with Open(). Without any slide (a missing or broken slides file) it still opens, with the
// rules told in words in the slides' place.
class Popup_GameRules : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        Dispatcher& dispatcher;
        TweenManager& tweens;
        RoutineRunner& routines;
        FontLibrary& fonts;
        const UIArt& art;
        const BarArt& barArt;
        UINode& layer;
        LocalizationSystem& localizationSystem;
        CardSkin& skin;
        RenderBackend* backend;
        const Canvas& canvas;
        const BoardSettingsVariable& boardSettingsVariable;
        SimpleEvent& onCardsDealCompletedEvent;
        const Condition& isFirstGameCondition;
        // How often the rules were shown, and whether they once opened by themselves; both kept between runs.
        IntVariable& tutorialShownAmountVariable;
        BoolVariable& tutorialOpenedByItselfVariable;
        std::function<int()> cardRevealScore;
        std::function<int()> cardCompleteScore;
        const IntVariable& wildCardsAmountConfig;
        const BoolVariable& adForWildCardsDirectlyConfig;
        const IntVariable& cardRevealConfig;
        const IntVariable& cardCompleteConfig;
        const IntVariable& timeBonusConfig;
        const IntVariable& undoConfig;
        const Resource& magicWands;
        const Resource& wildCards;
        ITutorialReports& analyticsEventsHandler;
        // Its time since start-up times the slides.
        const FrameLoop& frames;
    };

    enum class PageKind { Slide, RulesInWords, PowerUps };
    static constexpr Vector2 kPanelSize{1000, 1660};

    Popup_GameRules(const Refs& refs, std::vector<TutorialSlideData> slides);
    ~Popup_GameRules() override;

    void ShowPopupForVeryFirstGame();
    void ActivateContent() override;
    void DeactivateContent() override;
    void OnNextButtonClick();
    void OnPreviousButtonClick();

    int Slide() const { return _slideIdVariable.Value(); }
    int TotalSlides() const { return static_cast<int>(_pages.size()); }
    bool IsFirstSlide() const { return Slide() == 0; }
    bool IsLastSlide() const { return Slide() + 1 == TotalSlides(); }
    float Progress() const { return float(Slide() + 1) / float(TotalSlides()); }
    PageKind CurrentPage() const { return _pages[static_cast<std::size_t>(Slide())].kind; }

    TutorialBoardView& Board() const { return *_tutorialBoardView; }
    UIView_PowerUpsRules& PowerUpsPage() const { return *_powerUpsPage; }
    Text& Description() const { return *_description; }
    Text& RulesInWords() const { return *_rulesInWords; }
    Text& ProgressText() const { return *_progressText; }
    Image& ProgressBar() const { return *_progressBar; }
    Text& SkipText() const { return *_skipText; }
    Button& SkipButton() const { return *_skipButton; }
    Button& NextSlideButton() const { return *_nextSlideButton; }
    Button& PreviousSlideButton() const { return *_previousSlideButton; }
    Button& CloseButton() const { return *_closeButton; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Page {
        PageKind kind;
        std::string descriptionKey;
    };

    void Build(const Refs& refs, std::vector<TutorialSlideData> slides);
    void BuildProgress(UINode& panel);
    Button& AddButton(UINode& panel, const std::string& name, Vector2 position, Vector2 size, const Sprite& sprite,
                      Color fallback, Text*& caption);
    void ReloadView();
    void ShowSlide(int slide);
    double Now() const { return _refs.frames.Time().time; }

    Refs _refs;
    IntVariable _slideIdVariable;
    std::vector<Page> _pages;
    std::unique_ptr<TutorialBoardView> _tutorialBoardView;
    std::unique_ptr<UIView_PowerUpsRules> _powerUpsPage;
    Text* _title = nullptr;
    Text* _description = nullptr;
    Text* _rulesInWords = nullptr;
    Image* _progressBar = nullptr;
    Text* _progressText = nullptr;
    Text* _skipText = nullptr;
    Button* _skipButton = nullptr;
    Button* _nextSlideButton = nullptr;
    Button* _previousSlideButton = nullptr;
    Button* _closeButton = nullptr;
    double _popupShowedTime = 0.0;
    double _slideShowedTime = 0.0;
    ScopedSubscription _dealSubscription;
    ScopedSubscription _slideSubscription;
};

}  // namespace tenfold
