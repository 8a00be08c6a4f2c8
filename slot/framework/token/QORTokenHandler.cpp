/*
 * Fetches a token for a kept account, or for one created on the spot, and gives it to the caller
 * once. GenerateToken passes the account, password and callback on to Login as arguments, so no
 * login state stays in the object. The callback runs only after an accepted login; on a refusal
 * the log entry is the only sign.
 */
#include "slot/framework/token/QORTokenHandler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Settings.h"
#include "slot/framework/token/TokenRecords.h"

namespace Korvane::Slot {

using namespace TokenRecords;

QORTokenHandler::QORTokenHandler()
    : createAccountUrl(engine::Settings::Value<std::string>("slot_dev", "qorCreateAccountUrl", "")),
      loginUrl(engine::Settings::Value<std::string>("slot_dev", "qorLoginUrl", "")) {}

void QORTokenHandler::GenerateToken(std::function<void(const std::string&)> callback) {
    std::string account, password;
    LoadAccount(account, password);
    if (!account.empty() && !password.empty()) {
        if (logger) logger->Log("Use exist Account : " + account);
        Login(account, password, std::move(callback));
        return;
    }
    if (logger) logger->Log("Create new account");
    // The callback moves into the reply handler, since this method returns before the reply is
    // handled.
    Run(DoRequest<SC_CreateAccount>(
        createAccountUrl, CS_CreateAccount{},
        [this, callback = std::move(callback)](const SC_CreateAccount& reply) {
            if (StatusMessage(reply.retStatus) != "Success") {
                if (logger) logger->LogError("Member Login fail");
                return;
            }
            // Kept at once: an account the server made is never lost.
            SaveAccount(reply.account.value_or(""), reply.password.value_or(""));
            // Uses the values from the reply directly, with no need to read the saved account
            // back.
            Login(reply.account.value_or(""), reply.password.value_or(""), callback);
        },
        false));
}

// Both paths of GenerateToken end here. A reply that carries no status is accepted; only a status
// with a message other than "Success" is refused.
void QORTokenHandler::Login(const std::string& account, const std::string& password,
                            std::function<void(const std::string&)> callback) {
    CS_LoginRequest request;
    request.account = account;
    request.password = password;
    Run(DoRequest<SC_LoginRequest>(
        loginUrl, request,
        [this, callback = std::move(callback)](const SC_LoginRequest& reply) {
            // A kept account the server no longer knows is refused: the game then waits for a
            // token that never comes, so the log says why.
            if (reply.retStatus && StatusMessage(reply.retStatus) != "Success") {
                if (logger) logger->LogError("Member Login fail : " + StatusMessage(reply.retStatus));
                return;
            }
            // A reply without a token still reaches the caller, as an empty string.
            if (callback) callback(reply.qorToken.value_or(""));
        },
        false));
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::QORTokenHandler, "Korvane.Slot.QORTokenHandler") {
    using Korvane::Slot::QORTokenHandler;
    type.Base<Korvane::Slot::ITokenHandler>()
        .Field("createAccountUrl", &QORTokenHandler::createAccountUrl)
        .Field("loginUrl", &QORTokenHandler::loginUrl);
}
