#pragma once

#include "engine/UINode.h"
#include "framework/Events.h"
#include "services/UIBehaviour_Component.h"
#include "shell/menu/IBannerVisibility.h"

namespace tenfold {

// The menu's bottom bar makes room for the banner advert: its top edge stays where it is and its foot rises above
// the banner strip while a banner shows.
class UIView_BottomNavigationBar : public UIBehaviour_Component {
public:
    static constexpr float kHeight = 600.0f;
    static constexpr float kHeightWithBanner = 400.0f;

    UIView_BottomNavigationBar(UIBehaviour& owner, UINode& rectTransform, IBannerVisibility& adsSystem);

    void Activated() override;
    void Deactivated() override { _subscription.Reset(); }

    bool IsBannerVisible() const { return _isBannerVisible; }

private:
    void SetBannerVisible(bool visible);

    UINode& _rectTransform;
    IBannerVisibility& _adsSystem;
    bool _isBannerVisible = false;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
