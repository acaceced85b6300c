/*
 * Builds the goals button and animates its bar up to the manager's TotalCompletion. Visibility
 * drives it: OnActiveChanged subscribes to collected slots and schedules a fill when shown, and
 * drops the subscription, the pending call and the tween when hidden.
 */
#include "progression/goals/UIButton_Goals_Game.h"

namespace tenfold {
namespace {

const Color kGold = Color::FromRgb(0xF5B82E);

}  // namespace

UIButton_Goals_Game::UIButton_Goals_Game(const Refs& refs) : _refs(refs) {
    auto& button = refs.parent.AddChild<Button>("UIButton_Goals_Game");
    button.SetSizeDelta({kSize, kSize});
    button.SetColor(Color{0, 0, 0, 0.35f});
    _button = &button;
    auto& icon = button.AddChild<Text>(refs.fonts, "Icon");
    icon.Stretch(0, 30, 0, 0);
    icon.SetFontSize(60);
    icon.SetText("\xE2\x98\x85");
    icon.SetColor(kGold);
    auto& track = button.AddChild<Image>("Track");
    track.Place({0.5f, 0}, {0, 22}, {kSize - 28, 18});
    track.SetColor(Color{1, 1, 1, 0.18f});
    _fill = &track.AddChild<Image>("Fill");
    _fill->Stretch();
    _fill->SetColor(kGold);
    _fill->SetType(ImageType::Filled);
    _fill->SetFillMethod(FillMethod::Horizontal);
    button.onClick.AddListener([this] {
        if (_refs.openGoals) {
            _refs.openGoals();
        }
    });
    _activeListener = button.AddActiveListener([this](bool active) { OnActiveChanged(active); });
    // A button already visible when built is started here, without waiting for its visibility to
    // change.
    if (button.ActiveInHierarchy()) {
        OnActiveChanged(true);
    }
}

UIButton_Goals_Game::~UIButton_Goals_Game() {
    _button->RemoveActiveListener(_activeListener);
    OnActiveChanged(false);
}

void UIButton_Goals_Game::OnActiveChanged(bool active) {
    // Cleared when shown as well as when hidden, so being shown twice in a row still leaves one
    // subscription and one pending fill.
    _refs.routines.Kill(_nextFrame);
    _refs.tweens.Kill(_fill);
    _collectedSubscription.Reset();
    if (!active) {
        return;
    }
    _collectedSubscription = _refs.goalsManager.SubscribeToCollected([this] { AnimateFill(); });
    _fill->SetFillAmount(0);
    _nextFrame = _refs.routines.CallAfter(0.0f, [this] { AnimateFill(); });
}

void UIButton_Goals_Game::AnimateFill() {
    _refs.tweens.Kill(_fill);
    // A slot collected in mid-fill starts the bar again from empty, now towards the new total.
    _fill->SetFillAmount(0);
    _refs.tweens
        .To<float>([this] { return _fill->FillAmount(); }, [this](const float& amount) { _fill->SetFillAmount(amount); },
                   _refs.goalsManager.TotalCompletion(), kFillDuration)
        ->SetId(_fill);
}

}  // namespace tenfold
