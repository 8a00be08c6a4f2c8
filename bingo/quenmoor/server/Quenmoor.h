#pragma once

#include "bingo/host/BingoGameServers.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/host/TormelisGameBase.h"
#include "bingo/quenmoor/math/BonusGameObject.h"
#include "bingo/quenmoor/math/DynamicDistributionWeighting.h"
#include "bingo/quenmoor/math/IMathBase.h"
#include "bingo/quenmoor/math/IRngGenerator.h"
#include "engine/runtime/Random.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <mutex>
#include <vector>

namespace Tormelis::Quenmoor {

// The in-app game server of Quenmoor: turns the model's commands into calls on the math, keeps
// the bookkeeping the math does not (credit and money mirror, extra-ball slots and positions, the
// end-of-game table, round totals in whole credits, the bonus table) and raises the replies and
// money events.
//
// Threads: commands and money answers arrive on the host's connection worker, credit and level
// setters on the main thread. One lock guards every entry point; it is re-entrant because the
// host answers a money event by calling CheckMoneyOver inside the raising of that event.
//
// Requests are checked before they change anything: a command out of order, a missing or
// mistyped key or an index out of range is answered with kRequestRefused and changes nothing.
class Quenmoor : public TormelisGameBase {
public:
    // The reply to a refused request: key 11 the command (int), key 12 the reason (int).
    static constexpr int32_t kRequestRefused = RefusedReply::Kind;
    enum class Refusal : int32_t {
        BadRequest = 1,    // a key missing, of another type or out of range
        OutOfOrder = 2,    // not expected in the round's current state
        NoOffer = 3,       // no extra ball is offered now
        NotInPool = 4,     // the wild number is not among the balls left
        NotSupported = 5,  // add credit
    };

    static constexpr int32_t kCardCount = 4;
    static constexpr int32_t kCardNumbers = 60;
    static constexpr int32_t kDenomCount = 7;
    static constexpr int32_t kExtraBalls = 12;
    static constexpr int32_t kFirstExtraPosition = 30;
    static constexpr int32_t kPurchaseSlots = 15;
    static constexpr int32_t kBonusRounds = 8;
    // Keeps the largest round (four blackouts and their bonus games) inside a signed 32-bit count
    // of hundredths of a credit.
    static constexpr int32_t kMaxBet = 1000;

    Quenmoor(int64_t r_lEGMID, int32_t r_iDenomIndex, int32_t r_iRTP, double rtp, int32_t bonusRound,
             int32_t PlayerLevel, int32_t WildLow, int32_t WildHigh,
             std::unique_ptr<MathDLL_QLV003::Rng::IRngGenerator> rng = nullptr);
    ~Quenmoor() override;

    // Games the host builds from now on deal from a seeded source (each from the same seed), so a
    // scripted run plays the same rounds; none restores the normal source.
    static void UseSeededSource(std::optional<uint64_t> seed);
    // Gives the host this title's game server; each program that links the title calls it from
    // main.
    static void Register();

    void ReceiveData(const MessageDictionary& ary_byData) override;
    void InitCreditFromDB(int32_t r_iMoney) override;
    void UpdateCredit(int32_t r_iMoney) override;
    void RecoverReadFile(const MessageDictionary& r_dic_data) override;
    void NeedRecover() override;
    void CheckMoneyOver(int32_t r_iMoneyFormDB, int32_t r_iLoan, const MessageDictionary& r_dic_Data) override;
    void ExpressCreditChange(int32_t r_iMoney, bool r_bIsCloseLoan) override;
    void RecoverWriteToFile() override;
    void OnSendData(SendDataEventArgs& e) override;
    void SetPlayerLevel(int32_t _level) override;
    void SetWildRange(int32_t lower, int32_t Highter) override;
    void SetExtraRtp(double rtp) override;

    // Readable state for tests and diagnostics. Math is for the thread that drives the server;
    // another thread reads it through WithMath, under the server's lock.
    MathDLL_QLV003::Core::IMathBase& Math() { return *m_clsMath; }
    template <class F>
    auto WithMath(F&& f) {
        std::lock_guard lock(mutex_);
        return f(*m_clsMath);
    }
    int32_t AllWon() const;
    int32_t CurrentExtraBallIdx() const;
    RecoverType Stage() const;
    bool WinTaken() const;

private:
    enum class Round { None, Dealt, WaitingWild, Ended };

    void HandleCommand(int32_t command, const MessageDictionary& d);
    void Refuse(int32_t command, Refusal reason);
    void Send(MessageDictionary d, int32_t dataLength);
    void RaiseMoney(int32_t code, uint32_t amount, int32_t dataLength);

