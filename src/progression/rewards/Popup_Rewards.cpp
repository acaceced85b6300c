/*
 * Builds a popup of reward slots with two claim buttons and drives it from opening to closing.
 * Either reward event leads to Show, which fills the slots and activates the matching state;
 * ActivateContent then decides which buttons are offered. Both buttons serve the same slots, and
 * whichever is used hides the pair when its wait for the rewards begins. When its rewards are
 * collected, OnAllCollected steps back through the UI states. The event subscriptions last from
 * OnEnabled to OnDisabled.
 */
#include "progression/rewards/Popup_Rewards.h"

#include <algorithm>

#include "services/UISystem.h"

namespace tenfold {
namespace {

constexpr float kSlotSpacing = 290.0f;
constexpr Vector2 kClaimButtonSize{400, 150};
const Color kClaimColor = Color::FromRgb(0xF0772E);
const Color kClaimDoubleColor = Color::FromRgb(0x3FA535);

}  // namespace

Popup_Rewards::Popup_Rewards(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_Rewards"),
      _uiSystem(refs.uiSystem),
      _gameManager(refs.gameManager),
      _isRewardedAdReady(refs.isRewardedAdReady),
      _rewardPopupEvent(refs.rewardPopupEvent),
      _rewardPassivePopupEvent(refs.rewardPassivePopupEvent),
      _passiveState(refs.uiSystem, "Popup_Rewards_Passive"),
      _texts(refs.localization) {
    activeStates.push_back(&_passiveState);
    const PopupFrame frame = BuildFrame(refs.fonts, refs.frameArt, kPanelSize, {0, 30});
    _texts.Bind(*frame.title, "rewards");
    UINode& panel = *frame.panel;
    // Only claiming closes it: the rewards are never lost by a stray tap beside the panel.
    frame.fader->onClick.RemoveAllListeners();

    auto& row = panel.AddChild<UINode>("Slots");
    row.Place({0.5f, 0.5f}, {0, 40}, {kSlotSpacing * kSlots, UI_ResourceReward::kSize.y});
    for (std::size_t i = 0; i < kSlots; ++i) {
        _slots.push_back(std::make_unique<UI_ResourceReward>(UI_ResourceReward::Refs{
            .parent = row,
            .fonts = refs.fonts,
            .localization = refs.localization,
            .icons = refs.icons,
            .tweens = refs.tweens,
            .hasTitle = true,
            .context = "x{0}",
            .name = "Slot" + std::to_string(i),
        }));
        // Slot centres fall at -290, 0 and 290. Subtracting 1 centres the row only for three
        // slots, so it has to change together with kSlots.
        _slots.back()->Root().Place({0.5f, 0.5f}, {(static_cast<float>(i) - 1.0f) * kSlotSpacing, 0},
                                    UI_ResourceReward::kSize);
    }

    // The buttons are 400 wide with centres at -220 and 220, which leaves a gap of 40 between
    // them.
    Button& claim = AddButton(panel, refs.fonts, "ClaimButton", refs.claimSprite, kClaimColor, "claim", -220);
    Button& claimDouble =
        AddButton(panel, refs.fonts, "ClaimDoubleButton", refs.claimDoubleSprite, kClaimDoubleColor, "claim_x2", 220);
    _claim = std::make_unique<UIButton_CollectRewardResources>(UIButton_CollectRewardResources::Refs{
        .button = claim,
        .slots = SlotsToServe(),
        .ads = refs.ads,
        .routines = refs.routines,
        .starsManager = refs.starsManager,
        .reportSourceEvent = refs.reportSourceEvent,
    });
    _claimDouble = std::make_unique<UIButton_CollectMultipliedReward>(UIButton_CollectMultipliedReward::Refs{
        .button = claimDouble,
        .slots = SlotsToServe(),
        .ads = refs.ads,
        .routines = refs.routines,
        .starsManager = refs.starsManager,
        .reportSourceEvent = refs.reportSourceEvent,
        .collectButtons = {&claim},
    });
    _claim->_onAllRewardsCollected.push_back([this] { OnAllCollected(); });
    _claimDouble->_onAllRewardsCollected.push_back([this] { OnAllCollected(); });
    // Once the slots set off, neither claim is offered again.
    for (auto* callbacks : {&_claim->_onWaitForRewards, &_claimDouble->_onWaitForRewards}) {
        // Both names are references, so the captures refer to the buttons themselves and stay
        // valid after the constructor returns.
        callbacks->push_back([&claim, &claimDouble] {
            claim.SetActive(false);
            claimDouble.SetActive(false);
        });
    }
    std::vector<UI_ResourceReward*> slots;
    for (auto& slot : _slots) {
        slots.push_back(slot.get());
    }
    _animation = std::make_unique<UI_RewardsAnimation>(UI_RewardsAnimation::Refs{
        .owner = *this,
        .slots = slots,
        .tweens = refs.tweens,
        .routines = refs.routines,
        .rewardAppearSFX = refs.rewardAppearSFX,
    });
}

Popup_Rewards::~Popup_Rewards() {
    // The order matters: disabling drops the event subscriptions, then the animation and the
    // collect buttons go before the slots, because they were given raw pointers to them.
    Disable();
    _animation.reset();
    _claimDouble.reset();
    _claim.reset();
    _slots.clear();
}

Button& Popup_Rewards::AddButton(UINode& panel, FontLibrary& fonts, const std::string& name, const Sprite& sprite,
                                 Color color, const std::string& key, float x) {
    auto& button = panel.AddChild<Button>(name);
    button.Place({0.5f, 0}, {x, kClaimButtonSize.y * 0.5f + 60}, kClaimButtonSize);
    button.SetSprite(sprite);
    button.SetType(ImageType::Sliced);
    // The given colour is only for a button without art; white shows a sprite in its own colours.
    button.SetColor(sprite.IsValid() ? Color::White() : color);
    Text& caption = button.AddChild<Text>(fonts, "Caption");
    caption.Stretch(24, 12, 24, 0);
    caption.SetFontSize(54.0f);
    caption.SetFace(FontFace::SansBold);
    caption.SetAutoShrink(true);
    caption.SetShadow(Color{0, 0, 0, 0.35f}, {0, -4});
    _texts.Bind(caption, key, TextCase::Upper);
    return button;
}

// The pointers are borrowed from _slots, so the slots must outlive whatever receives them.
RewardSlots Popup_Rewards::SlotsToServe() const {
    RewardSlots slots;
    for (const auto& slot : _slots) {
        slots.resources.push_back(slot.get());
    }
    return slots;
}

void Popup_Rewards::OnEnabled() {
    _subscriptions.push_back(
        _rewardPopupEvent.Subscribe([this](const ResourceRewards& rewards) { Show(rewards, false); }));
    _subscriptions.push_back(
        _rewardPassivePopupEvent.Subscribe([this](const ResourceRewards& rewards) { Show(rewards, true); }));
}

void Popup_Rewards::OnDisabled() { _subscriptions.clear(); }

void Popup_Rewards::Show(const ResourceRewards& rewards, bool passive) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // With two rewards, slots 0 and 1 are filled and slot 2 gets nullptr, which replaces
        // whatever an earlier showing left there.
        _slots[i]->SetResourceItem(i < rewards.size() ? rewards[i] : nullptr);
    }
    // The cast gives both branches one reference type, so the choice binds to the state itself.
    UIStateBase& state = passive ? static_cast<UIStateBase&>(_passiveState) : State();
    // When the wanted state is already in front, new rewards only refill the slots and it is not
    // activated again.
    if (_uiSystem.CurrentState() != &state) {
        state.Activate();
    }
}

