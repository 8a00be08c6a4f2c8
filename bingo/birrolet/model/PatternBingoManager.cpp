#include "bingo/birrolet/model/PatternBingoManager.h"

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/common/model/PatternBingoModelSingletonImpl.h"

namespace RIZori {
template class PatternBingoModelSingleton<Birrolet::PatternBingoManager>;
}  // namespace RIZori

namespace RIZori::Birrolet {

namespace {
PatternBingoModel::Title BirroletTitle() {
    PatternBingoModel::Title title{PatternBingoManager::kGameType, &PBPattern::patterns(), BonusManager::kBalls,
                                   PatternBingoDefine::ary_fDenomSet};
    // A round restored in its bonus game is over: it offers no extra ball.
    title.recoveredBonusGameOffersExtraBall = false;
    return title;
}
const PatternBingoModel::Title kBirrolet = BirroletTitle();
}  // namespace

PatternBingoManager::PatternBingoManager(uint16_t port, KeepAliveTicks ticks)
    : PatternBingoModelSingleton(port, ticks, kBirrolet) {
    std::vector<RIZori::PBCard*> cards;
    for (int32_t id = 0; id < kCardCount; ++id) {
        m_vec_cBirroletCards.push_back(std::make_unique<PBCard>());
        cards.push_back(m_vec_cBirroletCards.back().get());
    }
    SetCards(std::move(cards));
    m_clsSetting->UpdateIdleToDemoTimeByGame(PatternBingoManager::kGameType);
    // The help pictures take Play out of touch until they close.
    PanelFlow panel;
    panel.helpOpenUntouchable = {"Button_Play"};
    panel.helpClosedTouchable = panel.helpOpenUntouchable;
    SetTitleFlows(std::move(panel), TitleLockFlow());
}

void PatternBingoManager::Free() {
    PBDebug::LogError("FreeStyle");
    // Releasing the instance destroys this object: nothing may follow.
    PatternBingoModelSingleton::Free();
}

void PatternBingoManager::RenewBonusBook() {
    m_clsBonusManager = std::make_unique<BonusManager>(PBPattern::patterns());
}

// The game server reads only the round, the index and the card; the positions and the win go as
// zeros.
void PatternBingoManager::BonusGameRecordDataSendServer(bool /*r_bIsFinalBall*/) {
    const BonusManager& bonus = *m_clsBonusManager;
    const auto& sequence = bonus.GetBonusCardIDsSequence();
    const int32_t at = bonus.BonusCurrentIdx();
    const engine::Any positions(std::vector<int32_t>(30, 0));
    if (at < 0 || at >= static_cast<int32_t>(sequence.size())) {
        PBDebug::LogError("Execption ex bonus index " + std::to_string(at) + " outside the bonus card sequence");
        Request(BingoCommand::BonusRoundData, {{BonusRoundDataRequest::BallPositions, positions},
                                               {BonusRoundDataRequest::Round, engine::Any(bonus.BonusGameDataRound())},
                                               {BonusRoundDataRequest::CardIndex, engine::Any(at)},
                                               {BonusRoundDataRequest::Won, engine::Any(int32_t{0})}});
        return;
    }
    Request(BingoCommand::BonusRoundData,
            {{BonusRoundDataRequest::BallPositions, positions},
             {BonusRoundDataRequest::Round, engine::Any(bonus.BonusGameDataRound())},
             {BonusRoundDataRequest::CardIndex, engine::Any(at)},
             {BonusRoundDataRequest::Won, engine::Any(int32_t{0})},
             {BonusRoundDataRequest::CardId, engine::Any(sequence[static_cast<size_t>(at)])}});
}

}  // namespace RIZori::Birrolet
