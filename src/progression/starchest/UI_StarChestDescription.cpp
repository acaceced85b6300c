#include "progression/starchest/UI_StarChestDescription.h"

#include <algorithm>
#include <string>

namespace tenfold {

void UI_StarChestDescription::Activated() {
    Refresh();
    _starsSubscription = _refs.currentStarsVariable.Subscribe([this] { Refresh(); });
    _languageSubscription = _refs.localizationSystem.SubscribeLanguageChanged([this] { Refresh(); });
}

void UI_StarChestDescription::Deactivated() {
    _starsSubscription.Reset();
    _languageSubscription.Reset();
}

void UI_StarChestDescription::Refresh() {
    // Stars beyond the target (a reward not yet rolled over) read as a full chest, never as a form that is missing.
    const int remaining = std::max(_refs.starsManager.LevelTargetStars() - _refs.starsManager.StarsCount(), 0);
    const int form = std::min(remaining, kMostForms);
    _refs.text.SetText(_refs.localizationSystem.Localize("stars_to_chest_" + std::to_string(form), TextCase::AsIs,
                                                         {std::to_string(remaining)}));
}

}  // namespace tenfold
