#pragma once

#include "engine/sdk/ISocialNetwork.h"
#include "lobby/social/ShareData.h"

#include <functional>

namespace Assets::Common::Scripts::Facebook {

// Shares a level reached or a game unlocked to the player's feed; the caller hears whether the
// share went out once the player has closed what the share showed.
class FaceBookShare {
public:
    static void Share(const ShareData& data, std::function<void(bool)> callback);
    static void ShareCallBack(const engine::sdk::SocialResult& result);
    // The lobby server's address; no share sends it yet.
    static std::string RequestPath();

private:
    static inline std::function<void(bool)> _afterShareCallBack;
};

}  // namespace Assets::Common::Scripts::Facebook
