#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace MathDLL_QLV009 {

// Makes `to` a copy of the run from[0 .. count). A run of N values (a deal's usual length) is
// copied at that fixed length, which compiles to a few wide moves rather than a library call.
template <size_t N, class T>
[[gnu::always_inline]] inline void CopyRun(std::vector<T>& to, const T* from, size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (count != N) {
        to.assign(from, from + count);
        return;
    }
    // A longer vector drops its tail (inline); a shorter one takes the values it lacks (one
    // library copy, as an assignment makes), and the fixed-length copy writes them all.
    if (to.size() > N) to.erase(to.begin() + N, to.end());
    if (to.size() < N) to.insert(to.end(), from + to.size(), from + N);
    std::memcpy(to.data(), from, N * sizeof(T));
}

}  // namespace MathDLL_QLV009
