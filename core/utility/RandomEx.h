#pragma once

#include "engine/runtime/Random.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Draws from the engine's global random source (main thread only), except GetRandomSeq, which
// makes a generator of its own seeded from the millisecond tick count on every call.
class RandomEx {
public:
    // min <= result < max.
    static int32_t GetInt(int32_t min, int32_t max) { return engine::Random::Global().Next(min, max); }
    // Both ends included.
    static float GetFloat(float min, float max) { return engine::Random::Global().Range(min, max); }
    // True in 2147483647 of 4294967295 equally likely cases.
    static bool GetBool() { return GetInt(INT32_MIN, INT32_MAX) >= 0; }

    // The type's default for an empty list, else one element drawn uniformly.
    template <class T>
    static T GetOne(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[static_cast<size_t>(GetInt(0, static_cast<int32_t>(items.size())))];
    }

    // Up to num distinct positions of items in random order: each element gets one key drawn over
    // the whole 32-bit range, the elements are stably sorted by key and the first num are taken.
    template <class T>
    static std::vector<T> GetMultiNoRepeat(int32_t num, const std::vector<T>& items) {
        std::vector<std::pair<int32_t, size_t>> keyed;
        keyed.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) keyed.emplace_back(GetInt(INT32_MIN, INT32_MAX), i);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        size_t take = num <= 0 ? 0 : std::min(static_cast<size_t>(num), items.size());
        std::vector<T> result;
        result.reserve(take);
        for (size_t i = 0; i < take; ++i) result.push_back(items[keyed[i].second]);
        return result;
    }

    // num independent draws (repeats possible); empty for an empty list or num <= 0.
    template <class T>
    static std::vector<T> GetMultiRepeat(int32_t num, const std::vector<T>& items) {
        std::vector<T> result;
        if (items.empty() || num <= 0) return result;
        result.reserve(static_cast<size_t>(num));
        for (int32_t i = 0; i < num; ++i)
            result.push_back(items[static_cast<size_t>(GetInt(0, static_cast<int32_t>(items.size())))]);
        return result;
    }

    // count characters of "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789";
    // two calls within the same millisecond give the same text.
    static std::string GetRandomSeq(int32_t count);
    static std::string GetRandomSeq(int32_t count, engine::Random& generator);
};
