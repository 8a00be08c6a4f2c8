/*
 * Matches a batch's reply entries to its queued requests by rid. A matched request leaves the
 * queue once it has its result, so ReleaseAll then finds just the unanswered ones and ends their
 * waits.
 */
#include "net/transport/RequestBuf.h"

#include "core/DebugEx.h"
#include "net/transport/NetSystemEvent.h"

#include <vector>

namespace Engine::Net {

void RequestBuf::SetResult(const Json& entries) {
    if (entries == nullptr || entries.Count() == 0) return;
    // A count mismatch is only logged: with 3 queued and 2 matching entries, both warnings appear
    // and one request stays queued.
    if (static_cast<size_t>(entries.Count()) != queue.Count()) DebugEx::LogWarning("ReceiveData : Results != Requests");
    const int32_t count = entries.Count();
    for (int32_t i = 0; i < count; ++i) {
        const Json entry = entries[i];
        const int32_t rid = entry[0].IntValue();
        std::shared_ptr<WaitForRequest>* wait = queue.Find(rid);
        // A second entry for the same rid also ends here, since the first removed the request.
        if (!wait) continue;
        // Still queued while the handlers run, so a failing one leaves it for the batch's release.
        std::shared_ptr<WaitForRequest> request = *wait;
        if (entry.ContainsKey(3)) NetBaseEvent<Json>::DispatchEvent(entry[3]);
        request->SetResultData(entry);
        queue.Remove(rid);
    }
    if (queue.Count() > 0) DebugEx::LogWarning("ReceiveData : Have request no complete");
}

void RequestBuf::ReleaseAll() {
    std::vector<std::shared_ptr<WaitForRequest>> left;
    // These copies keep the requests alive past Clear.
    for (const auto& item : queue) left.push_back(item.second);
    queue.Clear();
    for (const auto& wait : left) wait->waiting = false;
}

}  // namespace Engine::Net
