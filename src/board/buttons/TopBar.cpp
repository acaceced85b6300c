/*
 * Builds the top bar's node tree under the given parent and ties its texts to the game's
 * variables. Each chip is laid out first and hands back its value text, which a small view object
 * then keeps in step with one variable. The completion ring is drawn here but driven by a separate
 * progress object, which runs only while the ring is active. Feature slots can be added later, and
 * each one places the chips again in the width that remains. The nodes hang from the parent, so
 * the destructor first drops the objects that use them and then detaches the root.
 */
#include "board/buttons/TopBar.h"

#include "board/BarsLayout.h"

#include <algorithm>

namespace tenfold {
namespace {

// How far the panel reaches past the bar on the left and on the right.
constexpr float kPanelOverhang = 40.0f;
// The panel also fills the strip above the safe area, behind the notch, whatever its height.
constexpr float kRoomAbove = 300.0f;
constexpr float kMargin = 28.0f;
// The widest a chip gets. Three of them with their two gaps take 3 * 246 + 2 * 14 = 766 units.
constexpr float kChipWidth = 246.0f;
constexpr float kChipHeight = 112.0f;
constexpr float kChipSpacing = 14.0f;
// The ring sits between the menu button and the chips, as tall as a chip.
constexpr float kRingLeft = kMargin + UIButton_Menu::kSize + 18.0f;
constexpr float kRingSize = kChipHeight;
constexpr float kChipGlyph = 76.0f;
const Color kCaptionColor = Color::FromRgb(0xA9C3E6);
// The width AddFeatureSlot shares out; it does not measure the content node.
constexpr float kReferenceWidth = 1080.0f;

}  // namespace

TopBar::TopBar(const Refs& refs) : _refs(refs), _texts(refs.localization) {
    auto& root = refs.parent.AddChild<UI_SafeAreaBar>(
        UI_SafeAreaBar::Edge::Top, BarsLayout::TopBarHeight + BarsLayout::TopBarNotchMargin, "TopBar");
    _root = &root;
    auto& panel = root.AddChild<Image>("Panel");
    // The insets are left, bottom, right and top; negative ones push the panel out beyond the bar.
    panel.Stretch(-kPanelOverhang, 0, -kPanelOverhang, -kRoomAbove);
    panel.SetSprite(refs.art.barBackground);
    panel.SetType(ImageType::Sliced);
    panel.SetColor(refs.art.barBackground.IsValid() ? Color::White() : Color::FromRgb(0x14243A, 0.94f));
    panel.SetRaycastTarget(true);

    // The bar's content keeps clear of the screen's edge by the margin, of which a notch's own room takes a part.
    _content = &root.AddChild<UINode>("Content");
    _content->Stretch();
    _notchOffset = std::make_unique<UI_NotchOffsetHandler>(*_content, Vector2{0, BarsLayout::TopBarNotchMargin});

    _menu = std::make_unique<UIButton_Menu>(*_content, refs.art, refs.onMenuClicked);
    Button& menu = _menu->ThisButton();
    menu.SetAnchor({0, 0.5f});
    menu.SetPivot({0, 0.5f});
    menu.SetAnchoredPosition({kMargin, 0});

    // AddChip runs first, as an argument, so the text is in place when the view's constructor
    // starts. The order of these three calls is also the chips' order from left to right.
    _score = std::make_unique<ScoreView>(AddChip(0, refs.art.scoreGlyph, "score_title"), refs.scoreVariable);
    _moves = std::make_unique<MovesView>(AddChip(1, refs.art.movesGlyph, "moves_title"), refs.movesVariable);
    _time = std::make_unique<TimerView>(AddChip(2, refs.art.timeGlyph, "time_title"), refs.timeVariable);
    AddCompletionRing();
}

void TopBar::AddCompletionRing() {
    auto& ring = _content->AddChild<Image>("Completion");
    ring.SetAnchor({0, 0.5f});
    ring.SetPivot({0, 0.5f});
    ring.SetAnchoredPosition({kRingLeft, 0});
    ring.SetSizeDelta({kRingSize, kRingSize});
    ring.SetSprite(_refs.art.completionTrack);
    ring.SetColor(_refs.art.completionTrack.IsValid() ? Color::White() : Color{0, 0, 0, 0.35f});
    auto& fill = ring.AddChild<Image>("Fill");
    fill.Stretch();
    fill.SetSprite(_refs.art.completionFill);
    fill.SetColor(_refs.art.completionFill.IsValid() ? Color::White() : Color::FromRgb(0x7EDB4F));
    // The fill covers the whole track and is revealed around the circle, so progress changes the
    // filled share and not the size.
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Radial360);
    auto& percent = ring.AddChild<Text>(_refs.fonts, "Percent");
    percent.Stretch(22, 22, 22, 22);
    percent.SetFontSize(30);
    percent.SetFace(FontFace::SansBold);
    percent.SetWrap(false);
    percent.SetAutoShrink(true);
    percent.SetShadow(Color{0, 0, 0, 0.4f}, {0, -2});
    _completionRing = &ring;
    _completionFill = &fill;
    _completionText = &percent;
    _completion = std::make_unique<UIProgress_LevelCompletion>(UIProgress_LevelCompletion::Refs{
        .fillView = fill,
        .progressView = percent,
        .tweens = _refs.tweens,
        .cardsManager = _refs.cardsManager,
        .onGameInitializedEvent = _refs.onGameInitializedEvent,
        .onLevelCompletionChangedEvent = _refs.onLevelCompletionChangedEvent,
    });
    // The listener calls through _completion, so it is added only once that object exists.
    _completionActiveListener = ring.AddActiveListener([this](bool active) {
        active ? _completion->Activated() : _completion->Deactivated();
    });
    // The listener hears of later changes; a ring that is already visible has to be started by
    // hand.
    if (ring.ActiveInHierarchy()) {
        _completion->Activated();
    }
}

