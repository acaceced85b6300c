/*
 * Turns a chest number into the word that reward sources and title keys are built from, or its
 * digits.
 */
#include "progression/goals/ChestType.h"

namespace tenfold {

std::string ChestTypeName(int chestId) {
    switch (static_cast<ChestType>(chestId)) {
        case ChestType::Bronze: return "bronze";
        case ChestType::Silver: return "silver";
        case ChestType::Golden: return "golden";
    }
    return std::to_string(chestId);
}

}  // namespace tenfold
