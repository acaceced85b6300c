/*
 * Looks up what a level costs, after replacing an unusable curve in the variable itself with its
 * default.
 */
#include "progression/LevelCurve.h"

#include <algorithm>

#include "engine/Log.h"

namespace tenfold {

namespace {

bool IsUsable(const std::vector<std::int32_t>& curve) {
    return !curve.empty() && std::all_of(curve.begin(), curve.end(), [](std::int32_t entry) { return entry >= 1; });
}

}  // namespace

int LevelCurveEntry(IntArrayVariable& curve, int level, const std::string& owner) {
    if (!IsUsable(curve.Value())) {
        Log::Warning(owner, "the level curve " + curve.Key() + " " + IntArraySerializer::ToText(curve.Value()) +
                                " is empty or has an entry below 1; the default " +
                                IntArraySerializer::ToText(curve.DefaultValue()) + " is used");
        curve.SetDefaultValue();
    }
    // Read after the reset, so the entries are the ones now in force.
    const auto& entries = curve.Value();
    // With three entries, level 7 reads index 2 and a negative level reads index 0.
    const int last = static_cast<int>(entries.size()) - 1;
    return entries[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

}  // namespace tenfold
