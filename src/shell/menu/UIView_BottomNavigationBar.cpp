/*
 * Sizes the bar by whether a banner shows, starting without one and following the banner's event
 * while active.
 */
#include "shell/menu/UIView_BottomNavigationBar.h"

namespace tenfold {

UIView_BottomNavigationBar::UIView_BottomNavigationBar(UIBehaviour& owner, UINode& rectTransform,
                                                       IBannerVisibility& adsSystem)
    : UIBehaviour_Component(owner), _rectTransform(rectTransform), _adsSystem(adsSystem) {
    // Held by its top edge, so a change of height moves only its foot.
    _rectTransform.SetAnchors({0, 0}, {1, 0});
    _rectTransform.SetPivot({0.5f, 1});
    // The top edge sits 600 above the parent's bottom. At height 600 the bar reaches down to 0, at
    // 400 only to 200, leaving that strip free.
    _rectTransform.SetAnchoredPosition({0, kHeight});
    SetBannerVisible(false);
}

void UIView_BottomNavigationBar::Activated() {
    // Catches up with changes missed while inactive.
    SetBannerVisible(_adsSystem.IsShowing());
    _subscription = _adsSystem.OnBannerVisibilityChanged().Subscribe([this](bool visible) { SetBannerVisible(visible); });
}

void UIView_BottomNavigationBar::SetBannerVisible(bool visible) {
    _isBannerVisible = visible;
    _rectTransform.SetSizeDelta({0, visible ? kHeightWithBanner : kHeight});
}

}  // namespace tenfold
