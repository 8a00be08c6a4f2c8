#pragma once

#include "engine/anim/AnimationEvent.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// The events one step of a clip passes, with the times they fall at. A frame passes a few, so
// they stay on the stack; only a long step over a short loop spills to the heap.
class DueEvents {
public:
    using Entry = std::pair<float, const AnimationEvent*>;

    void Add(float at, const AnimationEvent* event) {
        if (many_.empty() && count_ < few_.size()) {
            few_[count_++] = {at, event};
            return;
        }
        if (many_.empty()) many_.assign(few_.begin(), few_.end());
        many_.emplace_back(at, event);
    }
    size_t size() const { return many_.empty() ? count_ : many_.size(); }

    // Earliest first; events at the same time keep the order they were added in.
    std::span<const Entry> Sorted() {
        const auto before = [](const Entry& a, const Entry& b) { return a.first < b.first; };
        if (!many_.empty()) {
            std::stable_sort(many_.begin(), many_.end(), before);
            return many_;
        }
        // Insertion sort: stable, and unlike std::stable_sort it takes no buffer.
        for (size_t i = 1; i < count_; ++i)
            for (size_t j = i; j > 0 && before(few_[j], few_[j - 1]); --j) std::swap(few_[j], few_[j - 1]);
        return {few_.data(), count_};
    }

private:
    std::array<Entry, 8> few_{};
    size_t count_ = 0;
    std::vector<Entry> many_;
};

}  // namespace engine
