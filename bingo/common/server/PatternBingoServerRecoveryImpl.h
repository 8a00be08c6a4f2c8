#pragma once

// PatternBingoServer's recovery: the round's record written and read back, and the answer that
// restores the client. Included through PatternBingoServerImpl.h by the title source that
// instantiates the server.

#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/base/RecoveryRecord.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/server/PatternBingoServer.h"
#include "bingo/common/server/PatternServerDetail.h"
#include "bingo/common/server/PatternServerRecord.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tormelis {

using namespace pattern_server_detail;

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
        m_bCanRecover = false;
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

template <class Rules>
void PatternBingoServer<Rules>::ReadRecord(const MessageDictionary& d) {
    RecordFields f = ParseRecord(d, kMaxBet, kSizes);
    const std::vector<CardResult> results = CardResultsOf(f.cardResults, kCardCount);

    // Checked: from here the round is rebuilt.
    m_bCanRecover = true;
    m_iRecoverType = static_cast<RecoverType>(f.stage);
    BingoMath::udcGameInfo info = RestoreRound(f);
    RestoreGameEndInfo(f);
    if (f.denom > 0) {
        m_fCurrentDenom = f.denom;
        // The record keeps the value: the index played stays while it still names that value.
        if (m_ary_fDenomSet[static_cast<size_t>(denomIndex_)] != f.denom) {
            const auto denom = std::find(m_ary_fDenomSet.begin(), m_ary_fDenomSet.end(), f.denom);
            if (denom != m_ary_fDenomSet.end()) denomIndex_ = static_cast<int32_t>(denom - m_ary_fDenomSet.begin());
        }
    }
    m_iLoan = f.loan;
    RestoreBonusTable(f);
    ReadBonusTable(d);

    // Once the bonus game has been entered, the base game takes no more balls.
    const bool over = m_iRecoverType == RecoverType::GameEnd || m_iRecoverType == RecoverType::Normal ||
                      m_iRecoverType == RecoverType::None || m_iRecoverType == RecoverType::BonusGame ||
                      f.extraCount == kExtraBalls;
    info.GameState = over ? BingoMath::GameNowState::GameEnd
                          : (f.hasWild && f.wildPosition != 0 ? BingoMath::GameNowState::GameWild
                                                              : BingoMath::GameNowState::GamePlaying);
    // The math may check its replay against the stored results, so they are in place before it.
    RestoreCardResults(results);
    // A record the math cannot replay to what it says is refused whole: the table is dealt afresh
    // and nothing of it is paid.
    if (!m_clsMath->RecoverData(info)) throw std::invalid_argument("the math cannot restore it");
    RestoreCardResults(results);
    for (size_t i = 0; i < static_cast<size_t>(kCardNumbers); ++i)
        m_ary_byNeedRecordCard[i] = static_cast<uint8_t>(f.cards[i]);
    round_ =
        over ? Round::Ended : (info.GameState == BingoMath::GameNowState::GameWild ? Round::WaitingWild : Round::Dealt);
    // A ball bought means the play offered them; the flag alone may have dropped since.
    extraOffered_ = !over && (f.extraCount > 0 || f.offered) && !CardsInPlayComplete();
    if constexpr (requires(const Spin& r) { Rules::Offers(r); })
        extraOffered_ = !over && Rules::Offers(m_clsMath->SpinResult()) && !CardsInPlayComplete();
    // A bonus game still owed keeps the round's win unpaid: its end pays both.
    winPaid_ = over && !BonusPending();
}

template <class Rules>
void PatternBingoServer<Rules>::RestoreCardResults(const std::vector<CardResult>& results) {
    auto& r = m_clsMath->SpinResult();
    for (size_t k = 0; k < results.size() && k < r.ary_clsCardResult.size(); ++k) {
        auto& result = r.ResultToWrite(k);
        result.m_iID = static_cast<int32_t>(k);
        result.uiWon = results[k].won;
        result.m_uiPossible = results[k].possible;
        result.dExtraBallCredit = results[k].credit;
        result.ary_uiExtraWon.fill(0);
        std::copy_n(results[k].extraWon.begin(), std::min(results[k].extraWon.size(), result.ary_uiExtraWon.size()),
                    result.ary_uiExtraWon.begin());
        result.m_iBingoType = results[k].type;
        // The restored card scored its balls again: its lists are the round's.
        result.SetPatternLists(m_clsMath->vec_cCards()[k]);
    }
}

