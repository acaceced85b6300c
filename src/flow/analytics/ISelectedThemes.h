#pragma once

#include <string>
#include <vector>

namespace tenfold {

// The themes in use, by the ids the reports name them with. The themes feature answers it; until it exists the
// built-in theme is in use everywhere.
class ISelectedThemes {
public:
    virtual ~ISelectedThemes() = default;
    virtual std::string BackgroundId() const = 0;
    virtual std::string CardFaceId() const = 0;
    virtual std::string CardBackId() const = 0;
    virtual std::string EffectId() const = 0;
    // Every win animation the player has switched on.
    virtual std::vector<std::string> WinAnimationIds() const = 0;
};

}  // namespace tenfold
