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
    // A round restored in its bonus game has had its base game: no extra ball is offered any more.
    title.bonusRecoveryOffersExtraBalls = false;
    return title;
}
const PatternBingoModel::Title kFennick = FennickTitle();

// The panel's card-count and change-number buttons come back with the bet and play buttons; the
// all-cards button unless every card of the set is in play. The deal rests the all-cards button and
// silences Change number; Change number rests while the wild ball waits, and a credit change then
// takes the won-and-possible frame down. The help pictures take Play and Change number out of touch
// until they close.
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
    panel.helpClosedRoundButtons = {"Button_Play", "Button_ChangeNumber"};
    panel.dealingDims = {"Button_CardCount/BtnAllCard", "Button_Info/Root/Help"};
    panel.dealingMutes = {"Button_ChangeNumber"};
    panel.dealingRestsInfo = false;
    panel.wildBallWaitDims = {"Button_ChangeNumber"};
    panel.wildBallCreditHidesFrame = true;
    panel.helpOpenUntouchable = {"Button_Play", "Button_ChangeNumber"};
    panel.helpClosedTouchable = panel.helpOpenUntouchable;
    return panel;
}

// The cabinet's codes with Fennick's texts; a lost device or door also ends the game. Lock, shift
// and server notices hold the screen, not the machine, and a server event ends the game.
PatternBingoModel::LockFlow FennickLockFlow() {
    PatternBingoModel::LockFlow lock;
    lock.errorBoards = {
        {-50009, "Machine Lock", "TP System Error", true},
        {-50008, "Machine Lock", "TP Door Open", false},
        {-50007, "Machine Lock", "TP Print Time Out", false},
        {-50006, "Machine Lock", "TP Com Error", false},
        {-50005, "Machine Lock", "TP Disconnect", true},
        {-50004, "Machine Lock", "TP Paper Wrong", false},
        {-50003, "Machine Lock", "TP Head Open", false},
        {-50002, "Machine Lock", "TP Paper Jam", false},
        {-50001, "Machine Lock", "Tp Cutter Error", false},
        {-50000, "Machine Lock", "TP Paper Out", false},
        {-60007, "Machine Lock", "BV System Error", true},
        {-60006, "Machine Lock", "Bill Jam", true},
        {-60005, "Machine Lock", "BV Disconnect", true},
        {-60004, "Machine Lock", "BV Stacker Error", false},
        {-60003, "Machine Lock", "BV Stacker Opened", false},
        {-60002, "Machine Lock", "BV No Device", false},
        {-60001, "Machine Lock", "BV Com Error", true},
        {-60000, "Machine Lock", "BV No Stacker", false},
        {REDazedurBaseManager::kMessageDisconnect, "Disconnect", "", true},
        // The model locks itself on cards out of step; the player is told why nothing answers.
        {PatternBingoModel::kWarningCardsOutOfStep, "System Lock", "Code:1001", false},
        {-10006, "Machine Lock", "Belly Door Open", true},
        {-10005, "TK server offline", "Please Call Attendant", true},
        {-10004, "Machine Lock", "Stacker Door Open", true},
        {-10003, "Machine Lock", "Main Door Open", true},
        {-10002, "ServerError", "", true},
    };
    lock.noticesHoldMachine = false;
    lock.serverEventEndsGame = true;
    return lock;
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
    SetTitleFlows(FennickPanelFlow(), FennickLockFlow());
    m_iCurrentCardCount = 1;
    SetSelectCardArray();
    m_clsSetting->UpdateIdleToDemoTimeByGame(PatternBingoManager::kGameType);
}

void PatternBingoManager::SetSelectCardArray() {
    for (size_t k = 0; k < m_ary_bSelectCard.size(); ++k)
        m_ary_bSelectCard[k] = static_cast<int32_t>(k) < m_iCurrentCardCount;
}

// One card more (four go round to one), one fewer (one goes round to four), or one card.
void PatternBingoManager::ChangeCardCount(int32_t code) {
    if (code == BingoNotice::ToggleCard)
        SetiCardCount(m_iCurrentCardCount + 1);
    else if (code == BingoNotice::CardCountDown)
        SetiCardCount(m_iCurrentCardCount - 1);
    else
        SetiCardCount(1);
    SetSelectCardArray();
}

// The recorded count goes through the wrapping count (the whole set of a round at rest gives one
// card), and the first that many cards are in play.
void PatternBingoManager::RecoverCardCount(int32_t cardCount, const std::vector<bool>& /*picks*/) {
    SetiCardCount(cardCount);
    SetSelectCardArray();
}

void PatternBingoManager::OnInitFinishApplied() {
    SetiCardCount(4);
    SetSelectCardArray();
    Post(BingoNotice::CardsInPlayChanged);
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
