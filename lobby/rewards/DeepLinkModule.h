#pragma once

#include "data/models/IGameModule.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <string>

// The server's verdict on a deep-link claim.
enum class DeepLinkRewardType : int32_t { Already = 0, Success = 1, Expired = 2, NoData = 3 };

// Opens the deep-link reward panel and claims the pending reward for it.
class DeepLinkModule : public IGameModule {
public:
    // Opens the deep-link reward panel over the lobby.
    void OnDeepLinkTrigger();
    // Claims the pending reward; with none, tells the panel to close (OnDeepLinkDirectClose).
    void StartCheckDeepLinkReward();
    // "RewardService/GetDeepLinkReward": a judged claim clears the pending reward whatever its
    // verdict and raises OnDeepLinkCollect [verdict, rewards] or OnDeepLinkClose [verdict]; a
    // verdict the client does not know raises OnDeepLinkDirectClose, so the waiting panel closes.
    static engine::Coroutine CheckDeepLinkReward(std::string rewardId, std::string data);

    void Initialize() override {}
    void Clear() override {}
};
