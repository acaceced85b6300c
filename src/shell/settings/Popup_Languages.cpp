/*
 * Builds the language popup and lets a choice be undone. Opening stores the current language,
 * makes the rows if there are none yet and subscribes them. The ok button marks the choice as
 * confirmed before closing; without that mark, deactivation puts the stored language back.
 */
#include "shell/settings/Popup_Languages.h"

#include <algorithm>

#include "shell/settings/SettingsLook.h"

namespace tenfold {
namespace {

constexpr float kListTop = 190.0f;
constexpr float kListBottom = 260.0f;
constexpr float kLanguagesSideInset = 50.0f;
constexpr float kFlagWidth = 120.0f;
constexpr float kRowInset = 40.0f;
constexpr float kTitleLeftAfterFlag = kRowInset + kFlagWidth + 30.0f;
constexpr float kTitleRight = 120.0f;

}  // namespace

Popup_Languages::Popup_Languages(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_Languages"),
      _fonts(refs.fonts),
      _localizationSystem(refs.localizationSystem),
      _previousLanguageVariable(refs.previousLanguageVariable),
      _navigationAudioData(refs.navigationAudioData),
      _flags(refs.flags),
      _texts(refs.localizationSystem) {
    // The height for one row is only a start; CreateToggles sets it again from the number of
    // languages.
    const PopupFrame frame =
        BuildFrame(refs.fonts, refs.art.FrameArt(), {kPanelWidth, kListTop + kRowHeight + kListBottom}, {0, 0});
    _panel = frame.panel;
    _texts.Bind(*frame.title, "languages");

    _scrollRect = &_panel->AddChild<ScrollView>("Languages");
    _scrollRect->SetAnchors({0, 0}, {1, 1});
    // The anchors span the panel, so these insets hold at any height: a panel of 600 leaves 600 -
    // 190 - 260 = 150 for the list, which is one row.
    _scrollRect->SetOffsetMin({kLanguagesSideInset, kListBottom});
    _scrollRect->SetOffsetMax({-kLanguagesSideInset, -kListTop});

    auto ok = SettingsLook::MakeCaptionButton(*_panel, refs.fonts, refs.art, true, "Ok");
    ok.button->Place({0.5f, 0}, {0, 70 + 75}, {420, 150});
    _texts.Bind(*ok.caption, "ok", TextCase::Upper);
    _okButton = ok.button;
    _okButton->onClick.AddListener([this] {
        // DeactivateContent reads this mark, so it must be set before the popup closes.
        _confirmed = true;
        Close();
    });
    _closeButton = &AddCloseButton(refs.art.FrameArt());
}

Popup_Languages::~Popup_Languages() {
    // Done here because virtual calls from a base destructor no longer reach this class's
    // overrides, and while the toggles still exist to be unsubscribed. The toggles then go before
    // the group they were given.
    Disable();
    _allLanguagesUI.clear();
    _toggleGroup.reset();
}

void Popup_Languages::ActivateContent() {
    _confirmed = false;
    // Must come before the rows are subscribed, so that the stored value is the language from
    // before any new pick.
    _previousLanguageVariable.SetValue(_localizationSystem.CurrentLanguage());
    // Rows are kept from one opening to the next; only their subscriptions come and go.
    if (_allLanguagesUI.empty()) {
        CreateToggles();
    }
    for (auto& toggle : _allLanguagesUI) {
        toggle->Subscribe();
    }
    _scrollRect->SetScrollOffset(0.0f);
}

void Popup_Languages::DeactivateContent() {
    for (auto& toggle : _allLanguagesUI) {
        toggle->Unsubscribe();
    }
    if (!_confirmed) {
        ResetLatestLanguageSelection();
    }
}

void Popup_Languages::ResetLatestLanguageSelection() {
    if (_localizationSystem.CurrentLanguage() != _previousLanguageVariable.Value()) {
        _localizationSystem.SetLanguage(_previousLanguageVariable.Value());
    }
}

void Popup_Languages::CreateToggles() {
    _toggleGroup = std::make_unique<ToggleGroup>();
    const std::vector<std::string> languages = _localizationSystem.AvailableLanguages();
    for (int i = 0; i < int(languages.size()); ++i) {
        UIToggle_Language& toggle = AddToggle(i);
        // The second argument is true for each row that has another below it, so it is false for
        // the last or a single one.
        toggle.Init(languages[std::size_t(i)], i + 1 < int(languages.size()));
        const auto flag = _flags.find(languages[std::size_t(i)]);
        toggle.SetFlag(flag != _flags.end() ? flag->second : Sprite{});
        // Without a flag the name takes the flag's place.
        const float titleLeft = flag != _flags.end() ? kTitleLeftAfterFlag : kRowInset;
        _titles[std::size_t(i)]->Stretch(titleLeft, 0, kTitleRight, 0);
        toggle.SetToggleGroup(*_toggleGroup);
    }
    // The panel grows up to kRowsShown rows, while the content takes them all. Three languages
    // give a panel of 190 + 450 + 260 = 900; seven give 1050 of content in a list 750 high.
    const int rows = std::clamp(int(languages.size()), 1, kRowsShown);
    _panel->SetSizeDelta({kPanelWidth, kListTop + float(rows) * kRowHeight + kListBottom});
    _scrollRect->SetContentHeight(float(languages.size()) * kRowHeight);
}

UIToggle_Language& Popup_Languages::AddToggle(int index) {
    UINode& content = _scrollRect->Content();
    auto& toggle = content.AddChild<Toggle>("Language" + std::to_string(index));
    toggle.SetAnchors({0, 1}, {1, 1});
    toggle.SetPivot({0.5f, 1});
    // Rows hang from the top of the content, so the one at index 2 starts 300 below it.
    toggle.SetAnchoredPosition({0, -float(index) * kRowHeight});
    toggle.SetSizeDelta({0, kRowHeight});
    toggle.SetColor(Color::Clear());
    toggle.SetPressedScale(1.0f);
    auto& off = toggle.AddChild<Image>("BackgroundOff");
    off.Stretch(0, 10, 0, 10);
    off.SetColor(Color::Clear());
    auto& on = toggle.AddChild<Image>("BackgroundOn");
    on.Stretch(0, 10, 0, 10);
    on.SetColor(SettingsLook::kChoiceColor);
    // The mark of the chosen language, at the right end of its row.
    toggle.Checkmark().Place({1, 0.5f}, {-60, 0}, {44, 44});
    toggle.Checkmark().SetColor(SettingsLook::kChosenColor);
    // The backgrounds were added after the checkmark and would cover it, so it is moved past them.
    toggle.Checkmark().SetAsLastSibling();
    auto& flag = toggle.AddChild<Image>("Flag");
    // The position is the flag's middle: 40 + 60 = 100, so the flag spans 40 to 160 and the title
    // starts 30 further on, at 190.
    flag.Place({0, 0.5f}, {kRowInset + kFlagWidth / 2, 0}, {kFlagWidth, 80});
    auto& title = SettingsLook::MakeLabel(toggle, _fonts, "Title", 52);
    title.Stretch(kTitleLeftAfterFlag, 0, kTitleRight, 0);
    // Kept in the same order as the rows, since CreateToggles finds a row's title by its index.
    _titles.push_back(&title);
    title.SetFace(FontFace::SansBold);
    auto& separator = toggle.AddChild<Image>("Separator");
    separator.SetAnchors({0, 0}, {1, 0});
    separator.SetPivot({0.5f, 0});
    separator.SetAnchoredPosition({0, 0});
    separator.SetSizeDelta({0, 3});
    separator.SetColor(SettingsLook::kSeparatorColor);
    // These images lie over the toggle and would otherwise take the taps meant for it.
    for (Image* image : {&off, &on, &flag, &separator}) {
        image->SetRaycastTarget(false);
    }
    _allLanguagesUI.push_back(std::make_unique<UIToggle_Language>(UIToggle_Language::Refs{
        .toggle = toggle,
        .backgroundOff = off,
        .backgroundOn = on,
        .flagView = flag,
        .title = title,
        .separator = separator,
        .navigationAudioData = _navigationAudioData,
        .localizationSystem = _localizationSystem,
    }));
    return *_allLanguagesUI.back();
}

}  // namespace tenfold
