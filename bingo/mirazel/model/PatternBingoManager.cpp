#include "bingo/mirazel/model/PatternBingoManager.h"

#include "bingo/base/BingoCommand.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/common/model/PatternBingoModelSingletonImpl.h"
#include "bingo/mirazel/math/MathGameFeature_QLV009.h"

#include <stdexcept>
#include <string>

namespace RIZori {
template class PatternBingoModelSingleton<Mirazel::PatternBingoManager>;
}  // namespace RIZori

namespace RIZori::Mirazel {

namespace {

PatternBingoModel::Title MirazelTitle() {
    PatternBingoModel::Title title{PatternBingoManager::kGameType,
                                   &PBPattern::patterns(),
                                   0,
                                   PatternBingoDefine::ary_fDenomSet,
                                   MathDLL_QLV009::MathGameFeature_QLV009::kExtraBalls,
                                   PatternBingoDefine::POSSIBLE_THRESHOLD,
                                   PatternBingoModel::BonusKind::Rounds};
    title.ballRange = 90;
    title.columnSize = 18;
    title.pickEntries = PatternBingoManager::kServerCards;
    title.wildTieToLater = PatternBingoDefine::WILD_TIE_TO_LATER;
    return title;
}

}  // namespace

PatternBingoManager::PatternBingoManager(uint16_t port, KeepAliveTicks ticks)
    : PatternBingoModelSingleton(port, ticks, MirazelTitle()) {
    std::vector<RIZori::PBCard*> cards;
    for (int32_t id = 0; id < kCardCount; ++id) {
        m_vec_cMirazelCards.push_back(std::make_unique<PBCard>());
        cards.push_back(m_vec_cMirazelCards.back().get());
    }
    SetCards(std::move(cards));
    m_clsSetting->UpdateIdleToDemoTimeByGame(PatternBingoManager::kGameType);
}

bool PatternBingoManager::IsCorrectCardNumber(const std::vector<uint8_t>& r_aryCardNumber) const {
    const std::vector<uint32_t>& mine = ary_uiCardNumber();
    const size_t inPlay = static_cast<size_t>(kCardCount) * 15;
    if (r_aryCardNumber.size() < inPlay || mine.size() < inPlay) return false;
    for (size_t i = 0; i < inPlay; ++i) {
        if (r_aryCardNumber[i] == mine[i]) continue;
        PBDebug::LogError("Number Error");
        return false;
    }
    return true;
}

bool PatternBingoManager::AcceptPlayedCards(const MessageDictionary& d) {
    const engine::Any* value = d.Find(PlayReply::PlayedCards);
    const auto* cards = value ? value->TryAs<std::vector<uint8_t>>() : nullptr;
    if (!cards)
        throw std::invalid_argument("packet key " + std::to_string(PlayReply::PlayedCards) + " missing or mistyped");
    if (IsCorrectCardNumber(*cards)) return true;
    // The stake is taken: the round is ended on the server, which pays what it won, before the
    // model locks.
    Request(BingoCommand::GameEnd);
    return false;
}

}  // namespace RIZori::Mirazel
