/*
 * Turns a calendar day given as text into its challenge seed and prints two JSON lines: the date
 * with its seed, then the deal of that seed. The text is parsed and checked before anything
 * reaches stdout, so a rejected date leaves only the message from Explain and exit code 2.
 */
#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>

#include "engine/DateTime.h"
#include "rules/DateSeed.h"
#include "tenfold-tool/DealLine.h"
#include "tenfold-tool/ToolArguments.h"
#include "tenfold-tool/ToolCommand.h"

namespace tenfold {

namespace {

// "YYYY-MM-DD" of a real day between the years 1 and 9999.
std::optional<DateTime> ParseDay(const std::string& text) {
    int parts[3] = {0, 0, 0};
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (cursor == end || *cursor != '-') {
                return std::nullopt;
            }
            ++cursor;
        }
        // from_chars takes digits of any count, so "2024-3-5" parses like "2024-03-05". It also
        // accepts a minus sign: "2024--5-01" yields month -5, which the checks for values below 1
        // turn away.
        const auto [next, error] = std::from_chars(cursor, end, parts[i]);
        if (error != std::errc{} || next == cursor) {
            return std::nullopt;
        }
        cursor = next;
    }
    const std::chrono::year_month_day day{std::chrono::year{parts[0]}, std::chrono::month(parts[1]),
                                          std::chrono::day(parts[2])};
    if (cursor != end || parts[0] < 1 || parts[0] > 9999 || parts[1] < 1 || parts[2] < 1 || !day.ok()) {
        return std::nullopt;
    }
    return DateTime::FromCivil(parts[0], parts[1], parts[2]);
}

}  // namespace

// Prints a day's daily challenge seed, then its one-suit deal as `deal` prints it.
int RunDailyCommand(std::span<const std::string> arguments) {
    constexpr const char* kUsage = "usage: tenfold-tool daily --date YYYY-MM-DD";
    const auto options = ParseOrExplain("daily", kUsage, arguments, {"date"});
    if (!options) {
        return 2;
    }
    // A day can exist only when the text does, so past the check below both may be dereferenced.
    const auto text = options->Text("date");
    const auto day = text ? ParseDay(*text) : std::nullopt;
    if (!day) {
        Explain("daily", kUsage, text ? "--date " + *text + " is not a day YYYY-MM-DD" : "--date is missing");
        return 2;
    }
    const std::int32_t seed = DateSeed(day->Ticks());
    std::cout << Json{{"date", *text}, {"seed", seed}}.dump() << "\n";
    std::cout << DealLine(DealArguments{.seed = seed, .mode = GameModes::OneSuit, .valuesPerSuit = 13}).dump() << "\n";
    return 0;
}

}  // namespace tenfold
