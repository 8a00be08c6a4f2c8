#pragma once

#include <algorithm>
#include <vector>

// Array rotations by one place, in place; an empty array is left alone.
class PBBaseUtil {
public:
    template <class T>
    static void LeftShiftArray(std::vector<T>& ary_tShift) {
        if (!ary_tShift.empty()) std::rotate(ary_tShift.begin(), ary_tShift.begin() + 1, ary_tShift.end());
    }
    template <class T>
    static void RightShiftArray(std::vector<T>& ary_tShift) {
        if (!ary_tShift.empty()) std::rotate(ary_tShift.rbegin(), ary_tShift.rbegin() + 1, ary_tShift.rend());
    }
};
