/*
 * Posts a batch as a positional JSON array and passes the reply's entries to the batch's buffer.
 * Exchange marks the control BUSY, takes the next sequence number, serialises once through
 * ParseSendCmd and then loops: each failed post asks the failure handler whether to try again.
 * ParseResultData turns a bad envelope into an error event. BatchFinish closes every path by
 * releasing the waiters and restoring READY.
 */
#include "net/transport/NetControlV2.h"

#include "core/DebugEx.h"
#include "engine/runtime/Wrapping.h"
#include "net/transport/NetConnectErrorEvent.h"

namespace Engine::Net {

namespace {

// Whatever way the exchange ends (an error thrown by a handler included), its requests are released
// and the control is ready again.
struct BatchFinish {
    RequestBuf& buffer;
    NetStatus& status;
    ~BatchFinish() {
        buffer.ReleaseAll();
        status = NetStatus::READY;
    }
};

void RaiseError(NetConnectErrorType type, engine::ObjectArray param = {}) {
    NetConnectErrorEvent::DispatchEvent(NetConnectErrorEvent(type, std::move(param)));
}

}  // namespace

// Position alone identifies each part, so the order of the AddItem calls is the format: two
// packets at sequence 2 give [[p1,p2],ssid,2,key].
engine::WebForm NetControlV2::ParseSendCmd(const RequestBuf& buffer) const {
    Json packets = Json::New();
    packets.SetIsArray(true);
    for (const auto& item : buffer.queue) packets.AddItem(item.second->Request->GetRequestPacketProtocol());
    Json envelope = Json::New();
    envelope.SetIsArray(true);
    envelope.AddItem(packets);
    envelope.AddItem(Json(_ssid));
    envelope.AddItem(Json(_sequence));
    envelope.AddItem(Json(_key));
    engine::WebForm form;
    form.AddField("c", envelope.ToString(Json::FormatType::Tight | Json::FormatType::Escape));
    DebugEx::Log("Net Send Cmd :");
    return form;
}

std::optional<Json> NetControlV2::ParseResultData(const std::string& text) {
    DebugEx::Log("Net Result Data :");
    Json result;
    try {
        result = Json::Parse(text);
    } catch (const Json::CastError& error) {
        DebugEx::LogWarning("Result data json decode error :", error.what());
        RaiseError(NetConnectErrorType::RESULT_JSON_DECODE_ERROR);
        return std::nullopt;
    }
    const Json status = result[0];
    if (status == nullptr) {
        DebugEx::LogWarning("Result data no status");
        RaiseError(NetConnectErrorType::NO_STATUS);
        return std::nullopt;
    }
    // For example, [0,[...]] yields the inner list, while [5,"x"] raises EXCEPTION_STATUS with 5
    // and "x", and a bare [5] raises it with 5 alone.
    if (status.IntValue() == 0) return result[1];
    DebugEx::LogWarning("Result data status not right");
    engine::ObjectArray param{engine::Any(status.IntValue())};
    if (result.ContainsKey(1)) param.push_back(engine::Any(result[1]));
    RaiseError(NetConnectErrorType::EXCEPTION_STATUS, std::move(param));
    return std::nullopt;
}

engine::Coroutine NetControlV2::SendLoginRequests(std::shared_ptr<RequestBuf> buffer) {
    return Exchange(std::static_pointer_cast<NetControlV2>(shared_from_this()), std::move(buffer), true);
}

engine::Coroutine NetControlV2::SendGameRequests(std::shared_ptr<RequestBuf> buffer) {
    return Exchange(std::static_pointer_cast<NetControlV2>(shared_from_this()), std::move(buffer), false);
}

engine::Coroutine NetControlV2::Exchange(std::shared_ptr<NetControlV2> self, std::shared_ptr<RequestBuf> buffer,
                                         bool login) {
    BatchFinish finish{*buffer, self->_netConnectStatus};
    self->_netConnectStatus = NetStatus::BUSY;
    // Advanced before serialising, so from the initial 1 the first batch carries 2. The number is
    // used up even if the connection check below stops the batch.
    self->_sequence = engine::wrapping::Add(self->_sequence, int32_t{1});
    const engine::WebForm form = self->ParseSendCmd(*buffer);
    // Logins skip this check because NetManager starts them only while IsConnectToServer is false.
    if (!login && !self->IsConnect()) {
        DebugEx::LogWarning("Disconnect before SendGameRequests");
        co_return;
    }
    const std::vector<uint8_t> bytes = form.data();
    while (true) {
        // A resend posts the same bytes, so it carries the same sequence.
        auto request = login ? engine::WebRequest::PostForm(self->NetPath, form) : self->MakeBytesPost(bytes);
        auto outcome = std::make_shared<PostResult>();
        co_yield Post(request, outcome);
        // The connection may have been closed while the post was suspended; the outcome is then
        // ignored, and a failed post does not reach the failure handler.
        if (!login && !self->IsConnect()) {
            DebugEx::LogWarning("Disconnect after SendGameRequests");
            co_return;
        }
        if (outcome->state != PostState::Complete) {
            auto fail = std::make_shared<NetFailResult>();
            co_yield self->_onNetFail(fail);
            // IsResend starts false, so a handler that leaves it untouched gives the batch up. The
            // loop keeps no count of attempts; the handler alone decides when to stop.
            if (fail->IsResend) continue;
            RaiseError(NetConnectErrorType::RESULT_IS_NULL);
            co_return;
        }
        if (std::optional<Json> entries = ParseResultData(outcome->text)) buffer->SetResult(*entries);
        co_return;
    }
}

}  // namespace Engine::Net
