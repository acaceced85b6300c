/*
 * Builds the coins counter and decides when and where it shows. The bar belongs to its own state
 * as well as to the states passed in; a starting coin flight activates its own state unless that
 * is already current. On activation the chip picks its place by whether another of its states is
 * shown. CoinsView keeps the number current, and the target point ties the icon to the field the
 * coins fly in.
 */
#include "progression/coins/UI_HeaderBar_Coins.h"

#include <algorithm>

#include "progression/coins/UI_HeaderBar_CoinsArea.h"
#include "services/UISystem.h"

namespace tenfold {
namespace {

const Color kChipColor = Color{0, 0, 0, 0.3f};
const Color kPlusColor = Color::FromRgb(0x3FA535);

// The list is taken by value, so adding the bar's own state leaves the caller's list unchanged.
std::vector<UIStateBase*> StatesOf(UIStateBase* own, std::vector<UIStateBase*> shownWith) {
    shownWith.insert(shownWith.begin(), own);
    return shownWith;
}

}  // namespace

// Static, because it runs while the base class is still being given its arguments.
UINode& UI_HeaderBar_Coins::MakeRoot(UINode& layer) {
    return layer.AddChild<UI_HeaderBar_CoinsArea>("UI_HeaderBar_Coins");
}

// The base class is built before _state, so only the address of _state may be used while the list
// of states is put together.
UI_HeaderBar_Coins::UI_HeaderBar_Coins(const Refs& refs)
    : UIBehaviour(refs.uiSystem, MakeRoot(refs.layer), StatesOf(&_state, refs.shownWith)),
      _state(refs.uiSystem, "HeaderBarCoins"),
      _onPlayCoinsAnimation(refs.onPlayCoinsAnimation) {
    Build(refs);
}

// The target point and the view refer to the icon and text below the root, so they go before the
// root is detached from its layer.
UI_HeaderBar_Coins::~UI_HeaderBar_Coins() {
    Disable();
    _targetPoint.reset();
    _coinsView.reset();
    if (Node* layer = Root().Parent()) {
        layer->DetachChild(Root());
    }
}

void UI_HeaderBar_Coins::Build(const Refs& refs) {
    auto& chip = static_cast<UINode&>(Root()).AddChild<Image>("Chip");
    chip.Place({1, 1}, kChipPosition, kChipSize);
    chip.SetSprite(refs.icons.Get("chip"));
    chip.SetType(ImageType::Sliced);
    chip.SetColor(chip.GetSprite().IsValid() ? Color::White() : kChipColor);
    _chip = &chip;

    // The icon is 84 + 12 = 96 wide with its centre 24 inside the chip, so it sticks out 24 on the
    // left and ends at 72, where the text begins. On the right the 68 wide plus takes up 76 with
    // its margin, and the text stops at 80.
    const float iconSize = kChipSize.y + 12.0f;
    _icon = &chip.AddChild<Image>("CoinIcon");
    _icon->Place({0, 0.5f}, {iconSize * 0.25f, 0}, {iconSize, iconSize});
    _icon->SetSprite(refs.icons.Get("icon_coins"));
    _icon->SetColor(_icon->GetSprite().IsValid() ? Color::White() : RewardIcons::FallbackColor("icon_coins"));

    _coinsText = &chip.AddChild<Text>(refs.fonts, "Coins");
    _coinsText->Stretch(iconSize * 0.75f, 0, kChipSize.y - 4.0f, 0);
    _coinsText->SetFontSize(44.0f);
    _coinsText->SetFace(FontFace::SansBold);
    _coinsText->SetAutoShrink(true);
    _coinsText->SetWrap(false);
    _coinsText->SetShadow(Color{0, 0, 0, 0.4f}, {0, -3});

    const float plusSize = kChipSize.y - 16.0f;
    _plus = &chip.AddChild<Button>("PlusButton");
    _plus->Place({1, 0.5f}, {-plusSize * 0.5f - 8.0f, 0}, {plusSize, plusSize});
    _plus->SetSprite(refs.icons.Get("plus"));
    _plus->SetColor(_plus->GetSprite().IsValid() ? Color::White() : kPlusColor);
    // Calling an empty std::function throws, so without a handler the plus gets no listener.
    if (refs.openFreeCoins) {
        _plus->onClick.AddListener(refs.openFreeCoins);
    }

    _coinsView = std::make_unique<CoinsView>(*this, *_coinsText, refs.coins);
    _targetPoint = std::make_unique<UI_CollectableTargetPoint>(UI_CollectableTargetPoint::Refs{
        .point = *_icon,
        .field = refs.coinsField,
        .routines = refs.routines,
        .transitionTime = refs.transitionTime,
    });
}

void UI_HeaderBar_Coins::ActivateContent() {
    // The bar's own state is left out, since it also shows over other screens: alone it gives the
    // corner place, x -178, and with any other listed state shown the chip moves to -318.
    const bool besideTheMenu = std::any_of(activeStates.begin(), activeStates.end(), [this](const UIStateBase* state) {
        return state != &_state && uiSystem.IsShown(state);
    });
    _chip->SetAnchoredPosition(besideTheMenu ? kChipPosition : kCornerChipPosition);
}

void UI_HeaderBar_Coins::OnEnabled() {
    // Only the start of a flight matters here, so its position and callbacks are ignored.
    _animationSubscription = _onPlayCoinsAnimation.Subscribe(
        [this](Vector2, const std::function<void()>&, const std::function<void(float)>&) {
            if (uiSystem.CurrentState() != &_state) {
                _state.Activate();
            }
        });
}

void UI_HeaderBar_Coins::OnDisabled() { _animationSubscription.Reset(); }

}  // namespace tenfold
