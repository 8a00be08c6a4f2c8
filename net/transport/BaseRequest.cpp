/*
 * Builds the object-shaped packet and unpacks its reply entry. The packet takes its id from the
 * subclass's Rid and its body from RequestPayload; SetResultData later writes the reply's status
 * and data back onto the same request object.
 */
#include "net/transport/BaseRequest.h"

#include "core/DebugEx.h"
#include "net/json/JsonMapper.h"

namespace Engine::Net {

Json RequestPayload(const INetRequest& request, const Json& singleValue) {
    // A set SingleValue wins outright: fields declared by the subclass are then not sent.
    if (singleValue != nullptr) return singleValue;
    return JsonMapper::RecordToJson(engine::TypedObjectOf(&request));
}

Json MissingDebugData(int32_t rid) {
    DebugEx::LogError("[Error] the function GetDebugData in request id [", rid, "] must be override.");
    return Json();
}

Json BaseRequest::GetRequestPacketProtocol() {
    Json packet = Json::New();
    packet.Set("rid", Json(Rid()));
    packet.Set("data", RequestPayload(*this, SingleValue));
    return packet;
}

void BaseRequest::SetResultData(Json result) {
    Status = result["status"].IntValue();
    Result = result["data"];
}

Json BaseRequest::GetDebugData() { return MissingDebugData(Rid()); }

}  // namespace Engine::Net

ENGINE_TYPE(Engine::Net::INetRequest, "Engine.Net.INetRequest") {}

ENGINE_TYPE(Engine::Net::BaseRequest, "Engine.Net.BaseRequest") {
    using Engine::Net::BaseRequest;
    type.Base<Engine::Net::INetRequest>();
    // Without the ignore attribute, a request sent again would carry the Status and Result of its
    // earlier reply in its mapped payload.
    JsonMapper::Field(type, "SingleValue", &BaseRequest::SingleValue, {JsonIgnoreAttribute()});
    JsonMapper::Field(type, "Status", &BaseRequest::Status, {JsonIgnoreAttribute()});
    JsonMapper::Field(type, "Result", &BaseRequest::Result, {JsonIgnoreAttribute()});
}
