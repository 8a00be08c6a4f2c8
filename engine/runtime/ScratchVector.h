#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A vector lent for one scope from a stock, and handed back with its capacity when the scope
// ends, so code that snapshots a list before running hooks over it allocates nothing once the
// stock has grown to the deepest nesting seen. Each scope gets a vector of its own, so a hook
// that re-enters the same code cannot disturb the snapshot it runs under. Main thread only, like
// the engine objects whose lists it snapshots.
template <class T>
class ScratchVector {
public:
    ScratchVector() {
        auto& stock = Stock();
        if (!stock.empty()) {
            items_ = std::move(stock.back());
            stock.pop_back();
        }
    }
    ~ScratchVector() {
        items_.clear();
        Stock().push_back(std::move(items_));
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

private:
    static std::vector<std::vector<T>>& Stock() {
        // Never destroyed: objects may still be torn down while statics are.
        static auto* stock = new std::vector<std::vector<T>>();
        return *stock;
    }

    std::vector<T> items_;
};

}  // namespace engine
