#pragma once

#include "slot/framework/agent/ITokenHandler.h"

#include <string>

namespace Korvane::Slot {

// Logs in to the development service-token server, creating an account on first use, and hands
// the reply's token to the caller.
class QORTokenHandler : public ITokenHandler {
public:
    std::string createAccountUrl;  // from the settings
    std::string loginUrl;          // from the settings

    QORTokenHandler();
    void GenerateToken(std::function<void(const std::string&)> callback) override;

private:
    void Login(const std::string& account, const std::string& password,
               std::function<void(const std::string&)> callback);
};

}  // namespace Korvane::Slot
