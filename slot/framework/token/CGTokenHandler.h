#pragma once

#include "slot/framework/agent/ITokenHandler.h"

#include <string>

namespace Korvane::Slot {

// Logs in to the development lobby service, creating an account on first use, hands the token to
// the bridge and renews it every refreshTokenInterval seconds until a refresh is refused.
class CGTokenHandler : public ITokenHandler {
public:
    std::string hostUrl;  // the service's address with a trailing "/"; from the settings
    static constexpr const char* createAccountCmd = "LoginService/CreateAccount";
    static constexpr const char* loginCmd = "LoginService/Login";
    static constexpr const char* refreshTokenCmd = "jwtService/Refresh";
    std::string account;
    std::string password;
    float refreshTokenInterval = 50;
    engine::CoroutineHandle JWTEnumerator;

    CGTokenHandler();
    // The token goes to GameBridge's SetJWT; `callback` is not called.
    void GenerateToken(std::function<void(const std::string&)> callback) override;

private:
    void Login();
    engine::Coroutine RefreshRoutine();

    bool refreshRefused_ = false;
};

}  // namespace Korvane::Slot
