#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AssetStore.h"
#include "flow/IThemeAssets.h"
#include "framework/Events.h"
#include "rules/CardFaceType.h"

namespace tenfold {

// Loads theme art through the asset store into the slots the board draws from: the background, the card back and
// the card faces, a face set being an atlas cut into its pieces. At start the default theme fills every slot;
// once each of those loads has answered, success or not, the themes count as initialized. A load that fails is
// logged once and leaves its slot as it was: empty at start, so the board takes its plain look, or the picture it
// had before a later load.
class DefaultThemeLoader : public IThemeAssets {
public:
    struct Refs {
        AssetStore& assetStore;
        SimpleEvent& onThemesInitialized;
        SimpleEvent& onBackgroundLoadedEvent;
        SimpleEvent& onCardBackLoadedEvent;
        SimpleEvent& onCardFaceLoadedEvent;
    };

    static constexpr const char* DefaultAssetName = "default";
    static constexpr const char* BackgroundAddress = "Backgrounds/default.png";

    explicit DefaultThemeLoader(Refs refs) : _refs(refs) {}
    DefaultThemeLoader(const DefaultThemeLoader&) = delete;
    DefaultThemeLoader& operator=(const DefaultThemeLoader&) = delete;
    ~DefaultThemeLoader() override { *_alive = false; }

    // Where a theme's art lies in the store: "CardBacks/" and "CardFaces/" with the asset name; a face set's atlas
    // has its index beside it.
    static std::string CardBackAddress(const std::string& assetName);
    static std::string CardFacesAddress(const std::string& assetName);
    static std::string CardFacesIndexAddress(const std::string& assetName);

    // Starts decoding the theme's art as soon as the store exists, long before the loading screen asks for it, so
    // its loads find the pictures ready. The loads are still what start-up waits for.
    static void Preload(AssetStore& assetStore);

    void LoadThemes();
    // The share of the start-up loads that have answered, from 0 to 1.
    float LoadProgress() const;
    bool IsInitialized() const { return _answered == kStartupLoads; }

    // Puts another back or face set in its slot once it has loaded; the board redraws from it. The board has no
    // slot for a preview set: one asked for is refused with a log line.
    void LoadCardBack(const std::string& assetName);
    void LoadCardFaces(CardFaceType type, const std::string& assetName);

    std::shared_ptr<Texture> Background() const override { return _background; }
    const PictureSprite& CardBack() const override { return _cardBack; }
    const CardFacesData& CardFaces() const override { return _cardFaces; }
    const CardFacesData& CardFaces_Default() const override { return _cardFacesDefault; }

private:
    static constexpr int kStartupLoads = 3;

    // The start-up load of the default set fills the default and the selected slot at once.
    void LoadFaceSet(const std::string& assetName, bool intoDefault, bool intoActive, bool startup);
    void OnFaceSetLoaded(const std::string& assetName, std::shared_ptr<const PixelImage> atlas,
                         const std::optional<std::vector<std::uint8_t>>& index, bool intoDefault, bool intoActive,
                         bool startup);
    void Failed(const std::string& address, bool startup);
    void Answered(bool startup);

    Refs _refs;
    std::shared_ptr<Texture> _background;
    PictureSprite _cardBack;
    CardFacesData _cardFaces;
    CardFacesData _cardFacesDefault;
    int _answered = 0;
    bool _loading = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tenfold
