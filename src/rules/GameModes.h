#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Serializers.h"
#include "framework/Variable.h"

namespace tenfold {

// The number of suits in the deck.
enum class GameModes { Unknown = 0, OneSuit = 1, TwoSuits = 2, ThreeSuits = 3, FourSuits = 4 };

// Stored as the mode's number; a number outside the known modes does not decode.
struct GameModesSerializer {
    static std::string ToText(GameModes mode) { return IntSerializer::ToText(static_cast<std::int32_t>(mode)); }
    static std::optional<GameModes> FromText(std::string_view text) {
        const auto number = IntSerializer::FromText(text);
        if (!number || *number < 0 || *number > 4) {
            return std::nullopt;
        }
        return static_cast<GameModes>(*number);
    }
};

using GameModeVariable = Variable<GameModes, GameModesSerializer>;

}  // namespace tenfold
