#pragma once

#include "engine/sdk/IService.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::sdk {

struct AppleSignInResult {
    // Absent on success.
    std::optional<std::string> Error{};
    std::string UserId{};
    std::string Email{};        // given at the first sign-in only; may be empty
    std::string DisplayName{};  // given at the first sign-in only; may be empty
    std::string IdentityToken{};
    std::string AuthorizationCode{};
};

enum class AppleCredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };

// Apple's sign-in. Each call's callback arrives on a later pump, exactly once.
class IAppleSignIn : public IService {
public:
    virtual bool IsSupported() const = 0;
    // Asks for the user's e-mail and full name.
    virtual void Login(std::function<void(const AppleSignInResult&)> callback) = 0;
    virtual void GetCredentialState(std::string userId, std::function<void(AppleCredentialState)> callback) = 0;
};

}  // namespace engine::sdk
