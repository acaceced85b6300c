/*
 * Assembles the main menu and answers its buttons. The constructor builds a header, a bottom bar
 * and, between them, a content area with the mode buttons and feature panels; small components
 * made on the way take over single parts, and their click actions gather in _actions. Activation
 * refreshes the texts that depend on the game or the language and decides whether the end-game
 * entry shows. The new deal, replay and close buttons end in the game manager, while the other
 * modes and entries call what they were given.
 */
#include "shell/menu/Popup_MainMenu.h"

#include <algorithm>

#include "services/UISystem.h"
#include "shell/menu/UI_MenuContentArea.h"

namespace tenfold {
namespace {

// Three rows: the level, the coins and the close cross; the title; the game in play.
constexpr float kHeaderHeight = 355.0f;
// Heights below are measured from the header's top edge to the middle of each part: the title
// covers 175 to 285 and the game type 286 to 350, which just fits the header's 355.
constexpr float kHeaderTopRowY = -100.0f;
constexpr float kTitleY = -230.0f;
constexpr Vector2 kTitleSize{900, 110};
constexpr float kTitleFontSize = 88.0f;
constexpr float kGameTypeY = -318.0f;
constexpr Vector2 kGameTypeSize{900, 64};
constexpr float kModeButtonWidth = 820.0f;
constexpr float kModeButtonHeight = 176.0f;
constexpr float kModeSpacing = 30.0f;
constexpr float kModeFontSize = 64.0f;
constexpr Vector2 kEntrySize{316, 140};
constexpr float kEntryFontSize = 46.0f;
// A bound on the fitting loop in MatchEntryCaptionSizes, so that a caption that never fits cannot
// hold it up.
constexpr int kEntryFitTries = 8;
constexpr float kEntrySpacing = 20.0f;
// Three entries with two gaps take 3 * 316 + 2 * 20 = 988 across.
constexpr int kEntriesPerLine = 3;
// A pill's round ends leave room right beside a name, so a long one shrinks less.
constexpr float kEntryCaptionMargin = 16.0f;
constexpr Vector2 kPanelSize{480, 260};
const Color kBackgroundColor = Color::FromRgb(0x1F7A4F);
const Color kSubtitleColor = Color{1, 1, 1, 0.85f};
const Color kVersionColor = Color{1, 1, 1, 0.6f};
const Color kXpBackgroundColor = Color{0, 0, 0, 0.25f};
// Between the entries and the version: room the bar has while no banner shows, as none does while ad-free.
constexpr float kNoAdsTimerY = 150.0f;
constexpr Vector2 kNoAdsTimerSize{760, 64};

// Gives the localization key for the mode's number of suits; a mode without a case of its own is
// named as one suit.
const char* SuitsKey(GameModes mode) {
    switch (mode) {
        case GameModes::TwoSuits:
            return "two_suits";
        case GameModes::ThreeSuits:
            return "three_suits";
        case GameModes::FourSuits:
            return "four_suits";
        default:
            return "one_suit";
    }
}

}  // namespace

Popup_MainMenu::Popup_MainMenu(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_MainMenu"),
      _gameManager(refs.gameManager),
      _gameTypeVariable(refs.gameTypeVariable),
      _activeGameModeVariable(refs.activeGameModeVariable),
      _localization(refs.localizationSystem),
      _endGameGiven(static_cast<bool>(refs.entries.endGame)),
      _texts(refs.localizationSystem) {
    // Without a backdrop picture the image is a plain block of kBackgroundColor.
    auto& background = RootNode().AddChild<Image>("Background");
    background.Stretch();
    background.SetSprite(refs.art.backdrop);
    background.SetColor(refs.art.backdrop.IsValid() ? Color::White() : kBackgroundColor);
    // The bars come first, so that the content between them is laid out where they are.
    UI_SafeAreaBar& header = BuildHeader(refs);
    // BuildModes must run before BuildPanels, since the layout made there is given the column of
    // mode buttons.
    UI_SafeAreaBar& bottom = BuildBottomBar(refs);
    auto& content = RootNode().AddChild<UI_MenuContentArea>(header, bottom, "Content");
    BuildModes(refs, content);
    BuildPanels(refs, content);
}

Popup_MainMenu::~Popup_MainMenu() {
    // The popup is disabled before its components are released, and they are released here, in the
    // body, while the nodes and members they refer to still exist.
    Disable();
    _noAdsTimerView.reset();
    _versionView.reset();
    _navigationBar.reset();
    _bottomNavigationBar.reset();
    _layout.reset();
    _dailyChallengeLook.reset();
    _buttonsOrder.reset();
    _gameTypeView.reset();
    _levelText.reset();
    _headerBar.reset();
    _actions.clear();
}

UI_SafeAreaBar& Popup_MainMenu::BuildHeader(const Refs& refs) {
    auto& header = RootNode().AddChild<UI_SafeAreaBar>(UI_SafeAreaBar::Edge::Top, kHeaderHeight, "UI_HeaderBar_Menu");
    Text& title = MenuLook::MakeText(header, refs.fonts, "Title", kTitleFontSize, MenuLook::kTitleColor);
    _texts.Bind(title, "menu_title");
    title.Place({0.5f, 1}, {0, kTitleY}, kTitleSize);
    title.SetFace(FontFace::SansBold);
    title.SetShadow(MenuLook::kShadowColor, {0, -5});

    // The regular and the challenge line lie at the same place, so only one of them can be read at
    // a time; UI_GameTypeView is given both, with the challenge state and the two start events.
    auto& regular = header.AddChild<UINode>("RegularGameView");
    regular.Place({0.5f, 1}, {0, kGameTypeY}, kGameTypeSize);
    // This text is kept and not bound to a key, because its key depends on the active mode;
    // RefreshGameTexts writes it.
    _regularGameText = &MenuLook::MakeText(regular, refs.fonts, "Text", 50.0f, kSubtitleColor);
    _regularGameText->Stretch();
    auto& challenge = header.AddChild<UINode>("ChallengeGameView");
    challenge.Place({0.5f, 1}, {0, kGameTypeY}, kGameTypeSize);
    Localized(MenuLook::MakeText(challenge, refs.fonts, "Text", 50.0f, kSubtitleColor), "menu_daily_challenge").Stretch();
    _gameTypeView = std::make_unique<UI_GameTypeView>(UI_GameTypeView::Refs{
        .owner = *this,
        .regularGameView = regular,
        .challengeGameView = challenge,
        .dailyChallengesManager = refs.features.dailyChallengeState,
        .onNewGameStartedEvent = refs.onNewGameStartedEvent,
        .onNewChallengeStartedEvent = refs.onNewChallengeStartedEvent,
    });

    // The level chip hangs from the top left corner and the close button from the top right, both
    // on the line of kHeaderTopRowY.
    auto& chip = header.AddChild<UINode>("LevelChip");
    chip.Place({0, 1}, {170, kHeaderTopRowY}, {260, 96});
    _levelChip = &chip;
    auto& xpBackground = chip.AddChild<Image>("XpBackground");
    xpBackground.Stretch();
    xpBackground.SetColor(kXpBackgroundColor);
    Text& level = MenuLook::MakeText(chip, refs.fonts, "Level", 46.0f, MenuLook::kTitleColor);
    level.Stretch(16, 0, 16, 0);
    level.SetFace(FontFace::SansBold);
    _levelText = std::make_unique<UIText_Level>(*this, level, refs.features.playerLevel, refs.localizationSystem);
    // The chip and its background go to the header component together with the player level, so
    // their visibility is not set here.
    _headerBar = std::make_unique<UI_HeaderBar_Menu>(UI_HeaderBar_Menu::Refs{
        .owner = *this,
        .uiSystem = refs.uiSystem,
        .levelChip = chip,
        .xpBackground = xpBackground,
        .xpBackgroundActiveState = State(),
        .playerLevel = refs.features.playerLevel,
    });

    auto& close = header.AddChild<Button>("CloseButton");
    close.Place({1, 1}, {-100, kHeaderTopRowY}, {PopupFrame::CloseButtonSize, PopupFrame::CloseButtonSize});
    close.SetSprite(refs.art.closeButton);
    close.SetColor(refs.art.closeButton.IsValid() ? Color::White() : Color::FromRgb(0xD8342A));
    auto& cross = close.AddChild<Image>("Cross");
    cross.Stretch(30, 30, 30, 30);
    cross.SetSprite(refs.art.crossIcon);
    // Without an icon the cross is made transparent, as an image with no picture would otherwise
    // cover the button with a white block.
    cross.SetColor(refs.art.crossIcon.IsValid() ? Color::White() : Color::Clear());
    _actions.push_back(std::make_unique<UIButton_MenuAction>(close, [this] { OnCloseButtonClicked(); }));
    _closeButton = &close;
    return header;
}

void Popup_MainMenu::BuildModes(const Refs& refs, UINode& content) {
    auto& modes = content.AddChild<UI_MenuModesColumn>(kModeSpacing, "GameModes");
    modes.Stretch();
    // Set before the first AddModeButton call, which adds its button to this column.
    _gameModes = &modes;
    Text& caption = MenuLook::MakeText(modes, refs.fonts, "PlayCaption", 52.0f, kSubtitleColor);
    _texts.Bind(caption, "menu_play", TextCase::Upper);
    // The caption is an item of the same column as the buttons and as wide as they are.
    caption.SetSizeDelta({kModeButtonWidth, 80});
    caption.SetFace(FontFace::SansBold);

    const Features& features = refs.features;
    const Color blue = Color::FromRgb(0x2F66C4);
    // The buttons are added in this order: new deal, daily challenge, jigsaw, journeys, replay.
    // UIView_MenuButtonsOrder gets them all at the end, with the configured order.
    const MenuLook::CaptionButton newDeal = AddModeButton(refs, refs.art.acceptButton, Color::FromRgb(0x3FA535),
                                                          "new_deal", [this] { OnNewGameButtonClicked(); });
    _texts.Bind(*newDeal.caption, "new_deal", TextCase::Upper);
    // The capture refers to the mode entry itself and not to refs, which need not outlive the
    // constructor. The entry must outlive the popup; the same holds for the jigsaw and the
    // journeys.
    const MenuLook::CaptionButton daily = AddModeButton(refs, refs.art.titleBand, blue, "daily_challenge",
                                                        [&entry = features.dailyChallenge] { entry.OnMenuButtonClicked(); });
    _texts.Bind(*daily.caption, "menu_daily_challenge", TextCase::Upper);
    // A second line inside the button, centred 52 above its lower edge. Its words are not set
    // here; it is passed on to the look component below.
    Text& unlockLevel = MenuLook::MakeText(*daily.button, refs.fonts, "UnlockLevel", 40.0f, Color::White());
    unlockLevel.Place({0.5f, 0}, {0, 52}, {kModeButtonWidth - 60, 50});
    unlockLevel.SetFace(FontFace::SansBold);
    _dailyChallengeUnlockLevel = &unlockLevel;
    // Gets both pictures, the caption and the unlock line, so that the button can change its look
    // with the state of the daily challenge.
    _dailyChallengeLook = std::make_unique<UIButton_Menu_DailyChallenge>(UIButton_Menu_DailyChallenge::Refs{
        .owner = *this,
        .backgroundView = *daily.button,
        .activeButtonSprite = refs.art.titleBand,
        .nonActiveButtonSprite = refs.art.panel,
        .captionView = *daily.caption,
        .unlockLevelText = unlockLevel,
        .dailyChallengesManager = features.dailyChallenge,
        .localizationSystem = refs.localizationSystem,
    });
    const MenuLook::CaptionButton jigsaw = AddModeButton(refs, refs.art.titleBand, blue, "jigsaw",
                                                         [&entry = features.jigsaw] { entry.OnMenuButtonClicked(); });
    _texts.Bind(*jigsaw.caption, "menu_jigsaw", TextCase::Upper);
    const MenuLook::CaptionButton journeys = AddModeButton(refs, refs.art.titleBand, blue, "journeys",
                                                           [&entry = features.journeys] { entry.OnMenuButtonClicked(); });
    _texts.Bind(*journeys.caption, "menu_journeys", TextCase::Upper);
    const MenuLook::CaptionButton replay = AddModeButton(refs, refs.art.declineButton, Color::FromRgb(0xF0772E),
                                                         "menu_replay", [this] { OnRetryGameButtonClicked(); });
    _texts.Bind(*replay.caption, "menu_replay", TextCase::Upper);
    _newDeal = newDeal.button;
    _dailyChallenge = daily.button;
    _jigsaw = jigsaw.button;
    _journeys = journeys.button;
    _replay = replay.button;
    // Made last, because it needs the five finished buttons; the three feature entries come along
    // as the source of their state.
    _buttonsOrder = std::make_unique<UIView_MenuButtonsOrder>(UIView_MenuButtonsOrder::Refs{
        .owner = *this,
        .newDeal = *_newDeal,
        .dailyChallenge = *_dailyChallenge,
        .jigsawPuzzle = *_jigsaw,
        .journeysEvent = *_journeys,
        .replay = *_replay,
        .dailyChallengeEntry = features.dailyChallenge,
        .jigsawEntry = features.jigsaw,
        .journeysEntry = features.journeys,
        .featureButtonsOrderConfig = refs.featureButtonsOrderConfig,
    });
}

// Creates the panels of both menu layouts at once and hands them to UI_Menu_LayoutGameModes with
// the layout setting and the features. The panels get a size here and, apart from the new jigsaw
// one, no position.
void Popup_MainMenu::BuildPanels(const Refs& refs, UINode& content) {
    auto& middle = content.AddChild<UINode>("MiddleContent");
    middle.Stretch();
    UINode& dailyChallengePanel = AddPanel(middle, "DailyChallengePanel", kPanelSize);
    UINode& oldJigsawPanel = AddPanel(middle, "OldLayoutJigsawPanel", kPanelSize);
    // The old and the new layout each have a container stretched over the whole content, so they
    // overlap.
    auto& oldViews = content.AddChild<UINode>("OldLayoutViews");
    oldViews.Stretch();
    auto& newViews = content.AddChild<UINode>("NewLayoutViews");
    newViews.Stretch();
    // As wide as a mode button and hung by its top edge from the top centre, so a change of height
    // would grow it downwards.
    UINode& newJigsawPanel = AddPanel(newViews, "NewLayoutJigsawPanel", {kModeButtonWidth, 154});
    newJigsawPanel.SetAnchor({0.5f, 1});
    newJigsawPanel.SetPivot({0.5f, 1});
    auto& newJigsawContent = newJigsawPanel.AddChild<UINode>("Content");
    newJigsawContent.Stretch();
    UINode& checkIn = AddPanel(content, "CheckInPanel", kPanelSize);
    UINode& dailyGoals = AddPanel(content, "DailyGoalsPanel", kPanelSize);
    _dailyGoalsPanel = &dailyGoals;
    _layout = std::make_unique<UI_Menu_LayoutGameModes>(UI_Menu_LayoutGameModes::Refs{
        .owner = *this,
        .mainMenuOldLayoutConfig = refs.mainMenuOldLayoutConfig,
        .journeys = refs.features.journeys,
        .jigsaw = refs.features.jigsaw,
        .dailyChallenge = refs.features.dailyChallenge,
        .checkIn = refs.features.checkIn,
        .dailyGoals = refs.features.dailyGoals,
        .gameModes = *_gameModes,
        .oldLayoutViews = oldViews,
        .newLayoutViews = newViews,
        .middleContent = middle,
        .checkInPanel = checkIn,
        .dailyGoalsPanel = dailyGoals,
        .newLayoutJigsawPanel = newJigsawPanel,
        .newLayoutJigsawContent = newJigsawContent,
        .oldLayoutJigsawPanel = oldJigsawPanel,
        .dailyChallengePanel = dailyChallengePanel,
    });
}

// Builds the strip at the lower edge: the entries at its top, the ad-free timer under them and the
// version at the bottom. The outer strip is returned, as the content area is laid out against it.
UI_SafeAreaBar& Popup_MainMenu::BuildBottomBar(const Refs& refs) {
    auto& safe = RootNode().AddChild<UI_SafeAreaBar>(UI_SafeAreaBar::Edge::Bottom, UIView_BottomNavigationBar::kHeight,
                                                     "SafeBottom");
    // A node of its own inside the safe strip, because UIView_BottomNavigationBar works on this
    // bar together with the banner's state.
    auto& bar = safe.AddChild<UINode>("UIView_BottomNavigationBar");
    _bottomBar = &bar;
    _bottomNavigationBar = std::make_unique<UIView_BottomNavigationBar>(*this, bar, refs.features.banner);

    auto& row = bar.AddChild<LayoutGroup>(LayoutAxis::Horizontal, kEntrySpacing, "UI_NavigationBar");
    row.SetItemsPerLine(kEntriesPerLine);
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetAnchoredPosition({0, -24});
    // Two lines and the gap between them: 2 * 140 + 20 = 300. That is enough for the five entries
    // at three a line.
    row.SetSizeDelta({0, 2 * kEntrySize.y + kEntrySpacing});
    // AddEntry adds to this row, so it must be set before the first entry.
    _entriesRow = &row;
    const Entries& entries = refs.entries;
    // An entry whose action is empty still gets its button, hidden, so these pointers are valid
    // whatever the popup was given.
    _statistics = AddEntry(refs, "statistics", entries.openStatistics).button;
    _settings = AddEntry(refs, "menu_settings", entries.openSettings).button;
    _rules = AddEntry(refs, "menu_rules", entries.openRules).button;
    _themes = AddEntry(refs, "menu_themes", entries.openThemes).button;
    _endGame = AddEntry(refs, "end_game", entries.endGame).button;

    BuildNoAdsTimer(refs, bar);

    auto& version = bar.AddChild<Button>("UI_VersionView");
    // Half the height of 60 is added to a margin of 16, since the position is that of the middle.
    version.Place({0.5f, 0}, {0, 16 + 30}, {700, 60});
    // The button itself is see-through and serves as the area to press; the words are in the text
    // under it.
    version.SetColor(Color::Clear());
    _versionText = &MenuLook::MakeText(version, refs.fonts, "Text", 36.0f, kVersionColor);
    _versionText->Stretch();
    _versionButton = &version;
    _versionView = std::make_unique<UI_VersionView>(UI_VersionView::Refs{
        .button = version,
        .textView = *_versionText,
        .activeState = refs.version.debugState,
        .localizationSystem = refs.localizationSystem,
        .gamesManager = refs.version.gamesManager,
        .versionText = refs.version.versionText,
        .now = refs.version.now,
        .logAdminPanelOpen = refs.version.logAdminPanelOpen,
    });
    // Needs the themes button, so it comes after the entries.
    _navigationBar = std::make_unique<UI_NavigationBar>(UI_NavigationBar::Refs{
        .owner = *this,
        .canvas = safe,
        .themesButtonView = *_themes,
        .topLayer = refs.topLayer,
        .onPlayThemeAnimationEvent = refs.onPlayThemeAnimationEvent,
        .uiSystem = refs.uiSystem,
        .themesButtonReference = refs.themesButtonReference,
    });
    return safe;
}

void Popup_MainMenu::BuildNoAdsTimer(const Refs& refs, UINode& bar) {
    auto& group = bar.AddChild<UINode>("UIView_NoAdsTimer");
    group.Place({0.5f, 0}, {0, kNoAdsTimerY}, kNoAdsTimerSize);
    _noAdsTimerGroup = &group;
    Text& label = Localized(MenuLook::MakeText(group, refs.fonts, "Label", 42.0f, MenuLook::kTitleColor), "no_ads");
    // Label and timer meet at the middle of the group: each leaves 760 / 2 + 8 = 388 free on the
    // other's side, which makes a gap of 16 between them. The label is aligned right and the timer
    // left, so the two read as one line.
    label.Stretch(0, 0, kNoAdsTimerSize.x / 2 + 8, 0);
    label.SetAlignment(TextAlignment::Right);
    label.SetFace(FontFace::SansBold);
    Text& timer = MenuLook::MakeText(group, refs.fonts, "Timer", 42.0f, MenuLook::kTitleColor);
    timer.Stretch(kNoAdsTimerSize.x / 2 + 8, 0, 0, 0);
    timer.SetAlignment(TextAlignment::Left);
    _noAdsTimerView = std::make_unique<UIView_NoAdsTimer>(UIView_NoAdsTimer::Refs{
        .owner = *this,
        .canvasGroup = group,
        .timerView = timer,
        .noAdsTimer = refs.noAdsTimer,
        .localizationSystem = refs.localizationSystem,
    });
}

// Adds a button to the column and keeps the component that runs its action. The caption has no
// words yet; the caller binds them through the returned pair.
MenuLook::CaptionButton Popup_MainMenu::AddModeButton(const Refs& refs, const Sprite& sprite, Color fallback,
                                                      const std::string& key, std::function<void()> action) {
    const MenuLook::CaptionButton made = MenuLook::MakeCaptionButton(
        *_gameModes, refs.fonts, sprite, fallback, {kModeButtonWidth, kModeButtonHeight}, kModeFontSize,
        Color::White(), "UIButton_" + key);
    _actions.push_back(std::make_unique<UIButton_MenuAction>(*made.button, std::move(action)));
    return made;
}

MenuLook::CaptionButton Popup_MainMenu::AddEntry(const Refs& refs, const std::string& key,
                                                 std::function<void()> action) {
    const MenuLook::CaptionButton made = MenuLook::MakeCaptionButton(
        *_entriesRow, refs.fonts, refs.art.panel, Color::FromRgb(0xFFFDF7), kEntrySize, kEntryFontSize,
        MenuLook::kDarkTextColor, "Entry_" + key);
    // Replaces the wider side margins from MakeCaptionButton and keeps the vertical offsets, and
    // with them the caption's lift above the lip.
    made.caption->SetOffsetMin({kEntryCaptionMargin, made.caption->OffsetMin().y});
    made.caption->SetOffsetMax({-kEntryCaptionMargin, made.caption->OffsetMax().y});
    // An empty action means the menu has no such entry. The button is hidden, its caption is not
    // bound, and it has no say in the common letter size.
    made.button->SetActive(static_cast<bool>(action));
    if (action) {
        Localized(*made.caption, key);
        _entryCaptions.push_back(made.caption);
        _actions.push_back(std::make_unique<UIButton_MenuAction>(*made.button, std::move(action)));
    }
    return made;
}

// Binds the text to a key and returns it, so that a text can be made, bound and placed in one
// expression.
Text& Popup_MainMenu::Localized(Text& text, std::string key, TextCase textCase) {
    _texts.Bind(text, std::move(key), textCase);
    return text;
}

UINode& Popup_MainMenu::AddPanel(UINode& parent, const std::string& name, Vector2 size) {
    auto& panel = parent.AddChild<UINode>(name);
    panel.SetSizeDelta(size);
    return panel;
}

void Popup_MainMenu::ActivateContent() {
    // Done at each activation, since the mode in play may have changed while the menu was closed.
    RefreshGameTexts();
    // A language chosen in a popup over the menu reaches these too.
    _languageSubscription = _localization.SubscribeLanguageChanged([this] { RefreshGameTexts(); });
    // An ended game cannot be ended again.
    _endGame->SetActive(_endGameGiven && _gameManager.IsGameInProgress());
}

void Popup_MainMenu::RefreshGameTexts() {
    // The key is looked up anew each time, so this one line serves both a change of mode and a
    // change of language.
    _regularGameText->SetText(_localization.Localize(SuitsKey(_activeGameModeVariable.Value())));
    _versionView->RefreshText();
    // Another language gives captions of other widths, so the common size has to be found again.
    MatchEntryCaptionSizes();
}

// Each caption would shrink on its own to fit its pill, and neighbours would show different letter sizes; they take
// the size at which the longest fits instead.
void Popup_MainMenu::MatchEntryCaptionSizes() {
    // The room is 316 - 2 * 16 = 284.
    const float room = kEntrySize.x - 2.0f * kEntryCaptionMargin;
    // Starts from the full size each time, so captions can grow again after a language with longer
    // words. The size is carried from one caption to the next and only goes down, so the longest
    // one settles it.
    float size = kEntryFontSize;
    for (Text* caption : _entryCaptions) {
        // A scale that is not positive cannot be used for measuring, so 1 stands in for it.
        const float pixelsPerUnit = caption->CanvasPixelsPerUnit() > 0.0f ? caption->CanvasPixelsPerUnit() : 1.0f;
        // Letters do not widen in step with the size at small pixel sizes, so the fit is tried rather than computed.
        for (int tries = 0; tries < kEntryFitTries; ++tries) {
            // The size is set before measuring because the preferred width depends on it.
            caption->SetFontSize(size);
            const float width = caption->PreferredSize(pixelsPerUnit).x;
            if (width <= room) {
                break;
            }
            // Scales by the overshoot but goes down by at least half a unit, so that each try
            // makes progress. A caption 355 wide at 46 goes to 46 * 284 / 355 = 36.8; one 285 wide
            // goes to 45.5, as scaling alone would give about 45.8.
            size = std::min(size - 0.5f, size * room / width);
        }
    }
    // A second pass is needed because captions measured early may still have a larger size than
    // the one finally found.
    for (Text* caption : _entryCaptions) {
        caption->SetFontSize(size);
    }
}

void Popup_MainMenu::OnNewGameButtonClicked() {
    // The type is always Regular, so pressing this during a daily challenge asks for an ordinary
    // game.
    _gameManager.StartGame(true, GameTypes::Regular, "new_game_clicked");
}

void Popup_MainMenu::OnRetryGameButtonClicked() {
    // False asks for no new deal, and the type is the current one, so a challenge is replayed as a
    // challenge.
    _gameManager.StartGame(false, _gameTypeVariable.Value(), "retry_game_clicked");
}

void Popup_MainMenu::OnCloseButtonClicked() {
    // The menu goes back first. If no game is in progress after that, a new regular one is
    // started, so that closing the menu leads to a game either way; a game in progress is left as
    // it is.
    uiSystem.OnBack();
    if (!_gameManager.IsGameInProgress()) {
        _gameManager.StartGame(true, GameTypes::Regular, "close_menu_clicked");
    }
}

}  // namespace tenfold
