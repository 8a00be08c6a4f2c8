#pragma once

#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoCredit.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/udcGameInfo.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/TormelisGameBase.h"
#include "engine/runtime/Decimal.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tormelis {

namespace pattern_server_detail {
using BingoProtocol::udeServerPacketHeader;
using engine::Any;

inline int32_t Kind(udeServerPacketHeader kind) { return static_cast<int32_t>(kind); }

inline MessageDictionary Packet(udeServerPacketHeader kind) {
    MessageDictionary d;
    d.Set(PacketKey::Kind, Any(Kind(kind)));
    return d;
}

// A total in hundredths to whole credits, the fraction dropped.
inline int64_t WholeCredits(int64_t hundredths) { return hundredths > 0 ? hundredths / 100 : 0; }

// A 64-bit sum of money or credit, never below 0.
inline uint64_t NotBelowZero(int64_t value) { return value > 0 ? static_cast<uint64_t>(value) : 0; }

// How the reader treats an entry: a record without it is refused, it is taken when present, or it
// is written for the record's readers elsewhere and not read back here.
enum class Entry { Required, Optional, WriteOnly };

// Every entry of the record with its key: the one list that the writer and the reader walk, so
// both agree on each key and on the type its value is boxed as.
template <class Fields, class Visit>
inline void ForEachEntry(Fields& f, Visit&& visit) {
    using R = RecoveryRecord;
    visit(R::Stage, f.stage, Entry::Required);
    visit(R::Cards, f.cards, Entry::Required);
    visit(R::SelectedBalls, f.selected, Entry::Required);
    visit(R::OtherBalls, f.others, Entry::Required);
    visit(R::ExtraBallPositions, f.slots, Entry::Required);
    visit(R::ExtraBallCount, f.extraCount, Entry::Required);
    visit(R::HasWild, f.hasWild, Entry::Required);
    visit(R::WildPosition, f.wildPosition, Entry::Required);
    visit(R::DealtBalls, f.dealt, Entry::Required);
    visit(R::ExtraBallPrice, f.price, Entry::Required);
    visit(R::HasExtraBall, f.offered, Entry::Required);
    visit(R::CardCount, f.cardCount, Entry::Required);
    visit(R::Picks, f.picks, Entry::Required);
    visit(R::Bet, f.bet, Entry::Required);
    visit(R::WildBallNumber, f.wildNumber, Entry::Required);
    visit(R::PossibleCandidate, f.candidate, Entry::Required);
    visit(R::PossibleCardId, f.candidateCard, Entry::Required);
    visit(R::MultiPay, f.multiPay, Entry::Required);
    visit(R::ExtraWonCredit, f.extraWon, Entry::Required);
    visit(R::ExtraBallState, f.extraState, Entry::Required);
    visit(R::CardResults, f.cardResults, Entry::Required);
    visit(R::GameEndNumbers, f.endNumbers, Entry::Required);
    visit(R::GameEndPositions, f.endPositions, Entry::Required);
    visit(R::GameEndOpen, f.endOpen, Entry::Required);
    visit(R::GameEndWild, f.endWild, Entry::Required);
    visit(R::Multipliers, f.multipliers, Entry::WriteOnly);
    visit(R::Denom, f.denom, Entry::Required);
    visit(R::Loan, f.loan, Entry::Required);
    visit(R::BonusGames, f.bonusGames, Entry::Optional);
    visit(R::BonusTotalWon, f.bonusTotalWon, Entry::Optional);
}

template <class T>
inline T Read(const MessageDictionary& d, uint8_t key) {
    const engine::Any* v = d.Find(key);
    const T* value = v ? v->TryAs<T>() : nullptr;
    if (!value) throw std::invalid_argument("key " + std::to_string(key) + " missing or of another type");
    return *value;
}
// A value that may be missing: kept as it is then. A count may come boxed as any whole number.
template <class T>
inline void ReadOptional(const MessageDictionary& d, uint8_t key, T& value) {
    if constexpr (std::is_same_v<T, int32_t>) {
        value = PacketReader::Int32(d, key).value_or(value);
    } else {
        const engine::Any* v = d.Find(key);
        if (const T* found = v ? v->TryAs<T>() : nullptr) value = *found;
    }
}
inline void NeedSize(size_t size, size_t minSize, const char* what) {
    if (size < minSize)
        throw std::invalid_argument(std::string(what) + " holds fewer than " + std::to_string(minSize) + " entries");
}
inline bool IsBall(int64_t n) { return n >= 1 && n <= 60; }

// Seven entries per card: id, won, possible, extra-ball credit, extra wins, bingo type, won patterns.
struct CardResult {
    uint32_t won = 0, possible = 0;
    engine::Decimal credit;
    std::vector<uint32_t> extraWon;
    BingoMath::BingoType type{};
};
inline std::vector<CardResult> CardResultsOf(const engine::ObjectArray& entries, size_t cards) {
    NeedSize(entries.size(), cards * 7, "card results");
    std::vector<CardResult> results;
    for (size_t k = 0; k < cards; ++k) {
        const size_t b = k * 7;
        const auto* won = entries[b + 1].TryAs<uint32_t>();
        const auto* possible = entries[b + 2].TryAs<uint32_t>();
        const auto* credit = entries[b + 3].TryAs<engine::Decimal>();
        const auto* extra = entries[b + 4].TryAs<std::vector<uint32_t>>();
        const auto* type = entries[b + 5].TryAs<BingoMath::BingoType>();
        if (!won || !possible || !credit || !extra || !type)
            throw std::invalid_argument("card result entry of another type");
        results.push_back({*won, *possible, *credit, *extra, *type});
    }
    return results;
}

}  // namespace pattern_server_detail

// The in-app game server of a four-card pattern-bingo title: turns the model's commands into calls
// on the title's math, keeps the bookkeeping the math does not (credit and money mirror,
// extra-ball slots and positions, the end-of-game table, round totals in whole credits, the bonus
// table) and raises the replies, money events and recovery records. A title gives its rules:
//
//   Spin, Math, BonusGame         the play record, the math (BingoMath::IMathBase<Spin>) and the
//                                 bonus-game math (GetBonusResult, ary_EachRoundBonusResult)
//   kSource                       the log's name of the title
//   kBingoPattern                 the whole-card pattern's id
//   kMaxBet                       the largest bet per card a play may ask for
//   kBonusBallsPerRound           balls of one bonus round
//   kBonusBallPositions           entries of the bonus ball-position table
//   kPickedBallPositions          the leading entries a bonus progress report must hold (reset
//                                 to -1 at each round); 0 when the title reports none
//
// Threads: commands and money answers arrive on the host's connection worker, credit and level
// setters on the main thread. One plain lock, the base's, guards every entry point. It is given
// up while a packet is raised, because the host answers a money event by calling CheckMoneyOver,
// and keeps a recovery record by calling RecoverWriteToFile, inside the raising of that event.
//
// Requests are checked before they change anything: a command out of order, a missing or
// mistyped key or an index out of range is answered with kRequestRefused and changes nothing.
// A round's win is paid once, by the server: at take-win, game end or the end of its bonus game,
// or before anything that would wipe it (a new play, new cards, a denomination change).
template <class Rules>
class PatternBingoServer : public TormelisGameBase {
public:
    using Spin = typename Rules::Spin;
    using Math = typename Rules::Math;
    using BonusGame = typename Rules::BonusGame;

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
    static constexpr int32_t kMaxBet = Rules::kMaxBet;

    // The source, the RTP setting, the math and the bonus math the server plays with; the math
    // and the bonus math use the source and the setting, which therefore outlive them here.
    struct Parts {
        std::unique_ptr<BingoMath::IRngGenerator> rng;
        std::unique_ptr<BingoMath::DynamicDistributionWeighting> rtp;
        std::unique_ptr<Math> math;
        std::unique_ptr<BonusGame> bonus;
    };
    PatternBingoServer(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts);
    ~PatternBingoServer() override = default;

    void ReceiveData(const MessageDictionary& ary_byData) override;
    void InitCreditFromDB(int64_t r_iMoney) override;
    void UpdateCredit(int64_t r_iMoney) override;
    void RecoverReadFile(const MessageDictionary& r_dic_data) override;
    void RecoverReadFileBonusGame(const MessageDictionary& r_dic_data) override;
    void NeedRecover() override;
    void CheckMoneyOver(int64_t r_iMoneyFormDB, int32_t r_iLoan, const MessageDictionary& r_dic_Data) override;
    void ExpressCreditChange(int64_t r_iMoney, bool r_bIsCloseLoan) override;
    void RecoverWriteToFile() override;
    void OnSendData(SendDataEventArgs& e) override;
    void SetPlayerLevel(int32_t _level) override;
    void SetWildRange(int32_t lower, int32_t Highter) override;
    void SetExtraRtp(double rtp) override;

    // Readable state for tests and diagnostics. The math is read through WithMath, under the
    // server's lock; `f` must not call the server.
    template <class F>
    auto WithMath(F&& f) EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        return f(*m_clsMath);
    }
    int64_t AllWon() const;
    int32_t CurrentExtraBallIdx() const;
    RecoverType Stage() const;
    bool WinTaken() const;

protected:
    // The recorded bonus balls a replaying math has for the card, or none to draw them.
    virtual const std::vector<int32_t>* RecordedBonusBalls(int32_t cardId) REQUIRES(mutex_) {
        (void)cardId;
        return nullptr;
    }
    void NewCards() REQUIRES(mutex_);
    void SendCards() REQUIRES(mutex_);
    Math& MathLocked() REQUIRES(mutex_) { return *m_clsMath; }

