/*
 * Builds a debug row with a resource's name and count and two buttons that change it by a fixed
 * step. The buttons only touch the resource; the label follows through the subscription held while
 * the row is active, so changes made elsewhere show as well.
 */
#include "progression/coins/UI_Debug_ResourceView.h"

namespace tenfold {
namespace {

constexpr float kStepButtonSize = 96.0f;
const Color kLabelColor = Color::FromRgb(0x3B2F5C);
const Color kStepButtonColor = Color::FromRgb(0x2F66C4);

}  // namespace

UI_Debug_ResourceView::UI_Debug_ResourceView(const Refs& refs)
    : UIBehaviour_Component(refs.owner), _localization(refs.localization), _resource(refs.resource), _step(refs.step) {
    _label = &refs.row.AddChild<Text>(refs.fonts, "Label");
    _label->Stretch(10, 0, 2 * kStepButtonSize + 50, 0);
    _label->SetAlignment(TextAlignment::Left);
    _label->SetFontSize(46.0f);
    _label->SetColor(kLabelColor);
    _label->SetAutoShrink(true);
    // Offsets are to the buttons' centres from the row's right edge: -174 for remove and -58 for
    // add. At 96 wide they leave a gap of 20, and the label's right inset of 242 ends 20 before
    // the remove button.
    _remove = &MakeButton(refs.row, refs.fonts, "RemoveButton", "-" + std::to_string(_step), -kStepButtonSize * 1.5f - 30);
    _add = &MakeButton(refs.row, refs.fonts, "AddButton", "+" + std::to_string(_step), -kStepButtonSize * 0.5f - 10);
    // Adding goes through Award, which takes a source name; taking away sets the lowered count
    // directly, so 10 with a step of 3 becomes 7.
    _add->onClick.AddListener([this] { _resource.Award(_step, "debug"); });
    _remove->onClick.AddListener([this] { _resource.SetValue(_resource.Value() - _step); });
}

Button& UI_Debug_ResourceView::MakeButton(UINode& row, FontLibrary& fonts, const std::string& name,
                                          const std::string& caption, float x) {
    auto& button = row.AddChild<Button>(name);
    button.Place({1, 0.5f}, {x, 0}, {kStepButtonSize, kStepButtonSize});
    button.SetColor(kStepButtonColor);
    Text& text = button.AddChild<Text>(fonts, "Caption");
    text.Stretch(4, 0, 4, 0);
    text.SetFontSize(36.0f);
    text.SetFace(FontFace::SansBold);
    text.SetAutoShrink(true);
    text.SetText(caption);
    return button;
}

void UI_Debug_ResourceView::Activated() {
    // Changes made while the row was inactive were not heard, so the label is brought up to date
    // before subscribing.
    Refresh();
    _subscription = _resource.Subscribe([this] { Refresh(); });
}

void UI_Debug_ResourceView::Refresh() {
    _label->SetText(_localization.Localize(_resource.LocalizationKey()) + ": " + std::to_string(_resource.Value()));
}

}  // namespace tenfold
