#pragma once

#include "slot/framework/agent/ITokenHandler.h"

#include <string>

namespace Korvane::Slot {

// Hands over a fixed development token. RequestToken logs a device in to the development
// front-login server instead and renews its token every refreshTokenInterval seconds.
class DummyCGTokenHandler : public ITokenHandler {
public:
    static constexpr int32_t REFRESH_SUCCESS = 10000;  // the front-login server's success code

    std::string hostUrl;  // the server's address with a trailing "/"; from the settings
    static constexpr const char* createAccountCmd = "FrontLoginService/CreateAccount";
    static constexpr const char* loginCmd = "FrontLoginService/LoginRequest";
    static constexpr const char* refreshTokenCmd = "FrontLoginService/RefreshToken";
    std::string deviceID;
    std::string memberID;
    std::string token;
    float refreshTokenInterval = 360;
    std::function<void(const std::string&)> receiveTokenCallback;
    std::string dummyToken;  // from the settings

    DummyCGTokenHandler();
    void GenerateToken(std::function<void(const std::string&)> callback) override;
    void RequestToken(const std::string& deviceID);

private:
    engine::Coroutine RefreshRoutine();

    engine::CoroutineHandle refreshRoutine_;
    bool refreshRefused_ = false;
};

}  // namespace Korvane::Slot
