/*
 * Stands between the game and the replaceable transport: Setup hooks the transport's callbacks,
 * Send passes requests on, and replies come back through OnReceive. A successful reply is queued
 * for DequeueResponse and its code is broadcast. An error status is told to the lobby and then
 * takes the same path as a transport failure, through lastFailure_ and ON_REQUEST_FAIL. The queue
 * gives replies in order of arrival, not by code.
 */
#include "slot/framework/net/NetworkProxy.h"

#include "app/bridge/GameBridge.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/DataStruct/LobbyStatus.h"
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/net/LoggableBody.h"
#include "slot/framework/services/language/LanguageService.h"

namespace Korvane::Slot {

namespace {

std::string CurrentToken() { return GameBridge::Instance()->GetJWT()(); }

// The scene's language service is asked each time: it may come after the transport, and the
// player may change language meanwhile. Without a text the key stands, so a message still shows.
std::string GameText(std::string_view key) {
    const LanguageService* service = LanguageService::Instance();
    std::string text = service ? service->GetContent(std::string(key), true) : std::string();
    return text.empty() ? std::string(key) : text;
}

}  // namespace

std::string RequestJson(const IRequest& request) {
    lobbyrecord::Json j;
    to_json(j, request);
    // Written on one line; bytes that are not valid UTF-8 are replaced, where the default handler
    // would throw.
    return j.dump(-1, ' ', false, lobbyrecord::Json::error_handler_t::replace);
}

void NetworkProxy::Setup() {
    IProxy::Setup();
    // Without a transport nothing is hooked up, and Connect and Send do nothing.
    if (!network) return;
    network->Initialize(this);
    // These callbacks capture a bare this, so the proxy must outlive the last call the transport
    // makes.
    network->onConnect = [this] { OnConnect(); };
    network->onDisconnect = [this] { OnDisconnect(); };
    network->onReceive = [this](const IResponse& response) { OnReceive(response); };
    network->onFail = [this](const RequestFailure& failure) { OnRequestFail(failure); };
    network->languageText = &GameText;
}

void NetworkProxy::Connect() {
    if (network) network->Connect();
}

void NetworkProxy::Send(const IRequest& request) {
    // The level is asked first, so the request is not serialised and scanned for a line that would
    // not be written.
    if (logger && logger->Writes(1))
        logger->Log("Send : <" + LoggableBody(RequestJson(request), CurrentToken()) + "> ");
    if (network) network->Send(request);
}

IResponse NetworkProxy::DequeueResponse() {
    // An empty queue gives a default response and does not wait.
    if (bufferResponseQueue.empty()) return IResponse{};
    IResponse oldest = std::move(bufferResponseQueue.front());
    bufferResponseQueue.pop_front();
    return oldest;
}

void NetworkProxy::OnConnect() {
    if (logger) logger->LogWarning("Connect Successful...");
    isConnected = true;
}

void NetworkProxy::OnDisconnect() {
    if (logger) logger->LogWarning("Disconnect from server...");
    isConnected = false;
}

void NetworkProxy::OnReceive(const IResponse& response) {
    const std::string code = response.code.value_or("");
    if (logger && logger->Writes(1)) {
        // Cut to 15000 characters before the credential check, which therefore scans just the part
        // that could be logged.
        const std::string entity = response.entity.value_or("").substr(0, 15000);
        logger->Log("OnReceive : <" + code + "> " + LoggableBody(entity, CurrentToken()));
    }
    const int32_t status = response.retstatus ? response.retstatus->statuscode : 0;
    if (status == LobbyStatus::Success) {
        // Queued before the broadcast, so a listener that dequeues inside its handler finds the
        // reply there.
        bufferResponseQueue.push_back(response);
        if (listener) listener->Broadcast(code);
        return;
    }
    const std::string message = response.retstatus ? response.retstatus->statusMsg.value_or("No Msg.") : "No Msg.";
    if (gameBridgeProxy)
        gameBridgeProxy->OnGameToLobbyTrigger(SlotGameToLobbyUpdate::ON_ERROR_RESPONSE,
                                              {engine::Any(status), engine::Any(message)});
    if (logger) logger->LogError("[Response Error]:Code:" + std::to_string(status) + " Msg:" + message);
    // The command waiting for this reply would otherwise wait for ever.
    OnRequestFail({code, status, message});
}

void NetworkProxy::OnRequestFail(const RequestFailure& failure) {
    // Stored first, because the event itself carries no details of the failure.
    lastFailure_ = failure;
    if (listener) listener->Broadcast(ON_REQUEST_FAIL);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::NetworkProxy, "Korvane.Slot.NetworkProxy") {
    using Korvane::Slot::NetworkProxy;
    // The host and port fields are registered without a tag; only the transport and the bridge are
    // marked for injection.
    type.Base<Korvane::IProxy>()
        .Field("host", &NetworkProxy::host)
        .Field("port", &NetworkProxy::port)
        .Field("MathHost", &NetworkProxy::MathHost)
        .Field("MathPort", &NetworkProxy::MathPort)
        .Field("network", &NetworkProxy::network, {{"inject"}})
        .Field("gameBridgeProxy", &NetworkProxy::gameBridgeProxy, {{"inject"}});
}
