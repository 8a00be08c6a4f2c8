#pragma once

#include "net/transport/INetRequest.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Engine::Net {

class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The object-shaped protocol's request: packet {"rid": rid, "data": payload}, reply entry
// {"status": s, "data": d}. The payload is SingleValue when set, else the request mapped (its
// base members are ignored by the mapper).
class BaseRequest : public INetRequest {
public:
    virtual int32_t Rid() const { throw NotImplementedError("繼承BaseRequest必須覆寫Rid"); }

    int32_t GetRequestId() override { return Rid(); }
    Json GetRequestPacketProtocol() override;
    void SetResultData(Json result) override;
    Json GetDebugData() override;

    Json SingleValue;
    int32_t Status = 0;
    Json Result;

protected:
    Json Payload() const;
};

// Payload: SingleValue when set, else the object mapped by the registry entry of its class.
Json RequestPayload(const INetRequest& request, const Json& singleValue);
// The base sample-reply error log and no sample.
Json MissingDebugData(int32_t rid);

namespace Generic {

// BaseRequest whose Result is the "data" member converted to T.
template <class T>
class BaseRequest : public INetRequest {
public:
    virtual int32_t Rid() const { throw NotImplementedError("繼承BaseRequest必須覆寫Rid"); }

    int32_t GetRequestId() override { return Rid(); }
    Json GetRequestPacketProtocol() override {
        Json packet = Json::New();
        packet.Set("rid", Json(Rid()));
        packet.Set("data", RequestPayload(*this, SingleValue));
        return packet;
    }
    void SetResultData(Json result) override {
        Status = result["status"].IntValue();
        if (result.ContainsKey("data")) Result = result["data"].ConvertTo<T>();
    }
    Json GetDebugData() override { return MissingDebugData(Rid()); }

    Json SingleValue;
    int32_t Status = 0;
    std::shared_ptr<T> Result;
};

}  // namespace Generic

}  // namespace Engine::Net
