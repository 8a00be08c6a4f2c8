/*
 * Keeps the account in the encrypted preferences, runs routines for the handler and posts JSON to
 * a back end. Run records each routine it starts so that the destructor can stop those still
 * going. PostRoutine sends one request, waits for the reply or the deadline, and passes the body
 * to onBody only on success; failures end in a warning and no callback.
 */
#include "slot/framework/agent/ITokenHandler.h"

#include "app/bridge/GameBridge.h"
#include "engine/http/WebRequest.h"
#include "engine/loop/RoutineRunner.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/LoggerContext.h"
#include "slot/framework/bases/MonoListener.h"
#include "slot/framework/net/LoggableBody.h"
#include "slot/framework/net/ReplyDeadline.h"
#include "slot/framework/store/EncryptedPrefs.h"

#include <algorithm>

namespace Korvane::Slot {

ITokenHandler::~ITokenHandler() {
    for (const engine::CoroutineHandle& routine : routines_) engine::RoutineRunner::Get().Stop(routine);
}

void ITokenHandler::Setup() { NameLoggerAfter(logger, this); }

void ITokenHandler::SaveAccount(const std::string& account, const std::string& password) {
    EncryptedPrefs::SetString(ACCOUNT_KEY, account);
    EncryptedPrefs::SetString(PASSWORD_KEY, password);
}

void ITokenHandler::LoadAccount(std::string& account, std::string& password) const {
    account = EncryptedPrefs::GetString(ACCOUNT_KEY);
    password = EncryptedPrefs::GetString(PASSWORD_KEY);
}

engine::CoroutineHandle ITokenHandler::Run(engine::Coroutine routine) {
    // Finished handles are dropped on each start, so the list doesn't grow with every request
    // made.
    std::erase_if(routines_, [](const engine::CoroutineHandle& h) { return !h.IsRunning(); });
    engine::CoroutineHandle started = MonoListener::GetInstance()->StartCoroutine(std::move(routine));
    if (started) routines_.push_back(started);
    return started;
}

void ITokenHandler::Warn(const std::string& text) const {
    if (logger) logger->LogWarning(text);
}

// The strings and the callback are taken by value because the coroutine outlives the call that
// made it; references could dangle after the first yield.
engine::Coroutine ITokenHandler::PostRoutine(std::string url, std::string json, bool isNeedJWT,
                                             std::function<void(const std::string&)> onBody) {
    // GetJWT() gives a function, and the second call reads the token. It is read even when
    // isNeedJWT is false, because LoggableBody needs it for both log lines.
    const std::string token = GameBridge::Instance()->GetJWT()();
    std::shared_ptr<engine::WebRequest> web = engine::WebRequest::Post(url, std::string_view(json), "application/json");
    web->SetTimeout(timeout);
    web->SetRequestHeader("Content-Type", "application/json");
    // With no token yet, the request still goes out, just without this header.
    if (isNeedJWT && !token.empty()) web->SetRequestHeader("Authorization", token);
    if (logger) logger->Log("Send<" + url + ">:" + LoggableBody(json, token) + " ");

    web->SendWebRequest();
    // The deadline is built after sending and polled once per step, yielding in between so that
    // the loop keeps running.
    ReplyDeadline deadline(web, timeout);
    while (deadline.Pending()) co_yield nullptr;
    const int64_t status = web->responseCode();
    if (web->result() != engine::WebRequest::Result::Success) {
        // Status, error and body are each read before Dispose, which gives the request up.
        const std::string error = deadline.Error();
        web->Dispose();
        Warn("Status Code : " + std::to_string(status) + " info : " + error + " from " + url);
        co_return;
    }
    // A success without a download handler counts as an empty body, and onBody still gets it.
    const std::string body = web->downloadHandler() ? web->downloadHandler()->text() : std::string();
    web->Dispose();
    if (logger) logger->Log("Receive WebRequest : " + LoggableBody(body, token));
    onBody(body);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ITokenHandler, "Korvane.Slot.ITokenHandler") {
    type.Implements<ZentIoC::ISetup>().Field("logger", &Korvane::Slot::ITokenHandler::logger, {{"inject-as-value"}});
}
