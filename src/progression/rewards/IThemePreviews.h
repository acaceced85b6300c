#pragma once

#include <functional>
#include <string>

#include "engine/Sprite.h"
#include "flow/ThemesCategories.h"

namespace tenfold {

// The small picture of a theme that reward slots show; it may come later (a download) or not at all.
class IThemePreviews {
public:
    virtual ~IThemePreviews() = default;
    // Calls back once, on the main thread, with the preview or with an empty sprite when there is none.
    virtual void LoadPreview(ThemesCategories category, const std::string& id,
                             std::function<void(const Sprite&)> onLoaded) = 0;
};

}  // namespace tenfold
