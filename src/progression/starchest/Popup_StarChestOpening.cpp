/*
 * Shows the contents of an opened star chest and holds the player there until they are claimed or
 * given up. The chest event leads through OnChestRewards to Open, whose callback fills the slots,
 * lays them out and starts the opening animation. Three button objects share the same slots, and
 * each reports to OnRewardsDealtWith when it is done. That announces the claim once per chest and
 * then steps back through the UI states to the game-over screen.
 */
#include "progression/starchest/Popup_StarChestOpening.h"

#include <map>

#include "engine/Log.h"

namespace tenfold {
namespace {

constexpr Vector2 kOpeningChestSize{460, 368};
constexpr Vector2 kOpeningGlowSize{900, 900};
constexpr Vector2 kOpeningButtonSize{420, 140};
constexpr float kOpeningChestY = 230.0f;
constexpr float kOpeningRewardsY = -200.0f;
constexpr float kOpeningButtonsY = 130.0f;
constexpr float kOpeningButtonsSpread = 235.0f;
constexpr float kOpeningAdMarkWidth = 60.0f;
// More often than that the same popup is never open above the game-over screen; a longer way back is a loop.
constexpr int kOpeningMostStatesBack = 32;

}  // namespace

Popup_StarChestOpening::Popup_StarChestOpening(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_StarChestOpening"),
      _refs(refs),
      _texts(refs.localizationSystem) {
    // AddButton, called from Build, reads _refs and _texts, so Build can only run once both are
    // initialized.
    Build(refs);
}

Popup_StarChestOpening::~Popup_StarChestOpening() {
    // Disabled while the object is still whole: from a base destructor, a virtual call would no
    // longer reach this class's OnDisabled.
    Disable();
    _animation.reset();
    // The button objects were given raw pointers to the slots, so they are destroyed before the
    // slots are.
    _giveUp.reset();
    _claimWithAd.reset();
    _claim.reset();
    _themeSlots.clear();
    _resourceSlots.clear();
}

void Popup_StarChestOpening::Build(const Refs& refs) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.art.frame, kPanelSize, {0, 0});
    // The rewards wait for the player's choice: nothing beside the buttons closes the popup.
    frame.fader->SetInteractable(false);
    _fader = frame.fader;
    SetClosesOnBackKey(false);
    _texts.Bind(*frame.title, "star_chest");
    UINode& panel = *frame.panel;

    auto& glow = panel.AddChild<Image>("Glow");
    glow.Place({0.5f, 0.5f}, {0, kOpeningChestY}, kOpeningGlowSize);
    glow.SetSprite(refs.art.glow);
    glow.SetColor(refs.art.glow.IsValid() ? Color::White() : StarChestArt::kStarColor);
    glow.SetRaycastTarget(false);
    // Both chests get the same place and size, so swapping one for the other does not shift the
    // picture. Neither they nor the glow take clicks.
    const auto addChest = [&](const char* name, const Sprite& sprite) -> Image& {
        auto& chest = panel.AddChild<Image>(name);
        chest.Place({0.5f, 0.5f}, {0, kOpeningChestY}, kOpeningChestSize);
        chest.SetSprite(sprite);
        chest.SetColor(sprite.IsValid() ? Color::White() : StarChestArt::kChestColor);
        chest.SetRaycastTarget(false);
        return chest;
    };
    Image& closed = addChest("ChestClosed", refs.art.chestClosed);
    Image& open = addChest("ChestOpen", refs.art.chestOpen);
    _glow = &glow;
    _chestClosed = &closed;
    _chestOpen = &open;

