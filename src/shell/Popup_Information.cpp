/*
 * Builds one message popup up front and refills it for every message that arrives on the popup
 * channel. An event goes through Open, which hands a callback to the base popup; that callback
 * runs Fill, which writes the texts, takes buttons from the two pools, wires their clicks and ends
 * with ArrangeButtons. The active flag of a pooled button is the shared state between these steps:
 * Fill clears it, TakeFromPool reads it as "free", and ArrangeButtons lays out whatever has it
 * set.
 */
#include "shell/Popup_Information.h"

#include <algorithm>

#include "services/UISystem.h"

namespace tenfold {
namespace {

constexpr float kDescriptionFontSize = 48.0f;
constexpr float kButtonRowBottom = 70.0f;
constexpr float kButtonRowWidth = 820.0f;
constexpr float kButtonRowLineHeight = 150.0f;
constexpr float kDescriptionGap = 50.0f;
constexpr std::size_t kButtonsInOneRow = 3;
const Color kDescriptionColor = Color::FromRgb(0x4A4458);

}  // namespace

Popup_Information::Popup_Information(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_Information"),
      _fonts(refs.fonts),
      _popupEvent(refs.popupEvent),
      _localizationSystem(refs.localizationSystem) {
    Build(refs.art);
    // A message comes over whatever is going on, the game-over ceremony's confetti among it.
    SetOpensUnseenForAFrame(true);
}

Popup_Information::~Popup_Information() {
    // Done here rather than left to the base destructor, where a virtual call would no longer
    // reach this class's OnDisabled.
    Disable();
    // The pooled buttons let go of their nodes before the popup's nodes go.
    _acceptButtons.clear();
    _declineButtons.clear();
}

void Popup_Information::Build(const UIArt& art) {
    const PopupFrame frame = BuildFrame(_fonts, art.FrameArt(), kPanelSize, {0, 30});
    UINode& panel = *frame.panel;
    _faderButton = frame.fader;
    _title = frame.title;

    auto& description = panel.AddChild<Text>(_fonts, "Description");
    // The insets run left, bottom, right, top. The bottom one leaves room for a single row of
    // buttons, 70 + 150 + 50 = 270; ArrangeButtons works it out again for each message that has
    // buttons.
    description.Stretch(90, kButtonRowBottom + kButtonRowLineHeight + kDescriptionGap, 90,
                        PopupFrame::TitleBandHeight + 40);
    description.SetFontSize(kDescriptionFontSize);
    description.SetColor(kDescriptionColor);
    description.SetLineSpacing(1.15f);
    description.SetAutoShrink(true);
    _description = &description;

    auto& row = panel.AddChild<LayoutGroup>(LayoutAxis::Horizontal, kButtonSpacing, "Buttons");
    row.SetAnchors({0.5f, 0}, {0.5f, 0});
    // With anchor and pivot at the bottom centre, a taller row grows upwards, so ArrangeButtons
    // only has to change its size and never its position.
    row.SetPivot({0.5f, 0});
    row.SetAnchoredPosition({0, kButtonRowBottom});
    row.SetSizeDelta({kButtonRowWidth, kButtonRowLineHeight});
    _buttonRow = &row;

    GenericPopupButtonStyle decline;
    decline.sprite = art.declineButton;
    // White leaves the sprite's own colours alone. Without a sprite the button is a plain block,
    // and the colour is what tells a decline from an accept.
    decline.color = art.declineButton.IsValid() ? Color::White() : Color::FromRgb(0xF0772E);
    GenericPopupButtonStyle accept;
    accept.sprite = art.acceptButton;
    accept.color = art.acceptButton.IsValid() ? Color::White() : Color::FromRgb(0x3FA535);
    // Each pool needs this first button: TakeFromPool copies the front one when it runs out, so an
    // empty pool would break it.
    _declineButtons.push_back(std::make_unique<UIButton_GenericPopup>(row, _fonts, decline, "DeclineButton"));
    _acceptButtons.push_back(std::make_unique<UIButton_GenericPopup>(row, _fonts, accept, "AcceptButton"));

    _closeButton = &AddCloseButton(art.FrameArt());
}

void Popup_Information::OnEnabled() {
    _subscription = _popupEvent.Subscribe(
        [this](const std::string& title, const std::string& description, bool localized,
               const std::vector<InformationPopupButton>& buttons) { Open(title, description, localized, buttons); });
}

void Popup_Information::OnDisabled() {
    _subscription.Reset();
}

// Returns a view that is still inactive. The caller has to activate it before asking again, or the
// same view comes back for two buttons. Growing the pool moves the owning pointers, not the views,
// so references handed out earlier stay good.
UIButton_GenericPopup& Popup_Information::TakeFromPool(std::vector<std::unique_ptr<UIButton_GenericPopup>>& pool) {
    for (auto& view : pool) {
        if (!view->ThisButton().ActiveSelf()) {
            return *view;
        }
    }
    // Every view is in use: a copy of the first joins the pool for good.
    pool.push_back(pool.front()->CloneUnderParent());
    return *pool.back();
}

void Popup_Information::Open(const std::string& title, const std::string& description, bool localized,
                             const std::vector<InformationPopupButton>& buttonsData) {
    // The texts and button data are captured by copy because the callback may run long after the
    // caller's arguments are gone, when an earlier message is closed.
    Popup::Open([this, title, description, localized, buttonsData] {
        Fill(title, description, localized, buttonsData);
    });
}

void Popup_Information::Fill(const std::string& title, const std::string& description, bool localized,
                             const std::vector<InformationPopupButton>& buttonsData) {
    // Frees the buttons of the previous message, so that TakeFromPool can hand them out again.
    for (auto* pool : {&_acceptButtons, &_declineButtons}) {
        for (auto& view : *pool) {
            view->ThisButton().SetActive(false);
        }
    }
    // With `localized` set the strings are shown as given; otherwise they are keys to look up.
    _title->SetText(localized ? title : _localizationSystem.Localize(title));
    _description->SetText(localized ? description : _localizationSystem.Localize(description));

    // The click handlers outlive this call. Capturing this reference by reference still binds them
    // to the UI system itself, not to the local name.
    UISystem& system = uiSystem;
    for (Button* closer : {_closeButton, _faderButton}) {
        // The cross and the background are reused, so the last message's actions have to go first.
        // This must also precede the button loop, which adds the new decline actions to them.
        closer->onClick.RemoveAllListeners();
        closer->onClick.AddListener([&system] { system.OnBack(); });
    }

    for (const auto& data : buttonsData) {
        const bool accept = data.type == InformationPopupButton::Type::Accept;
        UIButton_GenericPopup& view = TakeFromPool(accept ? _acceptButtons : _declineButtons);
        view.TextView().SetText(localized ? data.text : _localizationSystem.Localize(data.text, TextCase::Upper));
        Button& control = view.ThisButton();
        control.onClick.RemoveAllListeners();
        // Going back comes before the action, so closing has already been asked for when the
        // action runs. A button without an action just closes.
        control.onClick.AddListener([&system, action = data.action] {
            system.OnBack();
            if (action) {
                action();
            }
        });
        // Two declines with actions leave three listeners on the cross: the way back and both
        // actions. A message without declines leaves only the way back.
        if (!accept && data.action) {
            _closeButton->onClick.AddListener(data.action);
            _faderButton->onClick.AddListener(data.action);
        }
        control.SetActive(true);
    }
    // Has to follow the loop, since it picks out the buttons by their active flag.
    ArrangeButtons();
    PrepareOpeningTexts();
}

// Every caption keeps the buttons' letter size where it fits. One too long for a line goes onto two when it has
// words to break, and only what does not fit even so is drawn smaller, by the caption itself: a short caption
// never shrinks for a long one beside it.
void Popup_Information::FitCaption(UIButton_GenericPopup& view, float room) {
    Text& caption = view.TextView();
    // The view may still carry the wrapping of an earlier message, so size and wrap are reset
    // before the caption is measured on one line.
    caption.SetFontSize(view.Style().fontSize);
    caption.SetWrap(false);
    const bool tooLong = caption.PreferredSize(1.0f).x > room;
    caption.SetWrap(tooLong && caption.GetText().find(' ') != std::string::npos);
}

void Popup_Information::ArrangeButtons() {
    // Declines on the left, accepts on the right, each kind in the order it was given.
    std::vector<UIButton_GenericPopup*> shown;
    for (auto* pool : {&_declineButtons, &_acceptButtons}) {
        for (auto& view : *pool) {
            if (view->ThisButton().ActiveSelf()) {
                shown.push_back(view.get());
            }
        }
    }
    if (shown.empty()) {
        return;
    }
    // Up to three buttons share one row; more wrap into two rows, so captions stay readable.
    const std::size_t perLine = shown.size() > kButtonsInOneRow ? (shown.size() + 1) / 2 : shown.size();
    const std::size_t lines = (shown.size() + perLine - 1) / perLine;
    _buttonRow->SetItemsPerLine(static_cast<int>(perLine));
    // One line is 150 high, two are 2 * 150 + 36 = 336. The description's bottom inset then rises
    // from 270 to 456, so the text makes way for the buttons.
    const float rowHeight =
        static_cast<float>(lines) * kButtonRowLineHeight + kButtonSpacing * static_cast<float>(lines - 1);
    _buttonRow->SetSizeDelta({kButtonRowWidth, rowHeight});
    _description->Stretch(90, kButtonRowBottom + rowHeight + kDescriptionGap, 90, PopupFrame::TitleBandHeight + 40);
    const float count = static_cast<float>(perLine);
    // The widest button that fits the line. Three per line get (820 - 72) / 3, about 249 each; two
    // could have 392, so the style's own 380 wins below.
    const float fitted = (kButtonRowWidth - kButtonSpacing * (count - 1.0f)) / count;
    for (auto* view : shown) {
        const float width = std::min(view->Style().size.x, fitted);
        Button& control = view->ThisButton();
        // Moving each button to the end in turn makes the child order match `shown`, whatever
        // order the pools created them in.
        control.SetAsLastSibling();
        control.SetSizeDelta({width, view->Style().size.y});
        FitCaption(*view, width - 2.0f * UIButton_GenericPopup::kCaptionMargin);
    }
}

}  // namespace tenfold
