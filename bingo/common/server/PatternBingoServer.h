#pragma once

#include "bingo/base/PacketKeys.h"
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/udcGameInfo.h"
#include "bingo/common/server/PatternServerDetail.h"
#include "bingo/host/TormelisGameBase.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tormelis {

// The bonus game of a title without one: nothing of its cards triggers it.
struct NoBonusGame {};

namespace pattern_server_detail {
struct RecordFields;
struct CardResult;

template <class Rules>
constexpr int32_t ExtraBallsOf() {
    if constexpr (requires { Rules::kExtraBalls; })
        return Rules::kExtraBalls;
    else
        return kExtraBalls;
}
template <class Rules>
constexpr TableSizes SizesOf() {
    TableSizes sizes;
    if constexpr (requires { Rules::kCardCount; }) {
        sizes.cards = sizes.cardsInPlay = Rules::kCardCount;
        sizes.cardNumbers = Rules::kCardCount * 15;
    }
    if constexpr (requires { Rules::kCardNumbers; }) sizes.cardNumbers = Rules::kCardNumbers;
    if constexpr (requires { Rules::kBallCount; }) sizes.balls = Rules::kBallCount;
    if constexpr (requires { Rules::kMaxCardsInPlay; }) sizes.cardsInPlay = Rules::kMaxCardsInPlay;
    return sizes;
}
// The RTP setting object a title's math reads: the title's own (Rules::Setting), else the shared one.
template <class Rules>
struct SettingOf {
    using type = BingoMath::DynamicDistributionWeighting;
};
template <class Rules>
    requires requires { typename Rules::Setting; }
struct SettingOf<Rules> {
    using type = typename Rules::Setting;
};
// Whether a math's answer offers the next extra ball: the title's own test, else its flag.
template <class Rules, class Spin>
bool OfferOf(const Spin& r) {
    if constexpr (requires { Rules::Offers(r); })
        return Rules::Offers(r);
    else
        return r.HasExtraBall;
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
//   kExtraBalls (optional)        extra balls a round sells; 12 when not given
//   kCardCount, kCardNumbers,     cards in the set, their numbers (15 a card when not given), the
//   kBallCount, kMaxCardsInPlay   highest ball number and the most cards a play takes (optional;
//                                 four cards of 1..60 when not given)
//   kJackpotPart (optional)       true: a card's second extra win (a jackpot) counts in the totals
//   kKeepsRecordedPool (optional) true: a restored round's selected balls stay in the record's order,
//                                 which the math rebuilds its pool from
//   Math::ary_uiMultiplier()      (optional) the round's twelve extra-ball multipliers, sent and kept
//   Setting (optional)            the RTP setting object the math reads; the shared one when
//                                 not given
//   kWildAnyUndealt (optional)    a wild ball may name any ball not yet dealt; without it, only
//                                 a ball left to draw
//   Offers(play) (optional)       whether the math's answer offers the next extra ball; its
//                                 extra-ball flag when not given. With it the offer is asked
//                                 again after every ball.
//
// The bonus table holds one bonus game per card, drawn when the card triggers it. By default a
// bonus game is rounds of balls that BonusGame draws; a title whose bonus is another game (a battle
// of levels decided whole at the trigger) keeps its own table and overrides the bonus hooks
// (DrawBonus and the others below), and may answer commands of its own (HandleTitleCommand).
//
// Threads: commands and money answers arrive on the host's connection worker, credit and level
// setters on the main thread. One plain lock, the base's, guards every entry point. It is given
// up while a packet is raised, because the host answers a money event by calling CheckMoneyOver,
// and keeps a recovery record by calling RecoverWriteToFile, inside the raising of that event.
//
// Requests are checked before they change anything: a command out of order, a missing or
// mistyped key or an index out of range is answered with kRequestRefused and changes nothing.
// A round's win is paid once, by the server: at take-win, game end or the end of its bonus game,
// or before anything that would wipe it (new cards, a denomination change). A play is taken only
// once the round before has ended.
//
// The definitions are in PatternBingoServerImpl.h, which only the source that instantiates a
// title's server includes; the title's header declares that instantiation `extern`.
template <class Rules>
class PatternBingoServer : public TormelisGameBase {
public:
    using Spin = typename Rules::Spin;
    using Math = typename Rules::Math;
    using BonusGame = typename Rules::BonusGame;
    using Setting = typename pattern_server_detail::SettingOf<Rules>::type;

    // The reply to a refused request: key 11 the command (int), key 12 the reason (int).
    static constexpr int32_t kRequestRefused = RefusedReply::Kind;
    enum class Refusal : int32_t {
        BadRequest = 1,    // a key missing, of another type or out of range
        OutOfOrder = 2,    // not expected in the round's current state
        NoOffer = 3,       // no extra ball is offered now
        NotInPool = 4,     // the wild number is not among the balls left
        NotSupported = 5,  // add credit
    };

    static constexpr pattern_server_detail::TableSizes kSizes = pattern_server_detail::SizesOf<Rules>();
    static constexpr int32_t kCardCount = kSizes.cards;
    static constexpr int32_t kCardNumbers = kSizes.cardNumbers;
    static constexpr int32_t kBallCount = kSizes.balls;
    static constexpr int32_t kMaxCardsInPlay = kSizes.cardsInPlay;
    static constexpr int32_t kDenomCount = pattern_server_detail::kDenomCount;
    static constexpr int32_t kExtraBalls = pattern_server_detail::ExtraBallsOf<Rules>();
    static constexpr int32_t kFirstExtraPosition = pattern_server_detail::kFirstExtraPosition;
    static constexpr int32_t kPurchaseSlots = pattern_server_detail::kPurchaseSlots;
    static constexpr int32_t kBonusRounds = pattern_server_detail::kBonusRounds;
    static constexpr int32_t kMaxBet = Rules::kMaxBet;

    // The source, the RTP setting, the math and the bonus math the server plays with; the math
    // and the bonus math use the source and the setting, which therefore outlive them here.
    struct Parts {
        std::unique_ptr<BingoMath::IRngGenerator> rng;
        std::unique_ptr<Setting> rtp;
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
    // One card's bonus game as drawn: its wins (per round or level), what the client replays it
    // from (the balls of its rounds, or a text) and its win in whole credits, which is what the
    // end of the bonus game pays for it.
    struct BonusDraw {
        std::vector<int32_t> wins;
        std::vector<int32_t> balls;
        std::optional<std::string> text;
        int32_t result = 0;
    };
    // A card's entry in a round's recovery answer: its trigger order, its replay and wins as texts.
    struct BonusRecoverEntry {
        int32_t order = 0;
        std::string replay, wins;
    };

    // The bonus hooks. DrawBonus fills the card's entry of the table with trigger order `order`.
    virtual BonusDraw DrawBonus(int32_t cardId, int32_t order) REQUIRES(mutex_);
    virtual bool BonusDrawn(int32_t cardId) const REQUIRES(mutex_);
    // The sum of every drawn card's result.
    virtual int32_t CalculateTotalBonusGameWon() const REQUIRES(mutex_);
    virtual void ClearBonusTable() REQUIRES(mutex_);
    virtual BonusRecoverEntry BonusRecoverOf(int32_t cardId) const REQUIRES(mutex_);
    // The table in the round's record (key 39 as written), and read back from it.
    virtual void WriteBonusTable(MessageDictionary& record) const REQUIRES(mutex_);
    virtual void ReadBonusTable(const MessageDictionary& readBack) REQUIRES(mutex_);
    // A command of the title's own, or one it answers its own way: true when it was handled.
    virtual bool HandleTitleCommand(int32_t command, const MessageDictionary& d) REQUIRES(mutex_) {
        (void)command, (void)d;
        return false;
    }

    // The recorded bonus balls a replaying math has for the card, or none to draw them.
    virtual const std::vector<int32_t>* RecordedBonusBalls(int32_t cardId) REQUIRES(mutex_) {
        (void)cardId;
        return nullptr;
    }
    void NewCards() REQUIRES(mutex_);
    void SendCards() REQUIRES(mutex_);
    // A replaying math (the title's `Emulator` interface) deals the next round's cards when a
    // round ends: the client gets them at once, as after a change of cards.
    template <class Emulator>
    void FollowReplayCards() REQUIRES(mutex_) {
        if (auto* emulator = dynamic_cast<Emulator*>(m_clsMath.get()))
            // Raised by the math inside a command, under the lock.
            emulator->AddChangeCardNumbersHandler([this](const auto&) REQUIRES(mutex_) { ReplayChangedCards(); });
    }
    Math& MathLocked() REQUIRES(mutex_) { return *m_clsMath; }
    BonusGame& BonusGameLocked() REQUIRES(mutex_) { return *m_clsBonusGameObject; }
    void Refuse(int32_t command, Refusal reason) REQUIRES(mutex_);
    // Raises with the lock given up, so that the host may answer inside the raising.
    void Send(MessageDictionary d, int32_t dataLength) REQUIRES(mutex_);
    // A bonus game computed for a card and not yet ended.
    bool BonusPending() const REQUIRES(mutex_);
    // The recovery write of the commands, which hold the lock; RecoverWriteToFile is the same write
    // for a caller outside (the host, inside the raising of a packet).
    void RecoverWriteToFileLocked() REQUIRES(mutex_);

private:
    enum class Round { None, Dealt, WaitingWild, Ended };
    using RecordFields = pattern_server_detail::RecordFields;

    void HandleCommand(int32_t command, const MessageDictionary& d) REQUIRES(mutex_);
    void RaiseMoney(int32_t code, uint64_t amount, int32_t dataLength) REQUIRES(mutex_);

    void InitRound() REQUIRES(mutex_);
    void SettleUnpaidRound() REQUIRES(mutex_);
    void CommandInit() REQUIRES(mutex_);
    // The answer to init while a round is to be restored.
    void SendRecoverAnswer() REQUIRES(mutex_);
    // Rebuilds the round from a record read back; throws std::invalid_argument for a record that
    // is malformed or out of range.
    void ReadRecord(const MessageDictionary& r_dic_data) REQUIRES(mutex_);
    BingoMath::udcGameInfo RestoreRound(RecordFields& f) REQUIRES(mutex_);
    void RestoreGameEndInfo(const RecordFields& f) REQUIRES(mutex_);
    void RestoreBonusTable(const RecordFields& f) REQUIRES(mutex_);
    void CommandChangeCards() REQUIRES(mutex_);
    // A paid round is reset and new cards are dealt and sent.
    void ChangeCards() REQUIRES(mutex_);
    void ReplayChangedCards() REQUIRES(mutex_);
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
    // The round's extra-ball multipliers as sent (fifteen slots), zeros for a math without them.
    std::vector<int32_t> Multipliers() const REQUIRES(mutex_);
    // The record's card results into the play record; the lists point at the math's cards.
    void RestoreCardResults(const std::vector<pattern_server_detail::CardResult>& results) REQUIRES(mutex_);
    void AnnounceTriggeredBonus(MessageDictionary& reply, const std::array<uint8_t, 4>& keys) REQUIRES(mutex_);
    void TakeWin() REQUIRES(mutex_);
    void SaveGameInfo(int32_t slot, int32_t number, int32_t position, bool wild) REQUIRES(mutex_);
    void SetCreditFromMoney(int64_t money) REQUIRES(mutex_);
    uint64_t ToMoney(int64_t credits) const REQUIRES(mutex_);
    bool CardsInPlayComplete() const REQUIRES(mutex_);
    bool ExtraBallOffered() const REQUIRES(mutex_);
    // The offer after a ball was taken: none once every card in play is full, or when the title
    // asks the answer again and it offers none.
    bool OfferAfterBall(const Spin& r) const REQUIRES(mutex_) {
        if constexpr (requires { Rules::Offers(r); })
            if (!Rules::Offers(r)) return false;
        return extraOffered_ && !CardsInPlayComplete();
    }
    void ReocverWriteToFileBonusGame() REQUIRES(mutex_);

    std::unique_ptr<BingoMath::IRngGenerator> m_Rng GUARDED_BY(mutex_);
    std::unique_ptr<Setting> m_dynamicRTP GUARDED_BY(mutex_);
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
    // Which of the denominations is played, reported by the replies that name one: the set's
    // values may repeat, so the value alone does not tell.
    int32_t denomIndex_ GUARDED_BY(mutex_) = 0;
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
    // The round's progress and whether its win has been paid: a round pays once. An ended round
    // whose win is unpaid owes a bonus game.
    Round round_ GUARDED_BY(mutex_) = Round::None;
    bool winPaid_ GUARDED_BY(mutex_) = true;
    // The play's answer offered extra balls (a card could still pay enough); only then are they
    // sold, up to the twelfth or until every card in play is full.
    bool extraOffered_ GUARDED_BY(mutex_) = false;
};

}  // namespace Tormelis
