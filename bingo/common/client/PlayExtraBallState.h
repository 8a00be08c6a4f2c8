#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/IRoundStates.h"
#include "bingo/common/client/StateDelayedCall.h"
#include "bingo/net/DictionaryConvert.h"

namespace Korvane::Bingo::Client {

// What a title's extra-ball and wild-ball phase does where the titles differ; the title's scene
// sets it on its controller ("extraBall").
struct ExtraBallRules {
    // AutoPlay and Stop end the auto-play menu's run and give the panel back its extra-ball and
    // cancel buttons, instead of switching the controller's own auto play.
    bool stopEndsAutoProcess = false;
    // The automatic step waits while the lobby holds the game suspended.
    bool autoPlayWaitsWhileSuspended = false;
    // While a wild ball waits, auto play's second-by-second step goes on under every extra-ball
    // policy (pressing only under BuyAll), so a run restarted with BuyAll places the ball;
    // elsewhere the step stops at any other policy.
    bool wildBallAutoTicksUnderEveryPolicy = false;
    // A phase entered with no extra ball left to buy (after a wild ball that ended the round)
    // passes on at once, before the music starts or an automatic step is armed; elsewhere the
    // music starts and the step is armed first.
    bool entryChecksOfferFirst = false;
    // The phase's end stops the card module's own sound (the ready-bingo alert) at once, before
    // both sounds fade; elsewhere the alert fades with the music.
    bool endStopsAlert = false;
    // The Buy press on a waiting wild ball takes its best number only once the wild ball's delay
    // (3 s, 4 with a multiplier) has run out and while the non-best-number question is closed;
    // otherwise as soon as the wild ball's show has played (the cabinet keys wait either way).
    bool wildBallPressWaits = true;
    // A jackpot hit waiting as the placed wild ball's show ends is paid then only while another
    // extra ball is on offer (otherwise at the round's end); elsewhere it is paid then in any case,
    // and the phase passes on once it is paid.
    bool wildBallJackpotNeedsOffer = true;
};

// Sells the extra balls the game server offers one by one, shows each bought ball, hands a wild
// ball to its choice and leaves when no further ball is offered or the player ends the phase.
class PlayExtraBallState : public GameStateBase, public IExtraBallState {
public:
    // Frames a purchase may wait for its answer before it is given up (10 s at 60 frames).
    static constexpr int32_t kPurchaseAnswerFrames = 600;

    explicit PlayExtraBallState(GameState iState);

    void Enter() override;
    void Exit() override;
    void UpdateState() override;
    void OnNotify(const Notification& notify) override;
    void ButtonClicked(ButtonMessage message) override;
    void Action(InputAction action) override;

    void ExtraBallClicked(int32_t index) override;
    void ExtraBallReadyOver() override;
    void UseWinningNo() override;
    void SetbIsSqueeze(bool value) override { m_bIsSqueeze = value; }
    bool bIsSqueeze() const { return m_bIsSqueeze; }
    void AutoPlay();
    bool IsCreditSufficient() const;
    // A purchase or an offer is waiting for its answer; buttons and inputs are refused.
    bool bIsLockButton() const { return m_bIsLockButton; }
    // Buttons are taken unless a purchase is on its way or a ball is still rolling in.
    bool TakesButtons() const;
    // Whether a tap on `message` does something now: the ball tray's blocker also holds a
    // purchase, and it or a squeeze holds the end of the phase.
    bool TakesButton(ButtonMessage message) const;

private:
    void SendCreditInfo(int32_t possible);
    void BallAnswered(int32_t number);
    void StartWildBall();
    void ReleasePurchase(int32_t code);
    bool CanEndPhase() const;
    // Ends the phase, unless the next ball is free and the title's scene holds the question
    // whether to give it up: then the question opens, and only its Yes ends the phase.
    void FreeBallCancelGame();
    bool AsksBeforeGivingUpFreeBall() const;
    void Spin() { Send(goGui, "Spin"); }

    int32_t m_iExtraBallPosIdx = 0;
    int32_t m_iBallNumber = 0;
    MessageDictionary m_dic_CreditInfo;
    bool IsAuto = false;
    bool m_bIsSqueeze = false;
    int32_t purchaseFramesLeft_ = 0;
    StateDelayedCall autoPlayCall_;
};

}  // namespace Korvane::Bingo::Client
