#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/JsonRecord.h"
#include "framework/Variable.h"
#include "rules/CardValue.h"

namespace tenfold {

// The board's counts and the timing of card animations; the constructor gives the defaults.
struct BoardSettings {
    int CountOfColumnsOnBoard = 10;
    int CountOfColumnsInFoundation = 8;
    int CountOfCardsInFoundation = 13;
    int InitialCountOfCardsOnBoard = 54;
    float CardScaleCoef = 0.975f;
    float MoveDuration = 0.3f;
    float MoveToFoundationDuration = 0.1f;
    float MoveToFoundationDelay = 0.06f;
    float HalfFlipDuration = 0.05f;

    int CountOfCardsTotal() const { return CountOfColumnsInFoundation * CountOfCardsInFoundation; }
    int InitialCountOfClosedCardsOnBoard() const { return InitialCountOfCardsOnBoard - CountOfColumnsOnBoard; }
    CardValue MaxCardValue() const { return static_cast<CardValue>(CountOfCardsInFoundation); }
    // Negative when a short deck leaves no stock at all.
    int CountOfColumnsInStock() const;

    // Counts the rules can divide by and index with; a stored record that fails this is not taken.
    bool IsSound() const;

    bool operator==(const BoardSettings&) const = default;
};

void to_json(Json& json, const BoardSettings& settings);
void from_json(const Json& json, BoardSettings& settings);

struct BoardSettingsSerializer {
    static std::string ToText(const BoardSettings& settings) { return JsonSerializer<BoardSettings>::ToText(settings); }
    static std::optional<BoardSettings> FromText(std::string_view text);
};

using BoardSettingsVariable = Variable<BoardSettings, BoardSettingsSerializer>;

}  // namespace tenfold
