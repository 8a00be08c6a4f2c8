#pragma once

// PatternBingoServer's bonus game: its results per card, its totals and the client's progress.
// Included through PatternBingoServerImpl.h by the title source that instantiates the server.

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/server/PatternBingoServer.h"
#include "bingo/common/server/PatternServerDetail.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tormelis {

using namespace pattern_server_detail;

// A bonus game of rounds of balls, which BonusGame draws.
template <class Rules>
inline constexpr bool kRoundBonus = requires(typename Rules::BonusGame& b) { b.ary_EachRoundBonusResult(); };

// A card's win in whole credits: the fraction of each card's win is dropped, so the sum of the
// cards' results is exactly what the end of the bonus game pays.
inline int32_t RoundBonusWin(const TBonusGame& entry) {
    int64_t sum = 0;
    for (size_t k = 0; k < entry.ary_iBonusGameWon.size() && k < static_cast<size_t>(kBonusRounds); ++k)
        sum += entry.ary_iBonusGameWon[k];
    return static_cast<int32_t>(WholeCredits(sum));
}

template <class Rules>
typename PatternBingoServer<Rules>::BonusDraw PatternBingoServer<Rules>::DrawBonus(int32_t cardId, int32_t order) {
    BonusDraw draw;
    if constexpr (kRoundBonus<Rules>) {
        const auto& card = m_clsMath->vec_cCards()[static_cast<size_t>(cardId)];
        // A replay plays the recorded bonus balls of a card that has them.
        if (const std::vector<int32_t>* recorded = RecordedBonusBalls(cardId))
            m_clsBonusGameObject->GetBonusResult(card, *recorded);
        else
            m_clsBonusGameObject->GetBonusResult(card);
        TBonusGame& entry = m_sttBonusGame[static_cast<size_t>(cardId)];
        entry.ary_iBonusGameBall.clear();
        for (size_t round = 0; round < static_cast<size_t>(kBonusRounds); ++round) {
            const auto& rr = m_clsBonusGameObject->ary_EachRoundBonusResult()[round];
            entry.ary_iBonusGameWon[round] = rr.m_iRoundTTLWin;
            entry.ary_iBonusGameBall.insert(entry.ary_iBonusGameBall.end(), rr.m_ary_iRoundDrawnBall.begin(),
                                            rr.m_ary_iRoundDrawnBall.end());
        }
        entry.CardSeqNo = order;
        draw.wins = entry.ary_iBonusGameWon;
        draw.balls = entry.ary_iBonusGameBall;
        draw.result = RoundBonusWin(entry);
    } else {
        (void)cardId, (void)order;
        throw std::logic_error("a title with a bonus game of its own draws it itself");
    }
    return draw;
}

template <class Rules>
bool PatternBingoServer<Rules>::BonusDrawn(int32_t cardId) const {
    return m_sttBonusGame[static_cast<size_t>(cardId)].CardSeqNo > 0;
}

template <class Rules>
int32_t PatternBingoServer<Rules>::CalculateTotalBonusGameWon() const {
    int32_t sum = 0;
    for (const auto& entry : m_sttBonusGame) sum += RoundBonusWin(entry);
    return sum;
}

template <class Rules>
void PatternBingoServer<Rules>::ClearBonusTable() {
    for (auto& bonus : m_sttBonusGame) bonus.Clear();
}

template <class Rules>
typename PatternBingoServer<Rules>::BonusRecoverEntry PatternBingoServer<Rules>::BonusRecoverOf(int32_t cardId) const {
    const TBonusGame& entry = m_sttBonusGame[static_cast<size_t>(cardId)];
    auto join = [](const std::vector<int32_t>& values) {
        std::string text;
        for (size_t i = 0; i < values.size(); ++i) text += (i ? "_" : "") + std::to_string(values[i]);
        return text;
    };
    return {entry.CardSeqNo, join(entry.ary_iBonusGameBall), join(entry.ary_iBonusGameWon)};
}

template <class Rules>
bool PatternBingoServer<Rules>::BonusPending() const {
    if (bHasBonusGameLocked()) return true;
    for (int32_t k = 0; k < kCardCount; ++k)
        if (BonusDrawn(k)) return true;
    return false;
}

// The cards the last ball triggered: each gets its bonus game (one ball can complete a trigger on
// two cards); the reply names every triggered card and describes the last one drawn, and its
// result is what this ball's bonus games win together. The new bonus total is sent for the
// lobby's records.
template <class Rules>
void PatternBingoServer<Rules>::AnnounceTriggeredBonus(MessageDictionary& reply, const std::array<uint8_t, 4>& keys) {
    auto& r = m_clsMath->SpinResult();
    if (!r.HasBonusGame || r.m_vec_TriggerBonusCardIDs.empty()) return;
    std::optional<BonusDraw> last;
    int32_t result = 0;
    for (int32_t id : r.ary_TriggerBonusCardIDs()) {
        if (id < 0 || id >= kCardCount || BonusDrawn(id)) continue;
        last = DrawBonus(id, m_iBonusGameSeq);
        result += last->result;
        ++m_iBonusGameSeq;
    }
    if (!last) return;
    setbHasBonusGameLocked(true);
    reply.Set(keys[0], Any(r.ary_TriggerBonusCardIDs()));
    reply.Set(keys[1], Any(last->wins));
    if (last->text)
        reply.Set(keys[2], Any(*last->text));
    else
        reply.Set(keys[2], Any(last->balls));
    reply.Set(keys[3], Any(result));
    MessageDictionary total = Packet(udeServerPacketHeader::GP_BonusGameWonUpdateToDB);
    total.Set(BonusWonReply::TotalWon, Any(CalculateTotalBonusGameWon()));
    Send(std::move(total), 3);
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
    ClearBonusTable();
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
