/*
 * Supplies a token in two independent ways. GenerateToken hands out the one read from the
 * settings, without a request. RequestToken logs a device in, passes the token to
 * receiveTokenCallback and starts RefreshRoutine, which sends the stored member and token back
 * after each wait and stores the replacement. The callback should be set before RequestToken, as a
 * token that arrives without one is stored but not announced.
 */
#include "slot/framework/token/DummyCGTokenHandler.h"

#include "core/Waiter.h"
#include "engine/loop/RoutineRunner.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Settings.h"
#include "slot/framework/token/TokenRecords.h"

namespace Korvane::Slot {

using namespace TokenRecords;

DummyCGTokenHandler::DummyCGTokenHandler()
    : hostUrl(engine::Settings::Value<std::string>("slot_dev", "frontLoginHostUrl", "")),
      dummyToken(engine::Settings::Value<std::string>("slot_dev", "dummyToken", "")) {}

// The callback runs before this method returns, so callers must be ready for the token when they
// call.
void DummyCGTokenHandler::GenerateToken(std::function<void(const std::string&)> callback) {
    if (callback) callback(dummyToken);
}

void DummyCGTokenHandler::RequestToken(const std::string& device) {
    deviceID = device;
    Front::AccountHandleRequest request;
    request.deviceInfo->device_id = device;
    Run(DoRequest<Front::TokenResponse>(
        hostUrl + loginCmd, request,
        [this](const Front::TokenResponse& reply) {
            // Token and member are stored before the loop starts, because each refresh request is
            // built from them.
            token = reply.qorToken.value_or("");
            memberID = reply.memberId.value_or("");
            if (receiveTokenCallback) receiveTokenCallback(token);
            // A repeated RequestToken replaces the running loop, so only the latest login is
            // renewed.
            engine::RoutineRunner::Get().Stop(refreshRoutine_);
            refreshRoutine_ = Run(RefreshRoutine());
        },
        false));
}

engine::Coroutine DummyCGTokenHandler::RefreshRoutine() {
    refreshRefused_ = false;
    while (!refreshRefused_) {
        co_yield Waiter::WaitForSeconds(refreshTokenInterval);
        if (logger) logger->Log("Do Refresh Token");
        Front::RefreshTokenRequest request;
        request.memberId = memberID;
        request.qorToken = token;
        co_yield Run(DoRequest<Front::TokenResponse>(
            hostUrl + refreshTokenCmd, request,
            [this](const Front::TokenResponse& reply) {
                // A reply without a status counts as refused, just like any code other than 10000.
                if (!reply.retStatus || reply.retStatus->statuscode != REFRESH_SUCCESS) {
                    if (logger) logger->LogError("Refresh Token Error : " + StatusMessage(reply.retStatus));
                    refreshRefused_ = true;
                    return;
                }
                // The next refresh sends this new token, not the one from the login.
                token = reply.qorToken.value_or("");
                if (logger) logger->Log("Refresh Token Success");
                if (receiveTokenCallback) receiveTokenCallback(token);
            },
            false));
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::DummyCGTokenHandler, "Korvane.Slot.DummyCGTokenHandler") {
    using Korvane::Slot::DummyCGTokenHandler;
    type.Base<Korvane::Slot::ITokenHandler>()
        .Field("hostUrl", &DummyCGTokenHandler::hostUrl)
        .Field("deviceID", &DummyCGTokenHandler::deviceID)
        .Field("memberID", &DummyCGTokenHandler::memberID)
        .Field("refreshTokenInterval", &DummyCGTokenHandler::refreshTokenInterval)
        .Field("dummyToken", &DummyCGTokenHandler::dummyToken);
}
