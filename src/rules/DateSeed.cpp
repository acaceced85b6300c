/*
 * Folds a tick count into 32 bits; working unsigned keeps sign bits out of the shift.
 */
#include "rules/DateSeed.h"

namespace tenfold {

std::int32_t DateSeed(std::int64_t ticks) {
    constexpr std::uint64_t kLowThirtyBits = (std::uint64_t{1} << 30) - 1;
    const auto bits = static_cast<std::uint64_t>(ticks);
    const auto low = static_cast<std::uint32_t>(bits);
    // Bits 62 and 63 are masked off and cannot affect the seed.
    const auto high = static_cast<std::uint32_t>((bits >> 32) & kLowThirtyBits);
    return static_cast<std::int32_t>(low ^ high);
}

}  // namespace tenfold