private:
    enum class Round { None, Dealt, WaitingWild, Ended };
    // The recovery record's values, one per key.
    struct RecordFields {
        int32_t stage = 0;
        std::vector<uint32_t> cards, selected, others;
        std::vector<int32_t> slots;
        int32_t extraCount = 0;
        bool hasWild = false;
        int32_t wildPosition = 0;
        std::vector<int32_t> dealt;
        uint32_t price = 0;
        bool offered = false;
        int32_t cardCount = 0;
        std::vector<bool> picks;
        uint32_t bet = 0;
        int32_t wildNumber = 0, candidate = 0, candidateCard = 0;
        uint32_t multiPay = 0;
        std::vector<uint32_t> extraWon;
        int32_t extraState = 0;
        engine::ObjectArray cardResults;
        std::vector<int32_t> endNumbers, endPositions;
        std::vector<bool> endOpen, endWild;
        std::vector<int32_t> multipliers;
        float denom = 0;
        int32_t loan = 0;
        std::vector<TBonusGame> bonusGames;
        int32_t bonusTotalWon = 0;
    };

    void HandleCommand(int32_t command, const MessageDictionary& d) REQUIRES(mutex_);
    void Refuse(int32_t command, Refusal reason) REQUIRES(mutex_);
    // Raises with the lock given up, so that the host may answer inside the raising.
    void Send(MessageDictionary d, int32_t dataLength) REQUIRES(mutex_);
    void RaiseMoney(int32_t code, uint64_t amount, int32_t dataLength) REQUIRES(mutex_);

    void InitRound() REQUIRES(mutex_);
    void SettleUnpaidRound() REQUIRES(mutex_);
    void CommandInit() REQUIRES(mutex_);
    // The answer to init while a round is to be restored.
    void SendRecoverAnswer() REQUIRES(mutex_);
    static RecordFields ParseRecord(const MessageDictionary& d);
    // Rebuilds the round from a record read back; throws std::invalid_argument for a record that
    // is malformed or out of range.
    void ReadRecord(const MessageDictionary& r_dic_data) REQUIRES(mutex_);
    BingoMath::udcGameInfo RestoreRound(RecordFields& f) REQUIRES(mutex_);
    void RestoreGameEndInfo(const RecordFields& f) REQUIRES(mutex_);
    void RestoreBonusTable(const RecordFields& f) REQUIRES(mutex_);
    void CommandChangeCards() REQUIRES(mutex_);
    void CommandPlay(const MessageDictionary& d) REQUIRES(mutex_);
    void CommandBuyExtraBall(const MessageDictionary& d) REQUIRES(mutex_);
    void CommandSetWildBall(const MessageDictionary& d) REQUIRES(mutex_);
    void CommandTakeWin() REQUIRES(mutex_);
    void CommandBuyOnLoan() REQUIRES(mutex_);
    void CommandGameEnd() REQUIRES(mutex_);
    void CommandChangeDenom(const MessageDictionary& d) REQUIRES(mutex_);
    void CommandBonusRoundData(const MessageDictionary& d) REQUIRES(mutex_);
    void CommandBonusRoundEnd(const MessageDictionary& d) REQUIRES(mutex_);
    void CommandEndBonusGame() REQUIRES(mutex_);
    void CommandBonusRecoverInit() REQUIRES(mutex_);
    void CommandEnterBonusGame() REQUIRES(mutex_);

    void PlayEvaluation() REQUIRES(mutex_);
    void BuyExtraBall() REQUIRES(mutex_);
    void CalculateWonAndPossibleUsingMath() REQUIRES(mutex_);
    // The round totals under the keys of one kind of answer.
    void SetWinTotals(MessageDictionary& reply, const WinTotalKeys& keys) const REQUIRES(mutex_);
    int32_t BestCard() const REQUIRES(mutex_);
    // The card's bonus win in whole credits; bounded by the largest bet, as its round wins are.
    int32_t BonusResultOf(int32_t cardId) REQUIRES(mutex_);
    void AnnounceTriggeredBonus(MessageDictionary& reply, const std::array<uint8_t, 4>& keys) REQUIRES(mutex_);
    int32_t CalculateTotalBonusGameWon() const REQUIRES(mutex_);
    // A bonus game computed for a card and not yet ended.
    bool BonusPending() const REQUIRES(mutex_);
    void TakeWin() REQUIRES(mutex_);
    void SaveGameInfo(int32_t slot, int32_t number, int32_t position, bool wild) REQUIRES(mutex_);
    void SetCreditFromMoney(int64_t money) REQUIRES(mutex_);
    uint64_t ToMoney(int64_t credits) const REQUIRES(mutex_);
    bool CardsInPlayComplete() const REQUIRES(mutex_);
    bool ExtraBallOffered() const REQUIRES(mutex_);
    void ReocverWriteToFileBonusGame() REQUIRES(mutex_);
    // The recovery write of the commands, which hold the lock; RecoverWriteToFile is the same write
    // for a caller outside (the host, inside the raising of a packet).
    void RecoverWriteToFileLocked() REQUIRES(mutex_);

    std::unique_ptr<BingoMath::IRngGenerator> m_Rng GUARDED_BY(mutex_);
    std::unique_ptr<BingoMath::DynamicDistributionWeighting> m_dynamicRTP GUARDED_BY(mutex_);
    std::unique_ptr<Math> m_clsMath GUARDED_BY(mutex_);
    std::unique_ptr<BonusGame> m_clsBonusGameObject GUARDED_BY(mutex_);
    std::vector<uint32_t> m_ary_uiCardNumber GUARDED_BY(mutex_);
    int32_t m_iCurrentExtraBallIdx GUARDED_BY(mutex_) = 0;
    int32_t m_iExtraBallPosIdx GUARDED_BY(mutex_) = 0;
    std::vector<int32_t> m_ary_iTempExtraBallPosIdx GUARDED_BY(mutex_);
    bool m_bIsWildBall GUARDED_BY(mutex_) = false;
    int64_t m_iAllWon GUARDED_BY(mutex_) = 0;
    int64_t m_iAllCardWon GUARDED_BY(mutex_) = 0;
    int64_t m_iAllExtraWon GUARDED_BY(mutex_) = 0;
    int64_t m_iAllPossible GUARDED_BY(mutex_) = 0;
    int64_t m_iAllJackpotWon GUARDED_BY(mutex_) = 0;
    int64_t m_iAllCardAndBonusWon GUARDED_BY(mutex_) = 0;
    int32_t m_iNextExtraBallNumber GUARDED_BY(mutex_) = 0;
    int64_t m_iNextExtraBallCredit GUARDED_BY(mutex_) = 0;
    std::vector<int32_t> m_vec_iRemainExtraBallPosIdx GUARDED_BY(mutex_);
    engine::Random m_clsRamdomfakewild GUARDED_BY(mutex_);
    bool m_bIsRecover GUARDED_BY(mutex_) = false;
    bool m_bCanRecover GUARDED_BY(mutex_) = false;
    int32_t m_iTempWildPosition GUARDED_BY(mutex_) = 0;
    MessageDictionary m_dic_ForDBRecoverData GUARDED_BY(mutex_);
    MessageDictionary m_dic_TempData GUARDED_BY(mutex_);
    bool m_bIsNeedRecordCard GUARDED_BY(mutex_) = false;
    int32_t m_iBonusGameTTLWon GUARDED_BY(mutex_) = 0;
    std::array<TBonusGame, kCardCount> m_sttBonusGame GUARDED_BY(mutex_){};
    int32_t m_iBonusGameSeq GUARDED_BY(mutex_) = 1;
    int32_t m_iBonusGameCurrentRound GUARDED_BY(mutex_) = 0;
    int32_t m_iBonusGameCurrentWon GUARDED_BY(mutex_) = 0;
    std::vector<int32_t> m_ary_iBonusGameBallPos GUARDED_BY(mutex_);
    int32_t m_iBonusGameCurrentIdx GUARDED_BY(mutex_) = 0;
    // The round's progress and whether its win has been paid: a round pays once.
    Round round_ GUARDED_BY(mutex_) = Round::None;
    bool winPaid_ GUARDED_BY(mutex_) = true;
    // The play's answer offered extra balls (a card could still pay enough); only then are they
    // sold, up to the twelfth or until every card in play is full.
    bool extraOffered_ GUARDED_BY(mutex_) = false;
};

using namespace pattern_server_detail;

template <class Rules>
PatternBingoServer<Rules>::PatternBingoServer(int64_t r_lEGMID, int32_t r_iDenomIndex, Parts parts)
    : m_Rng(std::move(parts.rng)),
      m_dynamicRTP(std::move(parts.rtp)),
      m_clsMath(std::move(parts.math)),
      m_clsBonusGameObject(std::move(parts.bonus)),
      m_ary_uiCardNumber(kCardNumbers),
      m_ary_iTempExtraBallPosIdx(kPurchaseSlots),
      m_ary_iBonusGameBallPos(Rules::kBonusBallPositions) {
    engine::MutexLock lock(mutex_);
    m_ary_fDenomSet.assign(kDenomCount, 1.0f);
    m_iCurrentCardCount = kCardCount;
    m_clsMath->SpinResult().ary_PickCards.fill(true);
    m_ary_uiCardNumber = m_clsMath->GetChangeCardInfo();
    m_iBet = 1;
    m_fCurrentDenom = m_ary_fDenomSet[static_cast<size_t>(std::clamp(r_iDenomIndex, 0, kDenomCount - 1))];
    m_lEGMID = r_lEGMID;
    m_ary_byNeedRecordCard.assign(kCardNumbers, 0);
    for (auto& bonus : m_sttBonusGame) bonus.Init(kBonusRounds);
    setbHasBonusGameLocked(false);
}

// ---- readable state ----

template <class Rules>
int64_t PatternBingoServer<Rules>::AllWon() const {
    engine::MutexLock lock(mutex_);
    return m_iAllWon;
}
template <class Rules>
int32_t PatternBingoServer<Rules>::CurrentExtraBallIdx() const {
    engine::MutexLock lock(mutex_);
    return m_iCurrentExtraBallIdx;
}
template <class Rules>
RecoverType PatternBingoServer<Rules>::Stage() const {
    engine::MutexLock lock(mutex_);
    return m_iRecoverType;
}
template <class Rules>
bool PatternBingoServer<Rules>::WinTaken() const {
    engine::MutexLock lock(mutex_);
    return winPaid_;
}

// ---- events ----

template <class Rules>
void PatternBingoServer<Rules>::OnSendData(SendDataEventArgs& e) {
    e.dic_Paramater().Set(PacketKey::MachineId, Any(m_lEGMID));
    TormelisGameBase::OnSendData(e);
}

template <class Rules>
void PatternBingoServer<Rules>::Send(MessageDictionary d, int32_t dataLength) {
    engine::MutexUnlock unlocked(mutex_);
    Raise(std::move(d), dataLength);
}

