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
#include <vector>

namespace Tormelis {

using namespace pattern_server_detail;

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
