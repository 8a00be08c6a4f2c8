/*
 * Answers login, init, spin and gamble requests inside the game and reports through the
 * transport's callbacks. Send passes the request code to Answer, either at once or through
 * AnswerLater when the demo view simulates a server. Answer picks the reply text, and AnswerWith
 * reads it into its record type and writes the entity out again as text. A readable reply ends in
 * onReceive, an unreadable one in Fail. Connect looks up the demo view that the wait and the
 * canned replies depend on, so it comes before Send.
 */
#include "slot/framework/net/NetworkTestHandler.h"

#include "core/Waiter.h"
#include "engine/object/Object.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/ErrorBoundary.h"
#include "net/DataStruct/LobbyStatus.h"
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/protocol/ResponseRecords.h"
#include "slot/framework/ui/DemoView.h"

#include <stdexcept>

namespace Korvane::Slot {

namespace {

IResponse SuccessReply(std::string code, std::string entity) {
    IResponse reply;
    reply.retstatus = RetStatus{LobbyStatus::Success, std::string("SUCCESS")};
    reply.code = std::move(code);
    reply.entity = std::move(entity);
    return reply;
}

}  // namespace

void NetworkTestHandler::Connect() {
    demoView = engine::Object::FindObjectOfType<DemoView>();
    if (!demoView && logger) logger->LogError("No demo view in the scene: requests will fail");
    // Raised even without a demo view: login is still answered then, and the later requests fail
    // one by one.
    if (onConnect) onConnect();
}

void NetworkTestHandler::Disconnect() { throw std::logic_error("NetworkTestHandler.Disconnect is not implemented"); }

void NetworkTestHandler::Send(const IRequest& request) {
    const std::string code = request.code.value_or("");
    if (code.empty()) return;
    if (demoView && demoView->useSimulationMode) {
        // Run on the demo view: the wait ends with it.
        demoView->StartCoroutine(AnswerLater(code, demoView->waitTime));
        return;
    }
    // Without simulation the reply is delivered inside this call, so onReceive or onFail runs
    // before Send returns.
    Answer(code);
}

engine::Coroutine NetworkTestHandler::AnswerLater(std::string code, float seconds) {
    // The handler may be gone when the wait ends, so the routine keeps only a weak handle and
    // drops the answer in that case. The code is taken by value because the caller's string does
    // not outlive the wait.
    const auto weak = live_.weak();
    co_yield Waiter::WaitForSeconds(seconds);
    if (NetworkTestHandler* self = weak.Get()) self->Answer(code);
}

void NetworkTestHandler::Answer(const std::string& code) {
    if (code == NetworkProxy::LOGIN_REQUEST) {
        if (onReceive) onReceive(SuccessReply(NetworkProxy::LOGIN_RESPONSE, {}));
        return;
    }
    const bool canned = code == NetworkProxy::INIT_REQUEST || code == NetworkProxy::SPIN_REQUEST ||
                        code == NetworkProxy::GAMBLE_REQUEST;
    // Any other code, such as a heartbeat, ends here without a reply or a failure.
    if (!canned) return;
    if (!demoView) {
        Fail(code, "no demo view to answer from");
        return;
    }
    if (code == NetworkProxy::INIT_REQUEST)
        AnswerWith<Protocol::InitResponse>(code, demoView->GetInitResponse());
    else if (code == NetworkProxy::SPIN_REQUEST)
        AnswerWith<Protocol::SpinResponse>(code, demoView->GetSpinResponse());
    else
        AnswerWith<Protocol::GambleResponse>(code, demoView->GetGambleResponse());
}

template <class Reply>
void NetworkTestHandler::AnswerWith(const std::string& code, const std::string& text) {
    Reply reply;
    std::string entity;
    if (std::optional<std::string> failure = engine::Contain([&] {
            from_json(lobbyrecord::Json::parse(text), reply);
            if (!reply.code || reply.code->empty()) throw std::runtime_error("the reply names no code");
            lobbyrecord::Json json;
            // A reply without an entity leaves the JSON null, so the entity text becomes "null".
            if (reply.entity) to_json(json, *reply.entity);
            // With the replace handler, invalid UTF-8 in a string is substituted instead of making
            // dump throw.
            entity = json.dump(-1, ' ', false, lobbyrecord::Json::error_handler_t::replace);
        })) {
        Fail(code, "the demo reply cannot be read: " + *failure);
        return;
    }
    // Called outside the contained block, so an exception from a listener is not reported as an
    // unreadable demo reply.
    if (onReceive) onReceive(SuccessReply(*reply.code, std::move(entity)));
}

void NetworkTestHandler::Fail(const std::string& code, const std::string& message) {
    if (logger) logger->LogError("[NetworkTestHandler] " + code + ": " + message);
    if (onFail) onFail({code, DEMO_REPLY_ERROR, message});
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::NetworkTestHandler, "Korvane.Slot.NetworkTestHandler") {
    type.Base<Korvane::Slot::INetwork>();
}
