#include "progression/goals/UIButton_Goals_Game.h"

namespace tenfold {

UIButton_Goals_Game::UIButton_Goals_Game(const Refs& refs) : _refs(refs) {
    auto& button = refs.parent.AddChild<Button>("UIButton_Goals_Game");
    button.SetSizeDelta({kSize, kSize});
    button.SetColor(Color{0, 0, 0, 0.35f});
    _button = &button;
    _fill = &button.AddChild<Image>("Fill");
    _fill->Stretch(6, 6, 6, 6);
    _fill->SetColor(Color::FromRgb(0xF5B82E));
    _fill->SetType(ImageType::Filled);
    _fill->SetFillMethod(FillMethod::Radial360);
    auto& face = button.AddChild<Image>("Face");
    face.Stretch(18, 18, 18, 18);
    face.SetColor(Color::FromRgb(0x14243A));
    auto& icon = face.AddChild<Text>(refs.fonts, "Icon");
    icon.Stretch();
    icon.SetFontSize(50);
    icon.SetText("\xE2\x98\x85");
    icon.SetColor(Color::FromRgb(0xF5B82E));
    button.onClick.AddListener([this] {
        if (_refs.openGoals) {
            _refs.openGoals();
        }
    });
    _activeListener = button.AddActiveListener([this](bool active) { OnActiveChanged(active); });
    if (button.ActiveInHierarchy()) {
        OnActiveChanged(true);
    }
}

UIButton_Goals_Game::~UIButton_Goals_Game() {
    _button->RemoveActiveListener(_activeListener);
    OnActiveChanged(false);
}

void UIButton_Goals_Game::OnActiveChanged(bool active) {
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
    _fill->SetFillAmount(0);
    _refs.tweens
        .To<float>([this] { return _fill->FillAmount(); }, [this](const float& amount) { _fill->SetFillAmount(amount); },
                   _refs.goalsManager.TotalCompletion(), kFillDuration)
        ->SetId(_fill);
}

}  // namespace tenfold