    auto& rewards = panel.AddChild<UINode>("Rewards");
    rewards.Place({0.5f, 0.5f}, {0, kOpeningRewardsY}, {kSlotSpacing * kSlots, UI_ResourceReward::kSize.y});
    _rewards = &rewards;
    // Plain pointers to the slots, handed to all three button objects. The slots are held by
    // unique_ptr, so a growing vector moves the owners and not the slots, and these pointers stay
    // valid.
    RewardSlots slots;
    for (std::size_t i = 0; i < kSlots; ++i) {
        _resourceSlots.push_back(std::make_unique<UI_ResourceReward>(UI_ResourceReward::Refs{
            .parent = rewards,
            .fonts = refs.fonts,
            .localization = refs.localizationSystem,
            .icons = refs.icons,
            .tweens = refs.tweens,
            .hasTitle = true,
            .name = "ResourceSlot_" + std::to_string(i),
        }));
        slots.resources.push_back(_resourceSlots.back().get());
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        _themeSlots.push_back(std::make_unique<UI_ThemeReward>(UI_ThemeReward::Refs{
            .parent = rewards,
            .fonts = refs.fonts,
            .localization = refs.localizationSystem,
            .icons = refs.icons,
            .tweens = refs.tweens,
            .themesManager = refs.themesManager,
            .previews = refs.previews,
            .newThemeCategoriesVariable = refs.newThemeCategoriesVariable,
            .onPlayThemesAnimation = refs.onPlayThemesAnimation,
            .name = "ThemeSlot_" + std::to_string(i),
        }));
        slots.themes.push_back(_themeSlots.back().get());
    }

    // Claim stands in the middle and the other two 235 to either side. With buttons 420 wide, the
    // outer pair leaves a gap of 50 between them, but Claim overlaps both, so the layout suits
    // either Claim alone or the pair.
    Button& claim =
        AddButton(panel, "Claim", {0, kOpeningButtonsY}, refs.art.acceptButton, StarChestArt::kAcceptColor, "claim");
    Button& claimWithAd = AddButton(panel, "ClaimWithAd", {kOpeningButtonsSpread, kOpeningButtonsY},
                                    refs.art.acceptButton, StarChestArt::kAcceptColor, "claim", kOpeningAdMarkWidth);
    // The advert's play mark, so the player knows this claim shows a video first.
    auto& adMark = claimWithAd.AddChild<Text>(refs.fonts, "AdMark");
    // The mark's centre is at 60 / 2 + 20 = 50, so it ends at 80, while the caption of this button
    // starts at 24 + 60 = 84. Changing the mark's width moves both.
    adMark.Place({0, 0.5f}, {kOpeningAdMarkWidth / 2 + 20, 4}, {kOpeningAdMarkWidth, 90});
    adMark.SetFontSize(48);
    adMark.SetText("\u25B6");
    adMark.SetShadow(Color{0, 0, 0, 0.3f}, {0, -4});
    Button& giveUp = AddButton(panel, "GiveUp", {-kOpeningButtonsSpread, kOpeningButtonsY}, refs.art.declineButton,
                               StarChestArt::kDeclineColor, "no_thanks");
    // The two claims differ only in their button and in whether an advert comes first; slots and
    // placement are the same.
    const auto collectRefs = [&](Button& button, bool shouldWatchAds) {
        return UIButton_CollectRewardResources::Refs{.button = button,
                                                     .slots = slots,
                                                     .ads = refs.ads,
                                                     .routines = refs.routines,
                                                     .starsManager = refs.starsManager,
                                                     .reportSourceEvent = refs.reportSourceEvent,
                                                     .shouldWatchAds = shouldWatchAds,
                                                     .placement = "collect_star_chest"};
    };
    _claim = std::make_unique<UIButton_CollectRewardResources>(collectRefs(claim, false));
    _claimWithAd = std::make_unique<UIButton_CollectRewardResources>(collectRefs(claimWithAd, true));
    _giveUp = std::make_unique<UIButton_GiveUpRewardResources>(
        UIButton_GiveUpRewardResources::Refs{.button = giveUp, .slots = slots, .routines = refs.routines});
    // Once the rewards set off, or are crossed out, the choice is made: no other button may grant or refuse them.
    _claim->_onWaitForRewards.push_back([this] { _animation->HideButtons(); });
    _claimWithAd->_onWaitForRewards.push_back([this] { _animation->HideButtons(); });
    giveUp.onClick.AddListener([this] { _animation->HideButtons(); });
    _claim->_onAllRewardsCollected.push_back([this] { OnRewardsDealtWith(); });
    _claimWithAd->_onAllRewardsCollected.push_back([this] { OnRewardsDealtWith(); });
    _giveUp->_onAllRewardsCollected.push_back([this] { OnRewardsDealtWith(); });

