#pragma once

#include "bingo/net/DictionaryConvert.h"
#include "engine/loop/YieldInstruction.h"
#include "engine/runtime/Array2D.h"
#include "engine/runtime/Log.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

// What a wait allows before it counts as a hang. A wait ends as soon as its event comes, so the
// bound costs nothing; a loaded machine (the sanitizers, a parallel suite) took over 5 s.
constexpr auto kBound = std::chrono::seconds(30);

// Keeps expected failures off the console while a test provokes them.
struct QuietConsole {
    QuietConsole() { engine::Log::SetConsoleEnabled(false); }
    ~QuietConsole() { engine::Log::SetConsoleEnabled(true); }
};

// Polls `condition` until it holds or the bound passes.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = kBound) {
    auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Collects items from any thread; Wait blocks until enough arrived or the bound passes.
template <class T>
class Recorder {
public:
    void Add(T item) {
        {
            std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
        }
        changed_.notify_all();
    }
    bool WaitFor(size_t count, std::chrono::milliseconds bound = kBound) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, bound, [&] { return items_.size() >= count; });
    }
    std::vector<T> Items() const {
        std::lock_guard lock(mutex_);
        return items_;
    }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<T> items_;
};

template <class T>
bool SameAs(const engine::Any& a, const engine::Any& b) {
    return a.Is<T>() && b.Is<T>() && a.As<T>() == b.As<T>();
}

inline bool SameValue(const engine::Any& a, const engine::Any& b) {
    return SameAs<int32_t>(a, b) || SameAs<uint8_t>(a, b) || SameAs<uint32_t>(a, b) || SameAs<int64_t>(a, b) ||
           SameAs<uint64_t>(a, b) || SameAs<std::string>(a, b) || SameAs<bool>(a, b) ||
           SameAs<std::vector<int32_t>>(a, b) || SameAs<std::vector<uint8_t>>(a, b) ||
           SameAs<std::vector<uint32_t>>(a, b) || SameAs<std::vector<int64_t>>(a, b) ||
           SameAs<std::vector<uint64_t>>(a, b) || SameAs<std::vector<std::string>>(a, b) ||
           SameAs<std::vector<bool>>(a, b) || SameAs<engine::Array2D<uint8_t>>(a, b) ||
           SameAs<engine::Array2D<uint32_t>>(a, b) || SameAs<engine::Array2D<int64_t>>(a, b);
}

// Same keys in the same order, each value of the same kind and equal.
inline bool SameDictionary(const MessageDictionary& a, const MessageDictionary& b) {
    if (a.size() != b.size()) return false;
    auto x = a.begin();
    for (auto y = b.begin(); y != b.end(); ++x, ++y) {
        if (x->first != y->first || !SameValue(x->second, y->second)) return false;
    }
    return true;
}

}  // namespace nettest
