#pragma once

#include "engine/Text.h"
#include "progression/StarsManager.h"
#include "services/LocalizationSystem.h"
#include "services/Resource.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// "2 more stars to open the star chest": the text of the stars still missing, in the form for up to five of them,
// refreshed while shown whenever the stars or the language change.
class UI_StarChestDescription : public UIBehaviour_Component {
public:
    struct Refs {
        Text& text;
        const StarsManager& starsManager;
        Resource& currentStarsVariable;
        LocalizationSystem& localizationSystem;
    };

    UI_StarChestDescription(UIBehaviour& owner, const Refs& refs) : UIBehaviour_Component(owner), _refs(refs) {}

    void Activated() override;
    void Deactivated() override;
    void Refresh();

    // The forms are "stars_to_chest_0" (full) to "stars_to_chest_5" (five or more missing).
    static constexpr int kMostForms = 5;

private:
    Refs _refs;
    ScopedSubscription _starsSubscription;
    ScopedSubscription _languageSubscription;
};

}  // namespace tenfold