void Popup_Rewards::ActivateContent() {
    // An earlier claim may have hidden both buttons, so each opening sets them afresh. Advert
    // readiness is asked at this moment, and a missing callback counts as not ready.
    _claim->ThisButton().SetActive(true);
    _claimDouble->ThisButton().SetActive(_isRewardedAdReady && _isRewardedAdReady());
}

void Popup_Rewards::OnAllCollected() {
    if (_gameManager.IsGameInProgress()) {
        _uiSystem.OnBackAll();
        return;
    }
    // Back past this popup and whatever opened over it (the coins' header bar), then past what gave the rewards.
    const auto open = [this] {
        const auto& states = _uiSystem.States();
        return std::find(states.begin(), states.end(), &State()) != states.end() ||
               std::find(states.begin(), states.end(), &_passiveState) != states.end();
    };
    // The guard allows at most as many steps as there were states at the start, so the loop ends
    // even if a step back leaves the popup in the list. With a menu, a wheel, this popup and a
    // header bar open, and each step removing the front one, two steps clear the popup and the
    // last call below closes the wheel.
    for (std::size_t guard = _uiSystem.States().size(); open() && guard > 0; --guard) {
        _uiSystem.OnBack();
    }
    _uiSystem.OnBack();
}

}  // namespace tenfold
