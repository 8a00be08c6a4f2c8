#pragma once

#include "bingo/base/BingoDefines.h"
#include "bingo/base/TGameEndInfo.h"
#include "bingo/net/DictionaryConvert.h"
#include "bingo/net/SocketEvent.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tormelis {

using RecoverType = RIZori::RecoverType;
using TGameEndInfo = RIZori::TGameEndInfo;

// What a game server raises toward the host: key 7 present marks a money request (key 7 the money
// kind, key 12 the amount); otherwise key 10 holds the packet kind; key 8 marks a recovery record.
class SendDataEventArgs {
public:
    SendDataEventArgs(MessageDictionary r_dic_Paramater, int32_t r_iDataLength)
        : m_iDataLength(r_iDataLength), m_dic_Paramater(std::move(r_dic_Paramater)) {}

    MessageDictionary& dic_Paramater() { return m_dic_Paramater; }
    const MessageDictionary& dic_Paramater() const { return m_dic_Paramater; }

    int32_t m_iDataLength;

private:
    MessageDictionary m_dic_Paramater;
};

class TormelisGameBase;
// Raised synchronously on the raising thread.
using SendDataEvent = SocketEvent<void(TormelisGameBase* sender, SendDataEventArgs& e)>;
using SendDataEventHandler = SendDataEvent::Handler;

// The base of every in-app bingo game server. It has no thread of its own: requests and money
// answers arrive on the host's connection worker, credit and level setters on the main thread.
// `mutex_` is the server's one lock: a title server takes it at every entry point and gives it up
// while it raises, because the host answers a money event, or asks for the recovery record, inside
// the raising. Subscription to SendDataToClient is safe from any thread.
class TormelisGameBase {
public:
    TormelisGameBase();
    virtual ~TormelisGameBase() = default;
    TormelisGameBase(const TormelisGameBase&) = delete;
    TormelisGameBase& operator=(const TormelisGameBase&) = delete;

    SendDataEvent SendDataToClient;

    virtual int32_t iGameType() const { return m_iGameType; }
    virtual std::vector<uint8_t> NeedRecordCard() const EXCLUDES(mutex_);
    virtual void SetNeedRecordCard(std::vector<uint8_t> cards) EXCLUDES(mutex_);
    virtual void Setary_bPickCardArray(std::vector<bool> picks) EXCLUDES(mutex_);
    virtual bool bHasBonusGame() const EXCLUDES(mutex_);
    virtual void SetbHasBonusGame(bool value) EXCLUDES(mutex_);

    // A client request (the dictionary of an op-14 message).
    virtual void ReceiveData(const MessageDictionary& ary_byData) { (void)ary_byData; }
    virtual void InitCreditFromDB(int64_t r_iMoney) { (void)r_iMoney; }
    virtual void RecoverReadFile(const MessageDictionary& r_dic_data) { (void)r_dic_data; }
    // The bonus game's progress record read back (its keys as written), after RecoverReadFile.
    virtual void RecoverReadFileBonusGame(const MessageDictionary& r_dic_data) { (void)r_dic_data; }
    virtual void NeedRecover() {}
    // Credit = money / denomination, truncated (BingoCredit::CreditOf); money as given, a
    // negative amount as none.
    virtual void UpdateCredit(int64_t r_iMoney) EXCLUDES(mutex_);
    // The host's answer to a money request: the credit after the debit, or -1 when it was short.
    virtual void CheckMoneyOver(int64_t r_iMoney, int32_t r_iLoan, const MessageDictionary& r_dic_data) {
        (void)r_iMoney, (void)r_iLoan, (void)r_dic_data;
    }
    virtual void ExpressCreditChange(int64_t r_iMoney, bool r_bIsCloseLoan) { (void)r_iMoney, (void)r_bIsCloseLoan; }
    virtual void RecoverWriteToFile() {}
    // Raises SendDataToClient(this, e); nothing without subscribers.
    virtual void OnSendData(SendDataEventArgs& e);
    virtual void SetPlayerLevel(int32_t _level) { (void)_level; }
    virtual void SetWildRange(int32_t lower, int32_t Highter) { (void)lower, (void)Highter; }
    virtual void SetExtraRtp(double rtp) { (void)rtp; }

    uint64_t TotalCredit() const EXCLUDES(mutex_);
    uint64_t Money() const EXCLUDES(mutex_);
    float CurrentDenom() const EXCLUDES(mutex_);

protected:
    // Raises a packet or request built by the server; called without the lock.
    void Raise(MessageDictionary dictionary, int32_t dataLength = 2) EXCLUDES(mutex_);

    bool bHasBonusGameLocked() const REQUIRES(mutex_) { return bHasBonusGame_; }
    void setbHasBonusGameLocked(bool value) REQUIRES(mutex_) { bHasBonusGame_ = value; }
    void setPickCardArrayLocked(std::vector<bool> picks) REQUIRES(mutex_) { ary_bPickCardArray_ = std::move(picks); }
    void updateCreditLocked(int64_t r_iMoney) REQUIRES(mutex_);

    mutable engine::Mutex mutex_;
    // Fixed at construction, then only read (also while a packet is raised without the lock).
    int32_t m_iGameType = 0;
    int64_t m_lEGMID = 0;
    std::vector<float> m_ary_fDenomSet;

    uint64_t m_uiTotalCredit GUARDED_BY(mutex_) = 0;
    uint64_t m_uiMoney GUARDED_BY(mutex_) = 0;
    int32_t m_iBet GUARDED_BY(mutex_) = 0;
    int32_t m_iLoan GUARDED_BY(mutex_) = 0;
    float m_fCurrentDenom GUARDED_BY(mutex_) = 1.0f;
    int32_t m_iCurrentCardCount GUARDED_BY(mutex_) = 0;
    TGameEndInfo m_tGameEndInfo GUARDED_BY(mutex_);
    RecoverType m_iRecoverType GUARDED_BY(mutex_) = RecoverType::None;
    std::vector<uint8_t> m_ary_byNeedRecordCard GUARDED_BY(mutex_);
    int32_t m_iSetWildBallNumber GUARDED_BY(mutex_) = 0;

private:
    std::vector<bool> ary_bPickCardArray_ GUARDED_BY(mutex_);
    bool bHasBonusGame_ GUARDED_BY(mutex_) = false;
};

// The bonus game of one card.
struct TBonusGame {
    std::vector<int32_t> ary_iBonusGameBall;
    std::vector<int32_t> ary_iBonusGameWon;
    int32_t CardSeqNo = 0;
    int32_t m_RoundCount = 0;

    void Init(int32_t iRoundCount);
    void Clear();
};

// The three-level bonus game of one card.
struct THalvaneBonusGame {
    int32_t CardSeqNo = 0;
    std::vector<int32_t> ary_EachLevelTotalWon;
    std::vector<std::string> ary_RandomEachRoundNotOpenBall;
    std::string strEachLevelResult;

    void Init(int32_t iLevelCount, int32_t iEachRoundBallCount);
    void Clear();
};

}  // namespace Tormelis
