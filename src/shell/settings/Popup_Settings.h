/*
 * Offers the player's settings in one popup, built once from a set of references. The popup owns
 * the groups and components behind its controls through unique_ptr, while the toggles and buttons
 * themselves are nodes of the panel that it only points to. The accessors hand out what the
 * constructor's builders stored, so they hold only as long as the popup lives.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/UIToggle_AnimationSpeed.h"
#include "engine/AudioData.h"
#include "engine/FontLibrary.h"
#include "engine/RoutineRunner.h"
#include "flow/GameManager.h"
#include "services/InformationPopupEvent.h"
#include "services/LocalizationSystem.h"
#include "services/Popup.h"
#include "shell/UIArt.h"
#include "services/LocalizedTexts.h"
#include "shell/settings/SupportMessageConfigurable.h"
#include "shell/settings/ToggleGroup.h"
#include "shell/settings/UIButton_ChooseLanguage.h"
#include "shell/settings/UIToggle_Setting_Bool.h"
#include "shell/settings/UIToggle_Suit.h"

namespace tenfold {

// The settings: the number of suits the next deal uses, the on/off settings, how fast the game plays itself, the
// way to the languages, and the way to reach the studio while the support configuration offers it.
class Popup_Settings : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        const UIArt& art;
        UINode& layer;
        RoutineRunner& routines;
        LocalizationSystem& localizationSystem;
        GameManager& gameManager;
        InformationPopupEvent& informationPopupEvent;
        GameModeVariable& settingsGameModeVariable;
        BoolVariable& soundEnabledVariable;
        BoolVariable& musicEnabledVariable;
        BoolVariable& autoHintEnabledVariable;
        BoolVariable& rightHandedModeVariable;
        FloatVariable& currentAnimationSpeedVariable;
        // Whether the entry to reach the studio shows.
        const SupportMessageConfigurable& supportMessageConfig;
        // The toggles' click; none is silent.
        AudioData* clickAudioData = nullptr;
        // Run when the language button is clicked; an empty function makes the click open nothing.
        std::function<void()> openLanguages;
    };

    // One on/off row: its label's key and the setting it switches.
    struct BoolRow {
        // Serves both as the row node's name and as the text key of its label.
        const char* labelKey;
        // Must not be null, as BuildBoolRow dereferences it without a check.
        BoolVariable* variable;
    };

    static constexpr Vector2 kPanelSize{940, 1240};
    // The speeds handed to the two UIToggle_AnimationSpeed components, the fast one being twice
    // the normal.
    static constexpr float kNormalSpeed = 1.0f;
    static constexpr float kFastSpeed = 2.0f;

    explicit Popup_Settings(const Refs& refs);
    ~Popup_Settings() override;

    void ActivateContent() override;

    // In the order one to four suits.
    const std::vector<std::unique_ptr<UIToggle_Suit>>& SuitToggles() const { return _suitToggles; }
    // In row order: sound, music, automatic hints, right-handed mode. SettingToggle finds one
    // without relying on that order.
    const std::vector<std::unique_ptr<UIToggle_Setting_Bool>>& SettingToggles() const { return _settingToggles; }
    // The toggle of this setting, or none.
    UIToggle_Setting_Bool* SettingToggle(const BoolVariable& variable) const;
    Toggle& SpeedToggle(bool fast) const { return *_speedToggleViews[fast ? 1 : 0]; }
    Button& LanguageButton() const { return _chooseLanguage->ThisButton(); }
    Button& CloseButton() const { return *_closeButton; }
    UINode& ContactUsView() const { return *_contactUsView; }
    Button& ContactUsButton() const { return *_contactUsButton; }

private:
    void BuildSuits(const Refs& refs, UINode& panel);
    // Shared by the row builders, which fill the returned node with a label and a control.
    UINode& AddRow(UINode& panel, const char* name, int index);
    void BuildBoolRow(const Refs& refs, UINode& panel, const BoolRow& row, int index);
    void BuildSpeedRow(const Refs& refs, UINode& panel, int index);
    void BuildLanguageRow(const Refs& refs, UINode& panel, int index);
    void BuildContactUsRow(const Refs& refs, UINode& panel, int index);
    void ShowSupportForm();

    FontLibrary& _fonts;
    InformationPopupEvent& _informationPopupEvent;
    const SupportMessageConfigurable& _supportMessageConfig;
    LocalizedTexts _texts;
    // Both groups are declared before the components that use their toggles. Members are destroyed
    // in reverse, so even without the destructor's explicit order the components would go first.
    std::unique_ptr<ToggleGroup> _suitGroup;
    std::unique_ptr<ToggleGroup> _speedGroup;
    std::vector<std::unique_ptr<UIToggle_Suit>> _suitToggles;
    std::vector<std::unique_ptr<UIToggle_Setting_Bool>> _settingToggles;
    // Normal at 0 and fast at 1, filled by BuildSpeedRow; the components in `_speedToggles` are
    // made in the same order.
    Toggle* _speedToggleViews[2] = {nullptr, nullptr};
    std::vector<std::unique_ptr<UIToggle_AnimationSpeed>> _speedToggles;
    std::unique_ptr<UIButton_ChooseLanguage> _chooseLanguage;
    Button* _closeButton = nullptr;
    UINode* _panel = nullptr;
    UINode* _contactUsView = nullptr;
    Button* _contactUsButton = nullptr;
};

}  // namespace tenfold
