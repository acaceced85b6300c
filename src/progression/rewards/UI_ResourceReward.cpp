/*
 * Builds one resource slot from the shared slot look and fills it from a reward. The constructor
 * starts the slot empty through SetResourceItem, the same path that later fills or clears it, and
 * that ends in UpdateView, which rewrites the amount alone.
 */
#include "progression/rewards/UI_ResourceReward.h"

#include "progression/rewards/RewardSlotLook.h"

namespace tenfold {

UI_ResourceReward::UI_ResourceReward(const Refs& refs)
    : _root(refs.parent.AddChild<UINode>(refs.name)),
      _localization(refs.localization),
      _icons(refs.icons),
      _tweens(refs.tweens),
      _context(refs.context) {
    _root.SetSizeDelta(kSize);
    const RewardSlotLook::Parts parts = RewardSlotLook::Build(_root, refs.fonts, refs.icons, refs.hasTitle);
    _icon = parts.icon;
    _amount = parts.amount;
    _title = parts.title;
    _cross = parts.cross;
    SetResourceItem(nullptr);
}

void UI_ResourceReward::SetResourceItem(std::shared_ptr<ResourceReward> reward) {
    _reward = std::move(reward);
    // A cross-out still running would go on changing the cross after it is hidden, so its tweens
    // are killed first.
    _tweens.Kill(_cross);
    _cross->SetActive(false);
    if (_reward) {
        const std::string& icon = _reward->resourceItem->Icon();
        _icon->SetSprite(_icons.Get(icon));
        // Reads back the sprite set just above: without a valid one the icon is a plain block in a
        // colour picked from the icon's name.
        _icon->SetColor(_icon->GetSprite().IsValid() ? Color::White() : RewardIcons::FallbackColor(icon));
    }
    _icon->SetActive(_reward != nullptr);
    if (_title) {
        _title->SetText(_reward ? _localization.Localize(_reward->Currency()) : std::string());
    }
    UpdateView();
}

void UI_ResourceReward::UpdateView() {
    _amount->SetText(_reward ? FormatText(_context, {std::to_string(_reward->TotalAmount())}) : std::string());
}

void UI_ResourceReward::RunCrossOutAnimation() {
    if (!_reward) {
        return;
    }
    RewardSlotLook::RunCrossOut(_tweens, *_cross, kCrossFadeDuration, kCrossScaleDuration);
}

}  // namespace tenfold
