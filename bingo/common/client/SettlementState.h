#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/IRoundStates.h"
#include "bingo/common/client/StateDelayedCall.h"
#include "bingo/net/DictionaryConvert.h"

namespace Korvane::Bingo::Client {

// Makes sure the game server has taken the round's win, lets the meters count it into the credit
// and leaves for RoundEnd when the count is over.
class SettlementState : public GameStateBase, public ISettlementState {
public:
    explicit SettlementState(GameState iState);

    void Enter() override;
    void Exit() override;
    void OnNotify(const Notification& notify) override;
    void ButtonClicked(ButtonMessage message) override;
    void TakeWinOver() override;
    void BonusAdded() override;
    void AutoProcess();

private:
    MessageDictionary m_dic_CreditInfo;
    bool isAuto = false;
    StateDelayedCall autoProcessCall_;
};

}  // namespace Korvane::Bingo::Client
