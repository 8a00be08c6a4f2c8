#pragma once

#include "engine/sdk/IAppleSignIn.h"
#include "engine/sdk/ScriptedService.h"

namespace engine::sdk {

// Apple's sign-in for the tests and the local run: answers from `results`, else `defaultResult`.
class ScriptedAppleSignIn : public IAppleSignIn, public ScriptedService {
public:
    ScriptedAppleSignIn();

    bool supported = true;
    AppleSignInResult defaultResult;
    Script<AppleSignInResult> results;
    Script<AppleCredentialState> credentialStates;

    static AppleSignInResult Failure(std::string error);

    void Pump() override { DeliverPending("ScriptedAppleSignIn"); }
    bool IsSupported() const override { return supported; }
    void Login(std::function<void(const AppleSignInResult&)> callback) override;
    void GetCredentialState(std::string userId, std::function<void(AppleCredentialState)> callback) override;
};

}  // namespace engine::sdk
