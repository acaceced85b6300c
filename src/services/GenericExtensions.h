#pragma once

namespace tenfold::GenericExtensions {

// lower <= actual <= upper, or actual < upper with excludeMax.
template <class T>
bool IsBetween(const T& actual, const T& lower, const T& upper, bool excludeMax = false) {
    return !(actual < lower) && (excludeMax ? actual < upper : !(upper < actual));
}

}  // namespace tenfold::GenericExtensions