TopBar::~TopBar() {
    _notchOffset.reset();
    // Removed before _completion is reset, since detaching the root could otherwise call the
    // listener with nothing behind it.
    _completionRing->RemoveActiveListener(_completionActiveListener);
    _completion.reset();
    _time.reset();
    _moves.reset();
    _score.reset();
    _menu.reset();
    // Comes last: the objects dropped above hold references to nodes under this root.
    _refs.parent.DetachChild(*_root);
}

// The chips stand at the right edge, each `width` wide.
void TopBar::PlaceChips(float width) {
    // Positions are right edges, counted back from the bar's right side. With three chips of 246
    // they are -548, -288 and -28, so the last chip added sits at the margin and the earlier ones
    // move left as chips are added.
    const int count = static_cast<int>(_chips.size());
    for (int index = 0; index < count; ++index) {
        _chips[index]->SetAnchoredPosition({-kMargin - float(count - 1 - index) * (width + kChipSpacing), 0});
        _chips[index]->SetSizeDelta({width, kChipHeight});
    }
}

UINode& TopBar::AddFeatureSlot(float width) {
    // A new slot starts one gap after the ring, or one gap after the last slot. Earlier slots are
    // measured by their SizeDelta, so resizing one later moves neither the slots after it nor the
    // chips.
    float left = kRingLeft + kRingSize + kChipSpacing;
    for (const UINode* slot : _featureSlots) {
        left += slot->SizeDelta().x + kChipSpacing;
    }
    auto& slot = _content->AddChild<UINode>("FeatureSlot" + std::to_string(_featureSlots.size()));
    slot.SetAnchor({0, 0.5f});
    slot.SetPivot({0, 0.5f});
    slot.SetAnchoredPosition({left, 0});
    slot.SetSizeDelta({width, kChipHeight});
    _featureSlots.push_back(&slot);
    const float chipsLeft = left + width + kChipSpacing;
    const float count = static_cast<float>(_chips.size());
    // The chips share what is left after the right margin and the gaps between them. If they may
    // start at 400, each gets (1080 - 28 - 400 - 28) / 3 = 208. Up to a start of 286 they keep the
    // full 246.
    PlaceChips(std::min(kChipWidth, (kReferenceWidth - kMargin - chipsLeft - (count - 1) * kChipSpacing) / count));
    return slot;
}

Text& TopBar::AddChip(int index, const Sprite& glyph, const std::string& captionKey) {
    auto& chip = _content->AddChild<Image>("Chip" + std::to_string(index));
    chip.SetAnchor({1, 0.5f});
    chip.SetPivot({1, 0.5f});
    _chips.push_back(&chip);
    // Full width is right here because the constructor makes all the chips before any slot can be
    // added.
    PlaceChips(kChipWidth);
    chip.SetSprite(_refs.art.statChip);
    chip.SetType(ImageType::Sliced);
    chip.SetColor(_refs.art.statChip.IsValid() ? Color::White() : Color{0, 0, 0, 0.35f});

    auto& icon = chip.AddChild<Image>("Icon");
    icon.Place({0, 0.5f}, {14 + kChipGlyph / 2, 0}, {kChipGlyph, kChipGlyph});
    icon.SetSprite(glyph);
    // The chip falls back to a flat colour without its sprite, but an icon without one is made
    // invisible.
    icon.SetColor(glyph.IsValid() ? Color::White() : Color::Clear());

    // The text starts at 14 + 76 + 8 = 98, which leaves 246 - 98 - 14 = 134 units in a full-width
    // chip. Narrower chips leave less, hence the auto-shrink on both texts.
    const float textLeft = 14 + kChipGlyph + 8;
    auto& title = chip.AddChild<Text>(_refs.fonts, "Caption");
    title.Stretch(textLeft, kChipHeight * 0.56f, 14, 8);
    title.SetFontSize(26);
    title.SetFace(FontFace::SansBold);
    title.SetColor(kCaptionColor);
    title.SetAlignment(TextAlignment::Left);
    title.SetWrap(false);
    title.SetAutoShrink(true);
    _texts.Bind(title, captionKey, TextCase::Upper);

    auto& value = chip.AddChild<Text>(_refs.fonts, "Value");
    // The value's box runs from 8 to 67.2 above the chip's bottom and the caption's from 62.72 to
    // 104, so the two overlap slightly. Change one inset with the other in mind.
    value.Stretch(textLeft, 8, 14, kChipHeight * 0.40f);
    value.SetFontSize(50);
    value.SetFace(FontFace::SansBold);
    value.SetAlignment(TextAlignment::Left);
    value.SetWrap(false);
    value.SetAutoShrink(true);
    value.SetShadow(Color{0, 0, 0, 0.4f}, {0, -3});
    return value;
}

}  // namespace tenfold
