/*
 * Ties a button's click and caption to the language choice, listening for language changes only
 * while its owner is active.
 */
#pragma once

#include <functional>

#include "engine/Text.h"
#include "services/ButtonElement.h"
#include "services/LocalizationSystem.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// The settings' way to the languages: it names the current language and opens the languages popup.
class UIButton_ChooseLanguage : public ButtonElement, public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        Button& button;
        Text& textView;
        LocalizationSystem& localizationSystem;
        std::function<void()> openLanguages;
    };

    explicit UIButton_ChooseLanguage(const Refs& refs);
    // The subscription's callback uses this object, so it must end here even if the owner never
    // deactivated it.
    ~UIButton_ChooseLanguage() override { Deactivated(); }

    void OnButtonClick() override;
    void Activated() override;
    void Deactivated() override { _languageSubscription.Reset(); }
    void Refresh();

private:
    Text& _textView;
    LocalizationSystem& _localizationSystem;
    // May be empty; OnButtonClick checks before calling it.
    std::function<void()> _openLanguages;
    ScopedSubscription _languageSubscription;
};

}  // namespace tenfold
