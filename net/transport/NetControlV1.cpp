/*
 * Sends a batch of queued requests as one form post and deals the reply's entries back to their
 * waiters by request id. Exchange drives login and game batches alike: PushRequest serialises the
 * queue, Post carries it, GetResultData unwraps the envelope and ReceiveData hands out the
 * entries. Envelope errors go out as NetConnectErrorEvent, while a post that does not complete
 * ends the exchange without an event.
 */
#include "net/transport/NetControlV1.h"

#include "core/DebugEx.h"
#include "engine/runtime/Wrapping.h"
#include "net/json/JsonMapper.h"
#include "net/transport/NetConnectErrorEvent.h"
#include "net/transport/NetSystemEvent.h"

namespace Engine::Net {

namespace {

void RaiseError(NetConnectErrorType type, engine::ObjectArray param = {}) {
    NetConnectErrorEvent::DispatchEvent(NetConnectErrorEvent(type, std::move(param)));
}

}  // namespace

std::optional<engine::WebForm> NetControlV1::PushRequest(const RequestBuf& buffer) {
    std::string text;
    try {
        Json packets = Json::New();
        packets.SetIsArray(true);
        for (const auto& item : buffer.queue) packets.AddItem(item.second->Request->GetRequestPacketProtocol());
        text = Json::Parse(ProtocolSend{packets, _ssid, _sequence})
                   .ToString(Json::FormatType::Tight | Json::FormatType::Escape);
    } catch (const std::exception& error) {
        RaiseError(NetConnectErrorType::ERROR_TYPE_STRINGIFY, {engine::Any(std::string(error.what()))});
        return std::nullopt;
    }
    // Counted only once the text exists, so a batch that fails to serialise leaves its number to
    // the next one. From the initial 1, the first batch carries 1 and the second 2.
    _sequence = engine::wrapping::Add(_sequence, int32_t{1});
    engine::WebForm form;
    form.AddField("cmd", text);
    return form;
}

std::optional<Json> NetControlV1::GetResultData(const std::string& text) {
    Json result;
    try {
        result = Json::Parse(text);
    } catch (const Json::CastError& error) {
        RaiseError(NetConnectErrorType::RESULT_JSON_DECODE_ERROR, {engine::Any(std::string(error.what()))});
        return std::nullopt;
    }
    DebugEx::Log("GetResultData Seq : ", result["seq"].IntValue());
    if (!result.ContainsKey("status")) {
        RaiseError(NetConnectErrorType::NO_STATUS);
        return std::nullopt;
    }
    const int32_t status = result["status"].IntValue();
    // A reply with status 0 yields its "cmds" list; one with status 3 yields nothing and raises
    // EXCEPTION_STATUS with 3 as its parameter.
    if (status == 0) return result["cmds"];
    RaiseError(NetConnectErrorType::EXCEPTION_STATUS, {engine::Any(status)});
    return std::nullopt;
}

void NetControlV1::ReceiveData(RequestBuf& buffer, const std::optional<Json>& entries) {
    if (!entries || *entries == nullptr) {
        DebugEx::LogWarning("ReceiveData : results is null");
        return;
    }
    // A short reply is dropped whole: with 2 entries for 3 requests not even those 2 are
    // delivered, and the guard in Exchange releases all 3.
    if (static_cast<size_t>(entries->Count()) < buffer.queue.Count()) {
        DebugEx::LogWarning("ReceiveData : Net Results 數量竟然比 Net Request 少!?");
        return;
    }
    for (int32_t i = 0; i < entries->Count(); ++i) {
        const Json entry = (*entries)[i];
        const int32_t rid = entry["rid"].IntValue();
        std::shared_ptr<WaitForRequest>* wait = buffer.queue.Find(rid);
        // Answered ids leave the queue, so a second entry with the same rid finds nothing and is
        // passed over.
        if (!wait) continue;
        // This copy shares ownership, so the wait stays alive whatever the "sys" listeners do to
        // the queue.
        std::shared_ptr<WaitForRequest> request = *wait;
        // Listeners of the "sys" part run before the request receives its own result.
        if (entry.ContainsKey("sys")) NetBaseEvent<Json>::DispatchEvent(entry["sys"]);
        request->SetResultData(entry);
        buffer.queue.Remove(rid);
    }
    if (buffer.queue.Count() > 0) DebugEx::LogWarning("ReceiveData : 仍有 Net Request 沒處理完!");
}

// Passing a shared pointer to itself lets the coroutine keep the control alive while suspended, so
// the control must be owned by a shared_ptr.
engine::Coroutine NetControlV1::SendLoginRequests(std::shared_ptr<RequestBuf> buffer) {
    return Exchange(std::static_pointer_cast<NetControlV1>(shared_from_this()), std::move(buffer), true);
}

engine::Coroutine NetControlV1::SendGameRequests(std::shared_ptr<RequestBuf> buffer) {
    return Exchange(std::static_pointer_cast<NetControlV1>(shared_from_this()), std::move(buffer), false);
}

engine::Coroutine NetControlV1::Exchange(std::shared_ptr<NetControlV1> self, std::shared_ptr<RequestBuf> buffer,
                                         bool login) {
    // Requests left without an entry are released, whatever way the exchange ends.
    struct Release {
        RequestBuf& buffer;
        NetStatus& status;
        bool login;
        ~Release() {
            buffer.ReleaseAll();
            // A login batch never sets BUSY here, so it leaves the status alone at the end too.
            if (!login) status = NetStatus::READY;
        }
    } release{*buffer, self->_netConnectStatus, login};
    DebugEx::Log(login ? "底層開始發送Login請求資料:" : "底層開始發送請求資料:");
    if (!login) self->_netConnectStatus = NetStatus::BUSY;
    const std::optional<engine::WebForm> form = self->PushRequest(*buffer);
    if (!form) co_return;
    auto request = login ? engine::WebRequest::PostForm(self->NetPath, *form) : self->MakeBytesPost(form->data());
    auto outcome = std::make_shared<PostResult>();
    co_yield Post(request, outcome);
    if (outcome->state != PostState::Complete) co_return;
    DebugEx::Log(login ? "Login Result : " : "Game Result : ");
    ReceiveData(*buffer, GetResultData(outcome->text));
}

}  // namespace Engine::Net

ENGINE_TYPE(Engine::Net::NetControlV1::ProtocolSend, "Engine.Net.NetControlV1.ProtocolSend") {
    using Send = Engine::Net::NetControlV1::ProtocolSend;
    JsonMapper::Field(type, "Request", &Send::Request, {JsonNameAttribute("cmds")});
    JsonMapper::Field(type, "Session", &Send::Session, {JsonNameAttribute("ssid")});
    JsonMapper::Field(type, "Sequence", &Send::Sequence, {JsonNameAttribute("seq")});
}
