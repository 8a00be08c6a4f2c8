/*
 * Holds the call log and callback queue on which the scripted services are built. A service
 * records a call, posts its answer, and runs the queue from its own Pump.
 */
#include "engine/sdk/ScriptedService.h"

#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <exception>

namespace engine::sdk {

std::vector<CallRecord> ScriptedService::CallsTo(std::string_view method) const {
    std::vector<CallRecord> found;
    for (const CallRecord& call : calls_) {
        if (call.method == method) found.push_back(call);
    }
    return found;
}

size_t ScriptedService::CountCalls(std::string_view method) const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const CallRecord& call) { return call.method == method; }));
}

void ScriptedService::Record(std::string method, std::vector<std::string> args) {
    calls_.push_back(CallRecord{std::move(method), std::move(args)});
}

void ScriptedService::Post(std::function<void()> callback) {
    // An empty function is dropped here, since calling it later would throw and it would inflate
    // pendingCallbacks().
    if (callback) pending_.push_back(std::move(callback));
}

void ScriptedService::DeliverPending(std::string_view source) {
    // Nothing due is the usual frame: an empty deque still allocates, so none is made.
    if (pending_.empty()) return;
    std::deque<std::function<void()>> due;
    // The swap lets callbacks post while the loop runs without disturbing its iteration. With two
    // due and the first posting a third, this call runs two and leaves one pending.
    due.swap(pending_);
    for (auto& callback : due) {
        ContainLogged(source, "callback failed: ", callback);
    }
}

}  // namespace engine::sdk
