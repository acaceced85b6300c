/*
 * Tweens the colour of one picture and restores it on reset, either to the colour SetStartValue
 * captured or to the one the parameters give. The capture therefore has to come before the fade
 * changes the picture.
 */
#include "services/Anim_Fade_Graphic.h"

#include "services/Param_Fade.h"

namespace tenfold {

Anim_Fade_Graphic::Anim_Fade_Graphic(TweenManager& tweens, Node* target, Image* graphic)
    : Anim_BaseTarget(tweens, target), _graphic(graphic) {}

bool Anim_Fade_Graphic::CheckParameter(const Param_Base& parameter) const {
    return dynamic_cast<const Param_Fade*>(&parameter) != nullptr;
}

std::shared_ptr<Tween> Anim_Fade_Graphic::Play(const Param_Base& parameter) {
    const auto* fade = dynamic_cast<const Param_Fade*>(&parameter);
    // A missing target stops the fade even though only the picture is touched.
    if (!Target() || !_graphic || !fade) {
        return nullptr;
    }
    // The tween belongs to the picture, so killing the picture's tweens stops the fade.
    return WithCommonSettings(Tweens().Tint(*_graphic, fade->EndColor, fade->Duration));
}

void Anim_Fade_Graphic::ResetAnimation(const Param_Base& parameter) {
    if (!_graphic || parameter.StartValue == TweenStartPosition::Current) {
        return;
    }
    const auto* fade = dynamic_cast<const Param_Fade*>(&parameter);
    const bool overridden = fade && parameter.StartValue == TweenStartPosition::Override;
    // Override without fade parameters falls back to the captured colour.
    _graphic->SetColor(overridden ? fade->StartColor : _startValue);
}

void Anim_Fade_Graphic::SetStartValue() {
    if (_graphic) {
        _startValue = _graphic->GetColor();
    }
}

}  // namespace tenfold
