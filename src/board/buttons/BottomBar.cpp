#include "board/buttons/BottomBar.h"

#include <vector>

#include "board/BarsLayout.h"

namespace tenfold {
namespace {

// The bar's panel reaches past the screen's sides and bottom, so only its rounded top edge shows.
constexpr float kPanelOverhang = 40.0f;
constexpr float kButtonLift = 6.0f;
constexpr float kReferenceWidth = 1080.0f;

}  // namespace

BottomBar::BottomBar(const Refs& refs) : _refs(refs) {
    auto& root = refs.parent.AddChild<UINode>("BottomBar");
    root.SetAnchors({0, 0}, {1, 0});
    root.SetPivot({0.5f, 0});
    root.SetAnchoredPosition({0, 0});
    root.SetSizeDelta({0, BarsLayout::BottomBarHeight});
    _root = &root;

    auto& panel = root.AddChild<Image>("Panel");
    panel.Stretch(-kPanelOverhang, -kPanelOverhang, -kPanelOverhang, 0);
    panel.SetSprite(refs.art.barBackground);
    panel.SetType(ImageType::Sliced);
    panel.SetColor(refs.art.barBackground.IsValid() ? Color::White() : Color::FromRgb(0x14243A, 0.94f));
    // Taps on the bar between buttons do not fall through to the board.
    panel.SetRaycastTarget(true);

    const BarButtonParts parts{root, refs.fonts, refs.art};
    _undo = std::make_unique<UIButton_Undo>(parts, refs.localization.Localize("undo_button"), refs.undo);
    _hint = std::make_unique<UIButton_Hint>(parts, refs.localization.Localize("hint_button"), refs.hint);
    Arrange(false);
}

BottomBar::~BottomBar() {
    _hint.reset();
    _undo.reset();
    _refs.parent.DetachChild(*_root);
}

void BottomBar::Arrange(bool animated) {
    std::vector<Button*> inPlay{&_undo->ThisButton(), &_hint->ThisButton()};
    // The UI layer is always the reference width across, whatever the screen's shape.
    const float slot = kReferenceWidth / float(inPlay.size());
    for (std::size_t i = 0; i < inPlay.size(); ++i) {
        Button& button = *inPlay[i];
        button.SetAnchor({0.5f, 0});
        button.SetPivot({0.5f, 0});
        const Vector2 target{slot * (float(i) + 0.5f) - kReferenceWidth / 2, kButtonLift};
        _refs.tweens.Kill(&button);
        if (animated) {
            _refs.tweens.AnchoredMove(button, target, kSlideDuration)->SetEase(Ease::OutBack);
        } else {
            button.SetAnchoredPosition(target);
        }
    }
}

}  // namespace tenfold
