/*
 * Works out how many stock piles the settings lead to, checks the counts and converts the settings
 * to JSON and back. FromText passes a decoded record on only when IsSound accepts it; otherwise
 * the variable that loads it keeps its current value. The floats take a detour through decimal
 * text on the way out so that the stored numbers stay short.
 */
#include "rules/BoardSettings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Log.h"

namespace tenfold {
namespace {

// A float is stored with its shortest decimal form ("0.975"), not with the digits of its double widening.
double StoredFloat(float value) {
    // to_chars writes no terminating zero, hence the string built from the two pointers before
    // strtod. Widened directly, 0.975f would become about 0.97500002.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    return std::strtod(std::string(text, end).c_str(), nullptr);
}

}  // namespace

int BoardSettings::CountOfColumnsInStock() const {
    // Keeps the division below from dividing by zero when the settings have not passed IsSound.
    if (CountOfColumnsOnBoard <= 0) {
        return 0;
    }
    // Divided as doubles so that a partly filled pile counts as a whole one. The defaults give (8
    // * 13 - 54) / 10 = 5 piles; with 7 cards per foundation it is 2 / 10, rounded up to 1, and
    // with 5 it is -14 / 10, rounded up to -1.
    const double piles = static_cast<double>(CountOfColumnsInFoundation * CountOfCardsInFoundation -
                                             InitialCountOfCardsOnBoard) /
                         static_cast<double>(CountOfColumnsOnBoard);
    return static_cast<int>(std::ceil(piles));
}

// Looks at the four counts only; the scale and the durations are not checked. Zero cards on the
// board pass, zero columns do not.
bool BoardSettings::IsSound() const {
    return CountOfColumnsOnBoard >= 1 && CountOfColumnsOnBoard <= 104 && CountOfColumnsInFoundation >= 1 &&
           CountOfColumnsInFoundation <= 104 && CountOfCardsInFoundation >= 1 && CountOfCardsInFoundation <= 13 &&
           InitialCountOfCardsOnBoard >= 0 && InitialCountOfCardsOnBoard <= 104;
}

// The key names are the stored format and must stay equal to those from_json reads, or saved
// settings lose the renamed member.
void to_json(Json& json, const BoardSettings& settings) {
    json = Json{{"CountOfColumnsOnBoard", settings.CountOfColumnsOnBoard},
                {"CountOfColumnsInFoundation", settings.CountOfColumnsInFoundation},
                {"CountOfCardsInFoundation", settings.CountOfCardsInFoundation},
                {"InitialCountOfCardsOnBoard", settings.InitialCountOfCardsOnBoard},
                {"CardScaleCoef", StoredFloat(settings.CardScaleCoef)},
                {"MoveDuration", StoredFloat(settings.MoveDuration)},
                {"MoveToFoundationDuration", StoredFloat(settings.MoveToFoundationDuration)},
                {"MoveToFoundationDelay", StoredFloat(settings.MoveToFoundationDelay)},
                {"HalfFlipDuration", StoredFloat(settings.HalfFlipDuration)}};
}

void from_json(const Json& json, BoardSettings& settings) {
    ReadMember(json, "CountOfColumnsOnBoard", settings.CountOfColumnsOnBoard);
    ReadMember(json, "CountOfColumnsInFoundation", settings.CountOfColumnsInFoundation);
    ReadMember(json, "CountOfCardsInFoundation", settings.CountOfCardsInFoundation);
    ReadMember(json, "InitialCountOfCardsOnBoard", settings.InitialCountOfCardsOnBoard);
    ReadMember(json, "CardScaleCoef", settings.CardScaleCoef);
    ReadMember(json, "MoveDuration", settings.MoveDuration);
    ReadMember(json, "MoveToFoundationDuration", settings.MoveToFoundationDuration);
    ReadMember(json, "MoveToFoundationDelay", settings.MoveToFoundationDelay);
    ReadMember(json, "HalfFlipDuration", settings.HalfFlipDuration);
}

std::optional<BoardSettings> BoardSettingsSerializer::FromText(std::string_view text) {
    auto settings = JsonSerializer<BoardSettings>::FromText(text);
    // An empty result makes Serialized_Load leave the value alone and keep the rejected text as
    // the stored one.
    if (settings && !settings->IsSound()) {
        Log::Warning("BoardSettings", "stored counts are out of range; they are not used");
        return std::nullopt;
    }
    return settings;
}

}  // namespace tenfold
