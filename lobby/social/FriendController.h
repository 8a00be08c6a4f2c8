#pragma once

#include "data/models/FriendData.h"
#include "engine/loop/Coroutine.h"
#include "engine/sdk/ISocialNetwork.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Molvek::Timer::Core {
class ITimer;
}

namespace Lobby::Friend {

// The friend feature's logic: the friends who play, loaded once a run from the social graph, and
// invitations through the social network's app request, paid by the lobby server once a friend
// up to the invitation limit.
class FriendController {
public:
    FriendController() = default;
    ~FriendController();
    FriendController(const FriendController&) = delete;
    FriendController& operator=(const FriendController&) = delete;

    engine::Coroutine Init();
    // Makes sure the friend list exists and tells the lobby (OnGetFriendListComplete) once it does.
    void GetInstallList();
    void SendInvite();
    void SendInviteComplete(const engine::sdk::SocialResult& result);
    // Posts the newly invited ids and plays the reward the server paid for them.
    static engine::Coroutine SendListToServer(std::vector<std::string> ids);
    static std::vector<FriendSingleData> CreatFriendSingleDataList(const engine::sdk::SocialResult& result);

    bool IsInstallListEmpty() const { return FriendListCount() == 0; }
    bool IsProcessComplete = false;  // nothing reads it yet
    int32_t FriendListCount() const;
    std::string InviteLimitText() const;
    engine::Coroutine LoadListFromServer() { co_return; }

    // The reset of the invited list (nothing starts it).
    void OnCountDown(int32_t timestamp);
    void OnCountDownComplete(float t);
    void StopTimer();
    void Clear();

private:
    void GraphResultCallBack(const engine::sdk::SocialResult& result);

    std::shared_ptr<Molvek::Timer::Core::ITimer> _timer;
    // Graph replies arriving after the controller went find it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Lobby::Friend