template <class Rules>
void PatternBingoServer<Rules>::RaiseMoney(int32_t code, uint64_t amount, int32_t dataLength) {
    MessageDictionary d;
    d.Set(PacketKey::GameType, Any(m_iGameType));
    d.Set(MoneyEventKey::Code, Any(code));
    d.Set(MoneyEventKey::Amount, Any(amount));
    Send(std::move(d), dataLength);
}

template <class Rules>
void PatternBingoServer<Rules>::Refuse(int32_t command, Refusal reason) {
    engine::Log::Warning(Rules::kSource, "refused command " + std::to_string(command) + " (reason " +
                                             std::to_string(static_cast<int32_t>(reason)) + ")");
    MessageDictionary d;
    d.Set(PacketKey::Kind, Any(kRequestRefused));
    d.Set(RefusedReply::Command, Any(command));
    d.Set(RefusedReply::Reason, Any(static_cast<int32_t>(reason)));
    Send(std::move(d), 3);
}

// ---- credit ----

template <class Rules>
uint64_t PatternBingoServer<Rules>::ToMoney(int64_t credits) const {
    return BingoCredit::MoneyOf(credits, m_fCurrentDenom);
}

template <class Rules>
void PatternBingoServer<Rules>::SetCreditFromMoney(int64_t money) {
    updateCreditLocked(money);
}

template <class Rules>
void PatternBingoServer<Rules>::InitCreditFromDB(int64_t r_iMoney) {
    engine::MutexLock lock(mutex_);
    SetCreditFromMoney(r_iMoney);
}

template <class Rules>
void PatternBingoServer<Rules>::UpdateCredit(int64_t r_iMoney) {
    engine::MutexLock lock(mutex_);
    SetCreditFromMoney(r_iMoney);
}

