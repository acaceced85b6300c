/*
 * Turns each score event into a label: the card is looked up on the board, its world position is
 * carried through the camera into canvas coordinates, and a pooled label is shown there. The pool
 * grows only when every label in it is busy, so its size follows the largest number shown at once.
 */
#include "board/score/ScoreLabelHandler.h"

#include "engine/Text.h"

namespace tenfold {
namespace {

const Color kLabelColor = Color::FromRgb(0xFFE27A);

}  // namespace

ScoreLabelHandler::ScoreLabelHandler(Refs refs) : _refs(refs) {
    if (_refs.scoreEvent != nullptr) {
        _subscription =
            _refs.scoreEvent->Subscribe([this](int points, const Card& card) { OnScoreEarned(points, card); });
    }
}

// Unsubscribing comes first, so no event can ask for a label while the pool is being emptied.
// Destroying a label hides it, which ends its tweens.
ScoreLabelHandler::~ScoreLabelHandler() {
    _subscription.Reset();
    _allScoreLabels.clear();
}

void ScoreLabelHandler::OnScoreEarned(int points, const Card& card) {
    // A card without a view on the board gets no label.
    if (const CardView* view = _refs.boardView.ViewOf(card)) {
        ShowScoreLabel(points, view->WorldPosition());
    }
}

void ScoreLabelHandler::ShowScoreLabel(int points, Vector2 worldPosition) {
    const Vector2 screen = _refs.scene.MainCamera().WorldToScreenPoint(worldPosition);
    FreeLabel().Show(points, _refs.scene.ScreenToCanvas(screen));
}

// Show marks a label busy at once, so two awards in the same frame get two labels.
UIText_ScoreLabel& ScoreLabelHandler::FreeLabel() {
    for (auto& label : _allScoreLabels) {
        if (!label->IsBusy()) {
            return *label;
        }
    }
    auto& text = _refs.container.AddChild<Text>(_refs.fonts, "ScoreLabel" + std::to_string(_allScoreLabels.size()));
    text.Place({0.0f, 0.0f}, {0.0f, 0.0f}, {300.0f, 90.0f});
    text.SetFontSize(FontSize);
    text.SetFace(FontFace::SansBold);
    text.SetColor(kLabelColor);
    text.SetShadow(Color{0, 0, 0, 0.55f}, {0, -4});
    text.SetRaycastTarget(false);
    // Labels are held by pointer because their tween callbacks keep their address, which must not
    // change when the vector grows.
    _allScoreLabels.push_back(std::make_unique<UIText_ScoreLabel>(text, _refs.tweens, Context));
    return *_allScoreLabels.back();
}

void ScoreLabelHandler::HideAll() {
    for (auto& label : _allScoreLabels) {
        label->Hide();
    }
}

}  // namespace tenfold
