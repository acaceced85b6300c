/*
 * Builds the free-coins offer once, in the constructor, and hands the working part to
 * UIButton_FreeCoins, which shows the advert and pays out. The popup itself only records where it
 * was opened from and refreshes the amount when its content is activated. Both classes share the
 * amount and source variables, so the source set on opening is the one the button reports after
 * the payout.
 */
#include "progression/coins/Popup_FreeCoins.h"

namespace tenfold {
namespace {

const Color kTextColor = Color::FromRgb(0x4A4458);
const Color kWatchButtonColor = Color::FromRgb(0x3FA535);
constexpr Vector2 kWatchButtonSize{560, 150};
constexpr float kCoinSize = 260.0f;

}  // namespace

Popup_FreeCoins::Popup_FreeCoins(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_FreeCoins"),
      _coinsRewardAmount(refs.coinsRewardAmount),
      _freeCoinsSourceVariable(refs.freeCoinsSourceVariable),
      _texts(refs.localization) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.frameArt, kPanelSize, {0, 30});
    _texts.Bind(*frame.title, "free_coins_title");
    UINode& panel = *frame.panel;

    _description = &panel.AddChild<Text>(refs.fonts, "Description");
    _description->Place({0.5f, 1}, {0, -PopupFrame::TitleBandHeight - 110}, {760, 170});
    _description->SetFontSize(46.0f);
    _description->SetColor(kTextColor);
    _description->SetAutoShrink(true);
    _texts.Bind(*_description, "free_coins_description");

    _coinIcon = &panel.AddChild<Image>("CoinIcon");
    _coinIcon->Place({0.5f, 0.5f}, {0, -20}, {kCoinSize, kCoinSize});
    _coinIcon->SetSprite(refs.icons.Get("icon_coins"));
    // White leaves a sprite's own colours unchanged; without a valid sprite the plain image takes
    // the fallback colour kept for the same icon name.
    _coinIcon->SetColor(_coinIcon->GetSprite().IsValid() ? Color::White() : RewardIcons::FallbackColor("icon_coins"));
    _amount = &panel.AddChild<Text>(refs.fonts, "Amount");
    _amount->Place({0.5f, 0.5f}, {0, -kCoinSize * 0.5f - 80}, {500, 90});
    _amount->SetFontSize(72.0f);
    _amount->SetFace(FontFace::SansBold);
    _amount->SetColor(kTextColor);

    auto& watch = panel.AddChild<Button>("WatchVideoButton");
    // The offset from the panel's bottom edge is 150 * 0.5 + 70 = 145, which leaves 70 free below
    // the button.
    watch.Place({0.5f, 0}, {0, kWatchButtonSize.y * 0.5f + 70}, kWatchButtonSize);
    watch.SetSprite(refs.buttonSprite);
    watch.SetType(ImageType::Sliced);
    watch.SetColor(refs.buttonSprite.IsValid() ? Color::White() : kWatchButtonColor);
    Text& caption = watch.AddChild<Text>(refs.fonts, "Caption");
    caption.Stretch(30, 12, 30, 0);
    caption.SetFontSize(56.0f);
    caption.SetFace(FontFace::SansBold);
    caption.SetAutoShrink(true);
    caption.SetShadow(Color{0, 0, 0, 0.35f}, {0, -4});
    _texts.Bind(caption, "watch_video", TextCase::Upper);
    // The button keeps references to the watch node and the coin icon, so this comes after both
    // are made, and they must outlive it.
    _watchButton = std::make_unique<UIButton_FreeCoins>(UIButton_FreeCoins::Refs{
        .button = watch,
        .ads = refs.ads,
        .routines = refs.routines,
        .uiSystem = refs.uiSystem,
        .coins = refs.coins,
        .onPlayCoinsAnimation = refs.onPlayCoinsAnimation,
        .coinsPosition = *_coinIcon,
        .coinsRewardAmount = refs.coinsRewardAmount,
        .freeCoinsSourceVariable = refs.freeCoinsSourceVariable,
        .reportSourceEvent = refs.reportSourceEvent,
    });
    AddCloseButton(refs.frameArt);
}

// Disabling comes first, while the popup is still whole. The button's destructor then takes its
// listener off the watch node, so it has to run while that node exists.
Popup_FreeCoins::~Popup_FreeCoins() {
    Disable();
    _watchButton.reset();
}

// The source is copied into the callback, so it does not depend on the caller's string. Opened
// from "theme", the payout is later reported as "free_coin_theme".
void Popup_FreeCoins::Open(const std::string& source) {
    Popup::Open([this, source] { _freeCoinsSourceVariable.SetValue(source); });
}

void Popup_FreeCoins::ActivateContent() { _amount->SetText("+" + std::to_string(_coinsRewardAmount.Value())); }

}  // namespace tenfold
