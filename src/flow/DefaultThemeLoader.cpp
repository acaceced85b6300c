#include "flow/DefaultThemeLoader.h"

#include "engine/Log.h"

namespace tenfold {

void DefaultThemeLoader::Preload(AssetStore& assetStore) {
    for (const auto& load : kLoads) {
        assetStore.PreloadTexture(load.second);
    }
}

void DefaultThemeLoader::LoadThemes() {
    if (_loading) {
        return;
    }
    _loading = true;
    for (const auto& [slot, address] : kLoads) {
        _refs.assetStore.LoadTextureAsync(address, [this, slot, address, alive = _alive](std::shared_ptr<Texture> texture) {
            if (*alive) {
                OnLoaded(slot, address, std::move(texture));
            }
        });
    }
}

float DefaultThemeLoader::LoadProgress() const { return static_cast<float>(_answered) / static_cast<float>(kSlotCount); }

void DefaultThemeLoader::OnLoaded(Slot slot, const std::string& address, std::shared_ptr<Texture> texture) {
    _slots[slot] = std::move(texture);
    ++_answered;
    if (!_slots[slot]) {
        Log::Error("DefaultThemeLoader", "download theme failed for " + address + "; the plain look stands in");
    } else if (slot == kBackground) {
        _refs.onBackgroundLoadedEvent.Invoke();
    }
    if (IsInitialized()) {
        _refs.onThemesInitialized.Invoke();
    }
}

}  // namespace tenfold
