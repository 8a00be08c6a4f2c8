#pragma once

#include "core/extensions/TextForm.h"
#include "engine/runtime/Random.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Generic operations on arrays (vectors).
class ArrayExtension {
public:
    // Calls callback per element in order; nothing for an empty array.
    template <class T, class F>
    static void ForEach(const std::vector<T>& array, F&& callback) {
        for (const T& item : array) callback(item);
    }
    template <class T, class F>
    static void ForEach(const std::vector<T>* array, F&& callback) {
        if (array) ForEach(*array, callback);
    }

    // False for an empty array; otherwise whether callback holds for every element, stopping at
    // the first false.
    template <class T, class F>
    static bool TrueForAll(const std::vector<T>& array, F&& callback) {
        if (array.empty()) return false;
        for (const T& item : array)
            if (!callback(item)) return false;
        return true;
    }

    template <class T>
    static bool ExIsNullOrEmpty(const std::vector<T>& array) {
        return array.empty();
    }
    template <class T>
    static bool ExIsNullOrEmpty(const std::vector<T>* array) {
        return array == nullptr || array->empty();
    }

    // A new array: the elements, then item; the argument is unchanged.
    template <class T>
    static std::vector<T> ExAddItem(const std::vector<T>& array, const T& item) {
        std::vector<T> result;
        result.reserve(array.size() + 1);
        result.insert(result.end(), array.begin(), array.end());
        result.push_back(item);
        return result;
    }

    template <class T>
    static std::vector<T> ExConbine(const std::vector<T>& arrayA, const std::vector<T>& arrayB) {
        std::vector<T> result;
        result.reserve(arrayA.size() + arrayB.size());
        result.insert(result.end(), arrayA.begin(), arrayA.end());
        result.insert(result.end(), arrayB.begin(), arrayB.end());
        return result;
    }

    // Text forms joined with separator ("null" for a null element; no separator when it is null).
    template <class T>
    static std::string ExJoin(const std::vector<T>& array, const std::optional<std::string>& separator) {
        std::string result;
        const std::string sep = separator.value_or("");
        for (size_t i = 0; i < array.size(); ++i) {
            if (i > 0) result += sep;
            result += core_detail::TextOf(array[i], "null");
        }
        return result;
    }

    // Every element set to the type's default.
    template <class T>
    static void ExResetValue(std::vector<T>& array) {
        for (auto& item : array) item = T{};
    }
    template <class T>
    static void ExResetValue(std::vector<T>* array) {
        if (array) ExResetValue(*array);
    }

    // The type's default for an empty array, else an element drawn from the engine's random source.
    template <class T>
    static T ExGetRandom1(const std::vector<T>& array) {
        if (array.empty()) return T{};
        return array[static_cast<size_t>(engine::Random::Global().Next(0, static_cast<int32_t>(array.size())))];
    }
};
