#pragma once

#include "bingo/host/BingoGameServers.h"
#include "bingo/host/TormelisGameBase.h"

namespace Tormelis {

// A tiny money game server for smoke runs and tests, speaking the title servers' protocol:
// command 0 raises the init packet (kind 18); command 2 (bet key 8, cards key 9, optional win key
// 11) asks for the stake (money kind 1) and answers the play (kind 2, win in key 16) or
// insufficient credit (kind 13); command 11 credits the round's win (money kind 4) and raises the
// take-win-over packet (kind 22); command 99 echoes the request back as kind 16.
class BingoFixtureGame : public TormelisGameBase {
public:
    explicit BingoFixtureGame(const GameServerParams& params);

    void ReceiveData(const MessageDictionary& ary_byData) override;
    void InitCreditFromDB(int64_t r_iMoney) override { UpdateCredit(r_iMoney); }
    void CheckMoneyOver(int64_t r_iMoney, int32_t r_iLoan, const MessageDictionary& r_dic_data) override;
    void ExpressCreditChange(int64_t r_iMoney, bool r_bIsCloseLoan) override;
    void OnSendData(SendDataEventArgs& e) override;

    int32_t RoundWin() const EXCLUDES(mutex_);

private:
    int32_t pendingWin_ GUARDED_BY(mutex_) = 0;
    int32_t roundWin_ GUARDED_BY(mutex_) = 0;
};

}  // namespace Tormelis
