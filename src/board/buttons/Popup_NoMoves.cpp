/*
 * Builds the panel once, in the constructor; each showing then marks the magic wand as activated,
 * starts the handler that governs the wand buttons and picks the title. The two wand buttons share
 * one spot and one handler, which runs from ActivateContent to DeactivateContent. The new-deal
 * button closes the popup and passes the request on through the caller's callback. The description
 * and captions are bound to localization keys, while the title is set afresh at each showing.
 */
#include "board/buttons/Popup_NoMoves.h"

namespace tenfold {
namespace {

constexpr float kWandScale = 1.4f;
const Color kDescriptionColor = Color::FromRgb(0x4A4458);
const Vector2 kNewDealSize{560, 150};

}  // namespace

Popup_NoMoves::Popup_NoMoves(const Parts& parts, const Refs& refs)
    : Popup({.uiSystem = parts.uiSystem, .tweens = parts.tweens, .layer = parts.layer}, "Popup_NoMoves"),
      _refs(refs),
      _texts(refs.localization) {
    const PopupFrame frame = BuildFrame(parts.fonts, parts.art.FrameArt(), kPanelSize, {0, 30});
    UINode& panel = *frame.panel;
    _title = frame.title;
    auto& description = panel.AddChild<Text>(parts.fonts, "Description");
    description.Place({0.5f, 1}, {0, -290}, {760, 200});
    description.SetFontSize(46);
    description.SetColor(kDescriptionColor);
    description.SetLineSpacing(1.15f);
    description.SetAutoShrink(true);
    _texts.Bind(description, "no_more_moves_description");
    _description = &description;

    // One lambda builds both buttons, so they match in place, scale and colours. It captures by
    // reference, which holds because it is called only inside this constructor.
    const auto makeWand = [&] {
        auto button = std::make_unique<UIButton_MagicWand>(BarButtonParts{panel, parts.fonts, parts.art}, "",
                                                           refs.powerUps, refs.wand, true);
        _texts.Bind(button->Caption(), "magic_wand");
        Button& wand = button->ThisButton();
        wand.SetAnchor({0.5f, 0.5f});
        wand.SetAnchoredPosition({0, -70});
        wand.SetLocalScale({kWandScale, kWandScale});
        button->Caption().SetColor(Color::FromRgb(0x5A32B8));
        button->Caption().SetShadow(Color::Clear(), {});
        return button;
    };
    // One place, two buttons: the handler shows the one that fits the wands owned.
    _wand = makeWand();
    _freeWand = makeWand();
    // The handler takes references to both buttons, so it can be made only after them.
    _magicButtonHandler = std::make_unique<UI_MagicButtonHandler>(
        UI_MagicButtonHandler::Refs{.useMagicWandButton = _wand->ThisButton(),
                                    .freeMagicWandButton = _freeWand->ThisButton(),
                                    .magicWandVariable = refs.powerUps.resourceVariable,
                                    .rewardValueVariable = refs.magicWandRewardValueVariable,
                                    .movesManager = refs.movesManager});
    _freeWand->onRewarded = [this] { _magicButtonHandler->OnMagicWandCollected(); };

    auto& newDeal = panel.AddChild<Button>("NewDeal");
    newDeal.Place({0.5f, 0}, {0, 150}, kNewDealSize);
    newDeal.SetSprite(parts.art.popupButton);
    newDeal.SetType(ImageType::Sliced);
    // White leaves the sprite's own colours as they are; without a sprite the button is a flat
    // green.
    newDeal.SetColor(parts.art.popupButton.IsValid() ? Color::White() : Color::FromRgb(0x3FA535));
    auto& caption = newDeal.AddChild<Text>(parts.fonts, "Caption");
    caption.Stretch(28, 12, 28, 0);
    caption.SetFontSize(54);
    caption.SetFace(FontFace::SansBold);
    caption.SetWrap(false);
    caption.SetAutoShrink(true);
    caption.SetShadow(Color{0, 0, 0, 0.3f}, {0, -4});
    _texts.Bind(caption, "new_deal", TextCase::Upper);
    newDeal.onClick.AddListener([this] {
        // The popup is told to close before the callback runs, so whatever the game opens in
        // answer comes after that.
        Close();
        if (_refs.onNewDealClicked) {
            _refs.onNewDealClicked();
        }
    });
    _newDeal = &newDeal;
    _closeButton = &AddCloseButton(parts.art.FrameArt());
}

Popup_NoMoves::~Popup_NoMoves() {
    // The handler refers to both wand buttons, so it goes before them.
    _magicButtonHandler.reset();
    _freeWand.reset();
    _wand.reset();
}

void Popup_NoMoves::ActivateContent() {
    _refs.magicWandsActivated.SetValue(true);
    _magicButtonHandler->Activate();
    // The wild cards config alone is enough for the "no_more_moves" title, even when the game is
    // not stuck. With both false the title is "magic_wand".
    const bool stuck = _refs.movesManager.IsStuck() || _refs.wildCardsEnabledConfig.Value();
    _title->SetText(_refs.localization.Localize(stuck ? "no_more_moves" : "magic_wand"));
}

void Popup_NoMoves::DeactivateContent() { _magicButtonHandler->Deactivate(); }

}  // namespace tenfold