// The cards, the balls and the play's results, as far as the math takes them from the record.
template <class Rules>
BingoMath::udcGameInfo PatternBingoServer<Rules>::RestoreRound(RecordFields& f) {
    m_ary_uiCardNumber = f.cards;
    BingoMath::udcGameInfo info(kExtraBalls);
    info.ary_iCardNumbers.assign(f.cards.begin(), f.cards.begin() + kCardNumbers);
    // The selected balls go to the math in a new order, as a fresh deal would draw them, unless
    // the math rebuilds the round's own pool from their recorded order.
    std::vector<uint32_t>& selected = f.selected;
    bool keepOrder = false;
    if constexpr (requires { Rules::kKeepsRecordedPool; }) keepOrder = Rules::kKeepsRecordedPool;
    // The new order comes from the server's own source: a clock-seeded shuffle gave only a
    // thousand orders, foreseeable from the time of the restart, and made a seeded host's round
    // after a restart differ from run to run.
    if (!keepOrder)
        for (size_t i = 0; i < selected.size(); ++i)
            std::swap(selected[i], selected[m_Rng->GenRanNumRange(static_cast<int32_t>(selected.size()))]);
    info.ary_uiSelectedBalls.assign(selected.begin(), selected.begin() + 60);
    info.m_ary_uiMultiplier.assign(static_cast<size_t>(kExtraBalls), 0);
    std::vector<uint32_t> multipliers;
    for (int32_t m : f.multipliers) multipliers.push_back(static_cast<uint32_t>(std::max(m, 0)));
    for (size_t i = 0; i < multipliers.size() && i < info.m_ary_uiMultiplier.size(); ++i)
        info.m_ary_uiMultiplier[i] = multipliers[i];
    info.SetMultiplier(multipliers);
    info.ary_uiNoneSelectedBalls = f.others;
    std::copy_n(f.slots.begin(), kPurchaseSlots, m_ary_iTempExtraBallPosIdx.begin());
    m_iCurrentExtraBallIdx = f.extraCount;
    info.iExtraBallCount = f.extraCount;
    info.iCurrentAddDeadBallToListCount = f.deadBalls;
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
void PatternBingoServer<Rules>::WriteBonusTable(MessageDictionary& record) const {
    (void)record;  // the round-based table is among the record's fields
}

template <class Rules>
void PatternBingoServer<Rules>::ReadBonusTable(const MessageDictionary& readBack) {
    (void)readBack;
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
    // A title whose finished round comes back at the lowest bet says so in its rules.
    int32_t bet = static_cast<int32_t>(r.Bet);
    if constexpr (requires { Rules::kPlainRecoveryBet; })
        if (plain) bet = Rules::kPlainRecoveryBet;
    reply.Set(RecoverReply::Bet, Any(bet));
    reply.Set(RecoverReply::WildPending, Any(r.HasWild));
    reply.Set(RecoverReply::WildBallNumber, Any(r.WildBallNumber));
    reply.Set(RecoverReply::PossibleCandidate, Any(r.PossibleCandidate));
    reply.Set(RecoverReply::PossibleCardId, Any(r.PossibleCardID));
    reply.Set(RecoverReply::MultiPay, Any(static_cast<int32_t>(r.uiMultiPay)));
    reply.Set(RecoverReply::ExtraWonCredit,
              Any(std::vector<int32_t>(r.ary_uiExtraWonCredit.begin(), r.ary_uiExtraWonCredit.end())));
    reply.Set(RecoverReply::ExtraBallState, Any(static_cast<int32_t>(r.ExtraBallState)));
    reply.Set(RecoverReply::Multipliers, Any(Multipliers()));
    reply.Set(RecoverReply::DenomIndex, Any(denomIndex_));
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
        for (int32_t k = 0; k < kCardCount; ++k) {
            if (!BonusDrawn(k)) continue;
            setbHasBonusGameLocked(true);
            ++m_iBonusGameSeq;
            m_clsMath->SpinResult().SetRecoverBonusGameCardID(k);
        }
    }
    if (!plain) {
        std::vector<int32_t> order(kCardCount, 0);
        std::vector<std::string> replays(kCardCount), wins(kCardCount);
        for (int32_t k = 0; k < kCardCount; ++k) {
            if (!BonusDrawn(k)) continue;
            bonus = true;
            BonusRecoverEntry entry = BonusRecoverOf(k);
            const auto i = static_cast<size_t>(k);
            order[i] = entry.order;
            replays[i] = std::move(entry.replay);
            wins[i] = std::move(entry.wins);
        }
        if (bonus) {
            reply.Set(RecoverReply::BonusOrder, Any(order));
            reply.Set(RecoverReply::BonusBalls, Any(replays));
            reply.Set(RecoverReply::BonusWins, Any(wins));
        }
    } else {
        m_bIsNeedRecordCard = true;
    }
    // A title without a bonus game has no bonus keys in its answer.
    if constexpr (!std::is_same_v<typename Rules::BonusGame, NoBonusGame>) {
        reply.Set(RecoverReply::HasBonusGame, Any(bonus));
        reply.Set(RecoverReply::BonusTotalWon, Any(bonus ? CalculateTotalBonusGameWon() : 0));
    }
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
    if constexpr (requires { m_clsMath->iCurrentAddDeadBallToListCount(); })
        f.deadBalls = m_clsMath->iCurrentAddDeadBallToListCount();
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
    f.multipliers = Multipliers();
    f.multipliers.resize(12);
    f.denom = m_fCurrentDenom;
    f.loan = m_iLoan;
    f.bonusGames.assign(m_sttBonusGame.begin(), m_sttBonusGame.end());
    f.bonusTotalWon = m_iBonusGameTTLWon;

    MessageDictionary& d = m_dic_ForDBRecoverData;
    d.Clear();
    d.Set(PacketKey::MachineId, Any(m_lEGMID));
    d.Set(PacketKey::GameType, Any(m_iGameType));
    // A title without a bonus game marks its record true and writes its multipliers unsigned and
    // its two bonus entries as 0; one with a bonus game marks it 100.
    constexpr bool kNoBonus = std::is_same_v<typename Rules::BonusGame, NoBonusGame>;
    if constexpr (kNoBonus)
        d.Set(RecoveryRecord::Marker, Any(true));
    else
        d.Set(RecoveryRecord::Marker, Any(int32_t{100}));
    const BingoMath::NextExtralType extraState = r.ExtraBallState;
    WriteRecord(std::move(f), d);
    d.Set(RecoveryRecord::ExtraBallState, Any(extraState));
    if constexpr (kNoBonus) {
        const std::vector<int32_t>& written = d.Find(RecoveryRecord::Multipliers)->template As<std::vector<int32_t>>();
        d.Set(RecoveryRecord::Multipliers, Any(std::vector<uint32_t>(written.begin(), written.end())));
        d.Set(RecoveryRecord::BonusGames, Any(int32_t{0}));
        d.Set(RecoveryRecord::BonusTotalWon, Any(int32_t{0}));
    }
    WriteBonusTable(d);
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

}  // namespace Tormelis
