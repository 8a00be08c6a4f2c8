#include "bingo/fennick/model/PatternBingoManager.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/model/PatternBingoModelSingletonImpl.h"
#include "bingo/fennick/math/MathGameFeature_QLV007.h"

#include <algorithm>

namespace RIZori {
template class PatternBingoModelSingleton<Fennick::PatternBingoManager>;
}  // namespace RIZori

namespace RIZori::Fennick {

namespace {
using Feature = MathDLL_QLV007::MathGameFeature_QLV007;

PatternBingoModel::Title FennickTitle() {
    PatternBingoModel::Title title{PatternBingoManager::kGameType, &PBPattern::patterns(), 0,
                                   PatternBingoDefine::ary_fDenomSet};
    title.extraBalls = Feature::kExtraBalls;
    title.possibleThreshold = PatternBingoDefine::POSSIBLE_THRESHOLD;
    title.cardSet = Feature::kCards;
    title.ballRange = Feature::kNumbers;
    title.columnSize = 18;
    title.wildTieToLater = PatternBingoDefine::WILD_TIE_TO_LATER;
    return title;
}
const PatternBingoModel::Title kFennick = FennickTitle();

// The panel's card-count and change-number buttons come back with the bet and play buttons; the
// all-cards button unless every card of the set is in play. The deal rests the all-cards button and
// silences Change number; Change number rests while the wild ball waits, and a credit change then
// takes the won-and-possible frame down.
PatternBingoModel::PanelFlow FennickPanelFlow() {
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
    panel.allCardsDimAt = PatternBingoManager::kCards;
    panel.helpClosedRoundButtons = {"Button_Play", "Button_ChangeNumber"};
    panel.dealingDims = {"Button_CardCount/BtnAllCard", "Button_Info/Root/Help"};
    panel.dealingMutes = {"Button_ChangeNumber"};
    panel.wildBallWaitDims = {"Button_ChangeNumber"};
    panel.wildBallCreditHidesFrame = true;
    return panel;
}

}  // namespace

PatternBingoManager::PatternBingoManager(uint16_t port, KeepAliveTicks ticks)
    : PatternBingoModelSingleton(port, ticks, kFennick) {
    std::vector<RIZori::PBCard*> played;
    for (int32_t id = 0; id < kCards; ++id) {
        m_vec_cFennickCards.push_back(std::make_unique<PBCard>());
        m_vec_cFennickCards.back()->SetID(id);
        if (id < kCardCount) played.push_back(m_vec_cFennickCards.back().get());
    }
    SetCards(std::move(played));
    SetTitleFlows(FennickPanelFlow(), LockFlow{});
    m_iCurrentCardCount = 1;
    SetSelectCardArray();
    m_clsSetting->UpdateIdleToDemoTimeByGame(PatternBingoManager::kGameType);
}

void PatternBingoManager::SetSelectCardArray() {
    for (size_t k = 0; k < m_ary_bSelectCard.size(); ++k)
        m_ary_bSelectCard[k] = static_cast<int32_t>(k) < m_iCurrentCardCount;
}

void PatternBingoManager::OnNotify(const Notification& notify) {
    const int32_t code = notify.m_iMsgCode;
    if (code != BingoNotice::ToggleCard && code != BingoNotice::CardCountDown && code != BingoNotice::AllCards) {
        PatternBingoModel::OnNotify(notify);
        return;
    }
    PBDebug::LogF("PBManager recevie OnNotify event MsgCode:{}", code);
    if (IsRequestRefused() || m_bIsSendPlayRequesetToServer) return;
    // One card more (four go round to one), one fewer (one goes round to four), or one card.
    if (code == BingoNotice::ToggleCard)
        SetiCardCount(m_iCurrentCardCount + 1);
    else if (code == BingoNotice::CardCountDown)
        SetiCardCount(m_iCurrentCardCount - 1);
    else
        SetiCardCount(1);
    SetSelectCardArray();
    ClearCardAndInit();
    Post(BingoNotice::CardsInPlayChanged);
}

void PatternBingoManager::ServerPacketIn(const MessageDictionary& r_dic_Data) {
    const bool init = PacketReader::Int32(r_dic_Data, PacketKey::Kind) ==
                      BingoProtocol::PacketKind(BingoProtocol::udeServerPacketHeader::GP_InitFinish);
    if (init) {
        m_iCurrentCardCount = 4;
        SetSelectCardArray();
    }
    PatternBingoModel::ServerPacketIn(r_dic_Data);
    if (init) Post(BingoNotice::CardsInPlayChanged);
}

bool PatternBingoManager::AcceptPlayedCards(const MessageDictionary& d) {
    const engine::Any* value = d.Find(PlayReply::PlayedCards);
    const auto* recorded = value ? value->TryAs<std::vector<uint8_t>>() : nullptr;
    const size_t played = static_cast<size_t>(kCardCount) * 15;
    if (!recorded || recorded->size() < played) return false;
    for (size_t i = 0; i < played; ++i)
        if ((*recorded)[i] != ary_uiCardNumber()[i]) {
            PBDebug::LogError("Number Error");
            return false;
        }
    return true;
}

void PatternBingoManager::OnCardNumbers(const std::vector<uint32_t>& numbers) {
    for (size_t k = static_cast<size_t>(kCardCount); k < m_vec_cFennickCards.size(); ++k) {
        PBCard& card = *m_vec_cFennickCards[k];
        card.Init();
        for (size_t cell = 0; cell < 15 && k * 15 + cell < numbers.size(); ++cell)
            card.ary_tBingoCols()[cell / 3].ary_iBalls[cell % 3] = static_cast<int32_t>(numbers[k * 15 + cell]);
        card.SetCardNumber();
    }
}

}  // namespace RIZori::Fennick
