#pragma once

#include "core/BaseEvent.h"
#include "core/singleton/Singleton.h"
#include "engine/loop/Coroutine.h"

#include <functional>
#include <string>

namespace Lobby::GameReward {

// The game-rewards bar: the bets the lobby server counted, the automatic opening of the full-bar
// panel when the bar fills, and the collect. Main thread only.
class GameRewardsManager : public Singleton<GameRewardsManager> {
public:
    // True while the full-bar panel must not open by itself.
    bool IsGameRewardsFinishSendFlag = false;

    // The start-up load's request: listens for the bar's changes, then reads the server's count.
    engine::Coroutine Init(std::function<void()> onFail);
    // "AchievementService/GetTotalBetAmout": the server's count replaces the bar's.
    engine::Coroutine GetGameRewardData(std::function<void()> onFail);
    // Opens the full-bar panel once when the bar fills.
    void GameRewards(const Common::Event::EventParam& obj);
    // "AchievementService/GetTotalBetAmountReward": on success the bar empties, the reward flies
    // and is credited, and CallBack runs. A second collect while one is in flight sends nothing.
    engine::Coroutine OnRewardCollect(std::function<void()> CallBack, bool isWatchAds);

    bool IsCollecting() const { return collecting_; }

    // The bar's fill in percent, cut to two decimals in single precision (0 to 100); 0 while the
    // bar's size is not known.
    static float Percentage(int32_t value, int32_t totalBetMax);
    // The text of a fill: its general form and "%" ("33.33%", "50%").
    static std::string PercentageText(float percentage);

private:
    friend class Singleton<GameRewardsManager>;
    GameRewardsManager() = default;

    bool collecting_ = false;
};

}  // namespace Lobby::GameReward
