#pragma once

#include "net/transport/BaseRequest.h"

namespace Engine::Net {

// The array-shaped protocol's request: packet [rid, payload], reply entry [rid, status, data].
class BaseRequestV2 : public INetRequest {
public:
    virtual int32_t Rid() const { throw NotImplementedError("繼承BaseRequestV2必須覆寫Rid"); }

    int32_t GetRequestId() override { return Rid(); }
    Json GetRequestPacketProtocol() override;
    void SetResultData(Json result) override;
    Json GetDebugData() override { return MissingDebugData(Rid()); }
    // Whether a result is present; the status is the sender's to test (0 is success).
    bool IsResultCorrect() const;

    Json SingleValue;
    int32_t Status = 0;
    Json Result;
};

// [rid, payload] for the array-shaped protocol.
Json RequestPacketV2(int32_t rid, const Json& payload);

namespace Generic {

template <class T>
class BaseRequestV2 : public INetRequest {
public:
    virtual int32_t Rid() const { throw NotImplementedError("繼承BaseRequestV2必須覆寫Rid"); }

    int32_t GetRequestId() override { return Rid(); }
    Json GetRequestPacketProtocol() override { return RequestPacketV2(Rid(), RequestPayload(*this, SingleValue)); }
    void SetResultData(Json result) override {
        Status = result[1].IntValue();
        if (result.ContainsKey(2)) Result = result[2].ConvertTo<T>();
    }
    Json GetDebugData() override { return MissingDebugData(Rid()); }
    bool IsResultCorrect() const { return Result != nullptr; }

    Json SingleValue;
    int32_t Status = 0;
    std::shared_ptr<T> Result;
};

}  // namespace Generic

}  // namespace Engine::Net
