#pragma once

#include <string>
#include <vector>

#include "engine/Text.h"
#include "services/LocalizationSystem.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// The fixed texts of a popup, by key: written in the current language each time the popup shows, and again while
// it shows whenever the player picks another language.
class LocalizedTexts : public UIBehaviour_Component {
public:
    LocalizedTexts(UIBehaviour& owner, LocalizationSystem& localizationSystem);
    ~LocalizedTexts() override { Deactivated(); }

    // Writes the text at once and keeps it up to date from then on.
    void Add(Text& text, std::string key, TextCase textCase = TextCase::AsIs);

    void Activated() override;
    void Deactivated() override;
    void Refresh();

private:
    struct Entry {
        Text* text;
        std::string key;
        TextCase textCase;
    };

    LocalizationSystem& _localizationSystem;
    std::vector<Entry> _entries;
    ScopedSubscription _languageSubscription;
};

}  // namespace tenfold
