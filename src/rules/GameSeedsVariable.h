#pragma once

#include <cstdint>
#include <vector>

#include "framework/Variables.h"

namespace tenfold {

// A list of deal seeds that ships with the game.
class GameSeedsVariable : public IntArrayVariable {
public:
    using IntArrayVariable::IntArrayVariable;
    using IntArrayVariable::SetDefaultValue;

    // Makes `seeds` the default and puts the value back to it.
    void SetDefaultValue(const std::vector<std::int32_t>& seeds) {
        OverrideDefaultValue(IntArraySerializer::ToText(seeds));
        SetDefaultValue();
    }
};

}  // namespace tenfold
