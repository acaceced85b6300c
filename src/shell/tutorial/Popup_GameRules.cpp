/*
 * Lists the pages, builds their widgets once, and afterwards shows a page by changing one shared
 * number, the slide id. The arrow buttons go through ShowSlide, which sets the id; ReloadView,
 * subscribed to it while the popup is open, refreshes words, progress and buttons, and the board
 * view listens to the same id to play its slide. Slides come first in the page list, so an id
 * means the same slide here and in the board. Opening starts again at page 0 and restarts the two
 * clocks behind the reports.
 */
#include "shell/tutorial/Popup_GameRules.h"

#include <string>

#include "services/UISystem.h"

namespace tenfold {
namespace {

constexpr float kDescriptionTop = 176.0f;
constexpr Vector2 kDescriptionSize{900, 200};
constexpr float kPageTop = 396.0f;
// The power-ups page's words are one line, so the page starts higher.
constexpr float kPowerUpsPageTop = 340.0f;
constexpr float kProgressTop = 1364.0f;
constexpr Vector2 kProgressBarSize{560, 26};
// The bar is moved left to make room for the counter: its right end is at -70 + 280 = 210, and the
// counter is placed 90 further on, at 300.
constexpr float kProgressBarX = -70.0f;
constexpr float kButtonsBottom = 60.0f;
constexpr Vector2 kArrowButtonSize{150, 150};
constexpr Vector2 kSkipButtonSize{420, 150};
constexpr float kArrowButtonX = 360.0f;
const Color kDescriptionColor = Color::FromRgb(0x4A4458);
const Color kTrackColor = Color::FromRgb(0xE6E1F0);
const Color kFillColor = Color::FromRgb(0x2F66C4);

const char* kNextGlyph = "\u25B6";
const char* kPreviousGlyph = "\u25C0";

}  // namespace

Popup_GameRules::Popup_GameRules(const Refs& refs, std::vector<TutorialSlideData> slides)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_GameRules"),
      _refs(refs),
      _slideIdVariable(refs.dispatcher, "tutorial_slide_id", 0) {
    // The keys are copied here because Build takes the slides away afterwards. Three slides give
    // four pages, no slides give two, so the list is not empty when Slide() indexes it or
    // Progress() divides by its size.
    for (const TutorialSlideData& slide : slides) {
        _pages.push_back({PageKind::Slide, slide.Description});
    }
    if (_pages.empty()) {
        _pages.push_back({PageKind::RulesInWords, "tutorial_description_rules"});
    }
    _pages.push_back({PageKind::PowerUps, "tutorial_description_power_ups"});
    Build(refs, std::move(slides));
}

Popup_GameRules::~Popup_GameRules() {
    Disable();
    _slideSubscription.Reset();
    // The board view's destructor detaches its node from the panel and drops its subscription to
    // _slideIdVariable, so it has to run while both still exist.
    _tutorialBoardView.reset();
    _powerUpsPage.reset();
}

void Popup_GameRules::Build(const Refs& refs, std::vector<TutorialSlideData> slides) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.art.FrameArt(), kPanelSize, {0, 0});
    UINode& panel = *frame.panel;
    _title = frame.title;

    _description = &panel.AddChild<Text>(refs.fonts, "Description");
    // Offsets run down from the panel's top middle, and half the height is added to reach the
    // text's centre: -176 - 100 = -276.
    _description->Place({0.5f, 1.0f}, {0, -kDescriptionTop - kDescriptionSize.y / 2}, kDescriptionSize);
    _description->SetFontSize(44);
    _description->SetColor(kDescriptionColor);
    _description->SetLineSpacing(1.12f);
    _description->SetWrap(true);
    _description->SetAutoShrink(true);

    const Vector2 pageSize = TutorialBoardView::Size;
    _rulesInWords = &panel.AddChild<Text>(refs.fonts, "RulesInWords");
    _rulesInWords->Place({0.5f, 1.0f}, {0, -kPageTop - pageSize.y / 2}, pageSize - Vector2{60, 60});
    _rulesInWords->SetFontSize(42);
    _rulesInWords->SetColor(kDescriptionColor);
    _rulesInWords->SetLineSpacing(1.2f);
    _rulesInWords->SetWrap(true);
    _rulesInWords->SetAutoShrink(true);
    _rulesInWords->SetAlignment(TextAlignment::Left);
    _rulesInWords->SetVerticalAlignment(VerticalAlignment::Top);
    _rulesInWords->SetActive(false);

    // The height fills what is left down to 24 above the progress bar: 1364 - 24 - 340 = 1000.
    _powerUpsPage = std::make_unique<UIView_PowerUpsRules>(UIView_PowerUpsRules::Refs{
        .parent = panel,
        .position = {0, -kPowerUpsPageTop},
        .size = {pageSize.x - 30, kProgressTop - 24 - kPowerUpsPageTop},
        .fonts = refs.fonts,
        .art = refs.barArt,
        .localization = refs.localizationSystem,
        .wildCardsAmountConfig = refs.wildCardsAmountConfig,
        .adForWildCardsDirectlyConfig = refs.adForWildCardsDirectlyConfig,
        .cardRevealConfig = refs.cardRevealConfig,
        .cardCompleteConfig = refs.cardCompleteConfig,
        .timeBonusConfig = refs.timeBonusConfig,
        .undoConfig = refs.undoConfig,
        .magicWands = refs.magicWands,
        .wildCards = refs.wildCards,
    });

    // The board keeps the slides but reads the page number from this popup's variable. On the
    // power-ups page, or without slides, the number lies past its last slide and it hides itself.
    _tutorialBoardView = std::make_unique<TutorialBoardView>(
        TutorialBoardView::Refs{.parent = panel,
                                .position = {0, -kPageTop},
                                .fonts = refs.fonts,
                                .tweens = refs.tweens,
                                .routines = refs.routines,
                                .skin = refs.skin,
                                .backend = refs.backend,
                                .canvas = refs.canvas,
                                .boardSettingsVariable = refs.boardSettingsVariable,
                                .slideIdVariable = _slideIdVariable,
                                .handSprite = refs.barArt.pointingHand,
                                .glowSprite = refs.art.glow,
                                .cardRevealScore = refs.cardRevealScore,
                                .cardCompleteScore = refs.cardCompleteScore},
        std::move(slides));

    BuildProgress(panel);

    // AddButton hands the caption back through its last argument. The arrows' glyphs are fixed, so
    // one local serves both; the skip caption is kept because ReloadView changes its words.
    Text* glyph = nullptr;
    const float buttonsY = kButtonsBottom + kArrowButtonSize.y / 2;
    _previousSlideButton = &AddButton(panel, "PreviousSlide", {-kArrowButtonX, buttonsY}, kArrowButtonSize,
                                      refs.art.acceptButton, Color::FromRgb(0x3FA535), glyph);
    glyph->SetText(kPreviousGlyph);
    _nextSlideButton = &AddButton(panel, "NextSlide", {kArrowButtonX, buttonsY}, kArrowButtonSize,
                                  refs.art.acceptButton, Color::FromRgb(0x3FA535), glyph);
    glyph->SetText(kNextGlyph);
    _skipButton = &AddButton(panel, "Skip", {0, buttonsY}, kSkipButtonSize, refs.art.declineButton,
                             Color::FromRgb(0xF0772E), _skipText);
    _previousSlideButton->onClick.AddListener([this] { OnPreviousButtonClick(); });
    _nextSlideButton->onClick.AddListener([this] { OnNextButtonClick(); });
    _skipButton->onClick.AddListener([this] { Close(); });

    _closeButton = &AddCloseButton(refs.art.FrameArt());
}

