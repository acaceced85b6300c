/*
 * Builds the visible side of the daily challenges and levels in two stages. The constructor makes
 * what needs no menu: the menu entries, the popup with the challenge's days and the button under
 * the top bar, where both the entry and the button open that same popup. AttachMenu later hangs
 * the level bar and two debug lines on the finished menu and debug popup. The views read their
 * state from the managers of the progression composition, which must therefore outlive this
 * object.
 */
#include "app/ProgressionViewsComposition.h"

namespace tenfold {
namespace {

// The daily button hangs below the top bar, over the middle of the table's top row: the foundations fan out from
// its left end and the stock lies at its right end.
constexpr Vector2 kDailyButtonOffset{170, -22};
constexpr Vector2 kLevelBarSize{228, 20};
constexpr float kLevelBarGap = 10.0f;
const Color kLevelTrackColor = Color{0, 0, 0, 0.35f};
const Color kLevelFillColor = Color::FromRgb(0x7EDB4F);

}  // namespace

// The menu entry gets its callback before the popup exists. That works because the lambda captures
// this and looks the pointer up when called, so it must not be called before the popup is made
// below, nor after it is reset.
ProgressionViewsComposition::ProgressionViewsComposition(const Refs& refs)
    : _refs(refs),
      _playerLevel(refs.progression.Xp()),
      _dailyChallengeEntry({.dailyChallengesManager = refs.progression.DailyChallenges(),
                            .gameManager = refs.gameManager,
                            .playerLevelVariable = refs.progression.PlayerLevel(),
                            .localizationSystem = refs.app.Localization(),
                            .informationPopupEvent = refs.app.InformationPopup(),
                            .openDailyChallenge = [this] { _dailyChallengeDays->Open(); }}) {
    Application& app = refs.app;
    _dailyChallengeDays = std::make_unique<Popup_DailyChallengeDays>(Popup_DailyChallengeDays::Refs{
        .uiSystem = app.UI(),
        .tweens = app.Tweens(),
        .fonts = app.Fonts(),
        .frameArt = app.Art().FrameArt(),
        .playButton = app.Art().acceptButton,
        .layer = app.PopupsLayer(),
        .localizationSystem = app.Localization(),
        .dailyChallengesManager = refs.progression.DailyChallenges(),
        .clock = app.CalendarClock(),
        .onDateChangedEvent = refs.progression.DateChanged(),
    });
    _dailyChallengeDays->Enable();
    _dailyChallengeButton = std::make_unique<UIButton_DailyChallenge>(UIButton_DailyChallenge::Refs{
        .parent = refs.topBar,
        .fonts = app.Fonts(),
        .dailyChallengesManager = refs.progression.DailyChallenges(),
        .playerLevelVariable = refs.progression.PlayerLevel(),
        .clock = app.CalendarClock(),
        .openDailyChallenge = [this] { _dailyChallengeDays->Open(); },
    });
    Button& button = _dailyChallengeButton->ThisButton();
    // Anchor and pivot together tie the middle of the button's top edge to the middle of the bar's
    // bottom edge; the offset then moves it 170 to the right and 22 down.
    button.SetAnchor({0.5f, 0});
    button.SetPivot({0.5f, 1});
    button.SetAnchoredPosition(kDailyButtonOffset);
    _dailyChallengeButton->OnEnable();
}

// Removes the views in the reverse order of their making. The button goes before the popup that
// its callback opens. If AttachMenu was never called, the first three pointers are null and
// resetting them does nothing.
ProgressionViewsComposition::~ProgressionViewsComposition() {
    _debugXp.reset();
    _debugLevel.reset();
    _menuLevelBar.reset();
    _dailyChallengeButton.reset();
    _dailyChallengeDays.reset();
}

// Until this has run, the level bar and debug accessors have nothing to dereference. Call it once
// for a menu, since each call adds another track and another pair of debug rows.
void ProgressionViewsComposition::AttachMenu(Popup_MainMenu& menu, Popup_Debug& debug) {
    Application& app = _refs.app;
    auto& track = menu.LevelChip().AddChild<Image>("XpProgressView");
    // The position is that of the bar's centre, hence half its height on top of the gap: 10 + 20 /
    // 2 puts the centre 20 below the chip's bottom edge and leaves 10 free between them.
    track.Place({0.5f, 0}, {0, -kLevelBarGap - kLevelBarSize.y / 2}, kLevelBarSize);
    track.SetColor(kLevelTrackColor);
    auto& fill = track.AddChild<Image>("Fill");
    fill.Stretch();
    fill.SetColor(kLevelFillColor);
    // The fill is stretched over the whole track and drawn as a horizontally filled image, so
    // progress can be shown as a part of its width without resizing the node.
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    _menuLevelBar = std::make_unique<XpProgressView>(
        XpProgressView::Refs{.owner = menu, .fillView = fill, .xpManager = _refs.progression.Xp()});

    _debugLevel = std::make_unique<UI_Debug_LevelView>(
        UI_Debug_LevelView::Refs{.owner = debug,
                                 .row = debug.AddRow("UI_Debug_LevelView", UI_DebugNumberInput::kHeight),
                                 .fonts = app.Fonts(),
                                 .localization = app.Localization(),
                                 .xpManager = _refs.progression.Xp()});
    _debugXp = std::make_unique<UI_Debug_XpView>(
        UI_Debug_XpView::Refs{.owner = debug,
                              .row = debug.AddRow("UI_Debug_XpView", UI_DebugNumberInput::kHeight),
                              .fonts = app.Fonts(),
                              .localization = app.Localization(),
                              .xpManager = _refs.progression.Xp()});
}

}  // namespace tenfold
