/*
 * Puts together the coin flights, the coins counter, the free-coins offer and the rewards popup,
 * and connects them through events and a field that they share. A flight starts when the play
 * event is invoked; the animation listens to it, and the header counter is given the same event
 * and the same field, so both work on one flight. Coin rewards join in through the collection
 * object registered with the rewards manager. The destructor withdraws that registration before
 * anything else goes. Debug rows and a sample popup for testers are made here too.
 */
#include "app/RewardsComposition.h"

#include <cmath>
#include <numbers>

#include "progression/coins/UI_Debug_ResourceView.h"
#include "shell/UIArt.h"

namespace tenfold {
namespace {

constexpr int kHitSampleRate = 22050;

// A short bright ting of two partials, for each coin that lands.
std::vector<std::int16_t> CoinHitSamples() {
    // Multiplying before dividing matters in integers: 22050 * 7 / 100 gives 1543 samples, about
    // 0.07 seconds, whereas 7 / 100 on its own would be 0.
    const int count = kHitSampleRate * 7 / 100;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kHitSampleRate;
        // Falls from 1 at the start to about 0.015 at the end (e to the power -4.2), so the sound
        // fades out and does not stop with a click.
        const float envelope = std::exp(-t * 60.0f);
        const float wave = 0.6f * std::sin(2.0f * std::numbers::pi_v<float> * 2093.0f * t) +
                           0.4f * std::sin(2.0f * std::numbers::pi_v<float> * 3136.0f * t);
        // The weights 0.6 and 0.4 add up to 1, so the wave stays within -1 and 1 and the sample
        // within 9000 either way, well inside 16 bits. Raising the weights or the factor has to
        // keep the product below 32767.
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(wave * envelope * 9000.0f);
    }
    return samples;
}

// Without an open window the backend is not touched and the icon set stays empty, so the
// composition can still be built.
RewardIcons MakeIcons(Application& app) {
    return app.MainWindow().IsOpen() ? RewardIcons::Make(app.MainWindow().Backend()) : RewardIcons{};
}

}  // namespace

// The parameter is moved into _refs first, so everything after it reads _refs and not refs, which
// is emptied by then. The collectables layer is created inside the scene's UI tree and merely
// referenced here, which is why the destructor has to detach it.
RewardsComposition::RewardsComposition(Refs refs)
    : _refs(std::move(refs)),
      _icons(MakeIcons(_refs.app)),
      _collectablesLayer(_refs.app.MainScene().UI().AddChild<UINode>("Collectables")),
      _coinsAwardVariable(_refs.app.MainThread(), "coins_collectables", kCoinParticles),
      _freeCoinsAmountConfig(_refs.app.RemoteConfig(), _refs.app.MainThread(), "free_coins_amount", 100),
      _freeCoinsSourceVariable(_refs.app.MainThread(), "free_coins_source", ""),
      _coinHitSound(_refs.app.Audio(), _refs.app.Routines(), "coin_hit", CoinHitSamples(), kHitSampleRate, 0.5f) {
    Application& app = _refs.app;
    _collectablesLayer.Stretch();
    _freeCoinsAmountConfig.Enable();
    Resource_HardCurrency& coins = app.PlayerInventory().Coins();
    _coinsAnimation = &_collectablesLayer.AddChild<UI_CollectableAnimation>(UI_CollectableAnimation::Refs{
        .random = app.Random(),
        .onPlayAnimation = _onPlayCoinsAnimation,
        .field = _coinsField,
        .screenLock = _refs.screenLock,
        .awardVariable = _coinsAwardVariable,
        .look = {.sprite = _icons.Get("icon_coins"), .color = RewardIcons::FallbackColor("icon_coins"), .size = 64.0f},
        .hitSound = &_coinHitSound,
        .name = "CoinsAnimation",
    });
    _coinsAnimation->OnEnable();
    // The manager is given the address of a member, so the destructor has to take it back before
    // that member is gone.
    _refs.rewardsManager.SetRewardCollection("coins", &_coinsCollection);

    // Made before the header counter, whose callback opens it.
    _freeCoins = std::make_unique<Popup_FreeCoins>(Popup_FreeCoins::Refs{
        .uiSystem = app.UI(),
        .tweens = app.Tweens(),
        .layer = app.PopupsLayer(),
        .fonts = app.Fonts(),
        .frameArt = app.Art().FrameArt(),
        .buttonSprite = app.Art().acceptButton,
        .icons = _icons,
        .localization = app.Localization(),
        .ads = _refs.ads,
        .routines = app.Routines(),
        .coins = coins,
        .onPlayCoinsAnimation = _onPlayCoinsAnimation,
        .coinsRewardAmount = _freeCoinsAmountConfig,
        .freeCoinsSourceVariable = _freeCoinsSourceVariable,
        .reportSourceEvent = ReportSourceEvent(),
    });
    _freeCoins->Enable();
    _headerBarCoins = std::make_unique<UI_HeaderBar_Coins>(UI_HeaderBar_Coins::Refs{
        .uiSystem = app.UI(),
        .fonts = app.Fonts(),
        .icons = _icons,
        .routines = app.Routines(),
        .layer = app.PopupsLayer(),
        .coins = coins,
        .onPlayCoinsAnimation = _onPlayCoinsAnimation,
        .coinsField = _coinsField,
        .shownWith = _refs.coinsShownWith,
        // While a ceremony or a flight holds the screen the chip only shows the count: an offer opened then would
        // cut into what holds it.
        .openFreeCoins =
            [this] {
                if (!_refs.screenLock.IsLocked()) {
                    _freeCoins->Open("header");
                }
            },
    });
    _headerBarCoins->Enable();
    _rewardsPopup = std::make_unique<Popup_Rewards>(Popup_Rewards::Refs{
        .uiSystem = app.UI(),
        .tweens = app.Tweens(),
        .layer = app.PopupsLayer(),
        .fonts = app.Fonts(),
        .frameArt = app.Art().FrameArt(),
        .claimSprite = app.Art().declineButton,
        .claimDoubleSprite = app.Art().acceptButton,
        .icons = _icons,
        .localization = app.Localization(),
        .routines = app.Routines(),
        .ads = _refs.ads,
        .isRewardedAdReady = [&ads = _refs.ads] { return ads.IsRewardedAdReady(); },
        .starsManager = _refs.starsManager,
        .gameManager = _refs.gameManager,
        .reportSourceEvent = ReportSourceEvent(),
        .rewardPopupEvent = _rewardPopupEvent,
        .rewardPassivePopupEvent = _rewardPassivePopupEvent,
    });
    _rewardsPopup->Enable();
}

