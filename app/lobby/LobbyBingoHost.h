#pragma once

#include "engine/reflect/Any.h"

#include <cstdint>
#include <functional>
#include <string>

// The local bingo host as the lobby stage drives it. The host lives above the app's library, so
// it installs an implementation through LobbyStageHooks::bingoServer. Main thread only.
class LobbyBingoHost {
public:
    using ValueCallback = std::function<void(int64_t)>;

    virtual ~LobbyBingoHost() = default;

    // False when the title's game server cannot be built (none for the title, or a setting its
    // math refuses): the title cannot open.
    virtual bool SetGame(int32_t type, int32_t level, int64_t ciredit, int64_t taskValue, int64_t taskMaxValue,
                         ValueCallback updateMoney, ValueCallback updateGGameRewardsValue,
                         ValueCallback updateExpBetValue) = 0;
    virtual void SetMoney(int64_t money) = 0;
    virtual void SetMoneyAbsolute(int64_t money) = 0;
    // The game's whole win plus its bonus-game win; 0 once the take-win was collected.
    virtual int64_t GetAllWinMoney() const = 0;
    virtual void ClearGameWinMoney() = 0;
    // The lobby's serial of the round in play, kept with the round across going home and a
    // restart; empty for a round the lobby has not named yet (a new one). Its wins are recorded
    // under it.
    virtual std::string RoundSerial() const = 0;
    virtual void SetRoundSerial(const std::string& serial) = 0;
    virtual void ResetTaskValue() = 0;
    // Shuts the loop-back server down and drops it.
    virtual void DisConnect() = 0;
    // Builds the loop-back server again.
    virtual void ResrartServer() = 0;
    // One step of the hand-over to the lobby: at most one value from each of its queues and every
    // money event waiting for the bingo play record.
    virtual void DrainQueues() = 0;
    // The take-win notice and the lost-connection hooks, called from DrainQueues.
    virtual void SetMoneyTempProcress(std::function<void()> hook) = 0;
    virtual void SetReConnectCallBack(std::function<void(const engine::ObjectArray&)> hook) = 0;
    // Connects a throw-away client to the loop-back server and closes it; false when no server answered.
    virtual bool ConnectProbe() = 0;
};
