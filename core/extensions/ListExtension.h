#pragma once

#include "core/extensions/TextForm.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

class ListExtension {
public:
    // Appends item unless it is null.
    template <class T, class U>
    static void ExAdd(std::vector<T>& list, U&& item) {
        if (core_detail::IsNull(item)) return;
        list.push_back(std::forward<U>(item));
    }

    // Removes and returns the element at index of a list or queue (a vector or a deque);
    // std::out_of_range outside it.
    template <class List>
    static typename List::value_type ExRemoveAt(List& list, size_t index) {
        if (index >= list.size()) throw std::out_of_range("Index was out of range.");
        typename List::value_type item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

    // Whether some element of list is in targetList; false for an empty list.
    template <class T>
    static bool ExContainsWithList(const std::vector<T>& list, const std::vector<T>& targetList) {
        for (const T& item : list)
            if (std::find(targetList.begin(), targetList.end(), item) != targetList.end()) return true;
        return false;
    }
};
