/*
 * Runs one entry of the language list: Init gives it a language, Subscribe shows the present state
 * and starts listening, and a switch to on then sets the language. Init must come before
 * Subscribe, which compares the stored language with the current one.
 */
#include "shell/settings/UIToggle_Language.h"

namespace tenfold {

UIToggle_Language::UIToggle_Language(const Refs& refs) : _refs(refs), _toggle(refs.toggle), _title(refs.title) {}

UIToggle_Language::~UIToggle_Language() { Unsubscribe(); }

void UIToggle_Language::Init(const std::string& language, bool showSeparator) {
    _lang = language;
    _refs.separator.SetActive(showSeparator);
    _title.SetText(_refs.localizationSystem.Localize(LocalizationSystem::LanguageNameKey(language), TextCase::Upper));
}

void UIToggle_Language::Subscribe() {
    Unsubscribe();
    _title.SetText(_refs.localizationSystem.Localize(LocalizationSystem::LanguageNameKey(_lang), TextCase::Upper));
    if (_refs.localizationSystem.CurrentLanguage() == _lang) {
        // Done before listening, so showing the current language plays no sound and sets nothing;
        // the background therefore needs its own call below.
        _toggle.SetIsOn(true);
    }
    ShowBackground();
    _listener = _toggle.onValueChanged.AddListener([this] { OnValueChanged(); });
}

void UIToggle_Language::Unsubscribe() {
    _toggle.onValueChanged.RemoveListener(_listener);
    _listener = 0;
}

void UIToggle_Language::SetFlag(const Sprite& image) {
    _refs.flagView.SetSprite(image);
    _refs.flagView.SetActive(image.IsValid());
}

void UIToggle_Language::OnValueChanged() {
    // When a ToggleGroup puts the tapped current language back on, this check keeps it silent.
    // Going off only redraws the background.
    if (_toggle.IsOn() && _refs.localizationSystem.CurrentLanguage() != _lang) {
        if (_refs.navigationAudioData) {
            _refs.navigationAudioData->Play();
        }
        _refs.localizationSystem.SetLanguage(_lang);
    }
    ShowBackground();
}

void UIToggle_Language::ShowBackground() {
    _refs.backgroundOff.SetActive(!_toggle.IsOn());
    _refs.backgroundOn.SetActive(_toggle.IsOn());
}

}  // namespace tenfold