template <class Rules>
void PatternBingoServer<Rules>::ExpressCreditChange(int64_t r_iMoney, bool r_bIsCloseLoan) {
    engine::MutexLock lock(mutex_);
    SetCreditFromMoney(r_iMoney);
    MessageDictionary d = Packet(udeServerPacketHeader::GP_ExpressChangeCredit);
    d.Set(CreditChangeReply::Credit, Any(m_uiTotalCredit));
    d.Set(CreditChangeReply::Money, Any(m_uiMoney));
    d.Set(CreditChangeReply::CloseLoanDialog, Any(r_bIsCloseLoan));
    Send(std::move(d), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::SetPlayerLevel(int32_t _level) {
    engine::MutexLock lock(mutex_);
    m_clsMath->SetPlayerLevel(_level);
}

template <class Rules>
void PatternBingoServer<Rules>::SetWildRange(int32_t lower, int32_t Highter) {
    engine::MutexLock lock(mutex_);
    m_clsMath->SetWildRange(lower, Highter);
}

template <class Rules>
void PatternBingoServer<Rules>::SetExtraRtp(double rtp) {
    engine::MutexLock lock(mutex_);
    m_clsMath->SetExtraRTP(rtp);
}

// ---- recovery (the host drops the record and never turns recovery on) ----

template <class Rules>
void PatternBingoServer<Rules>::NeedRecover() {
    engine::MutexLock lock(mutex_);
    m_bIsRecover = true;
}

template <class Rules>
void PatternBingoServer<Rules>::RecoverReadFile(const MessageDictionary& r_dic_data) {
    engine::MutexLock lock(mutex_);
    InitRound();
    m_bCanRecover = false;
    const auto exists = PacketReader::Bool(r_dic_data, RecoveryRecord::ReadBackExists);
    if (!exists || !*exists) {
        if (r_dic_data.ContainsKey(RecoveryRecord::ReadBackExists) && !exists)
            engine::Log::Error(Rules::kSource, "recovery record refused: key 0 is not a flag");
        return;
    }
    try {
        ReadRecord(r_dic_data);
    } catch (const std::exception& e) {
        engine::Log::Error(Rules::kSource, std::string("recovery record refused: ") + e.what());
        InitRound();
        m_iRecoverType = RecoverType::Normal;
        round_ = Round::None;
        winPaid_ = true;
    }
}

// The bonus record is checked whole before it changes anything; a refused one leaves the bonus
// game to start again from its first card, its results and win being in the round's record.
template <class Rules>
void PatternBingoServer<Rules>::RecoverReadFileBonusGame(const MessageDictionary& r_dic_data) {
    engine::MutexLock lock(mutex_);
    const auto round = PacketReader::Int32(r_dic_data, BonusRecord::Round);
    const auto index = PacketReader::Int32(r_dic_data, BonusRecord::CardIndex);
    const auto won = PacketReader::Int32(r_dic_data, BonusRecord::Won);
    const auto positions = PacketReader::Int32Array(r_dic_data, BonusRecord::BallPositions);
    std::string fault;
    if (!m_bCanRecover || !BonusPending())
        fault = "no bonus game is owed in the round restored";
    else if (!round || *round < 0 || *round > kBonusRounds)
        fault = "round missing or out of range";
    else if (!index || *index < 0 || *index >= kCardCount)
        fault = "card index missing or out of range";
    else if (!won || *won < 0)
        fault = "won missing or negative";
    else if (!positions || positions->size() < Rules::kPickedBallPositions)
        fault = "ball positions missing or short";
    if (!fault.empty()) {
        engine::Log::Error(Rules::kSource, "bonus record refused: " + fault);
        return;
    }
    m_iBonusGameCurrentRound = *round;
    m_iBonusGameCurrentIdx = *index;
    m_iBonusGameCurrentWon = *won;
    m_ary_iBonusGameBallPos = *positions;
}

// The read-back record holds under key k what the written record held under k + 10. Throws
// std::invalid_argument for a record that is malformed or out of range.
template <class Rules>
typename PatternBingoServer<Rules>::RecordFields PatternBingoServer<Rules>::ParseRecord(const MessageDictionary& d) {
    RecordFields f;
    ForEachEntry(f, [&](uint8_t key, auto& value, Entry entry) {
        using T = std::decay_t<decltype(value)>;
        const uint8_t at = RecoveryRecord::ReadBack(key);
        if (entry == Entry::Required)
            value = Read<T>(d, at);
        else if (entry == Entry::Optional)
            ReadOptional(d, at, value);
    });
    if (f.stage < static_cast<int32_t>(RecoverType::None) || f.stage > static_cast<int32_t>(RecoverType::BonusGame))
        throw std::invalid_argument("stage " + std::to_string(f.stage) + " out of range");
    NeedSize(f.cards.size(), kCardNumbers, "card numbers");
    NeedSize(f.selected.size(), 60, "selected balls");
    NeedSize(f.slots.size(), kPurchaseSlots, "extra-ball positions");
    if (f.extraCount < 0 || f.extraCount > kExtraBalls) throw std::invalid_argument("extra-ball count out of range");
    for (uint32_t n : f.cards)
        if (!IsBall(n)) throw std::invalid_argument("card number out of range");
    for (size_t i = 0; i < 60; ++i)
        if (!IsBall(f.selected[i])) throw std::invalid_argument("selected ball out of range");
    for (auto it = f.dealt.begin(); it != std::find(f.dealt.begin(), f.dealt.end(), 0); ++it)
        if (!IsBall(*it)) throw std::invalid_argument("dealt ball out of range");
    NeedSize(f.picks.size(), kCardCount, "card picks");
    if (f.cardCount < 1 || f.cardCount > kCardCount || f.bet < 1 || f.bet > static_cast<uint32_t>(kMaxBet))
        throw std::invalid_argument("card count or bet out of range");
    for (const auto* list : {&f.endNumbers, &f.endPositions})
        NeedSize(list->size(), TGameEndInfo::kSize, "game-end table");
    for (const auto* list : {&f.endOpen, &f.endWild}) NeedSize(list->size(), TGameEndInfo::kSize, "game-end table");
    return f;
}

template <class Rules>
void PatternBingoServer<Rules>::ReadRecord(const MessageDictionary& d) {
    RecordFields f = ParseRecord(d);
    const std::vector<CardResult> results = CardResultsOf(f.cardResults, kCardCount);

    // Checked: from here the round is rebuilt.
    m_bCanRecover = true;
    m_iRecoverType = static_cast<RecoverType>(f.stage);
    BingoMath::udcGameInfo info = RestoreRound(f);
    RestoreGameEndInfo(f);
    if (f.denom > 0) m_fCurrentDenom = f.denom;
    m_iLoan = f.loan;
    RestoreBonusTable(f);

    // Once the bonus game has been entered, the base game takes no more balls.
    const bool over = m_iRecoverType == RecoverType::GameEnd || m_iRecoverType == RecoverType::Normal ||
                      m_iRecoverType == RecoverType::None || m_iRecoverType == RecoverType::BonusGame ||
                      f.extraCount == kExtraBalls;
    info.GameState = over ? BingoMath::GameNowState::GameEnd
                          : (f.hasWild && f.wildPosition != 0 ? BingoMath::GameNowState::GameWild
                                                              : BingoMath::GameNowState::GamePlaying);
    m_bCanRecover = m_clsMath->RecoverData(info);
    if (!m_bCanRecover) {
        engine::Log::Error(Rules::kSource, "recovery record refused: the math cannot restore it");
        return;
    }
    auto& r = m_clsMath->SpinResult();
    for (size_t k = 0; k < results.size(); ++k) {
        auto& result = r.ary_clsCardResult[k];
        result.m_iID = static_cast<int32_t>(k);
        result.uiWon = results[k].won;
        result.m_uiPossible = results[k].possible;
        result.dExtraBallCredit = results[k].credit;
        result.ary_uiExtraWon.fill(0);
        std::copy_n(results[k].extraWon.begin(), std::min(results[k].extraWon.size(), result.ary_uiExtraWon.size()),
                    result.ary_uiExtraWon.begin());
        result.m_iBingoType = results[k].type;
        // The restored card scored its balls again: its lists are the round's.
        result.m_vec_iWonPattern = &m_clsMath->vec_cCards()[k].vec_iWonPatternID();
        result.m_vec_iPossiblePattern = &m_clsMath->vec_cCards()[k].vec_iPossiblePatternID();
    }
    for (size_t i = 0; i < static_cast<size_t>(kCardNumbers); ++i)
        m_ary_byNeedRecordCard[i] = static_cast<uint8_t>(f.cards[i]);
    round_ =
        over ? Round::Ended : (info.GameState == BingoMath::GameNowState::GameWild ? Round::WaitingWild : Round::Dealt);
    // A ball bought means the play offered them; the flag alone may have dropped since.
    extraOffered_ = !over && (f.extraCount > 0 || f.offered) && !CardsInPlayComplete();
    // A bonus game still owed keeps the round's win unpaid: its end pays both.
    winPaid_ = over && !BonusPending();
}

// The cards, the balls and the play's results, as far as the math takes them from the record.
template <class Rules>
BingoMath::udcGameInfo PatternBingoServer<Rules>::RestoreRound(RecordFields& f) {
    m_ary_uiCardNumber = f.cards;
    BingoMath::udcGameInfo info(kExtraBalls);
    info.ary_iCardNumbers.assign(f.cards.begin(), f.cards.begin() + kCardNumbers);
    // The selected balls go to the math in a new order, as a fresh deal would draw them.
    std::vector<uint32_t>& selected = f.selected;
    engine::Random shuffle(static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() %
        1000));
    for (size_t i = 0; i < selected.size(); ++i)
        std::swap(selected[i], selected[static_cast<size_t>(shuffle.Next(0, static_cast<int32_t>(selected.size())))]);
    info.ary_uiSelectedBalls.assign(selected.begin(), selected.begin() + 60);
    info.ary_uiNoneSelectedBalls = f.others;
    std::copy_n(f.slots.begin(), kPurchaseSlots, m_ary_iTempExtraBallPosIdx.begin());
    m_iCurrentExtraBallIdx = f.extraCount;
    info.iExtraBallCount = f.extraCount;
    m_iTempWildPosition = f.wildPosition;
    auto& r = m_clsMath->SpinResult();
    r.HasWild = f.hasWild;
    r.vec_iDealingBall.assign(f.dealt.begin(), std::find(f.dealt.begin(), f.dealt.end(), 0));
    info.SetDealingBalls(f.dealt);

    r.uiExtraballCredit = f.price;
    m_iNextExtraBallCredit = r.uiExtraballCredit / 100;
    r.HasExtraBall = f.offered;
    r.CardAmount = f.cardCount;
    m_iCurrentCardCount = f.cardCount;
    const std::vector<bool> picks(f.picks.begin(), f.picks.begin() + kCardCount);
    r.SetPickCard(picks);
    setPickCardArrayLocked(picks);
    r.Bet = f.bet;
    m_iBet = static_cast<int32_t>(f.bet);
    r.WildBallNumber = f.wildNumber;
    r.PossibleCandidate = f.candidate;
    r.PossibleCardID = f.candidateCard;
    r.uiMultiPay = f.multiPay;
    std::copy_n(f.extraWon.begin(), std::min(f.extraWon.size(), r.ary_uiExtraWonCredit.size()),
                r.ary_uiExtraWonCredit.begin());
    r.ExtraBallState = static_cast<BingoMath::NextExtralType>(f.extraState == 1 ? 1 : 0);
    info.ary_bFreeBalls.assign(static_cast<size_t>(kExtraBalls), false);
    info.ary_bWildBall.assign(static_cast<size_t>(kExtraBalls), false);
    return info;
}

template <class Rules>
void PatternBingoServer<Rules>::RestoreGameEndInfo(const RecordFields& f) {
    for (size_t i = 0; i < TGameEndInfo::kSize; ++i) {
        (*m_tGameEndInfo.ary_iNumbers)[i] = f.endNumbers[i];
        (*m_tGameEndInfo.ary_iPosition)[i] = f.endPositions[i];
        (*m_tGameEndInfo.ary_bIsOpen)[i] = f.endOpen[i];
        (*m_tGameEndInfo.ary_bWild)[i] = f.endWild[i];
        auto it =
            std::find(m_vec_iRemainExtraBallPosIdx.begin(), m_vec_iRemainExtraBallPosIdx.end(), f.endPositions[i]);
        if (it != m_vec_iRemainExtraBallPosIdx.end()) m_vec_iRemainExtraBallPosIdx.erase(it);
    }
}

template <class Rules>
void PatternBingoServer<Rules>::RestoreBonusTable(const RecordFields& f) {
    for (size_t k = 0; k < m_sttBonusGame.size() && k < f.bonusGames.size(); ++k) {
        const TBonusGame& entry = f.bonusGames[k];
        // A bonus entry whose balls or wins do not fill its eight rounds is not restored.
        if (entry.ary_iBonusGameBall.size() != static_cast<size_t>(kBonusRounds * Rules::kBonusBallsPerRound) ||
            entry.ary_iBonusGameWon.size() != static_cast<size_t>(kBonusRounds))
            continue;
        m_sttBonusGame[k] = entry;
    }
    m_iBonusGameTTLWon = f.bonusTotalWon;
}

template <class Rules>
void PatternBingoServer<Rules>::SendRecoverAnswer() {
    const auto& r = m_clsMath->SpinResult();
    const bool plain = m_iRecoverType == RecoverType::Normal;
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_Recover);
    reply.Set(RecoverReply::Stage, Any(static_cast<int32_t>(m_iRecoverType)));
    reply.Set(RecoverReply::Credit, Any(m_uiTotalCredit));
    reply.Set(RecoverReply::Money, Any(m_uiMoney));
    reply.Set(RecoverReply::Loan, Any(m_iLoan));
    reply.Set(RecoverReply::DealtBalls, Any(r.vec_iDealingBall));
    reply.Set(RecoverReply::ExtraBallPrice, Any(static_cast<int64_t>(r.uiExtraballCredit)));
    reply.Set(RecoverReply::CanBuyExtraBall, Any(r.HasExtraBall));
    reply.Set(RecoverReply::CardCount, Any(plain ? kCardCount : r.CardAmount));
    reply.Set(RecoverReply::Picks, Any(plain ? std::vector<bool>(kCardCount, true)
                                             : std::vector<bool>(r.ary_PickCards.begin(), r.ary_PickCards.end())));
    reply.Set(RecoverReply::Bet, Any(static_cast<int32_t>(r.Bet)));
    reply.Set(RecoverReply::WildPending, Any(r.HasWild));
    reply.Set(RecoverReply::WildBallNumber, Any(r.WildBallNumber));
    reply.Set(RecoverReply::PossibleCandidate, Any(r.PossibleCandidate));
    reply.Set(RecoverReply::PossibleCardId, Any(r.PossibleCardID));
    reply.Set(RecoverReply::MultiPay, Any(static_cast<int32_t>(r.uiMultiPay)));
    reply.Set(RecoverReply::ExtraWonCredit,
              Any(std::vector<int32_t>(r.ary_uiExtraWonCredit.begin(), r.ary_uiExtraWonCredit.end())));
    reply.Set(RecoverReply::ExtraBallState, Any(static_cast<int32_t>(r.ExtraBallState)));
    reply.Set(RecoverReply::Multipliers, Any(std::vector<int32_t>(kPurchaseSlots, 0)));
    const auto denom = std::find(m_ary_fDenomSet.begin(), m_ary_fDenomSet.end(), m_fCurrentDenom);
    reply.Set(RecoverReply::DenomIndex, Any(static_cast<int32_t>(denom - m_ary_fDenomSet.begin())));
    std::vector<int32_t> cards(m_ary_uiCardNumber.begin(), m_ary_uiCardNumber.end());
    for (size_t i = 0; i < cards.size() && i < m_ary_byNeedRecordCard.size(); ++i)
        m_ary_byNeedRecordCard[i] = static_cast<uint8_t>(cards[i]);
    reply.Set(RecoverReply::Cards, Any(std::move(cards)));
    reply.Set(RecoverReply::ExtraBallPositions, Any(m_ary_iTempExtraBallPosIdx));
    reply.Set(RecoverReply::GameEndNumbers, Any(*m_tGameEndInfo.ary_iNumbers));
    reply.Set(RecoverReply::GameEndPositions, Any(*m_tGameEndInfo.ary_iPosition));
    reply.Set(RecoverReply::GameEndOpen, Any(*m_tGameEndInfo.ary_bIsOpen));
    reply.Set(RecoverReply::GameEndWild, Any(*m_tGameEndInfo.ary_bWild));
    reply.Set(RecoverReply::ExtraBallCount, Any(m_iCurrentExtraBallIdx));
    const bool free = r.ExtraBallState == BingoMath::NextExtralType::FreeBall;
    if (free) m_iNextExtraBallCredit = 0;
    reply.Set(RecoverReply::NextExtraIsFree, Any(free));
    reply.Set(RecoverReply::BestCard, Any(BestCard()));
    if (!plain) CalculateWonAndPossibleUsingMath();
    SetWinTotals(reply, RecoverReply::WinTotals);
    reply.Set(RecoverReply::WildPosition, Any(m_iTempWildPosition));
    bool bonus = false;
    if (!plain && m_bCanRecover) {
        // A round read back from a record registers its bonus cards again.
        for (size_t k = 0; k < static_cast<size_t>(kCardCount); ++k) {
            if (m_sttBonusGame[k].CardSeqNo <= 0) continue;
            setbHasBonusGameLocked(true);
            ++m_iBonusGameSeq;
            m_clsMath->SpinResult().SetRecoverBonusGameCardID(static_cast<int32_t>(k));
        }
    }
    if (!plain) {
        std::vector<int32_t> order(kCardCount, 0);
        std::vector<std::string> balls(kCardCount), wins(kCardCount);
        for (size_t k = 0; k < static_cast<size_t>(kCardCount); ++k) {
            const TBonusGame& entry = m_sttBonusGame[k];
            if (entry.CardSeqNo <= 0) continue;
            bonus = true;
            order[k] = entry.CardSeqNo;
            auto join = [](const std::vector<int32_t>& values) {
                std::string text;
                for (size_t i = 0; i < values.size(); ++i) text += (i ? "_" : "") + std::to_string(values[i]);
                return text;
            };
            balls[k] = join(entry.ary_iBonusGameBall);
            wins[k] = join(entry.ary_iBonusGameWon);
        }
        if (bonus) {
            reply.Set(RecoverReply::BonusOrder, Any(order));
            reply.Set(RecoverReply::BonusBalls, Any(balls));
            reply.Set(RecoverReply::BonusWins, Any(wins));
        }
    } else {
        m_bIsNeedRecordCard = true;
    }
    reply.Set(RecoverReply::HasBonusGame, Any(bonus));
    reply.Set(RecoverReply::BonusTotalWon, Any(bonus ? CalculateTotalBonusGameWon() : 0));
    Send(std::move(reply), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::RecoverWriteToFile() {
    engine::MutexLock lock(mutex_);
    RecoverWriteToFileLocked();
}

template <class Rules>
void PatternBingoServer<Rules>::RecoverWriteToFileLocked() {
    const auto& r = m_clsMath->SpinResult();
    RecordFields f;
    f.stage = static_cast<int32_t>(m_iRecoverType);
    f.cards = m_ary_uiCardNumber;
    f.selected = m_clsMath->uiSelectBall();
    f.others = m_clsMath->uiNonSelectBall();
    f.slots = m_ary_iTempExtraBallPosIdx;
    f.extraCount = m_iCurrentExtraBallIdx;
    f.hasWild = r.HasWild;
    f.wildPosition = m_iTempWildPosition;
    f.dealt = r.vec_iDealingBall;
    f.price = r.uiExtraballCredit;
    f.offered = r.HasExtraBall;
    f.cardCount = r.CardAmount;
    f.picks.assign(r.ary_PickCards.begin(), r.ary_PickCards.end());
    f.bet = r.Bet;
    f.wildNumber = r.WildBallNumber;
    f.candidate = r.PossibleCandidate;
    f.candidateCard = r.PossibleCardID;
    f.multiPay = r.uiMultiPay;
    f.extraWon.assign(r.ary_uiExtraWonCredit.begin(), r.ary_uiExtraWonCredit.end());
    f.extraState = static_cast<int32_t>(r.ExtraBallState);
    for (const auto& result : r.ary_clsCardResult) {
        f.cardResults.emplace_back(result.m_iID);
        f.cardResults.emplace_back(result.uiWon);
        f.cardResults.emplace_back(result.m_uiPossible);
        f.cardResults.emplace_back(result.dExtraBallCredit.Value());
        f.cardResults.emplace_back(std::vector<uint32_t>(result.ary_uiExtraWon.begin(), result.ary_uiExtraWon.end()));
        f.cardResults.emplace_back(result.m_iBingoType);
        f.cardResults.emplace_back(result.WonPatterns());
    }
    f.endNumbers = *m_tGameEndInfo.ary_iNumbers;
    f.endPositions = *m_tGameEndInfo.ary_iPosition;
    f.endOpen = *m_tGameEndInfo.ary_bIsOpen;
    f.endWild = *m_tGameEndInfo.ary_bWild;
    f.multipliers.assign(12, 0);
    f.denom = m_fCurrentDenom;
    f.loan = m_iLoan;
    f.bonusGames.assign(m_sttBonusGame.begin(), m_sttBonusGame.end());
    f.bonusTotalWon = m_iBonusGameTTLWon;

    MessageDictionary& d = m_dic_ForDBRecoverData;
    d.Clear();
    d.Set(PacketKey::MachineId, Any(m_lEGMID));
    d.Set(PacketKey::GameType, Any(m_iGameType));
    d.Set(RecoveryRecord::Marker, Any(int32_t{100}));
    // The record is bound here, under the lock; the entry walk runs inside this call.
    ForEachEntry(f, [record = &m_dic_ForDBRecoverData](uint8_t key, auto& value, Entry) {
        record->Set(key, Any(std::move(value)));
    });
    Send(m_dic_ForDBRecoverData, 2);
}

template <class Rules>
void PatternBingoServer<Rules>::ReocverWriteToFileBonusGame() {
    MessageDictionary d;
    d.Set(PacketKey::GameType, Any(m_iGameType));
    d.Set(BonusRecord::Marker, Any(int32_t{100}));
    d.Set(BonusRecord::BallPositions, Any(m_ary_iBonusGameBallPos));
    d.Set(BonusRecord::Round, Any(m_iBonusGameCurrentRound));
    d.Set(BonusRecord::CardIndex, Any(m_iBonusGameCurrentIdx));
    d.Set(BonusRecord::Won, Any(m_iBonusGameCurrentWon));
    Send(std::move(d), 2);
}

// ---- command switch ----

template <class Rules>
void PatternBingoServer<Rules>::ReceiveData(const MessageDictionary& ary_byData) {
    engine::MutexLock lock(mutex_);
    const auto command = PacketReader::Int32(ary_byData, PacketKey::Command);
    if (!command) {
        Refuse(-1, Refusal::BadRequest);
        return;
    }
    try {
        HandleCommand(*command, ary_byData);
    } catch (const std::exception& e) {
        engine::Log::Error(Rules::kSource, "command " + std::to_string(*command) + " failed: " + e.what());
        Refuse(*command, Refusal::BadRequest);
    }
}

template <class Rules>
void PatternBingoServer<Rules>::HandleCommand(int32_t command, const MessageDictionary& d) {
    switch (command) {
        case BingoCommand::Init: CommandInit(); break;
        case BingoCommand::ChangeCards: CommandChangeCards(); break;
        case BingoCommand::Play: CommandPlay(d); break;
        case BingoCommand::BuyExtraBall: CommandBuyExtraBall(d); break;
        case BingoCommand::SetWildBall: CommandSetWildBall(d); break;
        case BingoCommand::AddCredit: Refuse(command, Refusal::NotSupported); break;
        case BingoCommand::TakeWin: CommandTakeWin(); break;
        case BingoCommand::BuyExtraBallOnLoan: CommandBuyOnLoan(); break;
        case BingoCommand::GameEnd: CommandGameEnd(); break;
        case BingoCommand::ChangeDenom: CommandChangeDenom(d); break;
        case BingoCommand::EnterBonusGame: CommandEnterBonusGame(); break;
        case BingoCommand::EndBonusGame: CommandEndBonusGame(); break;
        case BingoCommand::BonusRoundData: CommandBonusRoundData(d); break;
        case BingoCommand::BonusRecoverInit: CommandBonusRecoverInit(); break;
        case BingoCommand::BonusRoundEnd: CommandBonusRoundEnd(d); break;
        default: break;  // cash-out, jackpot and sound notices: nothing to do here
    }
}

// ---- round state ----

template <class Rules>
void PatternBingoServer<Rules>::InitRound() {
    m_iLoan = 0;
    m_iNextExtraBallCredit = 0;
    m_iSetWildBallNumber = 0;
    m_iAllWon = m_iAllCardWon = m_iAllExtraWon = m_iAllPossible = m_iAllJackpotWon = m_iAllCardAndBonusWon = 0;
    m_iBonusGameSeq = 1;
    m_iBonusGameTTLWon = 0;
    m_bIsWildBall = false;
    m_iTempWildPosition = 0;
    setbHasBonusGameLocked(false);
    m_vec_iRemainExtraBallPosIdx.clear();
    for (int32_t p = 0; p < kExtraBalls; ++p) m_vec_iRemainExtraBallPosIdx.push_back(kFirstExtraPosition + p);
    std::fill(m_ary_iTempExtraBallPosIdx.begin(), m_ary_iTempExtraBallPosIdx.end(), 0);
    for (auto& bonus : m_sttBonusGame) bonus.Clear();
    m_iBonusGameCurrentRound = 0;
    std::fill_n(m_ary_iBonusGameBallPos.begin(),
                std::min<size_t>(Rules::kPickedBallPositions, m_ary_iBonusGameBallPos.size()), -1);
    m_iBonusGameCurrentIdx = 0;
    m_iBonusGameCurrentWon = 0;
    m_iCurrentExtraBallIdx = 0;
    m_iExtraBallPosIdx = 0;
    m_tGameEndInfo.Reset();
    extraOffered_ = false;
}

template <class Rules>
void PatternBingoServer<Rules>::NewCards() {
    m_ary_uiCardNumber = m_clsMath->GetChangeCardInfo();
    std::vector<uint8_t> block(kCardNumbers);
    for (size_t i = 0; i < block.size() && i < m_ary_uiCardNumber.size(); ++i)
        block[i] = static_cast<uint8_t>(m_ary_uiCardNumber[i]);
    m_ary_byNeedRecordCard = std::move(block);
    m_bIsNeedRecordCard = true;
}

// A new round, new cards or a denomination change would wipe a win the player has not taken:
// it is paid first, with a pending bonus game's win.
template <class Rules>
void PatternBingoServer<Rules>::SettleUnpaidRound() {
    if (winPaid_ || (round_ != Round::Dealt && round_ != Round::WaitingWild)) return;
    if (bHasBonusGameLocked()) {
        m_iBonusGameTTLWon = CalculateTotalBonusGameWon();
        for (auto& bonus : m_sttBonusGame) bonus.Clear();
        setbHasBonusGameLocked(false);
    }
    TakeWin();
    m_clsMath->GameEnd();
}

template <class Rules>
void PatternBingoServer<Rules>::TakeWin() {
    if (!bHasBonusGameLocked() && !winPaid_ && round_ != Round::None) {
        m_iAllPossible = 0;
        const int64_t credits = m_iAllWon + m_iBonusGameTTLWon - m_iLoan;
        m_uiTotalCredit = NotBelowZero(static_cast<int64_t>(m_uiTotalCredit) + credits);
        const uint64_t amount = ToMoney(m_iAllWon) + ToMoney(m_iBonusGameTTLWon);
        m_uiMoney = NotBelowZero(static_cast<int64_t>(m_uiMoney + amount) - static_cast<int64_t>(ToMoney(m_iLoan)));
        winPaid_ = true;
        round_ = Round::Ended;
        RaiseMoney(MoneyEvent::TakeWin, amount, 2);
    }
    m_iRecoverType = RecoverType::GameEnd;
}

template <class Rules>
void PatternBingoServer<Rules>::SaveGameInfo(int32_t slot, int32_t number, int32_t position, bool wild) {
    if (slot < 0 || slot >= static_cast<int32_t>(TGameEndInfo::kSize)) return;
    const auto s = static_cast<size_t>(slot);
    (*m_tGameEndInfo.ary_iNumbers)[s] = number;
    (*m_tGameEndInfo.ary_iPosition)[s] = position;
    (*m_tGameEndInfo.ary_bIsOpen)[s] = true;
    (*m_tGameEndInfo.ary_bWild)[s] = wild;
    auto it = std::find(m_vec_iRemainExtraBallPosIdx.begin(), m_vec_iRemainExtraBallPosIdx.end(), position);
    if (it != m_vec_iRemainExtraBallPosIdx.end()) m_vec_iRemainExtraBallPosIdx.erase(it);
}

// Every card in play has won the full card: no ball can add to the round.
template <class Rules>
bool PatternBingoServer<Rules>::CardsInPlayComplete() const {
    const auto& r = m_clsMath->SpinResult();
    for (size_t i = 0; i < kCardCount; ++i) {
        if (!r.ary_PickCards[i]) continue;
        const auto& won = m_clsMath->vec_cCards()[i].vec_iWonPatternID();
        if (std::find(won.begin(), won.end(), Rules::kBingoPattern) == won.end()) return false;
    }
    return true;
}

template <class Rules>
bool PatternBingoServer<Rules>::ExtraBallOffered() const {
    return round_ == Round::Dealt && extraOffered_ && m_iCurrentExtraBallIdx < kExtraBalls;
}

// ---- commands ----

template <class Rules>
void PatternBingoServer<Rules>::CommandInit() {
    // A stage out of range has no recovery answer: the table is dealt afresh instead.
    const bool restorable = m_iRecoverType >= RecoverType::ExtraBall && m_iRecoverType <= RecoverType::BonusGame;
    if ((m_bIsRecover || m_bCanRecover) && restorable) {
        SendRecoverAnswer();
        return;
    }
    SettleUnpaidRound();
    m_iRecoverType = RecoverType::Normal;
    InitRound();
    NewCards();
    round_ = Round::None;
    winPaid_ = true;
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_InitFinish);
    reply.Set(InitFinishReply::Money, Any(m_uiMoney));
    reply.Set(InitFinishReply::Credit, Any(m_uiTotalCredit));
    reply.Set(InitFinishReply::Cards, Any(m_ary_byNeedRecordCard));
    reply.Set(InitFinishReply::CardNumbers, Any(kCardNumbers));
    RecoverWriteToFileLocked();
    Send(std::move(reply), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::CommandChangeCards() {
    SettleUnpaidRound();
    InitRound();
    NewCards();
    round_ = Round::None;
    winPaid_ = true;
    SendCards();
}

template <class Rules>
void PatternBingoServer<Rules>::SendCards() {
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_ChangeCard);
    reply.Set(ChangeCardReply::Cards, Any(m_ary_byNeedRecordCard));
    reply.Set(ChangeCardReply::CardNumbers, Any(kCardNumbers));
    Send(std::move(reply), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::CommandPlay(const MessageDictionary& d) {
    const auto bet = PacketReader::Int32(d, PlayRequest::Bet);
    const auto cards = PacketReader::Int32(d, PlayRequest::Cards);
    const auto picks = PacketReader::BoolArray(d, PlayRequest::Picks);
    // The charge is bet x cards, so the cards named in play must be exactly that many.
    if (!bet || !cards || !picks || *bet < 1 || *bet > kMaxBet || *cards < 1 || *cards > kCardCount ||
        picks->size() != static_cast<size_t>(kCardCount) || std::count(picks->begin(), picks->end(), true) != *cards) {
        Refuse(BingoCommand::Play, Refusal::BadRequest);
        return;
    }
    if (round_ == Round::WaitingWild) {
        Refuse(BingoCommand::Play, Refusal::OutOfOrder);
        return;
    }
    SettleUnpaidRound();
    m_dic_TempData = d;
    m_iBet = *bet;
    m_iCurrentCardCount = *cards;
    RaiseMoney(MoneyEvent::Bet, BingoCredit::MoneyOf(*bet * *cards, m_fCurrentDenom), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::CheckMoneyOver(int64_t r_iMoneyFormDB, int32_t r_iLoan,
                                               const MessageDictionary& r_dic_Data) {
    engine::MutexLock lock(mutex_);
    if (r_iMoneyFormDB < 0) {
        Send(Packet(udeServerPacketHeader::GP_Insufficient_credit), 3);
        return;
    }
    SetCreditFromMoney(r_iMoneyFormDB);
    switch (PacketReader::Int32(r_dic_Data, MoneyEventKey::Code).value_or(-1)) {
        case MoneyEvent::Bet: PlayEvaluation(); break;
        case MoneyEvent::ExtraBall:
            if (m_iLoan >= 1) m_iLoan = static_cast<int32_t>(std::ceil(static_cast<float>(r_iLoan) / m_fCurrentDenom));
            BuyExtraBall();
            break;
        case MoneyEvent::ExtraBallOnLoan:
            m_iLoan = static_cast<int32_t>(std::ceil(static_cast<float>(r_iLoan) / m_fCurrentDenom));
            BuyExtraBall();
            break;
        default: break;
    }
}

template <class Rules>
void PatternBingoServer<Rules>::CalculateWonAndPossibleUsingMath() {
    const auto& r = m_clsMath->SpinResult();
    int64_t card = 0, extra = 0, all = 0, possible = 0, cardAndBonus = 0;
    for (size_t i = 0; i < kCardCount; ++i) {
        if (!r.ary_PickCards[i]) continue;
        const auto& result = r.ary_clsCardResult[i];
        card += result.uiWon;
        extra += result.ary_uiExtraWon[0];
        all += static_cast<int64_t>(result.uiWon) + result.ary_uiExtraWon[0];
        cardAndBonus += static_cast<int64_t>(result.uiWon) + result.ary_uiExtraWon[0];
        possible += result.m_uiPossible;
    }
    m_iAllCardWon = WholeCredits(card);
    m_iAllExtraWon = WholeCredits(extra);
    m_iAllWon = WholeCredits(all);
    m_iAllPossible = WholeCredits(possible);
    m_iAllCardAndBonusWon = WholeCredits(cardAndBonus);
    m_iAllJackpotWon = 0;
}

// The card in play with the largest possible pay, a later card winning a tie.
template <class Rules>
void PatternBingoServer<Rules>::SetWinTotals(MessageDictionary& reply, const WinTotalKeys& keys) const {
    reply.Set(keys.cardWon, Any(m_iAllCardWon));
    reply.Set(keys.extraWon, Any(m_iAllExtraWon));
    reply.Set(keys.allWon, Any(m_iAllWon));
    reply.Set(keys.possible, Any(m_iAllPossible));
    reply.Set(keys.jackpotWon, Any(m_iAllJackpotWon));
    reply.Set(keys.cardAndBonusWon, Any(m_iAllCardAndBonusWon));
}

template <class Rules>
int32_t PatternBingoServer<Rules>::BestCard() const {
    const auto& r = m_clsMath->SpinResult();
    int32_t best = 0, value = 0;
    for (int32_t i = 0; i < kCardCount; ++i) {
        if (!r.ary_PickCards[static_cast<size_t>(i)]) continue;
        const int32_t possible = m_clsMath->vec_cCards()[static_cast<size_t>(i)].iTotalPossible();
        if (possible >= value) {
            best = i;
            value = possible;
        }
    }
    return best;
}

template <class Rules>
int32_t PatternBingoServer<Rules>::BonusResultOf(int32_t cardId) {
    const auto& card = m_clsMath->vec_cCards()[static_cast<size_t>(cardId)];
    // A replay plays the recorded bonus balls of a card that has them.
    const std::vector<int32_t>* recorded = RecordedBonusBalls(cardId);
    const int32_t result =
        recorded ? m_clsBonusGameObject->GetBonusResult(card, *recorded) : m_clsBonusGameObject->GetBonusResult(card);
    TBonusGame& entry = m_sttBonusGame[static_cast<size_t>(cardId)];
    entry.ary_iBonusGameBall.clear();
    for (size_t round = 0; round < static_cast<size_t>(kBonusRounds); ++round) {
        const auto& rr = m_clsBonusGameObject->ary_EachRoundBonusResult()[round];
        entry.ary_iBonusGameWon[round] = rr.m_iRoundTTLWin;
        entry.ary_iBonusGameBall.insert(entry.ary_iBonusGameBall.end(), rr.m_ary_iRoundDrawnBall.begin(),
                                        rr.m_ary_iRoundDrawnBall.end());
    }
    entry.CardSeqNo = m_iBonusGameSeq;
    return static_cast<int32_t>(WholeCredits(result));
}

template <class Rules>
int32_t PatternBingoServer<Rules>::CalculateTotalBonusGameWon() const {
    int64_t sum = 0;
    for (const auto& entry : m_sttBonusGame)
        for (size_t k = 0; k < entry.ary_iBonusGameWon.size() && k < static_cast<size_t>(kBonusRounds); ++k)
            sum += entry.ary_iBonusGameWon[k];
    return static_cast<int32_t>(sum / 100);
}

template <class Rules>
bool PatternBingoServer<Rules>::BonusPending() const {
    return bHasBonusGameLocked() || std::any_of(m_sttBonusGame.begin(), m_sttBonusGame.end(),
                                                [](const TBonusGame& g) { return g.CardSeqNo > 0; });
}

template <class Rules>
void PatternBingoServer<Rules>::PlayEvaluation() {
    const MessageDictionary& request = m_dic_TempData;
    InitRound();
    auto& r = m_clsMath->SpinResult();
    m_clsMath->ResetSeed();
    r.CardAmount = PacketReader::Int32(request, PlayRequest::Cards).value_or(m_iCurrentCardCount);
    r.Bet = static_cast<uint32_t>(PacketReader::Int32(request, PlayRequest::Bet).value_or(m_iBet));
    const std::vector<bool> picks =
        PacketReader::BoolArray(request, PlayRequest::Picks).value_or(std::vector<bool>(kCardCount, true));
    r.SetPickCard(picks);
    setPickCardArrayLocked(picks);
    m_clsMath->GetSpinResult();
    round_ = Round::Dealt;
    winPaid_ = false;
    extraOffered_ = r.HasExtraBall;

    CalculateWonAndPossibleUsingMath();
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_GamePlay);
    reply.Set(PlayReply::Balls, Any(r.vec_iDealingBall));
    SetWinTotals(reply, PlayReply::WinTotals);
    reply.Set(PlayReply::ExtraBallPrice, Any(static_cast<int64_t>(r.uiExtraballCredit)));
    m_iNextExtraBallCredit = r.uiExtraballCredit / 100;
    reply.Set(PlayReply::Multipliers, Any(std::vector<int32_t>(kPurchaseSlots, 0)));
    reply.Set(PlayReply::BestCard, Any(BestCard()));
    const bool free = r.ExtraBallState == BingoMath::NextExtralType::FreeBall;
    if (free) m_iNextExtraBallCredit = 0;
    reply.Set(PlayReply::NextExtraIsFree, Any(free));
    reply.Set(PlayReply::Credit, Any(m_uiTotalCredit));
    reply.Set(PlayReply::Money, Any(m_uiMoney));
    reply.Set(PlayReply::CardsChanged, Any(m_bIsNeedRecordCard));
    m_bIsNeedRecordCard = false;
    reply.Set(PlayReply::PlayedCards, Any(m_ary_byNeedRecordCard));
    m_iRecoverType = RecoverType::DealingBall;
    reply.Set(PlayReply::PossibleCandidate, Any(r.PossibleCandidate));
    if (r.HasBonusGame) {
        setbHasBonusGameLocked(true);
        std::vector<int32_t> wins, balls, results;
        const std::vector<int32_t> ids = r.ary_TriggerBonusCardIDs();
        for (int32_t id : ids) {
            results.push_back(BonusResultOf(id));
            const TBonusGame& entry = m_sttBonusGame[static_cast<size_t>(id)];
            wins.insert(wins.end(), entry.ary_iBonusGameWon.begin(), entry.ary_iBonusGameWon.end());
            balls.insert(balls.end(), entry.ary_iBonusGameBall.begin(), entry.ary_iBonusGameBall.end());
            ++m_iBonusGameSeq;
        }
        reply.Set(PlayReply::BonusCardIds, Any(ids));
        reply.Set(PlayReply::BonusWins, Any(wins));
        reply.Set(PlayReply::BonusBalls, Any(balls));
        reply.Set(PlayReply::BonusResults, Any(results));
        MessageDictionary total = Packet(udeServerPacketHeader::GP_BonusGameWonUpdateToDB);
        total.Set(BonusWonReply::TotalWon, Any(CalculateTotalBonusGameWon()));
        Send(std::move(total), 3);
    }
    reply.Set(PlayReply::HasBonusGame, Any(r.HasBonusGame));
    Send(std::move(reply), 2);
}

template <class Rules>
void PatternBingoServer<Rules>::CommandBuyExtraBall(const MessageDictionary& d) {
    if (!ExtraBallOffered()) {
        Refuse(BingoCommand::BuyExtraBall, round_ == Round::Dealt ? Refusal::NoOffer : Refusal::OutOfOrder);
        return;
    }
    const auto slots = PacketReader::Int32Array(d, BuyExtraBallRequest::Positions);
    if (!slots || slots->size() <= static_cast<size_t>(m_iCurrentExtraBallIdx)) {
        Refuse(BingoCommand::BuyExtraBall, Refusal::BadRequest);
        return;
    }
    const int32_t position = (*slots)[static_cast<size_t>(m_iCurrentExtraBallIdx)];
    if (std::find(m_vec_iRemainExtraBallPosIdx.begin(), m_vec_iRemainExtraBallPosIdx.end(), position) ==
        m_vec_iRemainExtraBallPosIdx.end()) {
        Refuse(BingoCommand::BuyExtraBall, Refusal::BadRequest);
        return;
    }
    m_dic_TempData = d;
    RaiseMoney(MoneyEvent::ExtraBall, ToMoney(m_iNextExtraBallCredit), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::CommandBuyOnLoan() {
    const auto slots = PacketReader::Int32Array(m_dic_TempData, BuyExtraBallRequest::Positions);
    if (!ExtraBallOffered() || !slots || slots->size() <= static_cast<size_t>(m_iCurrentExtraBallIdx)) {
        Refuse(BingoCommand::BuyExtraBallOnLoan, Refusal::OutOfOrder);
        return;
    }
    RaiseMoney(MoneyEvent::ExtraBallOnLoan, ToMoney(m_iNextExtraBallCredit), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::BuyExtraBall() {
    // The purchase was checked when it was asked for; the round cannot have moved since, as the
    // money answer comes within the same request.
    const auto slots = PacketReader::Int32Array(m_dic_TempData, BuyExtraBallRequest::Positions);
    if (!ExtraBallOffered() || !slots || slots->size() <= static_cast<size_t>(m_iCurrentExtraBallIdx)) return;
    std::copy_n(slots->begin(), std::min<size_t>(slots->size(), kPurchaseSlots), m_ary_iTempExtraBallPosIdx.begin());
    const auto slot = static_cast<size_t>(m_iCurrentExtraBallIdx);
    m_iExtraBallPosIdx = m_ary_iTempExtraBallPosIdx[slot];
    m_bIsWildBall = false;
    m_iNextExtraBallNumber = 0;
    auto& r = m_clsMath->SpinResult();
    if (m_clsMath->PickExtraBall()) {
        MessageDictionary reply = Packet(udeServerPacketHeader::GP_ShowWildBall);
        reply.Set(ShowWildBallReply::IsWildBall, Any(true));
        reply.Set(ShowWildBallReply::Credit, Any(m_uiTotalCredit));
        reply.Set(ShowWildBallReply::Money, Any(m_uiMoney));
        reply.Set(ShowWildBallReply::Loan, Any(m_iLoan));
        m_iTempWildPosition = m_iExtraBallPosIdx;
        m_ary_iTempExtraBallPosIdx[slot] = 0;
        m_bIsWildBall = true;
        r.HasWild = true;
        m_iRecoverType = RecoverType::WildBall;
        round_ = Round::WaitingWild;
        RecoverWriteToFileLocked();
        Send(std::move(reply), 3);
        return;
    }
    r.HasWild = false;
    m_iNextExtraBallNumber = m_clsMath->NextExtraBallNumber();
    SaveGameInfo(m_iCurrentExtraBallIdx, m_iNextExtraBallNumber, m_iExtraBallPosIdx, false);
    m_clsMath->CalculateExtraBallResult();
    CalculateWonAndPossibleUsingMath();
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_BuyExtraBall);
    reply.Set(BuyExtraBallReply::IsWildBall, Any(false));
    reply.Set(BuyExtraBallReply::ExtraBallPrice, Any(static_cast<int64_t>(r.uiExtraballCredit)));
    m_iNextExtraBallCredit = r.uiExtraballCredit / 100;
    const bool free = r.ExtraBallState == BingoMath::NextExtralType::FreeBall;
    if (free) m_iNextExtraBallCredit = 0;
    reply.Set(BuyExtraBallReply::NextExtraIsFree, Any(free));
    reply.Set(BuyExtraBallReply::BallNumber, Any(m_iNextExtraBallNumber));
    SetWinTotals(reply, BuyExtraBallReply::WinTotals);
    reply.Set(BuyExtraBallReply::PossibleCandidate, Any(r.PossibleCandidate));
    reply.Set(BuyExtraBallReply::PossibleCardId, Any(r.PossibleCardID));
    reply.Set(BuyExtraBallReply::MultiPay, Any(static_cast<int32_t>(r.uiMultiPay)));
    reply.Set(BuyExtraBallReply::Credit, Any(m_uiTotalCredit));
    reply.Set(BuyExtraBallReply::Money, Any(m_uiMoney));
    reply.Set(BuyExtraBallReply::Loan, Any(m_iLoan));
    m_iRecoverType = RecoverType::ExtraBall;
    ++m_iCurrentExtraBallIdx;
    if (CardsInPlayComplete()) extraOffered_ = false;
    AnnounceTriggeredBonus(reply, {BuyExtraBallReply::BonusCardIds, BuyExtraBallReply::BonusWins,
                                   BuyExtraBallReply::BonusBalls, BuyExtraBallReply::BonusResult});
    reply.Set(BuyExtraBallReply::HasBonusGame, Any(r.HasBonusGame));
    Send(std::move(reply), 3);
}

// A bonus game the last ball triggered: its cards, wins, balls and result go into `reply` under
// the reply kind's keys, and the new bonus total is sent for the lobby's records.
template <class Rules>
void PatternBingoServer<Rules>::AnnounceTriggeredBonus(MessageDictionary& reply, const std::array<uint8_t, 4>& keys) {
    auto& r = m_clsMath->SpinResult();
    if (!r.HasBonusGame || r.m_vec_TriggerBonusCardIDs.empty()) return;
    setbHasBonusGameLocked(true);
    const int32_t id = r.m_vec_TriggerBonusCardIDs.back();
    const int32_t result = BonusResultOf(id);
    const TBonusGame& entry = m_sttBonusGame[static_cast<size_t>(id)];
    reply.Set(keys[0], Any(r.ary_TriggerBonusCardIDs()));
    reply.Set(keys[1], Any(entry.ary_iBonusGameWon));
    reply.Set(keys[2], Any(entry.ary_iBonusGameBall));
    reply.Set(keys[3], Any(result));
    ++m_iBonusGameSeq;
    MessageDictionary total = Packet(udeServerPacketHeader::GP_BonusGameWonUpdateToDB);
    total.Set(BonusWonReply::TotalWon, Any(CalculateTotalBonusGameWon()));
    Send(std::move(total), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::CommandSetWildBall(const MessageDictionary& d) {
    if (round_ != Round::WaitingWild) {
        Refuse(BingoCommand::SetWildBall, Refusal::OutOfOrder);
        return;
    }
    const auto number = PacketReader::Int32(d, SetWildBallRequest::Number);
    if (!number || *number < 1 || *number > 60) {
        Refuse(BingoCommand::SetWildBall, Refusal::BadRequest);
        return;
    }
    const std::vector<int32_t> pool = m_clsMath->GetRemainBall();
    if (std::find(pool.begin(), pool.end(), *number) == pool.end()) {
        Refuse(BingoCommand::SetWildBall, Refusal::NotInPool);
        return;
    }
    auto& r = m_clsMath->SpinResult();
    m_iSetWildBallNumber = *number;
    r.WildBallNumber = *number;
    m_clsMath->CalculateExtraBallResult();
    m_bIsWildBall = true;
    m_iExtraBallPosIdx = m_iTempWildPosition;
    m_ary_iTempExtraBallPosIdx[static_cast<size_t>(m_iCurrentExtraBallIdx)] = m_iTempWildPosition;
    SaveGameInfo(m_iCurrentExtraBallIdx, *number, m_iTempWildPosition, true);
    CalculateWonAndPossibleUsingMath();
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_SetWildBall);
    reply.Set(SetWildBallReply::ExtraBallPrice, Any(static_cast<int64_t>(r.uiExtraballCredit)));
    m_iNextExtraBallCredit = r.uiExtraballCredit / 100;
    const bool free = r.ExtraBallState == BingoMath::NextExtralType::FreeBall;
    if (free) m_iNextExtraBallCredit = 0;
    reply.Set(SetWildBallReply::NextExtraIsFree, Any(free));
    SetWinTotals(reply, SetWildBallReply::WinTotals);
    reply.Set(SetWildBallReply::PossibleCandidate, Any(r.PossibleCandidate));
    ++m_iCurrentExtraBallIdx;
    if (CardsInPlayComplete()) extraOffered_ = false;
    AnnounceTriggeredBonus(reply, {SetWildBallReply::BonusCardIds, SetWildBallReply::BonusWins,
                                   SetWildBallReply::BonusBalls, SetWildBallReply::BonusResult});
    reply.Set(SetWildBallReply::HasBonusGame, Any(r.HasBonusGame));
    m_iRecoverType = RecoverType::ExtraBall;
    r.HasWild = false;
    round_ = Round::Dealt;
    Send(std::move(reply), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::CommandTakeWin() {
    TakeWin();
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_TakeWinOver);
    reply.Set(TakeWinOverReply::Credit, Any(m_uiTotalCredit));
    reply.Set(TakeWinOverReply::Money, Any(m_uiMoney));
    reply.Set(TakeWinOverReply::CreditLimitReached, Any(false));
    Send(std::move(reply), 3);
    m_clsMath->GameEnd();
}

template <class Rules>
void PatternBingoServer<Rules>::CommandGameEnd() {
    if (round_ != Round::Dealt && round_ != Round::WaitingWild) {
        Refuse(BingoCommand::GameEnd, Refusal::OutOfOrder);
        return;
    }
    const std::vector<int32_t> remain = m_clsMath->GetRemainBall();
    std::vector<int32_t> balls;
    for (size_t i = static_cast<size_t>(m_iCurrentExtraBallIdx);
         i < static_cast<size_t>(kExtraBalls) && i < remain.size(); ++i)
        balls.push_back(remain[i]);
    const std::vector<int32_t> positions = m_vec_iRemainExtraBallPosIdx;
    const auto n = static_cast<int32_t>(balls.size());
    for (int32_t i = 0; i < n; ++i) {
        const auto slot = static_cast<size_t>(m_iCurrentExtraBallIdx + i);
        if (slot >= TGameEndInfo::kSize) break;
        (*m_tGameEndInfo.ary_iNumbers)[slot] = balls[static_cast<size_t>(i)];
        (*m_tGameEndInfo.ary_iPosition)[slot] =
            i < static_cast<int32_t>(positions.size()) ? positions[static_cast<size_t>(i)] : 0;
        (*m_tGameEndInfo.ary_bIsOpen)[slot] = true;
        (*m_tGameEndInfo.ary_bWild)[slot] = false;
    }
    // Shown wild balls among those not bought: later ones more often, the last one 1 in 20.
    for (int32_t i = 0; i < n; ++i) {
        if (m_clsRamdomfakewild.Next(n + 19 - i) != 0) continue;
        balls[static_cast<size_t>(i)] = 100;
        const auto slot = static_cast<size_t>(m_iCurrentExtraBallIdx + i);
        if (slot < TGameEndInfo::kSize) (*m_tGameEndInfo.ary_bWild)[slot] = true;
    }
    TakeWin();
    round_ = Round::Ended;
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_GameEnd);
    reply.Set(GameEndReply::Credit, Any(m_uiTotalCredit));
    reply.Set(GameEndReply::Money, Any(m_uiMoney));
    reply.Set(GameEndReply::RemainBalls, Any(balls));
    reply.Set(GameEndReply::RemainPositions,
              Any(std::vector<int32_t>(positions.begin(),
                                       positions.begin() + std::min<size_t>(positions.size(), balls.size()))));
    RecoverWriteToFileLocked();
    Send(std::move(reply), 2);
    m_clsMath->GameEnd();
}

template <class Rules>
void PatternBingoServer<Rules>::CommandChangeDenom(const MessageDictionary& d) {
    const auto index = PacketReader::Int32(d, ChangeDenomRequest::DenomIndex);
    if (!index || *index < 0 || *index >= static_cast<int32_t>(m_ary_fDenomSet.size())) {
        Refuse(BingoCommand::ChangeDenom, Refusal::BadRequest);
        return;
    }
    SettleUnpaidRound();
    m_fCurrentDenom = m_ary_fDenomSet[static_cast<size_t>(*index)];
    int32_t dataLength = 3;
    if (m_uiMoney >= static_cast<uint64_t>(m_fCurrentDenom)) {
        m_uiTotalCredit = BingoCredit::CreditOf(m_uiMoney, m_fCurrentDenom);
        dataLength = 2;
    } else {
        m_uiTotalCredit = 0;
    }
    m_iAllWon = 0;
    const auto first = std::find(m_ary_fDenomSet.begin(), m_ary_fDenomSet.end(), m_fCurrentDenom);
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_ChangeDenom);
    reply.Set(ChangeDenomReply::DenomIndex, Any(static_cast<int32_t>(first - m_ary_fDenomSet.begin())));
    Send(std::move(reply), dataLength);
}

template <class Rules>
void PatternBingoServer<Rules>::CommandBonusRoundData(const MessageDictionary& d) {
    const auto positions = PacketReader::Int32Array(d, BonusRoundDataRequest::BallPositions);
    const auto round = PacketReader::Int32(d, BonusRoundDataRequest::Round);
    const auto index = PacketReader::Int32(d, BonusRoundDataRequest::CardIndex);
    const auto won = PacketReader::Int32(d, BonusRoundDataRequest::Won);
    if (!positions || positions->size() < Rules::kPickedBallPositions || !round || !index || !won || *index < 0 ||
        *index >= kCardCount) {
        Refuse(BingoCommand::BonusRoundData, Refusal::BadRequest);
        return;
    }
    m_ary_iBonusGameBallPos = *positions;
    m_iBonusGameCurrentRound = *round;
    m_iBonusGameCurrentIdx = *index;
    m_iBonusGameCurrentWon = *won;
    ReocverWriteToFileBonusGame();
}

template <class Rules>
void PatternBingoServer<Rules>::CommandBonusRoundEnd(const MessageDictionary& d) {
    const auto index = PacketReader::Int32(d, BonusRoundEndRequest::CardIndex);
    if (!index || *index < 0 || *index >= kCardCount) {
        Refuse(BingoCommand::BonusRoundEnd, Refusal::BadRequest);
        return;
    }
    std::fill_n(m_ary_iBonusGameBallPos.begin(),
                std::min<size_t>(Rules::kPickedBallPositions, m_ary_iBonusGameBallPos.size()), -1);
    m_iBonusGameCurrentRound = 0;
    m_iBonusGameCurrentWon = 0;
    m_iBonusGameCurrentIdx = *index;
    ReocverWriteToFileBonusGame();
}

// The client has gone into the bonus game: the round is recorded at that stage, so that a
// restart comes back into the bonus game, and then the bonus game's progress.
template <class Rules>
void PatternBingoServer<Rules>::CommandEnterBonusGame() {
    if (BonusPending()) {
        m_iRecoverType = RecoverType::BonusGame;
        RecoverWriteToFileLocked();
    }
    ReocverWriteToFileBonusGame();
}

// A bonus that is still owed and has progress on record (a pick made, or a later card reached)
// is resumed from that record; anything else starts afresh.
template <class Rules>
void PatternBingoServer<Rules>::CommandBonusRecoverInit() {
    const bool started =
        m_iBonusGameCurrentRound > 0 || m_iBonusGameCurrentIdx > 0 ||
        std::any_of(m_ary_iBonusGameBallPos.begin(),
                    m_ary_iBonusGameBallPos.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(
                                                          Rules::kPickedBallPositions, m_ary_iBonusGameBallPos.size())),
                    [](int32_t p) { return p >= 0; });
    const bool resume = bHasBonusGameLocked() && started;
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_BonusGameRecoverInitDone);
    reply.Set(BonusRecoverReply::CanResume, Any(resume));
    if (resume) {
        reply.Set(BonusRecoverReply::Round, Any(m_iBonusGameCurrentRound));
        reply.Set(BonusRecoverReply::CardIndex, Any(m_iBonusGameCurrentIdx));
        reply.Set(BonusRecoverReply::BallPositions, Any(m_ary_iBonusGameBallPos));
        reply.Set(BonusRecoverReply::Won, Any(m_iBonusGameCurrentWon));
    }
    Send(std::move(reply), 3);
}

template <class Rules>
void PatternBingoServer<Rules>::CommandEndBonusGame() {
    if (!bHasBonusGameLocked()) {
        Refuse(BingoCommand::EndBonusGame, Refusal::OutOfOrder);
        return;
    }
    m_iBonusGameTTLWon = CalculateTotalBonusGameWon();
    for (auto& bonus : m_sttBonusGame) bonus.Clear();
    setbHasBonusGameLocked(false);
    TakeWin();
    RecoverWriteToFileLocked();
    Send(Packet(udeServerPacketHeader::GP_EndBonusGameDone), 3);
    MessageDictionary reply = Packet(udeServerPacketHeader::GP_TakeWinOver);
    reply.Set(TakeWinOverReply::Credit, Any(m_uiTotalCredit));
    reply.Set(TakeWinOverReply::Money, Any(m_uiMoney));
    reply.Set(TakeWinOverReply::CreditLimitReached, Any(false));
    Send(std::move(reply), 3);
}

}  // namespace Tormelis
