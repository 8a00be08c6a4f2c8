/*
 * Builds vectors of a given size, flat or as x rows of y elements, with value-initialized
 * elements: zero for numbers, null for pointers.
 */
#pragma once

#include <cstddef>
#include <vector>

class Arrays {
public:
    // length new instances made by the parameterless constructor.
    template <class T>
    static std::vector<T> InitializeWithDefaultInstances(size_t length) {
        return std::vector<T>(length);
    }
    template <class T>
    static std::vector<std::vector<T>> InitializeWithDefaultInstances(size_t x, size_t y) {
        // One row is built and then copied x times, so T must be copyable.
        return std::vector<std::vector<T>>(x, std::vector<T>(y));
    }
};
