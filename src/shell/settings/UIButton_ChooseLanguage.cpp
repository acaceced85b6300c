/*
 * Shows the current language's name on a button and runs a callback on click. The name is written
 * at construction and follows language changes only between Activated and Deactivated.
 */
#include "shell/settings/UIButton_ChooseLanguage.h"

namespace tenfold {

UIButton_ChooseLanguage::UIButton_ChooseLanguage(const Refs& refs)
    : ButtonElement(refs.button),
      UIBehaviour_Component(refs.owner),
      _textView(refs.textView),
      _localizationSystem(refs.localizationSystem),
      _openLanguages(refs.openLanguages) {
    Refresh();
}

void UIButton_ChooseLanguage::OnButtonClick() {
    ButtonElement::OnButtonClick();
    if (_openLanguages) {
        _openLanguages();
    }
}

void UIButton_ChooseLanguage::Activated() {
    // Catches up with a language change that came while nothing was subscribed.
    Refresh();
    _languageSubscription = _localizationSystem.SubscribeLanguageChanged([this] { Refresh(); });
}

void UIButton_ChooseLanguage::Refresh() {
    _textView.SetText(
        _localizationSystem.Localize(LocalizationSystem::LanguageNameKey(_localizationSystem.CurrentLanguage()), TextCase::Upper));
}

}  // namespace tenfold
