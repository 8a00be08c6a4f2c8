#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/reflect/Delegate.h"
#include "engine/sdk/ISocialNetwork.h"
#include "net/transport/LoginPlatform.h"

#include <string>

namespace Assets::Common::Scripts::Facebook {

using FacebookBindEventHandler = engine::Delegate<void(bool)>;

// Binds the signed-in lobby account to the player's social-network account: a social login, the
// graph's e-mail and name, the player's confirmation and the lobby server's binding. BindFinish
// hears the outcome once the server has answered (or the flow has ended without asking it).
class FacebookBind {
public:
    static void AddBindFinish(const FacebookBindEventHandler& handler) { BindFinish.Add(handler); }
    static void RemoveBindFinish(const FacebookBindEventHandler& handler) { BindFinish.Remove(handler); }

    // The login callback that starts a binding (handed to FacebookManager::ExLogin).
    static void OnLoginSuccessful(bool isSuccess);
    static void UpdateFacebookName(const engine::sdk::SocialResult& result);
    // Posts the binding and reports its outcome when the reply is in.
    static engine::Coroutine BindFacebookAccount(LoginPlatform loginPlatform, std::string token);
    static void SetLoadingMaskDisable();

    static inline engine::MulticastDelegate<void(bool)> BindFinish;

private:
    static void Bind();
};

}  // namespace Assets::Common::Scripts::Facebook
