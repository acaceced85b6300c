/*
 * Each request for points goes to the first idle label in order of making, so the pool grows only
 * to the largest number that were busy at once.
 */
#include "shell/tutorial/TutorialScoreLabels.h"

#include <string>

#include "board/score/ScoreLabelHandler.h"
#include "engine/Text.h"

namespace tenfold {
namespace {

const Color kLabelColor = Color::FromRgb(0xFFE27A);

}  // namespace

void TutorialScoreLabels::Show(int points, Vector2 position) {
    FreeLabel().Show(points, position);
}

void TutorialScoreLabels::HideAll() {
    for (auto& label : _labels) {
        label->Hide();
    }
}

UIText_ScoreLabel& TutorialScoreLabels::FreeLabel() {
    for (auto& label : _labels) {
        if (!label->IsBusy()) {
            return *label;
        }
    }
    // The count is read before the new label is added, so the names run from ScoreLabel0 upwards.
    auto& text = _refs.container.AddChild<Text>(_refs.fonts, "ScoreLabel" + std::to_string(_labels.size()));
    text.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 70.0f});
    text.SetFontSize(FontSize);
    text.SetFace(FontFace::SansBold);
    text.SetColor(kLabelColor);
    text.SetShadow(Color{0, 0, 0, 0.6f}, {0, -3});
    text.SetRaycastTarget(false);
    _labels.push_back(std::make_unique<UIText_ScoreLabel>(text, _refs.tweens, ScoreLabelHandler::Context));
    // Labels are held by pointer, so this reference stays good when the list grows later.
    return *_labels.back();
}

}  // namespace tenfold
