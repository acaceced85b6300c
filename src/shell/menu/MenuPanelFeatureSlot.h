#pragma once

#include "framework/Events.h"
#include "shell/menu/IMenuPanelFeature.h"

namespace tenfold {

// Stands in the menu for a panel feature that is made after the menu: not enabled until the feature is given, then
// answering as the feature does.
class MenuPanelFeatureSlot : public IMenuPanelFeature {
public:
    void Give(IMenuPanelFeature& feature) {
        _feature = &feature;
        _forward = feature.OnChanged().Subscribe([this] { _onChanged.Invoke(); });
        _onChanged.Invoke();
    }
    bool IsEnabled() const override { return _feature != nullptr && _feature->IsEnabled(); }
    SimpleEvent& OnChanged() override { return _onChanged; }

private:
    IMenuPanelFeature* _feature = nullptr;
    SimpleEvent _onChanged;
    ScopedSubscription _forward;
};

}  // namespace tenfold
