#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::sdk {

// One call made on a stand-in, with its arguments as text.
struct CallRecord {
    std::string method{};
    std::vector<std::string> args{};

    bool operator==(const CallRecord&) const = default;
};

// What every scripted stand-in shares: the record of calls made on it and the queue of callbacks
// waiting for the next pump. A callback is never run inside the call that caused it.
class ScriptedService {
public:
    const std::vector<CallRecord>& calls() const { return calls_; }
    std::vector<CallRecord> CallsTo(std::string_view method) const;
    size_t CountCalls(std::string_view method) const;
    void ClearCalls() { calls_.clear(); }

    size_t pendingCallbacks() const { return pending_.size(); }

protected:
    ScriptedService() = default;
    ~ScriptedService() = default;

    void Record(std::string method, std::vector<std::string> args = {});
    // Runs at the next DeliverPending, in the order posted.
    void Post(std::function<void()> callback);
    // Runs what was posted before this call began; what those callbacks post waits for the next
    // one. A callback that throws is logged under `source` and the others still run.
    void DeliverPending(std::string_view source);

private:
    std::vector<CallRecord> calls_;
    std::deque<std::function<void()>> pending_;
};

// Calls a copy of `callback` when it is set, so that the callee may replace the original.
template <class F, class... Args>
void CallIfSet(F callback, const Args&... args) {
    if (callback) callback(args...);
}

// Answers scripted by a test, first in first out; once empty, the fallback.
template <class T>
class Script {
public:
    void Push(T value) { queue_.push_back(std::move(value)); }
    void Clear() { queue_.clear(); }
    size_t size() const { return queue_.size(); }
    T Next(const T& fallback) {
        if (queue_.empty()) return fallback;
        T value = std::move(queue_.front());
        queue_.pop_front();
        return value;
    }

private:
    std::deque<T> queue_;
};

}  // namespace engine::sdk
