#pragma once

#include <cstdint>
#include <string>

namespace tenfold {

// The chests the day's finished slots open, one after another: chest i is of type i.
enum class ChestType : std::int32_t {
    Bronze = 0,
    Silver = 1,
    Golden = 2,
};

// "bronze", "silver" or "golden" for chest `chestId`; a chest past the last type gives its number.
std::string ChestTypeName(int chestId);

}  // namespace tenfold
