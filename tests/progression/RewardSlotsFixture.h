/*
 * Sets up reward slots with real views and stands in for what the collecting buttons wait on:
 * adverts, flights and themes. The stubs record a request and keep its callbacks, and nothing
 * moves on until a test answers them, which lets it look at the state in between. Tests put
 * rewards into the slots, hand Slots() and Report() to a button, click, and then step frames or
 * land flights. The slots belong to the fixture and are only lent to the buttons.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StarsFixture.h"
#include "engine/FontLibrary.h"
#include "engine/tween/TweenManager.h"
#include "progression/UI_RewardCollectionBase.h"
#include "progression/rewards/RewardSlots.h"
#include "progression/rewards/UI_RewardThemesCollection.h"
#include "services/IRewardedAds.h"
#include "services/Resource_HardCurrency.h"

namespace tenfold {

// A rewarded advert that answers when the test says.
struct RewardedAdsStub : IRewardedAds {
    // Only the latest request can be answered, as a new one replaces its callbacks; placements
    // remembers them all.
    void ShowRewarded(const std::string& placement, RewardedAdCallbacks callbacks) override {
        placements.push_back(placement);
        pending = std::move(callbacks);
    }
    // The callbacks are taken out of pending before one is called, so an answer that asks for the
    // next advert leaves its new request in place, and answering twice does nothing the second
    // time.
    void Watch() { Answer(std::exchange(pending, {}).onRewarded); }
    void Refuse() { Answer(std::exchange(pending, {}).onNotRewarded); }
    void Missing() { Answer(std::exchange(pending, {}).onNotLoaded); }
    static void Answer(const std::function<void()>& answer) {
        // An outcome nobody listens to is empty, and calling an empty std::function would throw.
        if (answer) {
            answer();
        }
    }
    std::vector<std::string> placements;
    RewardedAdCallbacks pending;
};

// A flight the test lands by hand: it keeps what the collecting button asked for.
struct HeldFlight : UI_RewardCollectionBase {
    // The three lists grow together, so one index names the same flight in all of them.
    void OnCollected(Vector2 start, std::function<void()> onComplete, std::function<void(float)> onProgress) override {
        starts.push_back(start);
        completions.push_back(std::move(onComplete));
        progresses.push_back(std::move(onProgress));
    }
    // A flight may come without a progress callback, and then this does nothing; an index with no
    // flight throws from at().
    void Progress(std::size_t flight, float progress) {
        if (progresses.at(flight)) {
            progresses[flight](progress);
        }
    }
    void Land(std::size_t flight) {
        // Full progress comes before the completion, so the counter has reached its total when the
        // collector hears of the arrival.
        Progress(flight, 1.0f);
        completions.at(flight)();
    }
    std::vector<Vector2> starts;
    std::vector<std::function<void()>> completions;
    std::vector<std::function<void(float)>> progresses;
};

// Themes with a few locked ones per category, unlocked in order; previews arrive when the test says.
struct LockedThemes : IThemeUnlocks, IThemePreviews {
    bool HasThemesToBeUnlocked(ThemesCategories category, int count) const override {
        return static_cast<int>(Locked(category).size()) >= count;
    }
    // The count starts at 1: with two card backs locked, 1 gives cardback_2 and 2 gives
    // cardback_3, while 0 or 3 gives an empty id. Unlocking one moves the later ones up a place.
    std::string GetNextLockedThemeId(ThemesCategories category, int count) const override {
        const auto locked = Locked(category);
        return count >= 1 && count <= static_cast<int>(locked.size()) ? locked[count - 1] : std::string();
    }
    void SetUnlocked(ThemesCategories, const std::string& id) override { unlocked.push_back(id); }
    void LoadPreview(ThemesCategories, const std::string& id, std::function<void(const Sprite&)> onLoaded) override {
        previewsAsked.push_back(id);
        previewCallbacks.push_back(std::move(onLoaded));
    }
    // Worked out anew on each call from the catalogue less what is unlocked, in catalogue order,
    // so a test may change either list midway.
    std::vector<std::string> Locked(ThemesCategories category) const {
        std::vector<std::string> ids;
        for (const auto& id : catalogue) {
            // An id belongs to the category whose name it begins with.
            if (id.starts_with(std::string(ThemesCategoryName(category))) &&
                std::find(unlocked.begin(), unlocked.end(), id) == unlocked.end()) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    std::vector<std::string> catalogue{"cardback_2", "cardback_3", "background_4"};
    std::vector<std::string> unlocked;
    std::vector<std::string> previewsAsked;
    std::vector<std::function<void(const Sprite&)>> previewCallbacks;
};

// Three resource slots and one theme slot on a bare canvas, the inventory they fill and what was reported.
class RewardSlotsFixture : public StarsFixture {
protected:
    RewardSlotsFixture() {
        for (int i = 0; i < 3; ++i) {
            resourceSlots.push_back(std::make_unique<UI_ResourceReward>(UI_ResourceReward::Refs{
                .parent = canvas,
                .fonts = fonts,
                .localization = localization,
                .icons = icons,
                .tweens = tweens,
                .hasTitle = true,
                .context = "x{0}",
                .name = "Slot" + std::to_string(i),
            }));
            // The slots stand at 0, 300 and 600, so the start of a flight tells which slot it left
            // from.
            resourceSlots.back()->Root().SetLocalPosition({300.0f * static_cast<float>(i), 0});
        }
        // One stub serves as both the unlocks and the previews, so both sides know the same
        // themes.
        themeSlot = std::make_unique<UI_ThemeReward>(UI_ThemeReward::Refs{
            .parent = canvas,
            .fonts = fonts,
            .localization = localization,
            .icons = icons,
            .tweens = tweens,
            .themesManager = themes,
            .previews = themes,
            .newThemeCategoriesVariable = newThemeCategories,
            .onPlayThemesAnimation = onPlayThemesAnimation,
            .name = "ThemeSlot",
        });
    }

    // The pointers are borrowed from the fixture's unique_ptrs and must not be used after it is
    // gone.
    RewardSlots Slots() {
        RewardSlots slots;
        for (auto& slot : resourceSlots) {
            slots.resources.push_back(slot.get());
        }
        slots.themes.push_back(themeSlot.get());
        return slots;
    }
    // Writes a line such as "coins 50 star_chest_multiplied". The amount already includes the
    // multiplier, and the report holds the fixture by pointer.
    ResourceSourceReport Report() {
        return [this](const ResourceReward& reward) {
            reports.push_back(reward.resourceItem->Id() + " " + std::to_string(reward.TotalAmount()) + " " +
                              reward.source + (reward.Multiplier() >= 2 ? "_multiplied" : ""));
        };
    }
    // A null flight means that the reward has no animation and is granted directly.
    std::shared_ptr<ResourceReward> Reward(Resource& resource, int amount, UI_RewardCollectionBase* flight) {
        return std::make_shared<ResourceReward>(resource, amount, "star_chest", flight);
    }
    // Steps frames of a tenth of a second until `seconds` have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f)); }

    FontLibrary fonts;
    StringVariable language{dispatcher, "language", "en"};
    // Reads the real texts of the source tree, in English; the titles the tests compare come from
    // there.
    LocalizationSystem localization{language, std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "localization"};
    RewardIcons icons;
    TweenManager tweens;
    UINode canvas{"Canvas"};
    Resource_HardCurrency coins{storage, dispatcher, "coins", "coins", "icon_coins", 40};
    Resource hints{storage, dispatcher, "hints", "hints", "icon_hints", 3};
    LockedThemes themes;
    IntArrayVariable newThemeCategories{dispatcher, "new_theme_categories", {}};
    ThemeRewardAnimationEvent onPlayThemesAnimation;
    UI_RewardThemesCollection themesFlight{onPlayThemesAnimation};
    RewardedAdsStub ads;
    HeldFlight coinsFlight;
    std::vector<std::string> reports;
    // Declared after the canvas, fonts, icons and tweens the slots are built with, so the slots
    // are destroyed before them.
    std::vector<std::unique_ptr<UI_ResourceReward>> resourceSlots;
    std::unique_ptr<UI_ThemeReward> themeSlot;
};

}  // namespace tenfold
