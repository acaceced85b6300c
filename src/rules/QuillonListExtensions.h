#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "rules/SubtractiveGenerator.h"

namespace tenfold {

// Small list helpers of the rules. The first two need a list that is not empty.
struct QuillonListExtensions {
    template <class T>
    static T& GetFirst(std::vector<T>& list) {
        return list.front();
    }
    template <class T>
    static T& GetLast(std::vector<T>& list) {
        return list.back();
    }
    template <class T>
    static void RemoveFirst(std::vector<T>& list) {
        if (!list.empty()) {
            list.erase(list.begin());
        }
    }
    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        if (!list.empty()) {
            list.pop_back();
        }
    }

    // Draws one number per element in order and orders the elements by their numbers, ties keeping their order.
    template <class T>
    static std::vector<T> ShuffleBySeed(const std::vector<T>& sequence, std::int32_t seed) {
        SubtractiveGenerator generator(seed);
        std::vector<std::pair<std::int32_t, std::size_t>> keys;
        keys.reserve(sequence.size());
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            keys.emplace_back(generator.Next(), i);
        }
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> shuffled;
        shuffled.reserve(sequence.size());
        for (const auto& key : keys) {
            shuffled.push_back(sequence[key.second]);
        }
        return shuffled;
    }
};

}  // namespace tenfold
