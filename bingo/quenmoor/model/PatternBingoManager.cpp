/*
 * Builds the client model on this title's cards, pattern table and bonus rounds, and fills in the
 * steps the shared model leaves to the title. The constructor prepares the number tables and
 * cards, then hands the shared model plain pointers while this class keeps ownership. The bonus
 * manager comes later, from RenewBonusBook, and must exist before bonus progress is sent or read.
 */
#include "bingo/quenmoor/model/PatternBingoManager.h"

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/model/PatternBingoModelSingletonImpl.h"

#include <stdexcept>

namespace RIZori {
// Matches the extern template declaration in the header, which keeps other sources from
// instantiating the class themselves.
template class PatternBingoModelSingleton<Quenmoor::PatternBingoManager>;
}  // namespace RIZori

namespace RIZori::Quenmoor {

namespace {
// A full bonus game is 8 x 30 = 240 balls.
const PatternBingoModel::Title kQuenmoor{PatternBingoManager::kGameType, &PBPattern::patterns(),
                                         IBonusResultSet::kRounds* IBonusResultSet::kBallsPerRound,
                                         PatternBingoDefine::ary_fDenomSet};
}  // namespace

PatternBingoManager::PatternBingoManager(uint16_t port, KeepAliveTicks ticks)
    : PatternBingoModelSingleton(port, ticks, kQuenmoor) {
    InitColumnBound();
    InitAllPool();
    PBUtil::vec_cPattern(PBPattern::patterns());
    std::vector<RIZori::PBCard*> cards;
    for (int32_t id = 0; id < kCardCount; ++id) {
        m_vec_cQuenmoorCards.push_back(std::make_unique<PBCard>());
        // When the vector grows it moves the unique_ptrs and not the cards, so these raw pointers
        // stay valid.
        cards.push_back(m_vec_cQuenmoorCards.back().get());
    }
    SetCards(std::move(cards));
    // The help pictures take Play out of touch until they close.
    PanelFlow panel;
    panel.helpOpenUntouchable = {"Button_Play"};
    panel.helpClosedTouchable = panel.helpOpenUntouchable;
    SetTitleFlows(std::move(panel), TitleLockFlow());
    m_clsSetting->UpdateIdleToDemoTimeByGame(kGameType);
}

// Ranges of eighteen numbers, wider than this title's columns of twelve; nothing reads them.
void PatternBingoManager::InitColumnBound() {
    for (int32_t c = 0; c < 5; ++c) m_ary_tColBound[static_cast<size_t>(c)] = TColumnBound{18 * c + 1, 18 * c + 18};
}

// Column c holds 12c + 1 to 12c + 12: column 2, slot 5 is 30.
void PatternBingoManager::InitAllPool() {
    for (int32_t c = 0; c < 5; ++c)
        for (int32_t j = 0; j < 12; ++j)
            m_ary2_iAllPool[static_cast<size_t>(c)][static_cast<size_t>(j)] = 12 * c + j + 1;
}

// Replaces the whole manager, so its earlier progress is lost and pointers from Bonus() or
// BonusBook() no longer hold.
void PatternBingoManager::RenewBonusBook() {
    m_clsBonusManager = std::make_unique<BonusManager>(PBPattern::patterns());
}

void PatternBingoManager::BonusGameRecordDataSendServer(bool /*r_bIsFinalBall*/) {
    const BonusManager& bonus = *m_clsBonusManager;
    const auto& sequence = bonus.GetBonusCardIDsSequence();
    const int32_t at = bonus.BonusCurrentIdx();
    // An index outside the sequence, as with an empty one, sends card id -1, while the index
    // itself is sent unchanged.
    const int32_t card = at >= 0 && at < static_cast<int32_t>(sequence.size()) ? sequence[static_cast<size_t>(at)] : -1;
    Request(BingoCommand::BonusRoundData,
            {{BonusRoundDataRequest::BallPositions, engine::Any(bonus.BonusGameDataBallData())},
             {BonusRoundDataRequest::Round, engine::Any(bonus.BonusGameDataRound())},
             {BonusRoundDataRequest::CardIndex, engine::Any(at)},
             {BonusRoundDataRequest::Won, engine::Any(bonus.BonusCurrentWon())},
             {BonusRoundDataRequest::CardId, engine::Any(card)}});
}

// A field the reader cannot supply keeps its present value.
void PatternBingoManager::ReadBonusRecoverProgress(const MessageDictionary& d) {
    BonusManager& bonus = *m_clsBonusManager;
    bonus.SetBonusGameDataBallData(
        PacketReader::Int32Array(d, BonusRecoverReply::BallPositions).value_or(bonus.BonusGameDataBallData()));
    bonus.SetBonusCurrentWon(PacketReader::Int32(d, BonusRecoverReply::Won).value_or(bonus.BonusCurrentWon()));
}

// A missing or mistyped list throws; false is kept for a list that was read but does not match.
bool PatternBingoManager::AcceptPlayedCards(const MessageDictionary& d) {
    const engine::Any* value = d.Find(PlayReply::PlayedCards);
    const auto* cards = value ? value->TryAs<std::vector<uint8_t>>() : nullptr;
    if (!cards)
        throw std::invalid_argument("packet key " + std::to_string(PlayReply::PlayedCards) + " missing or mistyped");
    return IsCorrectCardNumber(*cards);
}

// Compares by position, so the same numbers in another order fail. Entries beyond the model's own
// count are ignored.
bool PatternBingoManager::IsCorrectCardNumber(const std::vector<uint8_t>& r_aryCardNumber) const {
    if (r_aryCardNumber.size() < m_ary_uiCardNumber.size()) return false;
    for (size_t i = 0; i < m_ary_uiCardNumber.size(); ++i) {
        if (r_aryCardNumber[i] == m_ary_uiCardNumber[i]) continue;
        PBDebug::LogError("Number Error");
        return false;
    }
    return true;
}

}  // namespace RIZori::Quenmoor
