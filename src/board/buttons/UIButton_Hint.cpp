/*
 * Spends or earns hints on a press and shows the matching badge. The badges follow the hint count
 * and the rewarded-adverts setting through Refresh, so spending or awarding a hint needs no direct
 * update of the button here.
 */
#include "board/buttons/UIButton_Hint.h"

namespace tenfold {

UIButton_Hint::UIButton_Hint(const BarButtonParts& parts, const std::string& caption, const Refs& refs)
    : UI_BarButton(parts, {parts.art.hintFace, parts.art.hintGlyph, Color::FromRgb(0xF08A10), caption},
                   "UIButton_Hint"),
      _refs(refs) {
    Refresh();
    StartIfActive();
}

UIButton_Hint::~UIButton_Hint() { StopIfActive(); }

void UIButton_Hint::Subscribe() {
    Refresh();
    Hold(_refs.hintsResource.Subscribe([this] { Refresh(); }));
    Hold(_refs.hintsRewardedAdsActiveConfig.Subscribe([this] { Refresh(); }));
}

void UIButton_Hint::Refresh() {
    const bool rewarded = _refs.hintsRewardedAdsActiveConfig.Value();
    const int count = _refs.hintsResource.Value();
    // With rewarded hints on, a count of 3 shows the counter and a count of 0 shows the advert
    // badge; with them off, neither shows.
    ShowCounter(rewarded && count > 0, count);
    ShowAdvertBadge(rewarded && count == 0);
}

void UIButton_Hint::OnButtonClick() {
    UI_BarButton::OnButtonClick();
    // With nothing to suggest the press opens the no-moves popup; it costs no hint and asks for no advert.
    const bool nothingToSuggest = !_refs.hintsManager.GetNextMoveHint().has_value();
    // The order matters: TrySpend changes the count, so it runs last, only when hints cost
    // something and there is a move to suggest.
    if (!_refs.hintsRewardedAdsActiveConfig.Value() || nothingToSuggest || _refs.hintsResource.TrySpend(1, "hint")) {
        _refs.hintsManager.UseNextHint(false);
        if (_refs.hintsAudioData) {
            _refs.hintsAudioData->Play();
        }
        return;
    }
    // The reward callback captures these two references instead of this, so it does not need the
    // button to exist when the advert ends.
    Resource& hints = _refs.hintsResource;
    IntVariable& perAd = _refs.hintsPerAdRewardConfig;
    _refs.adsDisplayHandler.ShowRewarded(
        kAdPlacement, {[&hints, &perAd] { hints.Award(perAd.Value(), kRewardReason); }, nullptr, nullptr});
}

}  // namespace tenfold
