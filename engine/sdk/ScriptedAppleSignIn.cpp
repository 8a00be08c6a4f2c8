/*
 * Answers sign-in requests from scripted queues, falling back to an identity that the constructor
 * fills in. Each answer is settled during the call and then posted, so the caller hears it at the
 * next Pump.
 */
#include "engine/sdk/ScriptedAppleSignIn.h"

#include <utility>

namespace engine::sdk {

ScriptedAppleSignIn::ScriptedAppleSignIn() {
    defaultResult.UserId = "000001.scripted.apple.user";
    defaultResult.Email = "player@privaterelay.example.com";
    defaultResult.DisplayName = "Scripted Player";
    defaultResult.IdentityToken = "scripted-identity-token";
    defaultResult.AuthorizationCode = "scripted-authorization-code";
}

AppleSignInResult ScriptedAppleSignIn::Failure(std::string error) {
    AppleSignInResult result;
    result.Error = std::move(error);
    return result;
}

void ScriptedAppleSignIn::Login(std::function<void(const AppleSignInResult&)> callback) {
    Record("Login");
    // Next is not reached when sign-in is unsupported, so a scripted result stays queued for a
    // later Login.
    AppleSignInResult result =
        supported ? results.Next(defaultResult) : Failure("Sign in with Apple is not supported.");
    Post([result = std::move(result), callback = std::move(callback)] {
        if (callback) callback(result);
    });
}

void ScriptedAppleSignIn::GetCredentialState(std::string userId, std::function<void(AppleCredentialState)> callback) {
    Record("GetCredentialState", {userId});
    // With no scripted state, only the id currently in defaultResult is authorized; a test that
    // changes that id changes this answer too.
    AppleCredentialState fallback =
        userId == defaultResult.UserId ? AppleCredentialState::Authorized : AppleCredentialState::NotFound;
    AppleCredentialState state = credentialStates.Next(fallback);
    Post([state, callback = std::move(callback)] {
        if (callback) callback(state);
    });
}

}  // namespace engine::sdk
