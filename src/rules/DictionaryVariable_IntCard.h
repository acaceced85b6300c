#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Variable.h"
#include "rules/Card.h"

namespace tenfold {

// Kept only while a selection is open, never written to the player's data.
struct NotStoredCardMapSerializer {
    static std::string ToText(const std::map<int, CardPtr>&) { return {}; }
    static std::optional<std::map<int, CardPtr>> FromText(std::string_view) { return std::nullopt; }
};

// The wild cards' choice: board column index to the card offered for it; empty while no selection is open.
class DictionaryVariable_IntCard : public Variable<std::map<int, CardPtr>, NotStoredCardMapSerializer> {
public:
    using Variable::Variable;
};

}  // namespace tenfold
