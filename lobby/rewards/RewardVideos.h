#pragma once

#include "app/lobby/AdsType.h"
#include "app/lobby/LobbyPanelHooks.h"

#include <cstdint>
#include <functional>

// The rewarded videos the reward panels ask for, played by the advert manager behind the lobby's
// hook; a player set here (the tests') plays them instead. With neither, no video plays, so
// nothing is rewarded.
namespace RewardVideos {

using AdsType = AdSystem::AdsType;

using Player = std::function<void(AdsType kind, std::function<void()> onRewarded, std::function<void()> onClosed)>;
inline Player& Show() {
    static Player player;
    return player;
}
inline void Play(AdsType kind, std::function<void()> onRewarded, std::function<void()> onClosed) {
    if (Show())
        Show()(kind, std::move(onRewarded), std::move(onClosed));
    else if (const auto& advert = LobbyPanelHooks::Instance().playRewardVideo)
        advert(static_cast<int32_t>(kind), std::move(onRewarded), std::move(onClosed));
}

}  // namespace RewardVideos
