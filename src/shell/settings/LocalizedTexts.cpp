/*
 * Holds text nodes with their keys and writes their translations: one when it is added, all of
 * them on activation and at each language change. The nodes are held by plain pointer, so they
 * must outlive any refresh.
 */
#include "shell/settings/LocalizedTexts.h"

namespace tenfold {

LocalizedTexts::LocalizedTexts(UIBehaviour& owner, LocalizationSystem& localizationSystem)
    : UIBehaviour_Component(owner), _localizationSystem(localizationSystem) {}

void LocalizedTexts::Add(Text& text, std::string key, TextCase textCase) {
    _entries.push_back({&text, std::move(key), textCase});
    // The key was moved into the entry, so it is read from there.
    text.SetText(_localizationSystem.Localize(_entries.back().key, textCase));
}

void LocalizedTexts::Activated() {
    Refresh();
    // The localization reloads its tables on the same notice, and was listening first.
    _languageSubscription = _localizationSystem.CurrentLanguageVariable().Subscribe([this] { Refresh(); });
}

void LocalizedTexts::Deactivated() { _languageSubscription.Reset(); }

void LocalizedTexts::Refresh() {
    for (const Entry& entry : _entries) {
        entry.text->SetText(_localizationSystem.Localize(entry.key, entry.textCase));
    }
}

}  // namespace tenfold
