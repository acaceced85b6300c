#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioData.h"
#include "engine/FontLibrary.h"
#include "engine/ScrollView.h"
#include "services/LocalizationSystem.h"
#include "services/Popup.h"
#include "shell/UIArt.h"
#include "services/LocalizedTexts.h"
#include "shell/settings/ToggleGroup.h"
#include "shell/settings/UIToggle_Language.h"

namespace tenfold {

// The choice of language: one toggle per language the game has a table for, made the first time the popup opens.
// A language picked shows at once; "ok" keeps it, and closing the popup any other way goes back to the language it
// opened with.
class Popup_Languages : public Popup {
public:
    struct Refs {
        UISystem& uiSystem;
        TweenManager& tweens;
        FontLibrary& fonts;
        const UIArt& art;
        UINode& layer;
        LocalizationSystem& localizationSystem;
        StringVariable& previousLanguageVariable;
        // The sound of choosing a language; none is silent.
        AudioData* navigationAudioData = nullptr;
        // Flags by language; a language without one shows none.
        std::map<std::string, Sprite> flags;
    };

    explicit Popup_Languages(const Refs& refs);
    ~Popup_Languages() override;

    void ActivateContent() override;
    void DeactivateContent() override;
    void ResetLatestLanguageSelection();

    const std::vector<std::unique_ptr<UIToggle_Language>>& LanguageToggles() const { return _allLanguagesUI; }
    Button& OkButton() const { return *_okButton; }
    Button& CloseButton() const { return *_closeButton; }

    static constexpr float kPanelWidth = 860.0f;
    static constexpr float kRowHeight = 150.0f;
    // More languages than this scroll.
    static constexpr int kRowsShown = 5;

private:
    void CreateToggles();
    UIToggle_Language& AddToggle(int index);

    FontLibrary& _fonts;
    LocalizationSystem& _localizationSystem;
    StringVariable& _previousLanguageVariable;
    AudioData* _navigationAudioData;
    std::map<std::string, Sprite> _flags;
    UINode* _panel = nullptr;
    ScrollView* _scrollRect = nullptr;
    Button* _okButton = nullptr;
    Button* _closeButton = nullptr;
    LocalizedTexts _texts;
    std::unique_ptr<ToggleGroup> _toggleGroup;
    std::vector<std::unique_ptr<UIToggle_Language>> _allLanguagesUI;
    std::vector<Text*> _titles;
    bool _confirmed = false;
};

}  // namespace tenfold
