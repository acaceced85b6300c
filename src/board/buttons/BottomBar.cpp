#include "board/buttons/BottomBar.h"

#include <vector>

#include "board/BarsLayout.h"
#include "board/buttons/UI_SafeAreaBar.h"

namespace tenfold {
namespace {

// The bar's panel reaches past the screen's sides and bottom, so only its rounded top edge shows.
constexpr float kPanelOverhang = 40.0f;
constexpr float kButtonLift = 6.0f;
// The panel also fills the strip below the safe area, whatever its height.
constexpr float kRoomBelow = 300.0f;
// The UI layer is always the reference width across, whatever the screen's shape.
constexpr float kReferenceWidth = 1080.0f;
// Where a button out of play waits: past the right edge.
constexpr float kOutOfViewX = kReferenceWidth / 2 + UI_BarButton::kSize.x;

}  // namespace

BottomBar::BottomBar(const Refs& refs) : _refs(refs), _texts(refs.localization) {
    auto& root = refs.parent.AddChild<UI_SafeAreaBar>(UI_SafeAreaBar::Edge::Bottom, BarsLayout::BottomBarHeight,
                                                      "BottomBar");
    _root = &root;

    auto& panel = root.AddChild<Image>("Panel");
    panel.Stretch(-kPanelOverhang, -kPanelOverhang - kRoomBelow, -kPanelOverhang, 0);
    panel.SetSprite(refs.art.barBackground);
    panel.SetType(ImageType::Sliced);
    panel.SetColor(refs.art.barBackground.IsValid() ? Color::White() : Color::FromRgb(0x14243A, 0.94f));
    // Taps on the bar between buttons do not fall through to the board.
    panel.SetRaycastTarget(true);

    const BarButtonParts parts{root, refs.fonts, refs.art};
    _undo = std::make_unique<UIButton_Undo>(parts, "", refs.undo);
    _hint = std::make_unique<UIButton_Hint>(parts, "", refs.hint);
    _autocomplete = std::make_unique<UIButton_Autocomplete>(parts, "", refs.autocomplete);
    _wildCards = std::make_unique<UIButton_WildCards>(parts, "", refs.wildCardsPowerUp, refs.wildCards, false);
    _wand = std::make_unique<UIButton_MagicWand>(parts, "", refs.wandPowerUp, refs.wand, false);
    _texts.Bind(_undo->Caption(), "undo_button");
    _texts.Bind(_hint->Caption(), "hint_button");
    _texts.Bind(_autocomplete->Caption(), "autocomplete_button");
    _texts.Bind(_wildCards->Caption(), "wild_cards_button");
    _texts.Bind(_wand->Caption(), "magic_wand_button");
    _autocomplete->onContentShownChanged = [this] { Arrange(true); };
    _wildCards->onInPlayChanged = [this] { Arrange(true); };
    _wand->onInPlayChanged = [this] { Arrange(true); };
    Arrange(false);
}

BottomBar::~BottomBar() {
    _wand.reset();
    _wildCards.reset();
    _autocomplete.reset();
    _hint.reset();
    _undo.reset();
    _refs.parent.DetachChild(*_root);
}

void BottomBar::Arrange(bool animated) {
    std::vector<Button*> inPlay{&_undo->ThisButton(), &_hint->ThisButton()};
    std::vector<Button*> outOfPlay;
    (_autocomplete->ContentShown() ? inPlay : outOfPlay).push_back(&_autocomplete->ThisButton());
    (_wildCards->InPlay() ? inPlay : outOfPlay).push_back(&_wildCards->ThisButton());
    (_wand->InPlay() ? inPlay : outOfPlay).push_back(&_wand->ThisButton());
    const float slot = kReferenceWidth / float(inPlay.size());
    Button* wildCards = &_wildCards->ThisButton();
    auto place = [this, animated, wildCards](Button& button, float x) {
        button.SetAnchor({0.5f, 0});
        button.SetPivot({0.5f, 0});
        const Vector2 target{x, kButtonLift};
        _refs.tweens.Kill(&button);
        // The wild cards come and go where they stand; the others slide.
        if (animated && &button != wildCards) {
            _refs.tweens.AnchoredMove(button, target, kSlideDuration)->SetEase(Ease::OutBack);
        } else {
            button.SetAnchoredPosition(target);
        }
    };
    for (std::size_t i = 0; i < inPlay.size(); ++i) {
        place(*inPlay[i], slot * (float(i) + 0.5f) - kReferenceWidth / 2);
    }
    for (Button* button : outOfPlay) {
        // The autocomplete button shows nothing while out of play; it waits where it will appear.
        place(*button, button == &_autocomplete->ThisButton() ? 0.0f : kOutOfViewX);
    }
}

}  // namespace tenfold
