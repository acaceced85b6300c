/*
 * Draws one card as a node with a face and a back image, and runs its moves and flips as tweens.
 * Setting the card's data picks both pictures, the side shown and the face's grey, and later
 * changes are written back into that copy of the data. Moves and flips go by separate tween ids,
 * so a new move replaces the old one without ending a flip.
 */
#include "shell/tutorial/TutorialCardView.h"

namespace tenfold {

TutorialCardView::TutorialCardView(const Refs& refs, const std::string& name, Vector2 size) : _refs(refs) {
    _rectTransform = &refs.parent.AddChild<UINode>(name);
    // Placed by its top edge, so a stack's cards hang down from the stack's point.
    _rectTransform->SetPivot({0.5f, 1.0f});
    _rectTransform->SetSizeDelta(size);
    _faceView = &_rectTransform->AddChild<Image>("Face");
    _faceView->Stretch();
    _backView = &_rectTransform->AddChild<Image>("Back");
    _backView->Stretch();
    _rectTransform->SetActive(false);
}

TutorialCardView::~TutorialCardView() {
    // A flip's callback holds this view, so its tweens have to end before the view does.
    StopAnimations();
    _refs.parent.DetachChild(*_rectTransform);
}

void TutorialCardView::SetCardData(const TutorialSlideData::TutorialCard& data) {
    _cardData = data;
    ReloadCardSprite();
}

void TutorialCardView::ReloadCardSprite() {
    _isOpened = _cardData.IsOpened;
    _faceView->SetSprite(_refs.skin.Face(_cardData.Value, _cardData.Suit));
    _backView->SetSprite(_refs.skin.Back());
    ShowSide();
    SetInteractable(_cardData.IsInteractable);
}

void TutorialCardView::SetInteractable(bool state) {
    _cardData.IsInteractable = state;
    // Only the face is greyed: 0.5 when the card cannot move, 1.0 when it can and its column is
    // used, 0.675 when it can but its column is not.
    const float grey = !state ? NotInteractableGrey : _cardData.UsedInMove ? InteractableGrey : NotUsedInMoveGrey;
    _faceView->SetColor(Color{grey, grey, grey, 1.0f});
}

void TutorialCardView::SetOpened(bool state) {
    _cardData.IsOpened = state;
    _isOpened = state;
    ShowSide();
}

void TutorialCardView::Flip(bool state, std::function<void()> onComplete) {
    if (_isOpened == state) {
        return;
    }
    const float half = _refs.boardSettingsVariable.Value().HalfFlipDuration;
    _refs.tweens.Scale(*_rectTransform, Vector2{0.0f, 1.0f}, half)
        ->SetEase(Ease::Linear)
        .OnComplete([this, state, half, onComplete = std::move(onComplete)] {
            // The card has no width here, so the change of picture is not seen. onComplete runs at
            // this midpoint, before the card widens again, and not at all when the card already
            // showed the side asked for.
            SetOpened(state);
            if (onComplete) {
                onComplete();
            }
            _refs.tweens.Scale(*_rectTransform, Vector2{1.0f, 1.0f}, half)->SetEase(Ease::Linear);
        });
}

void TutorialCardView::Show(Vector2 position) {
    StopAnimations();
    _rectTransform->SetAnchoredPosition(position);
    _rectTransform->SetActive(true);
}

void TutorialCardView::Hide() {
    StopAnimations();
    _rectTransform->SetActive(false);
}

void TutorialCardView::MoveTo(Vector2 position, float duration, std::function<void()> onArrived) {
    _refs.tweens.Kill(&_moveTween);
    if (duration <= 0.0f) {
        _rectTransform->SetAnchoredPosition(position);
        if (onArrived) {
            onArrived();
        }
        return;
    }
    _refs.tweens.AnchoredMove(*_rectTransform, position, duration)
        ->SetId(&_moveTween)
        .SetGuard(_rectTransform->Lifetime())
        .OnComplete(std::move(onArrived));
}

void TutorialCardView::StopAnimations() {
    _refs.tweens.Kill(&_moveTween);
    _refs.tweens.Kill(_rectTransform);
    // A flip ended halfway would otherwise leave the card narrow.
    _rectTransform->SetLocalScale({1.0f, 1.0f});
}

void TutorialCardView::ShowSide() {
    _faceView->SetActive(_isOpened);
    _backView->SetActive(!_isOpened);
}

}  // namespace tenfold
