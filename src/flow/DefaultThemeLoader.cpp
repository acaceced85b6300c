#include "flow/DefaultThemeLoader.h"

#include <string_view>

#include "engine/Log.h"

namespace tenfold {
namespace {


// A face set comes in two files, read side by side; the set is made once both have answered.
struct FaceSetLoad {
    std::shared_ptr<const PixelImage> atlas;
    std::optional<std::vector<std::uint8_t>> index;
    // Counted apart from the two results, since a failed read also answers but leaves its result
    // empty.
    int answers = 0;
};

}  // namespace

std::string DefaultThemeLoader::CardBackAddress(const std::string& assetName) {
    return "CardBacks/" + assetName + ".png";
}

std::string DefaultThemeLoader::CardFacesAddress(const std::string& assetName) {
    return "CardFaces/" + assetName + ".png";
}

std::string DefaultThemeLoader::CardFacesIndexAddress(const std::string& assetName) {
    return "CardFaces/" + assetName + ".atlas.json";
}

void DefaultThemeLoader::Preload(AssetStore& assetStore) {
    // These addresses must be the ones LoadThemes asks for, or the early work does not serve its
    // loads.
    assetStore.PreloadTexture(BackgroundAddress);
    assetStore.PreloadImage(CardBackAddress(DefaultAssetName));
    assetStore.PreloadImage(CardFacesAddress(DefaultAssetName));
    assetStore.PreloadBytes(CardFacesIndexAddress(DefaultAssetName));
}

void DefaultThemeLoader::LoadThemes() {
    // The flag is never cleared, so a second call does nothing. Repeated loads would push
    // _answered past kStartupLoads, and IsInitialized, which tests for equality, would turn false
    // again.
    if (_loading) {
        return;
    }
    _loading = true;
    _refs.assetStore.LoadTextureAsync(BackgroundAddress, [this, alive = _alive](std::shared_ptr<Texture> texture) {
        if (!*alive) {
            return;
        }
        _background = std::move(texture);
        if (_background) {
            _refs.onBackgroundLoadedEvent.Invoke();
        } else {
            Failed(BackgroundAddress, true);
        }
        // Counted after the slot is filled and its own event sent, so listeners to
        // onThemesInitialized find the slot settled.
        Answered(true);
    });
    _refs.assetStore.LoadImageAsync(CardBackAddress(DefaultAssetName), [this, alive = _alive](auto image) {
        if (!*alive) {
            return;
        }
        if (image) {
            _cardBack = PictureSprite::Whole(std::move(image));
            _refs.onCardBackLoadedEvent.Invoke();
        } else {
            Failed(CardBackAddress(DefaultAssetName), true);
        }
        Answered(true);
    });
    // Two files, but a single answer out of the three.
    LoadFaceSet(DefaultAssetName, true, true, true);
}

float DefaultThemeLoader::LoadProgress() const {
    return static_cast<float>(_answered) / static_cast<float>(kStartupLoads);
}

void DefaultThemeLoader::LoadCardBack(const std::string& assetName) {
    const std::string address = CardBackAddress(assetName);
    _refs.assetStore.LoadImageAsync(address, [this, address, alive = _alive](auto image) {
        if (!*alive) {
            return;
        }
        if (!image) {
            Failed(address, false);
            return;
        }
        _cardBack = PictureSprite::Whole(std::move(image));
        _refs.onCardBackLoadedEvent.Invoke();
    });
}

void DefaultThemeLoader::LoadCardFaces(CardFaceType type, const std::string& assetName) {
    if (type == CardFaceType::Preview) {
        Log::Warning("DefaultThemeLoader", "no slot takes the preview face set " + assetName);
        return;
    }
    LoadFaceSet(assetName, type == CardFaceType::Default, type == CardFaceType::Active, false);
}

void DefaultThemeLoader::LoadFaceSet(const std::string& assetName, bool intoDefault, bool intoActive, bool startup) {
    auto load = std::make_shared<FaceSetLoad>();
    const auto answer = [this, load, assetName, intoDefault, intoActive, startup] {
        // Whichever file comes second makes the set, so the order of arrival does not matter.
        if (++load->answers == 2) {
            OnFaceSetLoaded(assetName, std::move(load->atlas), load->index, intoDefault, intoActive, startup);
        }
    };
    _refs.assetStore.LoadImageAsync(CardFacesAddress(assetName), [load, answer, alive = _alive](auto image) {
        if (*alive) {
            load->atlas = std::move(image);
            answer();
        }
    });
    _refs.assetStore.LoadBytesAsync(CardFacesIndexAddress(assetName), [load, answer, alive = _alive](auto bytes) {
        if (*alive) {
            load->index = std::move(bytes);
            answer();
        }
    });
}

void DefaultThemeLoader::OnFaceSetLoaded(const std::string& assetName, std::shared_ptr<const PixelImage> atlas,
                                         const std::optional<std::vector<std::uint8_t>>& index, bool intoDefault,
                                         bool intoActive, bool startup) {
    const std::string address = CardFacesAddress(assetName);
    const SpriteAtlasFile sprites =
        index ? SpriteAtlasFile::Parse(std::string_view(reinterpret_cast<const char*>(index->data()), index->size()),
                                       CardFacesIndexAddress(assetName))
              : SpriteAtlasFile{};
    int missing = 0;
    CardFacesData set = CardFacesData::LoadDataFromAtlas(std::move(atlas), sprites, assetName, &missing);
    if (set.IsEmpty() || sprites.IsEmpty()) {
        Failed(address, startup);
        Answered(startup);
        return;
    }
    if (missing > 0) {
        Log::Warning("DefaultThemeLoader", address + " lacks " + std::to_string(missing) +
                                 " of its face pictures; the built-in faces stand in for those cards");
    }
    if (intoDefault) {
        _cardFacesDefault = set;
    }
    if (intoActive) {
        _cardFaces = std::move(set);
    }
    _refs.onCardFaceLoadedEvent.Invoke();
    Answered(startup);
}

void DefaultThemeLoader::Failed(const std::string& address, bool startup) {
    Log::Error("DefaultThemeLoader", "download theme failed for " + address +
                           (startup ? "; the plain look stands in" : "; the previous picture stays"));
}

void DefaultThemeLoader::Answered(bool startup) {
    if (!startup) {
        return;
    }
    ++_answered;
    // True just at the third start-up answer, so the event goes out once.
    if (IsInitialized()) {
        _refs.onThemesInitialized.Invoke();
    }
}

}  // namespace tenfold
