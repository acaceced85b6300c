/*
 * Turns the count of cards in the foundations into a fill from 0 to 1 and a percentage. Events
 * start the change, DoFill jumps or tweens, and both ways end in SetFill, so bar and text stay in
 * step.
 */
#include "flow/UIProgress_LevelCompletion.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tenfold {

void UIProgress_LevelCompletion::Activated() {
    DoFill(FillValue(), true);
    // A second Activated without a Deactivated between must not add the handlers twice.
    if (_subscriptions.empty()) {
        // A restored game may already have runs home: the ring shows what the foundations hold, not a fresh 0%.
        _subscriptions.push_back(_refs.onGameInitializedEvent.Subscribe([this](bool) { DoFill(FillValue(), true); }));
        _subscriptions.push_back(_refs.onLevelCompletionChangedEvent.Subscribe([this] { DoFill(FillValue(), false); }));
    }
}

void UIProgress_LevelCompletion::Deactivated() {
    _subscriptions.clear();
    if (_fillTween) {
        _fillTween->Kill();
        _fillTween.reset();
    }
}

float UIProgress_LevelCompletion::FillValue() const {
    // At least 1, so an empty deal gives 0 instead of a division by zero; 26 of 104 cards give
    // 0.25, shown as "25%".
    const int total = std::max(1, _refs.cardsManager.TotalCardsCount());
    return static_cast<float>(_refs.cardsManager.GetCountOfCardsInFoundation()) / static_cast<float>(total);
}

void UIProgress_LevelCompletion::SetFill(float value) {
    _refs.fillView.SetFillAmount(value);
    _refs.progressView.SetText(value == 0.0f ? std::string("0%")
                                             : std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%");
}

void UIProgress_LevelCompletion::DoFill(float value, bool immediate) {
    // Two live tweens would both write the fill, so the old one ends first, even before a jump.
    if (_fillTween) {
        _fillTween->Kill();
        _fillTween.reset();
    }
    if (immediate) {
        SetFill(value);
        return;
    }
    _fillTween = _refs.tweens.To<float>([this] { return _refs.fillView.FillAmount(); },
                                        [this](const float& amount) { SetFill(amount); }, value, FillDuration);
}

}  // namespace tenfold
