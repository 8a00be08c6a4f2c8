#pragma once

#include "engine/runtime/OrderedMap.h"
#include "net/transport/WaitForRequest.h"

#include <memory>

namespace Engine::Net {

// A batch: at most one request per rid, in the order they travel.
class RequestBuf {
public:
    // Hands each entry [rid, status, data, sys?] to the request of its rid (after dispatching a
    // "sys" element on the system channel); entries of other rids are ignored.
    void SetResult(const Json& entries);
    // Releases every request still queued without a result and empties the batch.
    void ReleaseAll();

    engine::OrderedMap<int32_t, std::shared_ptr<WaitForRequest>> queue;
};

}  // namespace Engine::Net
