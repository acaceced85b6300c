#pragma once

#include "shell/menu/IBannerVisibility.h"
#include "shell/menu/IMenuModeEntry.h"
#include "shell/menu/IMenuPanelFeature.h"
#include "shell/menu/IPlayerLevel.h"

namespace tenfold {

// The answer of a feature that is not in the game yet: not enabled, nothing new, never changing, so its button,
// panel or level chip stays hidden. Also the answer of the banner while there are no banner adverts.
class FeatureNotAvailable : public IMenuModeEntry, public IMenuPanelFeature, public IPlayerLevel,
                            public IBannerVisibility {
public:
    bool IsEnabled() const override { return false; }
    bool IsUnlocked() const override { return false; }
    int UnlockLevel() const override { return 0; }
    bool HasNews() const override { return false; }
    void OnMenuButtonClicked() override {}
    int DisplayLevel() const override { return 0; }
    SimpleEvent& OnChanged() override { return _neverChanges; }
    bool IsShowing() const override { return false; }
    BoolEvent& OnBannerVisibilityChanged() override { return _neverShows; }

private:
    SimpleEvent _neverChanges;
    BoolEvent _neverShows;
};

}  // namespace tenfold