    _animation = std::make_unique<UI_StarChestOpeningAnimation>(
        *this, UI_StarChestOpeningAnimation::Refs{.tweens = refs.tweens,
                                                  .routines = refs.routines,
                                                  .chestClosed = closed,
                                                  .chestOpen = open,
                                                  .glow = glow,
                                                  .rewards = rewards,
                                                  .claimButton = claim,
                                                  .claimWithAdButton = claimWithAd,
                                                  .giveUpButton = giveUp,
                                                  .adForRewardsActiveConfig = refs.adForRewardsActiveConfig,
                                                  .adForRewardsUnlockLevelConfig = refs.adForRewardsUnlockLevelConfig,
                                                  .currentLevel = refs.currentLevel,
                                                  .openChestSound = refs.openChestSound});
}

Button& Popup_StarChestOpening::AddButton(UINode& panel, const char* name, Vector2 position, const Sprite& sprite,
                                          const Color& color, const char* key, float leftInset) {
    auto& button = panel.AddChild<Button>(name);
    button.Place({0.5f, 0}, position, kOpeningButtonSize);
    button.SetSprite(sprite);
    button.SetType(ImageType::Sliced);
    // White leaves a valid sprite's own colours as they are; the given colour only stands in for a
    // sprite that is not valid.
    button.SetColor(sprite.IsValid() ? Color::White() : color);
    auto& caption = button.AddChild<Text>(_refs.fonts, "Caption");
    // leftInset widens the left margin alone, to keep the caption clear of a mark placed there.
    caption.Stretch(24 + leftInset, 12, 24, 0);
    caption.SetFontSize(52);
    caption.SetFace(FontFace::SansBold);
    caption.SetWrap(false);
    caption.SetAutoShrink(true);
    caption.SetShadow(Color{0, 0, 0, 0.3f}, {0, -4});
    _texts.Bind(caption, key, TextCase::Upper);
    return button;
}

void Popup_StarChestOpening::OnEnabled() {
    // The popup has to listen before it is open, because this event is what opens it. The
    // subscription therefore follows enabling and disabling, not opening and closing.
    _rewardsSubscription = _refs.starChestRewardsEvent.Subscribe(
        [this](const ResourceRewards& resources, const std::vector<ThemeReward>& themes) {
            OnChestRewards(resources, themes);
        });
}

void Popup_StarChestOpening::OnDisabled() {
    _rewardsSubscription.Reset();
}

void Popup_StarChestOpening::OnChestRewards(const ResourceRewards& resources, const std::vector<ThemeReward>& themes) {
    if (resources.size() > kSlots || themes.size() > kSlots) {
        Log::Warning("Popup_StarChestOpening", "a chest of " + std::to_string(resources.size()) + " resources and " +
                                                   std::to_string(themes.size()) + " themes has only " +
                                                   std::to_string(kSlots) + " slots of each; the rest is not shown");
    }
    // The rewards are captured by value, so the callback does not depend on the event's arguments
    // still being there when it runs. The slots are filled before the animation is told, so it
    // starts on the new contents.
    Open([this, resources, themes] {
        Fill(resources, themes);
        _animation->OnChestRewards();
    });
}

