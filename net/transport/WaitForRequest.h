#pragma once

#include "engine/loop/Coroutine.h"
#include "net/transport/INetRequest.h"

#include <memory>

namespace Engine::Net {

// One pending request, itself a step routine that runs while `waiting` holds.
class WaitForRequest : public engine::IEnumerator {
public:
    explicit WaitForRequest(std::shared_ptr<INetRequest> request) : Request(std::move(request)) {}

    int32_t Rid() const { return Request->GetRequestId(); }
    // Hands a present result to the request; the wait ends in any case, even if the request fails
    // to read the result.
    void SetResultData(const Json& result);

    bool MoveNext() override { return waiting; }
    const engine::YieldInstruction& Current() const override;

    bool waiting = true;
    std::shared_ptr<INetRequest> Request;
};

}  // namespace Engine::Net
