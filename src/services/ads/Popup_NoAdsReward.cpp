/*
 * Builds a framed popup with an amount, a description and a close button, and opens it when a
 * positive number of days is awarded. It listens to the award event only between OnEnabled and
 * OnDisabled. Show passes Open a callback that puts the days into the reward view and refreshes
 * its text.
 */
#include "services/ads/Popup_NoAdsReward.h"

namespace tenfold {
namespace {

const Color kAmountColor = Color::FromRgb(0x2E8B57);
const Color kDescriptionColor = Color::FromRgb(0x3A3448);

}  // namespace

Popup_NoAdsReward::Popup_NoAdsReward(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_NoAdsReward"),
      _onDaysWithNoAdsAwarded(refs.onDaysWithNoAdsAwarded),
      _texts(refs.localizationSystem) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.art, kPanelSize, {0, 0});
    UINode& panel = *frame.panel;
    _texts.Bind(*frame.title, "no_ads");

    auto& amount = panel.AddChild<Text>(refs.fonts, "UI_NoAdsReward");
    // Anchored across the whole top edge, so the width is given as a difference: 860 - 120 = 740
    // on a panel of kPanelSize.
    amount.SetAnchors({0, 1}, {1, 1});
    amount.SetPivot({0.5f, 1});
    amount.SetAnchoredPosition({0, -170});
    amount.SetSizeDelta({-120, 150});
    amount.SetFontSize(110);
    amount.SetFace(FontFace::SansBold);
    amount.SetColor(kAmountColor);
    amount.SetWrap(false);
    amount.SetAutoShrink(true);
    _amountText = &amount;
    _reward = std::make_unique<UI_NoAdsReward>(amount, refs.noAdsHandler);

    auto& description = panel.AddChild<Text>(refs.fonts, "Description");
    description.SetAnchors({0, 0}, {1, 0});
    description.SetPivot({0.5f, 0});
    description.SetAnchoredPosition({0, 70});
    description.SetSizeDelta({-140, 220});
    description.SetFontSize(46);
    description.SetColor(kDescriptionColor);
    description.SetWrap(true);
    description.SetAutoShrink(true);
    _texts.Bind(description, "no_ads_reward_description");

    _closeButton = &AddCloseButton(refs.art);
}

Popup_NoAdsReward::~Popup_NoAdsReward() {
    // Called here because, once this destructor has finished, a virtual call from the base no
    // longer reaches this class's OnDisabled.
    Disable();
    _reward.reset();
}

void Popup_NoAdsReward::OnEnabled() {
    _awardSubscription = _onDaysWithNoAdsAwarded.Subscribe([this](int days) {
        if (days > 0) {
            Show(days);
        }
    });
}

void Popup_NoAdsReward::OnDisabled() { _awardSubscription.Reset(); }

void Popup_NoAdsReward::Show(int days) {
    // `days` is captured by value, so it stays valid even if the callback runs after Show has
    // returned.
    Open([this, days] {
        _reward->NoAdsDuration = days;
        _reward->UpdateView();
    });
}

}  // namespace tenfold
