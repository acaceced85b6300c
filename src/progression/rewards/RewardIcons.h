#pragma once

#include <map>
#include <string>

#include "engine/Color.h"
#include "engine/Sprite.h"

namespace tenfold {

class RenderBackend;

// The pictures of the rewards by their icon name ("icon_coins", "icon_stars", ...), drawn in code once. Without a
// renderer (unit tests) there are none and slots show a block of the icon's colour instead.
class RewardIcons {
public:
    RewardIcons() = default;
    static RewardIcons Make(RenderBackend& backend);

    // An empty sprite for a name without a picture.
    Sprite Get(const std::string& icon) const;
    // What an icon without a picture is drawn in.
    static Color FallbackColor(const std::string& icon);

    static constexpr int kIconSize = 128;

private:
    std::map<std::string, Sprite, std::less<>> _sprites;
};

}  // namespace tenfold
