#pragma once

#include <string>
#include <vector>

#include "engine/Text.h"
#include "framework/Event.h"
#include "services/LocalizationSystem.h"
#include "services/TextCase.h"

namespace tenfold {

// The fixed texts of a view, each showing one key: set when bound and again whenever the player switches language,
// so a screen that stays up through the language popup reads in the new language when it closes. Texts that change
// with the game (a count, a hint) are set by their views as they change and are not bound here.
class LocalizedTexts {
public:
    explicit LocalizedTexts(LocalizationSystem& localization);
    LocalizedTexts(const LocalizedTexts&) = delete;
    LocalizedTexts& operator=(const LocalizedTexts&) = delete;

    // The text must live as long as this list.
    void Bind(Text& text, std::string key, TextCase textCase = TextCase::AsIs);

private:
    struct Binding {
        Text* text;
        std::string key;
        TextCase textCase;
    };

    void Refresh();

    LocalizationSystem& _localization;
    std::vector<Binding> _bindings;
    ScopedSubscription _languageSubscription;
};

}  // namespace tenfold
