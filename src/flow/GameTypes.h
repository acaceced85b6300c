#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Serializers.h"
#include "framework/Variable.h"

namespace tenfold {

// The kind of game in play.
enum class GameTypes { Regular = 0, DailyChallenge = 1, JigsawEvent = 2, JourneysEvent = 3 };

// Stored as the type's number; a number outside the known types does not decode.
struct GameTypesSerializer {
    static std::string ToText(GameTypes type) { return IntSerializer::ToText(static_cast<std::int32_t>(type)); }
    static std::optional<GameTypes> FromText(std::string_view text) {
        const auto number = IntSerializer::FromText(text);
        if (!number || *number < 0 || *number > 3) {
            return std::nullopt;
        }
        return static_cast<GameTypes>(*number);
    }
};

class GameTypeVariable : public Variable<GameTypes, GameTypesSerializer> {
public:
    using Variable::Variable;
    void SetDefaultGameType() { SetValue(GameTypes::Regular); }
};

}  // namespace tenfold