void Popup_GameRules::BuildProgress(UINode& panel) {
    const Vector2 at{kProgressBarX, -kProgressTop - kProgressBarSize.y / 2};
    auto& track = panel.AddChild<Image>("ProgressTrack");
    track.Place({0.5f, 1.0f}, at, kProgressBarSize);
    track.SetColor(kTrackColor);
    _progressBar = &track.AddChild<Image>("ProgressBar");
    _progressBar->Stretch();
    _progressBar->SetColor(kFillColor);
    _progressBar->SetType(ImageType::Filled);
    _progressBar->SetFillMethod(FillMethod::Horizontal);
    _progressText = &panel.AddChild<Text>(_refs.fonts, "ProgressText");
    _progressText->Place({0.5f, 1.0f}, {at.x + kProgressBarSize.x / 2 + 90, at.y}, {150, 60});
    _progressText->SetFontSize(40);
    _progressText->SetFace(FontFace::SansBold);
    _progressText->SetColor(kFillColor);
}

Button& Popup_GameRules::AddButton(UINode& panel, const std::string& name, Vector2 position, Vector2 size,
                                   const Sprite& sprite, Color fallback, Text*& caption) {
    auto& button = panel.AddChild<Button>(name);
    button.Place({0.5f, 0.0f}, position, size);
    button.SetSprite(sprite);
    button.SetType(ImageType::Sliced);
    button.SetColor(sprite.IsValid() ? Color::White() : fallback);
    caption = &button.AddChild<Text>(_refs.fonts, "Caption");
    caption->Stretch(20, 16, 20, 10);
    caption->SetFontSize(54);
    caption->SetFace(FontFace::SansBold);
    caption->SetShadow(Color{0, 0, 0, 0.3f}, {0, -4});
    caption->SetAutoShrink(true);
    return button;
}