// Goes through the same event as real rewards, so it shows the popup made in the constructor. The
// coins alone carry a collection object here; hints and wands leave that argument at its default.
void RewardsComposition::ShowSampleRewards() {
    Inventory& inventory = _refs.app.PlayerInventory();
    const ResourceRewards rewards{
        std::make_shared<ResourceReward>(inventory.Coins(), 25, "debug", &_coinsCollection),
        std::make_shared<ResourceReward>(inventory.Hints(), 2, "debug"),
        std::make_shared<ResourceReward>(inventory.MagicWands(), 1, "debug"),
    };
    _rewardPopupEvent.Invoke(rewards);
}

// Clears the coins' registration first, so the rewards manager is not left with a pointer to a
// dead member, then drops the views against the order of their making.
RewardsComposition::~RewardsComposition() {
    _refs.rewardsManager.SetRewardCollection("coins", nullptr);
    _rewardsPopup.reset();
    _headerBarCoins.reset();
    _freeCoins.reset();
    // The animation is a child of the layer and known here by a plain pointer, so it is disabled
    // before the layer leaves the tree. A layer that has no parent any more is left alone.
    _coinsAnimation->OnDisable();
    _freeCoinsAmountConfig.Disable();
    if (Node* canvas = _collectablesLayer.Parent()) {
        canvas->DetachChild(_collectablesLayer);
    }
}

// Static, so the rows can be made from the application alone, before or without a
// RewardsComposition. The second number of a pair is the row's step: 100 for coins, 1 for the
// other counters.
std::vector<Popup_Debug::Row> RewardsComposition::DebugRows(Application& app) {
    constexpr float kRowHeight = 120.0f;
    std::vector<Popup_Debug::Row> rows;
    Inventory& inventory = app.PlayerInventory();
    const std::pair<Resource*, int> counters[] = {
        {&inventory.Coins(), 100}, {&inventory.Hints(), 1}, {&inventory.MagicWands(), 1}, {&inventory.WildCards(), 1}};
    for (const auto& counter : counters) {
        // The row builder runs later, after the local array is gone, so the resource pointer and
        // the step are copied into it. The application is captured by reference and must outlive
        // the rows.
        rows.push_back({kRowHeight, [&app, resource = counter.first, step = counter.second](UIBehaviour& owner,
                                                                                           UINode& row) {
                            return std::unique_ptr<UIBehaviour_Component>(
                                std::make_unique<UI_Debug_ResourceView>(UI_Debug_ResourceView::Refs{
                                    .owner = owner,
                                    .row = row,
                                    .fonts = app.Fonts(),
                                    .localization = app.Localization(),
                                    .resource = *resource,
                                    .step = step,
                                }));
                        }});
    }
    return rows;
}

// Captures the analytics handler and not this, so the returned function stays usable after the
// composition is destroyed, as long as the handler lives. The amount and the multiplier are
// reported as separate values, not as their product, and the reward must have a resource, as its
// pointer is dereferenced unchecked.
ResourceSourceReport RewardsComposition::ReportSourceEvent() {
    AnalyticsEventsHandler& analytics = _refs.analytics;
    return [&analytics](const ResourceReward& reward) {
        analytics.SendResourceSourceEvent(*reward.resourceItem, reward.amount, reward.Multiplier(), reward.source);
    };
}

}  // namespace tenfold
