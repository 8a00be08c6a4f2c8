#pragma once

#include "bingo/base/INotification.h"
#include "bingo/base/REDazedurBaseManager.h"
#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/PatternBingoCard.h"
#include "bingo/quenmoor/math/SpinResultData.h"
#include "bingo/quenmoor/model/BonusManager.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace RIZori::Quenmoor {

// The client model of the Quenmoor table: gates and sends the flow's requests, takes one server
// packet per frame and turns it into model state and notifications. Main thread only; the base's
// packet queue is the one hand-over from the socket thread.
class PatternBingoManager : public REDazedurBaseManager, public INotification {
public:
    // Warnings posted with 20000.
    static constexpr int32_t kWarningCardsOutOfStep = -10007;
    static constexpr int32_t kWarningInsufficientCredit = -20000;
    // The server refused a request (its reply kind 60); the request may be made again.
    static constexpr int32_t kWarningRequestRefused = -20001;
    // A request got no answer in time; the round is free to go on.
    static constexpr int32_t kWarningNoAnswer = -20002;
    // Frames a play, wild-ball choice or cash-out may wait for its answer (10 s at 60 frames).
    static constexpr int32_t kAnswerFrames = 600;
    // A card one ball from at least this many bets allows the first extra ball.
    static constexpr int32_t POSSIBLE_THRESHOLD = 8;

    // The one model; the first call connects to the local host on the set port.
    static PatternBingoManager& Instance();
    // A model on the given port (tests); replaces none while one exists.
    static PatternBingoManager& CreateInstance(uint16_t port, KeepAliveTicks ticks);
    static bool HasInstance();

    ~PatternBingoManager() override;

    void Update() override;
    // Detaches from the notification centre, closes the connection and forgets the instance.
    void Free() override;
    void ServerPacketIn(const MessageDictionary& r_dic_Data) override;
    void CashOutFlow() override;
    void Init() override;
    void OnNotify(const Notification& notify) override;

    void ClearCardAndInit();
    void TakeWin();
    void IniBetArray(const std::vector<int32_t>& lobbyArray) { ArrayBet = lobbyArray; }
    void SettingBet(int32_t _betIndex);
    void UpdateBetIndex(int32_t _minindex, int32_t _maxindex) {
        MinbetIndex = _minindex;
        MaxbetIndex = _maxindex;
    }
    int32_t GetCurrentBetIndex() const { return BetIndex; }
    void OpenCard(int32_t id);
    void CloseCard(int32_t id);
    bool IsCloseCard(int32_t idx) const { return idx >= 0 && idx < 4 && !m_ary_bSelectCard[static_cast<size_t>(idx)]; }
    bool IsAllCardOpen() const { return m_iCurrentCardCount == 4; }
    bool HasBonusGame() const { return m_clsBonusManager && !m_clsBonusManager->GetBonusCardIDsSequence().empty(); }

    // Readable state.
    bool bInitDone() const { return m_bInitDone; }
    int32_t iCardCount() const { return m_iCurrentCardCount; }
    const std::array<bool, 4>& ary_bSelectedCards() const { return m_ary_bSelectCard; }
    const std::vector<uint32_t>& ary_uiCardNumber() const { return m_ary_uiCardNumber; }
    const std::vector<int32_t>& vec_iNormalBall() const { return m_vec_iNormalBalls; }
    int32_t iAllWon() const { return m_iAllWon; }
    int32_t iAllPossible() const { return m_iAllPossible; }
    int32_t iNextExtraBallCredit() const { return m_iNextExtraBallCredit; }
    int32_t iCurrentExtraBallIdx() const { return m_iCurrentExtraBallIdx; }
    int32_t iBet() const { return m_iBet; }
    float fCurrentDenom() const { return m_fCurrentDenom; }
    bool bIsSendSetWildBallPacketToServer() const { return m_bIsSendSetWildBallPacketToServer; }
    bool bCanPlayExtraBall() const { return m_bCanPlayExtraBall; }
    const BonusManager* Bonus() const { return m_clsBonusManager.get(); }
    int32_t iLoan() const { return m_iLoan; }
    int32_t iAllCardWon() const { return m_iAllCardWon; }
    int32_t iAllJackpotWon() const { return m_iAllJackpotWon; }
    int32_t iCurrentAccumulationWon() const { return m_iCurrentAccumulationWon; }
    int32_t iGageTableQualifyValue() const { return iGageTableQualify; }
    // The mini-game gauge in percent.
    double dCurrentGageTable() const { return m_dCurrentGageTable; }
    int32_t iCurrentTotalBallIdx() const { return m_iCurrentTotalBallIdx; }
    uint32_t uiMultiPay() const { return m_uiMultiPay; }
    bool bHasRecoverData() const { return m_bHasRecoverData; }
    int32_t iPossibleCandidate() const { return m_iPossibleCandidate; }
    int32_t iWildBestPossibleCardID() const { return m_iBestPossibleCardID; }
    const std::vector<int32_t>& ary_iRemainExtraBall() const { return m_ary_iRemainExtraBall; }
    const std::vector<int32_t>& ary_iRemainExtraBallPosIdx() const { return m_ary_iRemainExtraBallPosIdx; }
    const std::array<int32_t, 15>& ary_iExtraBallPosition() const { return m_ary_iExtraBallPosition; }
    // The jackpot hit shown first leaves the list of hits waiting to be shown.
    void PopHitJackpot() {
        if (!m_vec_iHitJackpotList.empty()) m_vec_iHitJackpotList.erase(m_vec_iHitJackpotList.begin());
    }
    // The round's dealt balls followed by the extra balls bought.
    std::vector<int32_t> ary_iDealingBall() const {
        std::vector<int32_t> balls = m_vec_iNormalBalls;
        balls.insert(balls.end(), m_vec_iExtraBalls.begin(), m_vec_iExtraBalls.end());
        return balls;
    }

private:
    PatternBingoManager(uint16_t port, KeepAliveTicks ticks);
    static std::unique_ptr<PatternBingoManager>& Slot();

