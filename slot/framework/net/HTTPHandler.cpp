/*
 * Runs each request as a coroutine that waits for the lobby's token, posts the JSON and hands the
 * parsed reply to onReceive. Send answers a login locally and passes other requests to
 * StartRequest. RequestRoutine ends in onReceive, in onFail when no token comes, or in
 * OnAttemptFailed, which starts the request again or asks for the pop-up. ConnectRoutine builds
 * url, so it must finish before a request is posted.
 */
#include "slot/framework/net/HTTPHandler.h"

#include "app/bridge/GameBridge.h"
#include "app/bridge/GameEvent.h"
#include "core/MessageRequest.h"
#include "engine/http/WebRequest.h"
#include "engine/loop/RoutineRunner.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "net/DataStruct/LobbyStatus.h"
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/MonoListener.h"
#include "slot/framework/net/LoggableBody.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/net/ReplyDeadline.h"

#include <algorithm>

namespace Korvane::Slot {

namespace {

constexpr int32_t kPopupLayout = 3;

}  // namespace

HTTPHandler::~HTTPHandler() {
    for (const engine::CoroutineHandle& routine : routines_) engine::RoutineRunner::Get().Stop(routine);
}

void HTTPHandler::Run(engine::Coroutine routine) {
    // Finished routines are dropped at each start, so the list does not grow with the number of
    // requests sent.
    std::erase_if(routines_, [](const engine::CoroutineHandle& h) { return !h.IsRunning(); });
    engine::CoroutineHandle started = MonoListener::GetInstance()->StartCoroutine(std::move(routine));
    if (started) routines_.push_back(started);
}

std::string HTTPHandler::JWT() { return GameBridge::Instance()->GetJWT()(); }

void HTTPHandler::Connect() { Run(ConnectRoutine()); }

// Waits for the token frame by frame with no time limit; the game info is copied before the wait,
// so later changes to it are not seen.
engine::Coroutine HTTPHandler::ConnectRoutine() {
    const GameInfo info = slotAgentProxy ? slotAgentProxy->LobbyToGameData().gameInfo : GameInfo{};
    if (logger) logger->Log("Wait Token Receive");
    while (JWT().empty()) co_yield nullptr;
    if (proxy) proxy->host = info.gameServerIp;
    if (onConnect) onConnect();
    url = (proxy ? proxy->host : info.gameServerIp) + POST_URL;
    if (logger) logger->Log("Connection url : " + url);
}

void HTTPHandler::Send(const IRequest& request) {
    const std::string code = request.code.value_or("");
    // A login never reaches the server: a success reply with an empty entity is made here and
    // delivered before Send returns.
    if (code == NetworkProxy::LOGIN_REQUEST) {
        IResponse local;
        local.retstatus = RetStatus{LobbyStatus::Success, std::string("SUCCESS")};
        local.code = NetworkProxy::LOGIN_RESPONSE;
        local.entity = std::string();
        if (onReceive) onReceive(local);
        return;
    }
    StartRequest(RequestJson(request), code);
}

void HTTPHandler::StartRequest(std::string json, std::string code) {
    Run(RequestRoutine(std::move(json), std::move(code)));
}

// Takes its strings by value because the routine outlives the call that started it. The wait for a
// token refresh has no limit; only the token wait after it is timed.
engine::Coroutine HTTPHandler::RequestRoutine(std::string json, std::string code) {
    while (GameBridge::Instance()->IsDoRefreshJWT()()) co_yield nullptr;

    std::shared_ptr<engine::WebRequest> web = engine::WebRequest::Post(url, std::string_view(json), JSON_TYPE);
    web->SetTimeout(timeout);

    float tokenBudget = static_cast<float>(timeout);
    // The budget falls by the frame time and fails only below zero: with 30 seconds and frames of
    // 0.5, the 61st frame ends the wait. This path calls onFail at once and uses no retry.
    while (JWT().empty()) {
        co_yield nullptr;
        tokenBudget -= engine::Time::unscaledDeltaTime();
        if (tokenBudget < 0) {
            if (logger) logger->LogWarning("Check Token Timeout");
            if (slotAgentProxy) slotAgentProxy->BroadcastEvent(GameEvent::ON_TOKEN_EXPIRED, {});
            web->Dispose();
            if (onFail) onFail({code, TOKEN_ERROR, "Check Token Timeout"});
            co_return;
        }
    }
    web->SetRequestHeader(CONTENT_TYPE, JSON_TYPE);
    // Read again after the wait, so the header carries the token that is current at sending.
    web->SetRequestHeader(JWT_HEADER, JWT());

    web->SendWebRequest();
    ReplyDeadline deadline(web, timeout);
    while (deadline.Pending()) co_yield nullptr;
    const int64_t status = web->responseCode();
    if (web->result() != engine::WebRequest::Result::Success) {
        // Taken before Dispose, while the request is still open.
        const std::string error = deadline.Error();
        web->Dispose();
        OnAttemptFailed(json, code, status, error);
        co_return;
    }

    IResponse response;
    const std::string body = web->downloadHandler() ? web->downloadHandler()->text() : std::string();
    web->Dispose();
    // Covers both text that is not JSON and JSON that does not fit the response record.
    try {
        from_json(lobbyrecord::Json::parse(body), response);
    } catch (const std::exception& error) {
        // A reply the game cannot read counts as a failed attempt: resent, then offered to the player.
        OnAttemptFailed(json, code, status, std::string("unreadable reply: ") + error.what());
        co_return;
    }
    // Reset before onReceive, so a request sent from inside the handler starts with its full
    // number of retries.
    currentRetryTimes = 0;
    if (logger) logger->Log("Receive : " + LoggableBody(body, JWT()));
    if (onReceive) onReceive(response);
}

void HTTPHandler::OnAttemptFailed(const std::string& json, const std::string& code, int64_t status,
                                  const std::string& error) {
    if (logger) logger->LogWarning("Status Code : " + std::to_string(status) + " info : " + error + " from " + url);
    // With retryTimes at 3, failures one to three raise the count and resend; the fourth clears it
    // and asks for the pop-up, making four posts in all.
    if (currentRetryTimes < retryTimes) {
        ++currentRetryTimes;
        if (logger) logger->LogWarning("Connection Fail, Auto Retry : " + std::to_string(currentRetryTimes));
        StartRequest(json, code);
        return;
    }
    currentRetryTimes = 0;
    const std::string text = engine::NetFormat::Format(LanguageText("SYS_CONNECT_FAIL"), status);
    // The button may be pressed after the handler is gone, so the callback holds a weak handle and
    // its own copies of the request.
    auto resend = [weak = live_.weak(), json, code](int32_t) {
        if (HTTPHandler* self = weak.Get()) self->StartRequest(json, code);
    };
    if (slotAgentProxy)
        slotAgentProxy->BroadcastEvent(GameEvent::ON_MESSAGE_POPUP,
                                       engine::Any(MessageRequest(text, resend, kPopupLayout)));
    GameBridge::Instance()->ForceLogout("No Response.(-1)");
    if (logger) logger->LogError("<color=yellow>[HTTPHandler]:No Response.(-1)</color>");
}

}  // namespace Korvane::Slot

// The injected members are registered with INetwork, so naming the base is enough.
ENGINE_TYPE(Korvane::Slot::HTTPHandler, "Korvane.Slot.HTTPHandler") { type.Base<Korvane::Slot::INetwork>(); }
