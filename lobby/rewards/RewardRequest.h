#pragma once

#include "app/Config.h"
#include "app/MainControl.h"
#include "core/routine/CoroutineV2.h"
#include "engine/loop/Coroutine.h"
#include "net/DataStruct/ServerCommonData.h"
#include "net/WebService.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// The reward features' lobby requests: each posts on the low queue with retry and waits for its
// one reply; a failed one goes to the common error handler and changes nothing.
namespace RewardRequest {

template <class T>
using Reply = std::shared_ptr<std::optional<T>>;

// Posts `request` to the lobby server's `path` ("Piggybank/GetStatus") and ends when `*reply` holds
// the answer.
template <class T, class R>
engine::Coroutine Post(std::string path, R request, Reply<T> reply, bool showMask = true) {
    using Pellarine::Lobby::WebService;
    WebService::Post<T>(
        Config::LobbyServerPath() + path, request, [reply](T response) { *reply = std::move(response); }, true,
        WebService::eRequestLevel::LOW, {}, showMask);
    while (!reply->has_value()) co_yield nullptr;
}

// Runs `routine` owned by the web service, so that it outlives the panel that asked.
inline void StartBound(engine::Coroutine routine) {
    CoroutineV2::Single(std::move(routine))->Start(&Pellarine::Lobby::WebService::Instance());
}

// True for a success; any other reply is reported through the common error handler.
inline bool Succeeded(const ServerCommonData& reply) {
    if (reply.retstatus && reply.retstatus->IsSucess()) return true;
    if (MainControl* root = MainControl::Instance())
        root->CommonResponseError(reply.statusCode(),
                                  reply.retstatus ? reply.retstatus->statusMsg.value_or("") : std::string());
    return false;
}

// Reports a reply that succeeded but whose data cannot be used, as the web service reports one
// that does not map.
inline void DataError() {
    if (MainControl* root = MainControl::Instance()) root->CommonResponseError(LobbyStatus::DataError, "Data Error.");
}

}  // namespace RewardRequest
