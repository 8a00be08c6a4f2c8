#include "bingo/tovenar/model/PatternBingoManager.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/common/model/PatternBingoModelSingletonImpl.h"
#include "bingo/tovenar/math/MathGameFeature_QLV002.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace RIZori {
template class PatternBingoModelSingleton<Tovenar::PatternBingoManager>;
}  // namespace RIZori

namespace RIZori::Tovenar {

namespace {
using Feature = MathDLL_QLV002::MathGameFeature_QLV002;

PatternBingoModel::Title TovenarTitle() {
    PatternBingoModel::Title title{
        PatternBingoManager::kGameType,    &PBPattern::patterns(), 0,
        PatternBingoDefine::ary_fDenomSet, Feature::kExtraBalls,   PatternBingoDefine::POSSIBLE_THRESHOLD};
    title.cardSet = Feature::kCards;
    title.ballRange = Feature::kBalls;
    title.columnSize = Feature::kColumnSize;
    title.wildTieToLater = PatternBingoDefine::WILD_TIE_TO_LATER;
    // A round restored in its bonus game has had its base game: no extra ball is offered any more.
    title.bonusRecoveryOffersExtraBalls = false;
    title.logsCardCountSet = true;
    return title;
}

// The panel's set-up buttons come back whole with money, the all-cards button unless every card of
// the set is in play (also whenever the panel switches its buttons); the help pictures take Play, the bet buttons and
// new numbers out of touch and give Play and new numbers back (the idle state undims the bet buttons),
// in a round also undimmed.
// The deal rests the all-cards button and silences Change number; Change number rests while the wild
// ball waits, and a credit change then takes the won-and-possible frame down.
PatternBingoModel::PanelFlow TovenarPanelFlow() {
    PatternBingoModel::PanelFlow panel;
    panel.setUpButtons = {"Button_CardBet/BtnIncreaseBet",
                          "Button_CardCount/BtnSubCard",
                          "Button_CardBet/BtnDecreaseBet",
                          "Button_CardCount/BtnAddCard",
                          "Button_AutoPlay",
                          "Button_Denom/Denom",
                          "Button_Play",
                          "Button_ChangeNumber"};
    panel.allCardButton = "Button_CardCount/BtnAllCard";
    panel.helpOpenUntouchable = {"Button_Play", "Button_CardBet/BtnDecreaseBet", "Button_CardBet/BtnIncreaseBet",
                                 "Button_ChangeNumber"};
    panel.helpClosedTouchable = {"Button_Play", "Button_ChangeNumber"};
    panel.helpClosedRoundButtons = {"Button_Play", "Button_ChangeNumber"};
    panel.dealingDims = {"Button_CardCount/BtnAllCard", "Button_Info/Root/Help"};
    panel.dealingMutes = {"Button_ChangeNumber"};
    panel.dealingRestsInfo = false;
    panel.wildBallWaitDims = {"Button_ChangeNumber"};
    panel.wildBallCreditHidesFrame = true;
    return panel;
}

}  // namespace

PatternBingoManager::PatternBingoManager(uint16_t port, KeepAliveTicks ticks)
    : PatternBingoModelSingleton(port, ticks, TovenarTitle()) {
    std::vector<RIZori::PBCard*> cards;
    for (int32_t id = 0; id < kCardSet; ++id) {
        m_vec_cTovenarCards.push_back(std::make_unique<PBCard>());
        cards.push_back(m_vec_cTovenarCards.back().get());
    }
    SetCards(std::move(cards));
    LockFlow lock;
    lock.warningTextSkipsEmptyParts = true;
    SetTitleFlows(TovenarPanelFlow(), lock);
    m_clsSetting->UpdateIdleToDemoTimeByGame(kGameType);
}

void PatternBingoManager::OnInitFinishApplied() {
    SetiCardCount(4);
    Post(BingoNotice::CardsInPlayChanged);
}

void PatternBingoManager::ChangeCardCount(int32_t code) {
    if (code != BingoNotice::ToggleCard && code != BingoNotice::CardCountDown) {
        PatternBingoModel::ChangeCardCount(code);
        return;
    }
    SetiCardCount(m_iCurrentCardCount + (code == BingoNotice::ToggleCard ? 1 : -1));
    for (size_t k = 0; k < m_ary_bSelectCard.size(); ++k)
        m_ary_bSelectCard[k] = static_cast<int32_t>(k) < m_iCurrentCardCount;
}

bool PatternBingoManager::AcceptPlayedCards(const MessageDictionary& d) {
    const engine::Any* value = d.Find(PlayReply::PlayedCards);
    const auto* cards = value ? value->TryAs<std::vector<uint8_t>>() : nullptr;
    if (!cards || cards->size() < m_ary_uiCardNumber.size())
        throw std::invalid_argument("packet key " + std::to_string(PlayReply::PlayedCards) + " missing or short");
    if (!std::all_of(cards->begin(), cards->begin() + static_cast<std::ptrdiff_t>(m_ary_uiCardNumber.size()),
                     [](uint8_t n) { return n >= 1 && n <= Feature::kBalls; }))
        throw std::invalid_argument("packet key " + std::to_string(PlayReply::PlayedCards) + " holds a non-ball");
    return IsCorrectCardNumber(*cards);
}

bool PatternBingoManager::IsCorrectCardNumber(const std::vector<uint8_t>& r_aryCardNumber) const {
    const size_t inPlay = std::min(static_cast<size_t>(kCardCount) * 15, m_ary_uiCardNumber.size());
    if (r_aryCardNumber.size() < inPlay) return false;
    for (size_t i = 0; i < inPlay; ++i) {
        if (r_aryCardNumber[i] == m_ary_uiCardNumber[i]) continue;
        PBDebug::LogError("Number Error");
        return false;
    }
    return true;
}

}  // namespace RIZori::Tovenar