void Popup_GameRules::OnEnabled() {
    _dealSubscription = _refs.onCardsDealCompletedEvent.Subscribe([this] { ShowPopupForVeryFirstGame(); });
}

void Popup_GameRules::OnDisabled() {
    _dealSubscription.Reset();
}

void Popup_GameRules::ShowPopupForVeryFirstGame() {
    if (_refs.tutorialOpenedByItselfVariable.Value() || !_refs.isFirstGameCondition.IsValid()) {
        return;
    }
    // Set even when the popup is already open from the menu, so a later deal of the first game
    // does not bring it up by itself.
    _refs.tutorialOpenedByItselfVariable.SetValue(true);
    // Opened from the menu already: it is not opened a second time over itself.
    if (!IsShown()) {
        Open();
    }
}

void Popup_GameRules::ActivateContent() {
    // ReloadView is also called directly below, so the page is filled whether or not setting the
    // id to 0 counts as a change.
    _slideSubscription = _slideIdVariable.Subscribe([this] { ReloadView(); });
    // Raised before the report, so the count sent includes this showing.
    _refs.tutorialShownAmountVariable.SetValue(_refs.tutorialShownAmountVariable.Value() + 1);
    _title->SetText(_refs.localizationSystem.Localize("rules_title"));
    _rulesInWords->SetText(_refs.localizationSystem.Localize("tutorial_rules_text"));
    _powerUpsPage->Fill();
    _popupShowedTime = _slideShowedTime = Now();
    _slideIdVariable.SetValue(0);
    _refs.analyticsEventsHandler.SendTutorialSlideOpenedEvent(0, 0.0, _refs.tutorialShownAmountVariable.Value());
    ReloadView();
    // Comes after the id is back at 0: the board starts the slide that the id names at this
    // moment.
    _tutorialBoardView->Activated();
}

void Popup_GameRules::DeactivateContent() {
    _slideSubscription.Reset();
    _tutorialBoardView->Deactivated();
    _refs.analyticsEventsHandler.SendTutorialPopupClosedEvent(Slide(), Now() - _popupShowedTime);
}

void Popup_GameRules::OnNextButtonClick() {
    if (!IsLastSlide()) {
        ShowSlide(Slide() + 1);
    }
}

void Popup_GameRules::OnPreviousButtonClick() {
    if (!IsFirstSlide()) {
        ShowSlide(Slide() - 1);
    }
}

void Popup_GameRules::ShowSlide(int slide) {
    _slideIdVariable.SetValue(slide);
    const double now = Now();
    // The time sent belongs to the page just left. Opened at 10 s and turned at 14 s and 21 s, the
    // popup reports 4 s and 7 s; closed at 25 s, it reports 15 s in all, as _popupShowedTime does
    // not move.
    _refs.analyticsEventsHandler.SendTutorialSlideOpenedEvent(slide, now - _slideShowedTime,
                                                              _refs.tutorialShownAmountVariable.Value());
    _slideShowedTime = now;
}

void Popup_GameRules::ReloadView() {
    LocalizationSystem& text = _refs.localizationSystem;
    // Pages are counted from 0 and shown from 1: id 1 of four pages gives 2/4 and a bar filled to
    // 0.5.
    _progressText->SetText(FormatText("{0}/{1}", {std::to_string(Slide() + 1), std::to_string(TotalSlides())}));
    _progressBar->SetFillAmount(Progress());
    const Page& page = _pages[static_cast<std::size_t>(Slide())];
    _description->SetText(text.Localize(page.descriptionKey));
    // The button closes the popup on whichever page it is pressed; the last page just words it as
    // a start.
    _skipText->SetText(text.Localize(IsLastSlide() ? "start" : "skip", TextCase::Upper));
    _nextSlideButton->SetActive(!IsLastSlide());
    _previousSlideButton->SetActive(!IsFirstSlide());
    // On a slide page both of these are hidden and the board, which follows the id by itself,
    // fills the space.
    _rulesInWords->SetActive(page.kind == PageKind::RulesInWords);
    _powerUpsPage->SetShown(page.kind == PageKind::PowerUps);
}

}  // namespace tenfold
