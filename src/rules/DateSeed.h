#pragma once

#include <cstdint>

namespace tenfold {

// The deal seed of a calendar day, from the tick count of its midnight (DateTime::Ticks): the low 32 bits of the
// ticks XOR bits 32 to 61, read as a signed 32-bit number. The completed daily challenges are stored as these
// numbers, so this must never change.
std::int32_t DateSeed(std::int64_t ticks);

}  // namespace tenfold
