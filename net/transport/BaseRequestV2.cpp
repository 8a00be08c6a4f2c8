/*
 * Builds and reads the array-shaped protocol, where position alone gives a value its meaning.
 * Payload selection is shared with the object-shaped requests through RequestPayload, while
 * SetResultData reads the reply by index.
 */
#include "net/transport/BaseRequestV2.h"

#include "core/DebugEx.h"
#include "net/json/JsonMapper.h"

namespace Engine::Net {

Json RequestPacketV2(int32_t rid, const Json& payload) {
    Json packet = Json::New();
    packet.SetIsArray(true);
    // Order matters here: rid 7 with payload p becomes [7, p].
    packet.AddItem(Json(rid));
    packet.AddItem(payload);
    return packet;
}

Json BaseRequestV2::GetRequestPacketProtocol() { return RequestPacketV2(Rid(), RequestPayload(*this, SingleValue)); }

void BaseRequestV2::SetResultData(Json result) {
    // Index 0 holds the request id, which is not compared with Rid() here.
    Status = result[1].IntValue();
    Result = result[2];
}

bool BaseRequestV2::IsResultCorrect() const {
    // Status plays no part: a reply with status 5 and data still returns true.
    if (Result == nullptr) {
        DebugEx::LogError("Rid[", Rid(), "] Result is Null");
        return false;
    }
    // The result itself stays out of the log.
    DebugEx::Log("收到Rid[", Rid(), "]回傳資料 status : ", Status, ", data : ");
    return true;
}

}  // namespace Engine::Net

ENGINE_TYPE(Engine::Net::BaseRequestV2, "Engine.Net.BaseRequestV2") {
    using Engine::Net::BaseRequestV2;
    type.Base<Engine::Net::INetRequest>();
    JsonMapper::Field(type, "SingleValue", &BaseRequestV2::SingleValue, {JsonIgnoreAttribute()});
    JsonMapper::Field(type, "Status", &BaseRequestV2::Status, {JsonIgnoreAttribute()});
    JsonMapper::Field(type, "Result", &BaseRequestV2::Result, {JsonIgnoreAttribute()});
}
