#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/IRoundStates.h"
#include "bingo/net/DictionaryConvert.h"

#include <optional>

namespace Korvane::Bingo::Client {

// What a title's jackpot state does where the titles differ; the title's scene sets it on its
// controller ("jackpot").
struct JackpotRules {
    // An unlock runs the jackpot check again, so a jackpot the locked machine held back is paid
    // once the lock goes.
    bool checksOnUnlock = false;
};

// The banner of a jackpot win the game server announces. The winner banner, the child
// "JackpotWinnerBoard" of the controller object, answers "showWinJackpot" and "bIsJPShowing".
class HitJackPotState : public GameStateBase, public ISettlementState {
public:
    explicit HitJackPotState(GameState iState);

    void Enter() override;
    void Exit() override;
    void OnNotify(const Notification& notify) override;
    // Gives up a jackpot credit request whose answer has not come in time.
    void UpdateState() override;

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
    void Leave();

    MessageDictionary m_dic_CreditInfo;
    // Frames left for the answer to the jackpot credit request; none while nothing waits.
    std::optional<int32_t> answerFramesLeft_;
    engine::Ref<engine::GameObject> m_clsJackPotWiner;
    bool bannerShowing_ = false;
};

}  // namespace Korvane::Bingo::Client
