/*
 * Gets a lobby token through a chain of requests and then keeps renewing it. GenerateToken uses a
 * kept account or has one created and saved, Login exchanges it for a token, and RefreshRoutine
 * renews that token in a loop. The account and password members carry the login data between these
 * steps, so they must be filled before Login runs. Each later step starts from a reply handler, so
 * a refused account creation ends the chain with a log entry.
 */
#include "slot/framework/token/CGTokenHandler.h"

#include "app/bridge/GameBridge.h"
#include "core/Waiter.h"
#include "engine/loop/RoutineRunner.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Settings.h"
#include "net/DataStruct/LobbyStatus.h"
#include "slot/framework/token/TokenRecords.h"

namespace Korvane::Slot {

using namespace TokenRecords;

CGTokenHandler::CGTokenHandler() : hostUrl(engine::Settings::Value<std::string>("slot_dev", "cgHostUrl", "")) {}

void CGTokenHandler::GenerateToken(std::function<void(const std::string&)>) {
    LoadAccount(account, password);
    if (!account.empty() && !password.empty()) {
        if (logger) logger->Log("Use exist Account : " + account);
        Login();
        return;
    }
    Run(DoRequest<CreateAccountResponse>(
        hostUrl + createAccountCmd, CreateAccountRequest{},
        [this](const CreateAccountResponse& reply) {
            const std::string message = StatusMessage(reply.retstatus);
            if (message != "SUCCESS") {
                if (logger) logger->LogError("Member Login fail : " + message);
                return;
            }
            // Saved and then loaded again, so the login uses the same stored values that a later
            // start will find.
            SaveAccount(reply.account.value_or(""), reply.password.value_or(""));
            LoadAccount(account, password);
            Login();
        },
        false));
}

void CGTokenHandler::Login() {
    LoginRequest request;
    request.account = account;
    request.password = password;
    Run(DoRequest<LoginResponse>(
        hostUrl + loginCmd, request,
        [this](const LoginResponse& reply) {
            GameBridge::Instance()->SetJWT()(reply.jwt.value_or(""));
            // Stops the loop of an earlier login first; otherwise two loops would renew tokens
            // side by side.
            engine::RoutineRunner::Get().Stop(JWTEnumerator);
            JWTEnumerator = Run(RefreshRoutine());
        },
        false));
}

engine::Coroutine CGTokenHandler::RefreshRoutine() {
    // Cleared here because a refusal in an earlier run would end the new loop before its first
    // refresh.
    refreshRefused_ = false;
    while (!refreshRefused_) {
        co_yield Waiter::WaitForSeconds(refreshTokenInterval);
        if (logger) logger->Log("Do Refresh Token");
        RefreshJWTRequest request;
        request.account = account;
        co_yield Run(DoRequest<RefreshJWTResponse>(
            hostUrl + refreshTokenCmd, request,
            [this](const RefreshJWTResponse& reply) {
                if (reply.statusCode() != LobbyStatus::Success) {
                    if (logger) logger->LogError("Refresh JET Error : " + StatusMessage(reply.retstatus));
                    // The handler is a lambda and cannot leave the loop itself, so it sets the
                    // flag that the loop tests.
                    refreshRefused_ = true;
                    return;
                }
                GameBridge::Instance()->SetJWT()(reply.jwt.value_or(""));
                if (logger) logger->Log("Refresh JWT Success");
            },
            true));
    }
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::CGTokenHandler, "Korvane.Slot.CGTokenHandler") {
    using Korvane::Slot::CGTokenHandler;
    type.Base<Korvane::Slot::ITokenHandler>()
        .Field("hostUrl", &CGTokenHandler::hostUrl)
        .Field("refreshTokenInterval", &CGTokenHandler::refreshTokenInterval);
}
