#pragma once

#include "app/lobby/LobbyBingoHost.h"

// The lobby stage's view of the local bingo host: the host's own calls, and the loop-back probe
// with a throw-away client on the host's port. Install() hands it to the lobby stage.
class LobbyHostBinding : public LobbyBingoHost {
public:
    static LobbyHostBinding& Instance();
    // Points LobbyStageHooks::bingoServer at this binding (the host is made on first use), and lets
    // the server game settings name bingo titles.
    static void Install();

    bool SetGame(int32_t type, int32_t level, int64_t ciredit, int64_t taskValue, int64_t taskMaxValue,
                 ValueCallback updateMoney, ValueCallback updateGGameRewardsValue,
                 ValueCallback updateExpBetValue) override;
    void SetMoney(int64_t money) override;
    void SetMoneyAbsolute(int64_t money) override;
    int64_t GetAllWinMoney() const override;
    void ClearGameWinMoney() override;
    std::string RoundSerial() const override;
    void SetRoundSerial(const std::string& serial) override;
    void ResetTaskValue() override;
    void DisConnect() override;
    void ResrartServer() override;
    void DrainQueues() override;
    void SetMoneyTempProcress(std::function<void()> hook) override;
    void SetReConnectCallBack(std::function<void(const engine::ObjectArray&)> hook) override;
    bool ConnectProbe() override;
};
