#include "shell/Popup_Information.h"

#include <algorithm>

#include "services/UISystem.h"

namespace tenfold {
namespace {

constexpr float kFaderAlpha = 0.62f;
constexpr float kTitleBandHeight = 150.0f;
constexpr float kTitleBandInset = 90.0f;
constexpr float kTitleFontSize = 64.0f;
constexpr float kDescriptionFontSize = 48.0f;
constexpr float kCloseButtonSize = 124.0f;
constexpr float kButtonRowBottom = 70.0f;
constexpr float kButtonRowWidth = 820.0f;
const Color kDescriptionColor = Color::FromRgb(0x4A4458);

}  // namespace

UINode& Popup_Information::MakeRoot(UINode& layer) {
    auto& root = layer.AddChild<UINode>("Popup_Information");
    root.Stretch();
    return root;
}

Popup_Information::Popup_Information(const Refs& refs)
    : Popup(refs.uiSystem, refs.tweens, MakeRoot(refs.layer), {&refs.state}),
      _layer(refs.layer),
      _fonts(refs.fonts),
      _popupEvent(refs.popupEvent),
      _localizationSystem(refs.localizationSystem) {
    Build(refs.art);
}

Popup_Information::~Popup_Information() {
    Disable();
    // The pooled buttons let go of their nodes before the popup's nodes go.
    _acceptButtons.clear();
    _declineButtons.clear();
    _layer.DetachChild(Root());
}

void Popup_Information::Build(const UIArt& art) {
    auto& root = static_cast<UINode&>(Root());
    auto& fader = root.AddChild<Button>("Fader");
    fader.Stretch();
    fader.SetColor(Color{0.02f, 0.04f, 0.06f, kFaderAlpha});
    fader.SetPressedScale(1.0f);
    _faderButton = &fader;

    auto& panel = root.AddChild<UINode>("Panel");
    panel.Place({0.5f, 0.5f}, {0, 30}, kPanelSize);
    SetPanel(panel);
    SetFader(fader);

    auto& shadow = panel.AddChild<Image>("Shadow");
    shadow.Stretch(-70, -90, -70, -50);
    shadow.SetSprite(art.panelShadow);
    shadow.SetType(ImageType::Sliced);
    // The panel covers the shadow's middle.
    shadow.SetFillCenter(false);
    shadow.SetColor(art.panelShadow.IsValid() ? Color::White() : Color{0, 0, 0, 0.3f});

    auto& body = panel.AddChild<Image>("Body");
    body.Stretch();
    body.SetSprite(art.panel);
    body.SetType(ImageType::Sliced);
    // The panel takes taps, so only the dimmed background around it closes the popup.
    body.SetRaycastTarget(true);

    auto& band = panel.AddChild<Image>("TitleBand");
    band.SetAnchors({0, 1}, {1, 1});
    band.SetPivot({0.5f, 0.5f});
    band.SetAnchoredPosition({0, -12});
    band.SetSizeDelta({-2 * kTitleBandInset, kTitleBandHeight});
    band.SetSprite(art.titleBand);
    band.SetType(ImageType::Sliced);
    if (!art.titleBand.IsValid()) {
        band.SetColor(Color::FromRgb(0x2F66C4));
    }

    auto& title = band.AddChild<Text>(_fonts, "Title");
    title.Stretch(40, 16, 40, 10);
    title.SetFontSize(kTitleFontSize);
    title.SetFace(FontFace::SansBold);
    title.SetWrap(false);
    title.SetAutoShrink(true);
    title.SetShadow(Color{0, 0, 0, 0.35f}, {0, -5});
    _title = &title;

    auto& description = panel.AddChild<Text>(_fonts, "Description");
    description.Stretch(90, kButtonRowBottom + 200, 90, kTitleBandHeight + 40);
    description.SetFontSize(kDescriptionFontSize);
    description.SetColor(kDescriptionColor);
    description.SetLineSpacing(1.15f);
    description.SetAutoShrink(true);
    _description = &description;

    auto& row = panel.AddChild<LayoutGroup>(LayoutAxis::Horizontal, kButtonSpacing, "Buttons");
    row.SetAnchors({0.5f, 0}, {0.5f, 0});
    row.SetPivot({0.5f, 0});
    row.SetAnchoredPosition({0, kButtonRowBottom});
    row.SetSizeDelta({kButtonRowWidth, 150});
    _buttonRow = &row;

    GenericPopupButtonStyle decline;
    decline.sprite = art.declineButton;
    decline.color = art.declineButton.IsValid() ? Color::White() : Color::FromRgb(0xF0772E);
    GenericPopupButtonStyle accept;
    accept.sprite = art.acceptButton;
    accept.color = art.acceptButton.IsValid() ? Color::White() : Color::FromRgb(0x3FA535);
    _declineButtons.push_back(std::make_unique<UIButton_GenericPopup>(row, _fonts, decline, "DeclineButton"));
    _acceptButtons.push_back(std::make_unique<UIButton_GenericPopup>(row, _fonts, accept, "AcceptButton"));

    auto& close = panel.AddChild<Button>("Close");
    close.Place({1, 1}, {-30, -30}, {kCloseButtonSize, kCloseButtonSize});
    close.SetSprite(art.closeButton);
    if (!art.closeButton.IsValid()) {
        close.SetColor(Color::FromRgb(0xD8342A));
    }
    auto& cross = close.AddChild<Image>("Cross");
    cross.Place({0.5f, 0.5f}, {0, 0}, {kCloseButtonSize * 0.46f, kCloseButtonSize * 0.46f});
    cross.SetSprite(art.crossIcon);
    _closeButton = &close;
}

void Popup_Information::OnEnabled() {
    _subscription = _popupEvent.Subscribe(
        [this](const std::string& title, const std::string& description, bool localized,
               const std::vector<InformationPopupButton>& buttons) { Open(title, description, localized, buttons); });
}

void Popup_Information::OnDisabled() {
    _popupEvent.Unsubscribe(_subscription);
    _subscription = 0;
}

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
    for (auto* pool : {&_acceptButtons, &_declineButtons}) {
        for (auto& view : *pool) {
            view->ThisButton().SetActive(false);
        }
    }
    _title->SetText(localized ? title : _localizationSystem.Localize(title));
    _description->SetText(localized ? description : _localizationSystem.Localize(description));

