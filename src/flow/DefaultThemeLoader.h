#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/AssetStore.h"
#include "flow/IThemeAssets.h"
#include "framework/Events.h"

namespace tenfold {

// Loads the default theme's art through the asset store: the background, the card back and the card faces. Each
// load that fails is logged and leaves its slot empty, so the board takes its plain look; once every load has
// answered, success or not, the themes count as initialized.
class DefaultThemeLoader : public IThemeAssets {
public:
    struct Refs {
        AssetStore& assetStore;
        SimpleEvent& onThemesInitialized;
        SimpleEvent& onBackgroundLoadedEvent;
    };

    static constexpr const char* BackgroundAddress = "Backgrounds/default.png";
    static constexpr const char* CardBackAddress = "CardBacks/default.png";
    static constexpr const char* CardFacesAddress = "CardFaces/default.png";

    explicit DefaultThemeLoader(Refs refs) : _refs(refs) {}
    DefaultThemeLoader(const DefaultThemeLoader&) = delete;
    DefaultThemeLoader& operator=(const DefaultThemeLoader&) = delete;
    ~DefaultThemeLoader() override { *_alive = false; }

    // Starts decoding the theme's art as soon as the store exists, long before the loading screen asks for it, so
    // its loads find the pictures ready. The loads are still what start-up waits for.
    static void Preload(AssetStore& assetStore);

    void LoadThemes();
    // The share of the loads that have answered, from 0 to 1.
    float LoadProgress() const;
    bool IsInitialized() const { return _answered == kSlotCount; }

    std::shared_ptr<Texture> Background() const override { return _slots[kBackground]; }
    std::shared_ptr<Texture> CardBack() const { return _slots[kCardBack]; }
    std::shared_ptr<Texture> CardFaces() const { return _slots[kCardFaces]; }

private:
    enum Slot { kBackground = 0, kCardBack = 1, kCardFaces = 2, kSlotCount = 3 };
    static constexpr std::pair<Slot, const char*> kLoads[] = {
        {kBackground, BackgroundAddress}, {kCardBack, CardBackAddress}, {kCardFaces, CardFacesAddress}};

    void OnLoaded(Slot slot, const std::string& address, std::shared_ptr<Texture> texture);

    Refs _refs;
    std::array<std::shared_ptr<Texture>, kSlotCount> _slots;
    int _answered = 0;
    bool _loading = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
