#pragma once

#include "bingo/base/BingoDefines.h"
#include "bingo/common/client/ButtonMessage.h"
#include "bingo/common/client/views/ICreditController.h"
#include "bingo/common/client/views/ITitleSounds.h"
#include "bingo/net/DictionaryConvert.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Delegate.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}  // namespace engine

namespace Korvane::Bingo::Client {

enum class CreditState : int32_t { None = 0, Win = 1, TakeWin = 2 };

// What a title's credit meters do their own way, as the title's scene gives it.
struct CreditMeterRules {
    // A count in progress shows the credit, the win and the jackpot as single-precision figures
    // (seven significant digits, 123,456,789 as 123,456,800) until the next exact refresh; a
    // title whose meters keep every digit sets it off.
    bool countInSinglePrecision = true;
    // A jackpot counted into the credit shows every digit of the credit and the jackpot meter,
    // whatever the win count shows.
    bool jackpotCountKeepsEveryDigit = false;
    // A press that shows the whole win at once (the second press that finishes a count, the
    // use-winnings question) shows it in single precision, even where the count itself keeps
    // every digit.
    bool finishShowsWinInSinglePrecision = false;
    // The win that waits to be taken, and the final win once the count has ended, keep every
    // digit, whatever the count in progress shows.
    bool restingWinKeepsEveryDigit = false;
    // The second press that finishes a count also plays the count's end sound at once.
    bool finishPlaysEndSound = false;
    // The machine lock holds the count and pauses its sound; otherwise the count runs on.
    bool countHoldsOnMachineLock = true;
    // The Play press that asks for the deal takes the won-and-possible frame down.
    bool spinHidesFrameToDeal = true;
    // The Play presses that end the extra balls and take the win take the frame down as well.
    bool spinHidesFrameToEnd = false;
    // The use-winnings and free-ball questions dim the Change number button with Play and the
    // information button, and their answers light it again.
    bool offerDialogsTakeChangeNumber = false;
    // A cash-out leaves the credit meter at 0; otherwise it shows the model's credit.
    bool cashOutEmptiesCredit = false;
    // A jackpot runs into the credit at the win count's rate, `rollingSpeed` credits a second;
    // otherwise 300 / denomination times faster, so its money meter falls 300 x `rollingSpeed`
    // a second whatever the denomination.
    bool jackpotCountsAtWinRate = false;
};

// The credit, bet, win, loan and cash meters on the GUI root, the count of a round's win (and of
// a jackpot) into the credit, and the routing of a Play press by game state. Its own figures are
// 64-bit so a count can run while the model already holds the final ones.
class CreditController : public engine::Behaviour, public ICreditController {
public:
    // The credits after adding `add` and taking `loan` off, or none when that leaves 0 .. 2^64-1.
    static std::optional<uint64_t> CheckedTarget(uint64_t credit, uint64_t add, int64_t loan);

    ~CreditController() override;

    uint64_t _credit = 0, _creditTarget = 0, _win = 0, _winTarget = 0, _bet = 0;
    uint32_t _denom = 0;
    int32_t _loan = 0;
    std::string _dollarSign;
    bool _creditForm = false;
    engine::Ref<engine::Text> dollarSign, credit, money, moneyWin, bet, Cash_bet, win, loan, winDoubleUp, denom,
        JackpotWin;
    engine::Ref<engine::GameObject> LoanBackground;
    int32_t rollingSpeed = 1;
    CreditMeterRules rules;
    std::shared_ptr<engine::AudioClip> ScoringSound, ScoringEndSound, InsertBillSound;
    bool AutoTakeWin = false;
    float AutoTakeWinInterval = 0;

    CreditState state() const { return m_CreditState; }
    void Setstate(CreditState value) { m_CreditState = value; }
    bool bTakeWinImmediately() const { return m_bTakeWinImmediately; }
    void SetbTakeWinImmediately(bool value) { m_bTakeWinImmediately = value; }
    uint64_t FinalWin() const { return m_ulFinalWin; }

    void HU_Number(const MessageDictionary& data);
    void HU_NumberForHitJackPot(const MessageDictionary& data);
    void Win(uint64_t totalWin);
    void StartTakeWin();
    void TakeWin();
    void Spin();
    void SpinToCore();
    void JackpotWinAction(uint64_t totalWin);
    void StartJackpotTakeWin();
    void StandBy();
    void UpdateCashBet();
    // Adds to the credit shown; a sum past 2^64 - 1 is refused and logged.
    void BuyIn(uint64_t amount);

