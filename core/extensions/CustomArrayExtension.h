#pragma once

#include "core/extensions/TextForm.h"
#include "engine/runtime/Random.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Shuffling, picking, jagged-array copies and list helpers.
class CustomArrayExtension {
public:
    // The generator of Shuffle and RandomPick, separate from the engine's source; seeded once from
    // the millisecond tick count. Main thread only.
    static engine::Random& rng() {
        static engine::Random generator(static_cast<uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count()));
        return generator;
    }

    // In place: while n > 1, k = rng.Next(n), n -= 1, swap items k and n.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            size_t k = static_cast<size_t>(rng().Next(static_cast<int32_t>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // std::out_of_range for an empty array.
    template <class T>
    static const T& RandomPick(const std::vector<T>& input) {
        if (input.empty()) throw std::out_of_range("Index was outside the bounds of the array.");
        return input[static_cast<size_t>(rng().Next(static_cast<int32_t>(input.size())))];
    }

    // A copy sharing nothing with the source: values are copied whole.
    template <class T>
    static T DeepCopy(const T& obj) {
        return obj;
    }
    template <class T>
    static std::vector<std::vector<T>> CloneMultiArray(const std::vector<std::vector<T>>& value) {
        std::vector<std::vector<T>> result;
        result.reserve(value.size());
        for (const auto& row : value) {
            std::vector<T> copy;
            copy.reserve(row.size());
            for (const T& item : row) copy.push_back(DeepCopy(item));
            result.push_back(std::move(copy));
        }
        return result;
    }

    // Text forms with separator after every element but the last; a null element adds "".
    template <class T>
    static std::string ParseToString(const std::vector<T>& array, std::string_view separator) {
        std::string result;
        for (size_t i = 0; i < array.size(); ++i) {
            result += core_detail::TextOf(array[i], "");
            if (i + 1 < array.size()) result += separator;
        }
        return result;
    }

    // The transpose: input[0].size() rows of input.size() elements. std::out_of_range when there
    // is no row or a row is shorter than the first.
    template <class T>
    static std::vector<std::vector<T>> Convert2DArray(const std::vector<std::vector<T>>& input) {
        if (input.empty()) throw std::out_of_range("Convert2DArray needs at least one row");
        size_t columns = input[0].size();
        for (const auto& row : input)
            if (row.size() < columns)
                throw std::out_of_range("Convert2DArray needs rows at least as long as the first");
        std::vector<std::vector<T>> result(columns, std::vector<T>(input.size()));
        for (size_t i = 0; i < columns; ++i)
            for (size_t j = 0; j < input.size(); ++j) result[i][j] = input[j][i];
        return result;
    }

    // Every row's elements, row by row.
    template <class T>
    static std::vector<T> ToSingle(const std::vector<std::vector<T>>& input) {
        std::vector<T> result;
        for (const auto& row : input) result.insert(result.end(), row.begin(), row.end());
        return result;
    }

    // Removes and returns element 0; std::out_of_range for an empty list.
    template <class T>
    static T Dequeue(std::vector<T>& input) {
        if (input.empty()) throw std::out_of_range("Index was out of range.");
        T first = std::move(input.front());
        input.erase(input.begin());
        return first;
    }
};
