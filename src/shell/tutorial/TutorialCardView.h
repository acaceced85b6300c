#pragma once

#include <functional>
#include <string>

#include "board/CardSkin.h"
#include "engine/Image.h"
#include "engine/tween/TweenManager.h"
#include "rules/BoardSettings.h"
#include "shell/tutorial/TutorialSlideData.h"

namespace tenfold {

// One card of the rules' small board: the default face set's picture of its card or the current back, dimmed when
// it could not be moved. It shows a slide's card, never one of the game's.
class TutorialCardView {
public:
    struct Refs {
        // The board's cards layer: the later a card's node lies in it, the higher the card is drawn.
        UINode& parent;
        TweenManager& tweens;
        const CardSkin& skin;
        const BoardSettingsVariable& boardSettingsVariable;
    };

    // The face's grey level: a card that could not be moved, one that could, and one that could but whose column
    // plays no part in the slide.
    static constexpr float NotInteractableGrey = 0.5f;
    static constexpr float InteractableGrey = 1.0f;
    static constexpr float NotUsedInMoveGrey = 0.675f;

    TutorialCardView(const Refs& refs, const std::string& name, Vector2 size);
    TutorialCardView(const TutorialCardView&) = delete;
    TutorialCardView& operator=(const TutorialCardView&) = delete;
    ~TutorialCardView();

    void SetCardData(const TutorialSlideData::TutorialCard& data);
    // The pictures again, as the data says: face up or down, and dimmed or not.
    void ReloadCardSprite();
    void SetInteractable(bool state);
    void SetOpened(bool state);
    // Turns the card over to `state` about its upright middle, switching pictures edge on; nothing when it already
    // shows that side.
    void Flip(bool state, std::function<void()> onComplete);

    void Show(Vector2 position);
    void Hide();
    bool IsShown() const { return _rectTransform->ActiveSelf(); }
    // Slides to a point of the board (at once for no duration) and then says so.
    void MoveTo(Vector2 position, float duration, std::function<void()> onArrived);
    void BringToFront() { _rectTransform->SetAsLastSibling(); }
    void StopAnimations();

    const TutorialSlideData::TutorialCard& CardData() const { return _cardData; }
    bool IsOpened() const { return _isOpened; }
    bool IsInteractable() const { return _cardData.IsInteractable; }
    float GreyLevel() const { return _faceView->GetColor().r; }
    UINode& RectTransform() const { return *_rectTransform; }

private:
    void ShowSide();

    Refs _refs;
    UINode* _rectTransform = nullptr;
    Image* _faceView = nullptr;
    Image* _backView = nullptr;
    TutorialSlideData::TutorialCard _cardData;
    bool _isOpened = true;
    // The id of the slide to a point, apart from the flip's tweens (which carry the node as theirs).
    char _moveTween = 0;
};

}  // namespace tenfold
