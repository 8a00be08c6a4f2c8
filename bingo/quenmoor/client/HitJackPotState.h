#pragma once

#include "bingo/net/DictionaryConvert.h"
#include "bingo/quenmoor/client/GameStateBase.h"
#include "bingo/quenmoor/client/IRoundStates.h"

namespace Korvane::Bingo::Quenmoor {

// The banner of a jackpot win the game server announces. The winner banner, the child
// "JackpotWinnerBoard" of the controller object, answers "showWinJackpot" and "bIsJPShowing".
class HitJackPotState : public GameStateBase, public ISettlementState {
public:
    explicit HitJackPotState(GameState iState);

    void Enter() override;
    void Exit() override;
    void OnNotify(const Notification& notify) override;

    void CheckHitJackpot();
    void ShowJackPot();
    void TakeWinOver() override;
    void WinJackPotIsClose() { CheckHitJackpot(); }
    void ReShowCreditInfo();

    // The state a jackpot hit leaves to, by the state it interrupted.
    static GameState NextStateAfter(GameState interrupted);
    // Set by the banner while it shows a win; CheckHitJackpot waits while it is set.
    void SetBannerShowing(bool showing) { bannerShowing_ = showing; }

private:
    MessageDictionary m_dic_CreditInfo;
    engine::Ref<engine::GameObject> m_clsJackPotWiner;
    bool bannerShowing_ = false;
};

}  // namespace Korvane::Bingo::Quenmoor