void Popup_StarChestOpening::Fill(const ResourceRewards& resources, const std::vector<ThemeReward>& themes) {
    // Each new chest may be claimed again; without this reset, OnRewardsDealtWith would ignore
    // every chest after the first.
    _dealtWith = false;
    for (std::size_t i = 0; i < _resourceSlots.size(); ++i) {
        if (i < resources.size()) {
            // The multiplier is reset before the slot takes the reward, because SetResourceItem
            // writes the amount at once and would otherwise show the old total.
            resources[i]->ResetMultiplier();
        }
        _resourceSlots[i]->SetResourceItem(i < resources.size() ? resources[i] : nullptr);
    }
    // A second theme of one category shows the one after the first, and only while there are two left to unlock.
    std::map<ThemesCategories, int> orders;
    // Runs over all slots, not just over the rewards, so that slots left from a fuller chest are
    // emptied.
    for (std::size_t i = 0; i < _themeSlots.size(); ++i) {
        std::optional<ThemeReward> reward;
        int order = 1;
        if (i < themes.size()) {
            // The count starts at 0 for a new category, so two themes of one category get orders 1
            // and 2. If only one is still locked, the second fails the check below and its slot
            // stays empty.
            order = ++orders[themes[i].themeCategory];
            if (_refs.themesManager.HasThemesToBeUnlocked(themes[i].themeCategory, order)) {
                reward = themes[i];
            }
        }
        _themeSlots[i]->InitThemeReward(reward, order);
    }
    LayOutSlots();
}

// The slots that hold something stand side by side in the middle; empty ones are hidden.
void Popup_StarChestOpening::LayOutSlots() {
    std::vector<UINode*> shown;
    for (const auto& slot : _resourceSlots) {
        slot->Root().SetActive(slot->ResourceItem() != nullptr);
        if (slot->ResourceItem()) {
            shown.push_back(&slot->Root());
        }
    }
    for (const auto& slot : _themeSlots) {
        // A reward alone is not enough: when no locked theme was found for it the id is empty, and
        // there would be nothing to show.
        const bool filled = slot->Reward().has_value() && !slot->Id().empty();
        slot->Root().SetActive(filled);
        if (filled) {
            shown.push_back(&slot->Root());
        }
    }
    // The row is centred on 0: three slots start at minus one spacing and stand at -1, 0 and 1
    // spacings, while two stand at -0.5 and 0.5. Nothing is subtracted when the list is empty,
    // since an unsigned 0 - 1 would wrap round to a huge number.
    const float first = -kSlotSpacing * static_cast<float>(shown.size() - (shown.empty() ? 0 : 1)) / 2.0f;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        shown[i]->SetAnchor({0.5f, 0.5f});
        shown[i]->SetAnchoredPosition({first + kSlotSpacing * static_cast<float>(i), 0});
    }
}

void Popup_StarChestOpening::ActivateContent() {
    // Sprite and colour are set together, as in Build, so that on each activation the colour fits
    // whether the sprite is valid by then.
    const auto apply = [](Image& image, const Sprite& sprite, const Color& fallback) {
        image.SetSprite(sprite);
        image.SetColor(sprite.IsValid() ? Color::White() : fallback);
    };
    apply(*_glow, _refs.art.glow, StarChestArt::kStarColor);
    apply(*_chestClosed, _refs.art.chestClosed, StarChestArt::kChestColor);
    apply(*_chestOpen, _refs.art.chestOpen, StarChestArt::kChestColor);
    // Over the game-over screen its own dimming already lies beneath.
    _fader->SetActive(!_refs.gameManager.IsGameCompleted);
}

void Popup_StarChestOpening::OnRewardsDealtWith() {
    // One chest is claimed once, however its buttons were pressed.
    if (_dealtWith) {
        return;
    }
    // Set before the event is raised, so that a listener which leads back here finds the chest
    // already dealt with.
    _dealtWith = true;
    _refs.onStarChestRewardsClaimedEvent.Invoke();
    BackToGameOverState();
}

void Popup_StarChestOpening::BackToGameOverState() {
    // The check comes before each step back, so nothing is closed when the game-over state is
    // already current. Reaching the empty popup also ends the walk, because then there is no popup
    // left to leave.
    for (int step = 0; step < kOpeningMostStatesBack; ++step) {
        const UIStateBase* current = uiSystem.CurrentState();
        if (current == _gameOverState || uiSystem.GetLastPopup() == &uiSystem.GetEmptyPopup()) {
            return;
        }
        uiSystem.OnBack();
    }
    Log::Warning("Popup_StarChestOpening", "the way back to the game-over screen did not end; it stops here");
}

}  // namespace tenfold
