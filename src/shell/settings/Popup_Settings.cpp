/*
 * Builds the node tree of the settings popup and joins its controls to the game's variables. The
 * constructor makes the frame, then the line of suit choices, then rows stacked downwards: four
 * switches, the animation speed and the language. The builders make the nodes first, bind labels
 * to text keys through `_texts`, and hand the controls to component objects that the popup owns.
 * The suit and speed choices also join a ToggleGroup, which keeps one of them on. The destructor
 * takes these objects down again while the nodes still exist.
 */
#include "shell/settings/Popup_Settings.h"

#include <string>

#include "shell/settings/SettingsLook.h"

namespace tenfold {
namespace {

constexpr float kSettingsSideInset = 60.0f;
constexpr float kSuitsLabelTop = 190.0f;
constexpr float kSuitsTop = 270.0f;
constexpr float kSuitHeight = 120.0f;
constexpr float kSuitGap = 16.0f;
// The first row starts 270 + 120 + 40 = 430 below the panel's top, so moving or resizing the suit
// choices moves the rows along.
constexpr float kRowsTop = kSuitsTop + kSuitHeight + 40.0f;
constexpr float kRowHeight = 124.0f;
// Room a label leaves free at its row's right end. The two speed choices need 150 + 12 + 150 = 312
// of it, so making them wider means raising this too.
constexpr float kRowLabelRoom = 330.0f;
constexpr Vector2 kSpeedChoiceSize{150, 90};
constexpr Vector2 kLanguageButtonSize{330, 104};

// Gives the text key for a mode's caption; OneSuit has no case of its own and takes the default,
// as would a mode not listed.
const char* SuitKey(GameModes mode) {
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

// A choice among several: a block that turns the chosen colour when on, its caption on top.
Toggle& MakeChoice(UINode& parent, FontLibrary& fonts, const std::string& name, Text** caption) {
    auto& toggle = parent.AddChild<Toggle>(name);
    toggle.SetColor(SettingsLook::kChoiceColor);
    toggle.SetPressedScale(0.96f);
    // The checkmark fills the whole block, so its colour replaces the plain one while the toggle
    // is on.
    toggle.Checkmark().Stretch();
    toggle.Checkmark().SetColor(SettingsLook::kChosenColor);
    auto& label = toggle.AddChild<Text>(fonts, "Label");
    label.Stretch(8, 6, 8, 6);
    label.SetFontSize(42);
    label.SetFace(FontFace::SansBold);
    label.SetWrap(false);
    label.SetAutoShrink(true);
    *caption = &label;
    return toggle;
}

}  // namespace

// `refs` is read only during construction, but the components keep working with the variables and
// services it names, so those must outlive the popup.
Popup_Settings::Popup_Settings(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_Settings"),
      _fonts(refs.fonts),
      _texts(refs.localizationSystem) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.art.FrameArt(), kPanelSize, {0, 20});
    UINode& panel = *frame.panel;
    _texts.Bind(*frame.title, "settings");
    BuildSuits(refs, panel);
    const BoolRow rows[] = {{"setting_sound", &refs.soundEnabledVariable},
                            {"setting_music", &refs.musicEnabledVariable},
                            {"setting_auto_hints", &refs.autoHintEnabledVariable},
                            {"setting_right_handed", &refs.rightHandedModeVariable}};
    // Runs on through all the row builders: the switches take 0 to 3, speed 4 and language 5. The
    // last row starts at 430 + 5 * 124 = 1050 and ends at 1174, within the panel's height of 1240.
    int index = 0;
    for (const BoolRow& row : rows) {
        BuildBoolRow(refs, panel, row, index++);
    }
    BuildSpeedRow(refs, panel, index++);
    BuildLanguageRow(refs, panel, index++);
    _closeButton = &AddCloseButton(refs.art.FrameArt());
}

// Disable comes first, while the components are still whole. The setting toggles and the groups
// remove their listeners from the toggles as they are destroyed, so they must go before the nodes
// do; each group goes after the components that share its toggles.
Popup_Settings::~Popup_Settings() {
    Disable();
    _chooseLanguage.reset();
    _speedToggles.clear();
    _settingToggles.clear();
    _suitToggles.clear();
    _speedGroup.reset();
    _suitGroup.reset();
}

// Matches by the variable's address, not its value, so two settings that are both on are still
// told apart. Gives null for a variable that has no row here.
UIToggle_Setting_Bool* Popup_Settings::SettingToggle(const BoolVariable& variable) const {
    for (const auto& toggle : _settingToggles) {
        if (&toggle->Variable() == &variable) {
            return toggle.get();
        }
    }
    return nullptr;
}

void Popup_Settings::BuildSuits(const Refs& refs, UINode& panel) {
    auto& label = SettingsLook::MakeLabel(panel, _fonts, "SuitsLabel", 46);
    label.SetAnchors({0, 1}, {1, 1});
    label.SetPivot({0.5f, 1});
    label.SetAnchoredPosition({0, -kSuitsLabelTop});
    label.SetSizeDelta({-2 * kSettingsSideInset, 64});
    label.SetFace(FontFace::SansBold);
    _texts.Bind(label, "number_of_suits");

    _suitGroup = std::make_unique<ToggleGroup>();
    const GameModes modes[] = {GameModes::OneSuit, GameModes::TwoSuits, GameModes::ThreeSuits, GameModes::FourSuits};
    // Two side insets and three gaps come off the panel's width: (940 - 120 - 48) / 4 = 193 for
    // each choice. The 3 and the 4 must follow the number of modes.
    const float width = (kPanelSize.x - 2 * kSettingsSideInset - 3 * kSuitGap) / 4.0f;
    for (int i = 0; i < 4; ++i) {
        Text* caption = nullptr;
        Toggle& toggle = MakeChoice(panel, _fonts, "Suit" + std::to_string(i + 1), &caption);
        // Centres are measured from the panel's middle: the first is at -470 + 60 + 96.5 = -313.5
        // and each next one 193 + 16 = 209 further right, so the last is at 313.5.
        const float x = -kPanelSize.x / 2 + kSettingsSideInset + width / 2 + float(i) * (width + kSuitGap);
        toggle.Place({0.5f, 1}, {x, -kSuitsTop - kSuitHeight / 2}, {width, kSuitHeight});
        _texts.Bind(*caption, SuitKey(modes[i]));
        // Joined before the component below is made, so the group's listener comes ahead of any
        // that the component adds and the other suits are already off by then.
        _suitGroup->Add(toggle);
        _suitToggles.push_back(std::make_unique<UIToggle_Suit>(
            UIToggle_Suit::Refs{
                .owner = *this,
                .gameModeVariable = refs.settingsGameModeVariable,
                .toggle = toggle,
                .labelTextView = *caption,
                .clickAudioData = refs.clickAudioData,
                .informationPopupEvent = refs.informationPopupEvent,
                .gameManager = refs.gameManager,
            },
            modes[i]));
    }
}

// Adds an empty row that hangs from the panel's top edge and spans its width less both insets, 940
// - 120 = 820. `index` is the place from the top, starting at 0; two rows with the same index
// would overlap.
UINode& Popup_Settings::AddRow(UINode& panel, const char* name, int index) {
    auto& row = panel.AddChild<UINode>(name);
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetAnchoredPosition({0, -kRowsTop - float(index) * kRowHeight});
    row.SetSizeDelta({-2 * kSettingsSideInset, kRowHeight});
    // The line sits on the row's own top edge, so the first row goes without and lines appear only
    // between rows.
    if (index > 0) {
        auto& separator = row.AddChild<Image>("Separator");
        separator.SetAnchors({0, 1}, {1, 1});
        separator.SetPivot({0.5f, 1});
        separator.SetSizeDelta({0, 3});
        separator.SetColor(SettingsLook::kSeparatorColor);
    }
    return row;
}

void Popup_Settings::BuildBoolRow(const Refs& refs, UINode& panel, const BoolRow& row, int index) {
    UINode& node = AddRow(panel, row.labelKey, index);
    auto& label = SettingsLook::MakeLabel(node, _fonts, "Label", 48);
    label.Stretch(0, 0, kRowLabelRoom, 0);
    _texts.Bind(label, row.labelKey);
    const SettingsLook::Switch view = SettingsLook::MakeSwitch(node, "Switch");
    // The component takes the variable itself, so the BoolRow may go once the constructor ends.
    _settingToggles.push_back(std::make_unique<UIToggle_Setting_Bool>(UIToggle_Setting_Bool::Refs{
        .owner = *this,
        .variable = *row.variable,
        .toggle = *view.toggle,
        .toggleOnView = *view.onKnob,
        .toggleOffView = *view.offKnob,
        .clickAudioData = refs.clickAudioData,
    }));
}

void Popup_Settings::BuildSpeedRow(const Refs& refs, UINode& panel, int index) {
    UINode& node = AddRow(panel, "setting_animation_speed", index);
    auto& label = SettingsLook::MakeLabel(node, _fonts, "Label", 48);
    label.Stretch(0, 0, kRowLabelRoom, 0);
    _texts.Bind(label, "setting_animation_speed");
    _speedGroup = std::make_unique<ToggleGroup>();
    const struct {
        const char* key;
        float speed;
    } choices[] = {{"speed_normal", kNormalSpeed}, {"speed_fast", kFastSpeed}};
    for (int i = 0; i < 2; ++i) {
        Text* caption = nullptr;
        Toggle& toggle = MakeChoice(node, _fonts, choices[i].key, &caption);
        // Placed from the row's right end: the fast choice is centred at -75 and the normal one at
        // -75 - 162 = -237, which leaves a gap of 12 between them.
        toggle.Place({1, 0.5f}, {-kSpeedChoiceSize.x / 2 - float(1 - i) * (kSpeedChoiceSize.x + 12), 0},
                     kSpeedChoiceSize);
        caption->SetFontSize(36);
        // Set here for a choice that starts off, since the listener below runs only on a change.
        caption->SetColor(SettingsLook::kLabelColor);
        toggle.onValueChanged.AddListener([&toggle, caption] {
            caption->SetColor(toggle.IsOn() ? Color::White() : SettingsLook::kLabelColor);
        });
        _texts.Bind(*caption, choices[i].key);
        _speedGroup->Add(toggle);
        // Kept in the order of `choices`, normal then fast, which SpeedToggle relies on.
        _speedToggleViews[i] = &toggle;
        _speedToggles.push_back(std::make_unique<UIToggle_AnimationSpeed>(
            UIToggle_AnimationSpeed::Refs{
                .routines = refs.routines,
                .currentAnimationSpeedVariable = refs.currentAnimationSpeedVariable,
                .toggle = toggle,
            },
            choices[i].speed));
    }
}

void Popup_Settings::BuildLanguageRow(const Refs& refs, UINode& panel, int index) {
    UINode& node = AddRow(panel, "language", index);
    auto& label = SettingsLook::MakeLabel(node, _fonts, "Label", 48);
    label.Stretch(0, 0, kLanguageButtonSize.x + 20, 0);
    _texts.Bind(label, "language");
    // This caption is not bound in `_texts`, because UIButton_ChooseLanguage writes the current
    // language's name into it.
    auto button = SettingsLook::MakeCaptionButton(node, _fonts, refs.art, true, "ChooseLanguage");
    button.button->Place({1, 0.5f}, {-kLanguageButtonSize.x / 2, 0}, kLanguageButtonSize);
    button.caption->SetFontSize(42);
    _chooseLanguage = std::make_unique<UIButton_ChooseLanguage>(UIButton_ChooseLanguage::Refs{
        .owner = *this,
        .button = *button.button,
        .textView = *button.caption,
        .localizationSystem = refs.localizationSystem,
        .openLanguages = refs.openLanguages,
    });
}

}  // namespace tenfold
