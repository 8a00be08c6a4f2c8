#pragma once

#include "bingo/base/BingoDefines.h"
#include "bingo/base/TGameEndInfo.h"
#include "bingo/net/DictionaryConvert.h"
#include "bingo/net/SocketEvent.h"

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

// The base of every in-app bingo game server. It has no thread and no lock of its own: the host
// serialises every call into it. Subscription to SendDataToClient is safe from any thread.
class TormelisGameBase {
public:
    TormelisGameBase();
    virtual ~TormelisGameBase() = default;
    TormelisGameBase(const TormelisGameBase&) = delete;
    TormelisGameBase& operator=(const TormelisGameBase&) = delete;

    SendDataEvent SendDataToClient;

    virtual int32_t iGameType() const { return m_iGameType; }
    virtual const std::vector<uint8_t>& NeedRecordCard() const { return m_ary_byNeedRecordCard; }
    virtual void SetNeedRecordCard(std::vector<uint8_t> cards) { m_ary_byNeedRecordCard = std::move(cards); }
    virtual void Setary_bPickCardArray(std::vector<bool> picks) { ary_bPickCardArray_ = std::move(picks); }
    virtual bool bHasBonusGame() const { return bHasBonusGame_; }
    virtual void SetbHasBonusGame(bool value) { bHasBonusGame_ = value; }

    // A client request (the dictionary of an op-14 message).
    virtual void ReceiveData(const MessageDictionary& ary_byData) { (void)ary_byData; }
    virtual void InitCreditFromDB(int32_t r_iMoney) { (void)r_iMoney; }
    virtual void RecoverReadFile(const MessageDictionary& r_dic_data) { (void)r_dic_data; }
    virtual void NeedRecover() {}
    // Credit = money / denomination (single precision, truncated); money as given.
    virtual void UpdateCredit(int32_t r_iMoney);
    // The host's answer to a money request: the credit after the debit, or -1 when it was short.
    virtual void CheckMoneyOver(int32_t r_iMoney, int32_t r_iLoan, const MessageDictionary& r_dic_data) {
        (void)r_iMoney, (void)r_iLoan, (void)r_dic_data;
    }
    virtual void ExpressCreditChange(int32_t r_iMoney, bool r_bIsCloseLoan) { (void)r_iMoney, (void)r_bIsCloseLoan; }
    virtual void RecoverWriteToFile() {}
    // Raises SendDataToClient(this, e); nothing without subscribers.
    virtual void OnSendData(SendDataEventArgs& e);
    virtual void SetPlayerLevel(int32_t _level) { (void)_level; }
    virtual void SetWildRange(int32_t lower, int32_t Highter) { (void)lower, (void)Highter; }
    virtual void SetExtraRtp(double rtp) { (void)rtp; }

    uint32_t TotalCredit() const { return m_uiTotalCredit; }
    uint32_t Money() const { return m_uiMoney; }
    float CurrentDenom() const { return m_fCurrentDenom; }

protected:
    // Raises a packet or request built by the server.
    void Raise(MessageDictionary dictionary, int32_t dataLength = 2);

    int32_t m_iGameType = 0;
    uint32_t m_uiTotalCredit = 0;
    uint32_t m_uiMoney = 0;
    int32_t m_iBet = 0;
    int32_t m_iLoan = 0;
    float m_fCurrentDenom = 1.0f;
    int32_t m_iCurrentCardCount = 0;
    TGameEndInfo m_tGameEndInfo;
    RecoverType m_iRecoverType = RecoverType::None;
    int64_t m_lEGMID = 0;
    std::vector<float> m_ary_fDenomSet;
    std::vector<uint8_t> m_ary_byNeedRecordCard;
    int32_t m_iSetWildBallNumber = 0;

private:
    std::vector<bool> ary_bPickCardArray_;
    bool bHasBonusGame_ = false;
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