    void InitRound();
    void NewCards();
    void SettleUnpaidRound();
    void CommandInit();
    // The answer to init while a round is to be restored.
    void SendRecoverAnswer();
    struct RecordFields;
    static RecordFields ParseRecord(const MessageDictionary& d);
    // Rebuilds the round from a record read back; throws std::invalid_argument for a record that
    // is malformed or out of range.
    void ReadRecord(const MessageDictionary& r_dic_data);
    MathDLL_QLV003::Data::udcGameInfo RestoreRound(RecordFields& f);
    void RestoreGameEndInfo(const RecordFields& f);
    void RestoreBonusTable(const RecordFields& f);
    void CommandChangeCards();
    void SendCards();
    void CommandPlay(const MessageDictionary& d);
    void CommandBuyExtraBall(const MessageDictionary& d);
    void CommandSetWildBall(const MessageDictionary& d);
    void CommandTakeWin();
    void CommandBuyOnLoan();
    void CommandGameEnd();
    void CommandChangeDenom(const MessageDictionary& d);
    void CommandBonusRoundData(const MessageDictionary& d);
    void CommandBonusRoundEnd(const MessageDictionary& d);
    void CommandEndBonusGame();
    void CommandBonusRecoverInit();

    void PlayEvaluation();
    void BuyExtraBall();
    void CalculateWonAndPossibleUsingMath();
    // The round totals under the keys of one kind of answer.
    void SetWinTotals(MessageDictionary& reply, const WinTotalKeys& keys) const;
    int32_t BestCard() const;
    int32_t BonusResultOf(int32_t cardId);
    void AnnounceTriggeredBonus(MessageDictionary& reply, const std::array<uint8_t, 4>& keys);
    int32_t CalculateTotalBonusGameWon() const;
    void TakeWin();
    void SaveGameInfo(int32_t slot, int32_t number, int32_t position, bool wild);
    void SetCreditFromMoney(int32_t money);
    uint32_t ToMoney(int32_t credits) const;
    bool CardsInPlayComplete() const;
    bool ExtraBallOffered() const;
    void ReocverWriteToFileBonusGame();

    mutable std::recursive_mutex mutex_;
    // Everything below: GUARDED_BY(mutex_).
    std::unique_ptr<MathDLL_QLV003::Rng::IRngGenerator> m_Rng;
    std::unique_ptr<MathDLL_QLV003::DynamicDistributionWeighting> m_dynamicRTP;
    std::unique_ptr<MathDLL_QLV003::Core::IMathBase> m_clsMath;
    std::unique_ptr<MathDLL_QLV003::BonusGameObject> m_clsBonusGameObject;
    std::vector<uint32_t> m_ary_uiCardNumber;
    int32_t m_iCurrentExtraBallIdx = 0;
    int32_t m_iExtraBallPosIdx = 0;
    std::vector<int32_t> m_ary_iTempExtraBallPosIdx;
    bool m_bIsWildBall = false;
    int32_t m_iAllWon = 0;
    int32_t m_iAllCardWon = 0;
    int32_t m_iAllExtraWon = 0;
    int32_t m_iAllPossible = 0;
    int32_t m_iAllJackpotWon = 0;
    int32_t m_iAllCardAndBonusWon = 0;
    int32_t m_iNextExtraBallNumber = 0;
    int32_t m_iNextExtraBallCredit = 0;
    std::vector<int32_t> m_vec_iRemainExtraBallPosIdx;
    engine::Random m_clsRamdomfakewild;
    bool m_bIsRecover = false;
    bool m_bCanRecover = false;
    int32_t m_iTempWildPosition = 0;
    MessageDictionary m_dic_ForDBRecoverData;
    MessageDictionary m_dic_TempData;
    bool m_bIsNeedRecordCard = false;
    int32_t m_iBonusGameTTLWon = 0;
    std::array<TBonusGame, kCardCount> m_sttBonusGame{};
    int32_t m_iBonusGameSeq = 1;
    int32_t m_iBonusGameCurrentRound = 0;
    int32_t m_iBonusGameCurrentWon = 0;
    std::vector<int32_t> m_ary_iBonusGameBallPos;
    int32_t m_iBonusGameCurrentIdx = 0;
    // The round's progress and whether its win has been paid: a round pays once.
    Round round_ = Round::None;
    bool winPaid_ = true;
    // The play's answer offered extra balls (a card could still pay enough); only then are they
    // sold, up to the twelfth or until every card in play is full.
    bool extraOffered_ = false;
};

}  // namespace Tormelis::Quenmoor