    // Denomination choices, round-start moves, the mask screen and the dialogs.
    engine::Ref<engine::GameObject> useWinnings, RechargeDialog, m_bcMaskScreen;
    void SetDenom(int32_t denomId);
    void SetDenomForDenomValue(float r_fDenomValue);
    void RoundStart();
    void FinishDrawBall();
    void OpenMaskScreen() { SetMaskScreen(true); }
    void CloseMaskScreen() { SetMaskScreen(false); }
    void TicketTaken() { SetMaskScreen(false); }
    bool MaskScreenOn() const;
    void PlayInsertBillSound(float fDelay);
    void UseWinning(uint32_t amount);
    void UseWinningYes();
    void UseWinningNo();
    void ShowRechargeDialog();
    void RechargeOK();
    void ShowNonBestNumberDialog(const std::vector<std::string>& data);
    void ChooseNonBestNumberYes(const std::vector<int32_t>& cardAndNumber);
    void ChooseNonBestNumberNo();
    // The question before a free extra ball is given up: Yes ends the extra-ball phase, No goes
    // back to the offer.
    void ShowFreeBallCancelDialog();
    void FreeBallCancelNo();
    void FreeBallCancelYes();
    uint32_t UseWinningAmount() const { return m_uiUseWinningAmount; }

    // Cabinet credit actions and the promotion colouring of the credit figures.
    void CashOut();
    void CashOutStep2();
    void AddCredit();
    void Initial(const MessageDictionary& data);
    void ChangeCreditToPromotion();
    void ChangeCreditToNoPromotion();

    // The cabinet's meter operations, called by name from scene bindings: the credit, the bet and
    // the win set outright, a bet taken from the credit and given back, the bet's buttons passed
    // up to the parent with the credit, a jackpot count of 10,000, and the loan dialog's test
    // offer of 40,000 and its close.
    void SetCredit(uint32_t amount);
    void SetBet(uint64_t amount);
    void Bet(uint64_t amount);
    void Bet(ButtonMessage message);
    void ClearAll();
    void Rebet();
    void SetWin(uint64_t amount);
    void JackpotGo() { JackpotWinAction(10000); }
    void UseWinning1() { UseWinning(40000); }
    void CloseLoanDialog();
    // Meter resets and the double-up figure, for the scene and the test client.
    void ClearBetAndWin();
    // The double-up label (where the scene has one) offers twice the win waiting to be taken.
    void SetWinDoubleUp();
    void RevertWinDoubleUp();
    void CashOutChangeCreditText(uint64_t amount);
    // Both forms show the same figure; the flag is kept for whoever reads it.
    void ChangeCreditType();
    // Credits a jackpot count moves per second at rolling speed 1: 300 money units' worth.
    float GetDenomSpeed() const;

    // The part of the denomination and cabinet actions the flow drives.
    void RecoverData() override;
    // The same; the mask comes off only for the types ExtraBall to Normal.
    void RecoverData(RIZori::RecoverType type);
    double GetDenom() const override { return m_iDenomId >= 0 && m_iDenomId < 7 ? 1.0 : 0.0; }
    void SetCurrentDenom(int32_t iDenomID) override;
    void SetDenomOnly(int32_t iDenomID) override;
    void PlayInsertBillSound() override;
    bool bIsSendChangeDenomToServer() const override { return sendChangeDenom_; }
    void SetbIsSendChangeDenomToServer(bool value) override { sendChangeDenom_ = value; }
    int32_t DenomIndex() const { return m_iDenomId; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyRecord(const MessageDictionary& data, bool forJackpot);
    void SetMaskScreen(bool on);
    void RequestDenom();
    // `buttons` holds the std::vector<std::string> of their paths.
    void SendToBoardUnder(std::string_view message, const engine::Any& buttons);
    // The buttons the extra-ball questions dim and light again, as the title's rules give them.
    const engine::Any& OfferButtons() const;
    void SendToParent(std::string_view message, const engine::Any& value);
    void RecoverDenomAndPanel();
    // Takes a preset's index (0 to 6); any other is logged and changes nothing.
    bool TakeDenomIndex(int32_t index);
    uint64_t TargetOr(uint64_t add, int64_t loan, const char* where);
    void ShowCredit(bool rolling);
    // The won-and-possible frame: the frame view on this object, or else the child "Frame".
    void HideFrame();
    // A figure of a count in progress, in the title's precision.
    std::string Rolling(uint64_t value) const;
    void ScheduleEnd();
    uint64_t RollStep(double factor, float dt);
    void StopSound();
    void OnMachineLock(bool locked);
    // Through the title's sound service where the scene has one, else `own` on the meters' source.
    void PlayEffect(TitleEffect effect, const std::shared_ptr<engine::AudioClip>& own);

    CreditState m_CreditState = CreditState::None;
    float m_fTime = 0;
    int32_t m_iDenomId = 0;
    uint64_t m_ulFinalWin = 0;
    bool m_bIsLockTakeWin = false;
    bool m_bTakeWinImmediately = false;
    bool m_bIsJackpot = false;
    uint64_t m_lJackpotAmountUseCredit = 0;
    uint64_t m_lJackpotAmountUseMoney = 0;
    bool m_Islock = false;
    bool m_AudioIsPaused = false;
    bool sendChangeDenom_ = false;
    uint32_t m_uiUseWinningAmount = 0;
    engine::Delegate<void(bool)> machineLock_;
};

}  // namespace Korvane::Bingo::Client
