/*
 * Lays out the testers' popup as one scrolling column and keeps the components that drive it.
 * Build stacks the switches, then the features' rows, then the block of buttons, passing a running
 * distance from the top from one part to the next. The total ends up in _contentHeight, from which
 * the public AddRow goes on adding lines below. Each opening schedules a short delayed jump back
 * to the top.
 */
#include "shell/menu/Popup_Debug.h"

#include "shell/menu/MenuLook.h"

namespace tenfold {
namespace {

constexpr float kRowHeight = 130.0f;
constexpr float kSwitchSize = 96.0f;
constexpr float kButtonHeight = 130.0f;
constexpr float kGap = 24.0f;
constexpr float kDebugSideInset = 50.0f;

}  // namespace

Popup_Debug::Popup_Debug(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_Debug"),
      _routines(refs.routines),
      _texts(refs.localizationSystem) {
    Build(refs);
}

Popup_Debug::~Popup_Debug() {
    // The delayed call captures this popup, so it is cancelled before anything it uses goes away.
    // The components are then released while the popup they were given as owner still exists.
    _routines.Kill(_scrollToTop);
    Disable();
    _buttonsView.reset();
    _rows.clear();
    _buttons.clear();
    _toggles.clear();
}

void Popup_Debug::Build(const Refs& refs) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.art.FrameArt(), kPanelSize, {0, 20});
    _texts.Bind(*frame.title, "debug_title");

    auto& scroll = frame.panel->AddChild<ScrollView>("List");
    scroll.Stretch(kDebugSideInset, 60, kDebugSideInset, PopupFrame::TitleBandHeight + 30);
    _scroll = &scroll;
    UINode& content = scroll.Content();

    // Each call returns where the next line starts: with two entries in refs.switches the switches
    // end at 3 * 130 = 390.
    float top = AddToggle(refs, "debug_show_buttons", refs.showDebugButtonsVariable, 0.0f);
    for (const Switch& entry : refs.switches) {
        top = AddToggle(refs, entry.labelKey, entry.variable, top);
    }
    for (const Row& entry : refs.rows) {
        top = AddRow(entry, top);
    }

    auto& buttons = content.AddChild<UINode>("DebugButtons");
    buttons.SetAnchors({0, 1}, {1, 1});
    buttons.SetPivot({0.5f, 1});
    buttons.SetAnchoredPosition({0, -top - kGap});
    // The block's height counts a gap after each button, the last included: three buttons take 3 *
    // 154 = 462.
    const float buttonsHeight = static_cast<float>(refs.buttons.size()) * (kButtonHeight + kGap);
    buttons.SetSizeDelta({0, buttonsHeight});
    float buttonTop = 0.0f;
    for (const Action& action : refs.buttons) {
        const MenuLook::CaptionButton made =
            MenuLook::MakeCaptionButton(buttons, refs.fonts, refs.art.titleBand, Color::FromRgb(0x2F66C4),
                                        {0, kButtonHeight}, 46.0f, Color::White(), action.labelKey);
        // Anchored to both sides with a width delta of 0, the button is as wide as the block.
        made.button->SetAnchors({0, 1}, {1, 1});
        made.button->SetPivot({0.5f, 1});
        made.button->SetAnchoredPosition({0, -buttonTop});
        _texts.Bind(*made.caption, action.labelKey);
        _buttons.push_back(std::make_unique<UIButton_MenuAction>(*made.button, action.action));
        buttonTop += kButtonHeight + kGap;
    }
    _buttonsContent = &buttons;
    _buttonsView = std::make_unique<UI_DebugButtonsView>(*this, buttons, refs.showDebugButtonsVariable);
    // With the switches ending at 390, no rows and three buttons, this is 390 + 24 + 462 = 876.
    // The buttons' height is counted whether or not they are shown.
    _contentHeight = top + kGap + buttonsHeight;
    scroll.SetContentHeight(_contentHeight);

    _closeButton = &AddCloseButton(refs.art.FrameArt());
}

float Popup_Debug::AddToggle(const Refs& refs, const std::string& labelKey, BoolVariable& variable, float top) {
    UINode& content = _scroll->Content();
    auto& row = content.AddChild<UINode>("Row_" + labelKey);
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetAnchoredPosition({0, -top});
    row.SetSizeDelta({0, kRowHeight});
    Text& label = MenuLook::MakeText(row, refs.fonts, "Label", 46.0f, MenuLook::kDarkTextColor);
    // The label stops 136 short of the right edge, which leaves room for the switch and the space
    // around it.
    label.Stretch(10, 0, kSwitchSize + 40, 0);
    label.SetAlignment(TextAlignment::Left);
    _texts.Bind(label, labelKey);
    auto& toggle = row.AddChild<Toggle>("Switch");
    toggle.Place({1, 0.5f}, {-kSwitchSize / 2 - 10, 0}, {kSwitchSize, kSwitchSize});
    _toggles.push_back(std::make_unique<UI_DebugToggle>(*this, toggle, variable));
    return top + kRowHeight;
}

UINode& Popup_Debug::AddRow(const std::string& name, float height) {
    auto& row = _scroll->Content().AddChild<UINode>(name);
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    // Continues from the height Build left behind, so this works only once the list is built; the
    // height grows by the same gap and row.
    row.SetAnchoredPosition({0, -_contentHeight - kGap});
    row.SetSizeDelta({0, height});
    _contentHeight += kGap + height;
    _scroll->SetContentHeight(_contentHeight);
    return row;
}

float Popup_Debug::AddRow(const Row& entry, float top) {
    auto& row = _scroll->Content().AddChild<UINode>("Row_" + std::to_string(_rows.size()));
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetAnchoredPosition({0, -top});
    row.SetSizeDelta({0, entry.height});
    _rows.push_back(entry.build(*this, row));
    return top + entry.height;
}

void Popup_Debug::OnOpened() {
    Popup::OnOpened();
    // Opening again within the delay would otherwise leave two jumps pending.
    _routines.Kill(_scrollToTop);
    _scrollToTop = _routines.CallAfter(kScrollToTopDelay, [this] { _scroll->SetScrollOffset(0.0f); });
}

}  // namespace tenfold