    void Request(int32_t command, std::initializer_list<std::pair<uint8_t, engine::Any>> keys = {});
    void Post(int32_t code);
    void Post(int32_t code, int32_t data);
    void Post(int32_t code, bool data);
    void StepBet(int32_t step);
    void ToggleCard();
    void CountDownCards();
    void CountSelectedCards();
    void ChooseWildBall(const engine::Any& data);
    void WatchAnswers();

    void OnGamePlay(const MessageDictionary& d);
    void OnBuyExtraBall(const MessageDictionary& d);
    void OnShowWildBall(const MessageDictionary& d);
    void OnSetWildBall(const MessageDictionary& d);
    void OnGameEnd(const MessageDictionary& d);
    void OnInitFinish(const MessageDictionary& d);
    void OnRefused(const MessageDictionary& d);
    void ChangeCardUsingExpress(const std::vector<uint8_t>& block);
    void SetBonusFrom(const MessageDictionary& d, uint8_t idsKey, uint8_t winsKey, uint8_t ballsKey, bool lastOnly);
    int32_t SetExtraBall(int32_t number);
    // Marks a drawn ball on the cards in play and scores them with n extra balls drawn.
    void MarkAndScore(int32_t number, int32_t n);
    bool CanBePlayExtraBallAfterDealingBall() const;
    bool CanBePlayExtraBall() const;
    void ApplyShiftState(int32_t state);

    int32_t m_iCurrentCardCount = 4;
    int32_t m_iCurrentTotalBallIdx = 0;
    int32_t m_iCurrentExtraBallIdx = 0;
    int32_t m_iNextExtraBallCredit = 0;
    int32_t m_iNextExtraBallNumber = 0;
    int32_t m_iAllWon = 0, m_iAllCardWon = 0, m_iAllExtraWon = 0, m_iAllPossible = 0, m_iAllJackpotWon = 0,
            m_iAllCardAndBonusWon = 0;
    int32_t m_iPossibleCandidate = -1;
    int32_t m_iCurrentBuyExtraBallResult = -1;
    bool m_bCanPlayExtraBall = false;
    std::vector<int32_t> m_vec_iNormalBalls;
    std::vector<int32_t> m_vec_iExtraBalls;
    std::array<int32_t, 15> m_ary_iExtraBallPosition{};
    int32_t m_iTempExtraBallPosition = 0;
    std::vector<uint32_t> m_ary_uiCardNumber = std::vector<uint32_t>(60, 0);
    int32_t m_iPreAllPossible = 0;
    std::array<bool, 4> m_ary_bSelectCard{true, true, true, true};
    uint32_t m_uiExtraBallCredit = 0;
    int32_t m_iBestPossibleCardID = 0;
    bool m_bNextExtraTypeIsFree = false;
    uint32_t m_uiMultiPay = 0;
    std::vector<int32_t> m_ary_iRemainExtraBall, m_ary_iRemainExtraBallPosIdx;
    bool m_bIsWildBall = false;
    int32_t m_iWildCardID = 0, m_iWildBallNumber = 0;
    bool m_bInitDone = false;
    std::unique_ptr<BonusManager> m_clsBonusManager;
    int32_t m_iCurrentAccumulationWon = 0;
    bool m_bHasBeenAddBonusTotalWonToAllWon = false;
    bool m_bNowIsCloseCardTime = true;
    std::vector<int32_t> ArrayBet;
    int32_t MaxbetIndex = 0, MinbetIndex = 0, BetIndex = 0;
    int32_t iGageTableQualify = 0;
    double m_dCurrentGageTable = 0;
    // Frames left for the answer to the pending play, wild-ball choice or cash-out; none while
    // nothing waits.
    std::optional<int32_t> answerFramesLeft_;
    bool attached_ = false;
    // The cards as the pay table scores them, to know whether an extra ball may be bought; they
    // are the math's own cards, scored at one bet.
    MathDLL_QLV003::Data::SpinResultData checkPlay_;
    MathDLL_QLV003::DynamicDistributionWeighting checkRtp_{90};
    std::vector<MathDLL_QLV003::Data::PatternBingoCard> checkCards_;
};

}  // namespace RIZori::Quenmoor
