/*
 * Turns each login operation into a request whose SingleValue is a two-element array: the command
 * name, then an array of its arguments. The static factories differ only in name and argument
 * order, and all go through Command. The reply side is inherited from BaseRequest, except for the
 * sample reply built here.
 */
#include "net/transport/LoginRequest.h"

#include "core/utility/RandomEx.h"
#include "net/transport/JsonArrayOf.h"

namespace Engine::Net {

namespace {
// The arguments stay nested as the second element and are not flattened into the outer array.
std::shared_ptr<LoginRequest> Command(const char* name, Json arguments) {
    return std::make_shared<LoginRequest>(JsonArrayOf({Json(name), std::move(arguments)}));
}
Json Platform(GamePlatform platform) { return Json(static_cast<int32_t>(platform)); }
}  // namespace

// Enums travel as their integer values: Google, Facebook and token "abc" give ["create", [1, 1,
// "abc"]].
std::shared_ptr<LoginRequest> LoginRequest::Create(GamePlatform gamePlatform, LoginPlatform loginPlatform,
                                                   const std::string& token) {
    return Command("create",
                   JsonArrayOf({Platform(gamePlatform), Json(static_cast<int32_t>(loginPlatform)), Json(token)}));
}

// The platform comes last here and in Login, but first in Create and Register; the arguments have
// no names, so their order must be kept.
std::shared_ptr<LoginRequest> LoginRequest::Logintoken(const std::string& account, const std::string& password,
                                                       const std::string& ver, GamePlatform gamePlatform) {
    return Command("logintoken", JsonArrayOf({Json(account), Json(password), Json(ver), Platform(gamePlatform)}));
}

std::shared_ptr<LoginRequest> LoginRequest::Login(const std::string& account, const std::string& password,
                                                  const std::string& ver, GamePlatform gamePlatform) {
    return Command("login", JsonArrayOf({Json(account), Json(password), Json(ver), Platform(gamePlatform)}));
}

std::shared_ptr<LoginRequest> LoginRequest::Register(GamePlatform gamePlatform, const std::string& account,
                                                     const std::string& password) {
    return Command("register", JsonArrayOf({Platform(gamePlatform), Json(account), Json(password)}));
}

std::shared_ptr<LoginRequest> LoginRequest::GetBackRegister(const std::string& account, const std::string& password) {
    return Command("getbackreg", JsonArrayOf({Json(account), Json(password)}));
}

// Replaces the base version, which logs an error and gives no sample. The shape matches what
// SetResultData reads, and the status is random, so samples can differ between calls.
Json LoginRequest::GetDebugData() {
    Json reply = Json::New();
    reply.Set("status", Json(RandomEx::GetInt(0, 10)));
    Json data = Json::New();
    data.Set("rid", Json(0));
    reply.Set("data", data);
    return reply;
}

}  // namespace Engine::Net
