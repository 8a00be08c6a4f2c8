#pragma once

#include "net/json/Json.h"

#include <cstdint>

namespace Engine::Net {

// What the request-id transport needs of a request.
class INetRequest {
public:
    virtual ~INetRequest() = default;
    virtual int32_t GetRequestId() = 0;
    virtual Json GetRequestPacketProtocol() = 0;
    virtual void SetResultData(Json result) = 0;
    virtual Json GetDebugData() = 0;
};

}  // namespace Engine::Net
