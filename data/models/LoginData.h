#pragma once

#include "data/models/IGameDatas.h"
#include "net/transport/LoginPlatform.h"

#include <string>

namespace Common::Data {

// The current sign-in: platform, account and password.
class LoginData : public IGameDatas {
public:
    ::LoginPlatform LoginPlatform = ::LoginPlatform::Guest;
    std::string Account;
    std::string Password;
    bool IsSkipUseConfirm = false;

    void SetLoginData(::LoginPlatform loginPlatform, std::string account, std::string password);
    // Empties account and password; the platform stays.
    void Clear() override;
    // Erases every preference except "ClearCache" and "PlayerLanguage", then Clear.
    void ClearAccount();
};

}  // namespace Common::Data