    UISystem& system = uiSystem;
    for (Button* closer : {_closeButton, _faderButton}) {
        closer->onClick.RemoveAllListeners();
        closer->onClick.AddListener([&system] { system.OnBack(); });
    }

    for (const auto& data : buttonsData) {
        const bool accept = data.type == InformationPopupButton::Type::Accept;
        UIButton_GenericPopup& view = TakeFromPool(accept ? _acceptButtons : _declineButtons);
        view.TextView().SetText(localized ? data.text : _localizationSystem.Localize(data.text, TextCase::Upper));
        Button& control = view.ThisButton();
        control.onClick.RemoveAllListeners();
        control.onClick.AddListener([&system, action = data.action] {
            system.OnBack();
            if (action) {
                action();
            }
        });
        if (!accept && data.action) {
            _closeButton->onClick.AddListener(data.action);
            _faderButton->onClick.AddListener(data.action);
        }
        control.SetActive(true);
    }
    ArrangeButtons();
    activeStates.front()->Activate();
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
    const float count = static_cast<float>(shown.size());
    const float fitted = (kButtonRowWidth - kButtonSpacing * (count - 1.0f)) / count;
    // One caption size for the whole row, small enough for the longest caption, so the buttons read as a set.
    float captionScale = 1.0f;
    for (auto* view : shown) {
        Text& caption = view->TextView();
        caption.SetFontSize(view->Style().fontSize);
        const float room = std::min(view->Style().size.x, fitted) - 2.0f * UIButton_GenericPopup::kCaptionMargin;
        const float needed = caption.PreferredSize(1.0f).x;
        if (needed > room && needed > 0.0f) {
            captionScale = std::min(captionScale, room / needed);
        }
    }
    for (auto* view : shown) {
        Button& control = view->ThisButton();
        control.SetAsLastSibling();
        control.SetSizeDelta({std::min(view->Style().size.x, fitted), view->Style().size.y});
        view->TextView().SetFontSize(view->Style().fontSize * captionScale);
    }
}

}  // namespace tenfold
