/*
 * Sets each text as it is bound and remembers its key and case, so that a language change can
 * localize every binding again.
 */
#include "services/LocalizedTexts.h"

namespace tenfold {

LocalizedTexts::LocalizedTexts(LocalizationSystem& localization)
    : _localization(localization), _languageSubscription(localization.SubscribeLanguageChanged([this] { Refresh(); })) {}

void LocalizedTexts::Bind(Text& text, std::string key, TextCase textCase) {
    text.SetText(_localization.Localize(key, textCase));
    // The key is moved only after Localize has read it.
    _bindings.push_back({&text, std::move(key), textCase});
}

void LocalizedTexts::Refresh() {
    for (const Binding& binding : _bindings) {
        binding.text->SetText(_localization.Localize(binding.key, binding.textCase));
    }
}

}  // namespace tenfold
