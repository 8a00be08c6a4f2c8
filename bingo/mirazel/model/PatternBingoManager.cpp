/*
 * Sets the shared pattern-bingo model up for this table, then steers which cards are in play and
 * whether a play's cards are accepted. The builders at the top fill plain structs: the title goes
 * to the base constructor, the panel and lock flows follow once the cards are handed over. After
 * that the shared model drives the overrides as requests and replies come in. They share the card
 * count and the in-play flags, and each path that sets the count rebuilds the flags from it
 * straight afterwards.
 */
#include "bingo/mirazel/model/PatternBingoManager.h"

#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/common/model/PatternBingoModelSingletonImpl.h"
#include "bingo/mirazel/math/MathGameFeature_QLV009.h"

#include <stdexcept>
#include <string>

namespace RIZori {
// The header declares this instantiation extern, so the template's members are compiled here, from
// the Impl header's definitions. Without this line, code that uses them would not link.
template class PatternBingoModelSingleton<Mirazel::PatternBingoManager>;
}  // namespace RIZori

namespace RIZori::Mirazel {

namespace {

PatternBingoModel::Title MirazelTitle() {
    // These initializers are matched by position, so their order must stay that of Title's
    // members. The pattern table is a function-local static, so the pointer to it stays good for
    // the program's life.
    PatternBingoModel::Title title{PatternBingoManager::kGameType,
                                   &PBPattern::patterns(),
                                   0,
                                   PatternBingoDefine::ary_fDenomSet,
                                   MathDLL_QLV009::MathGameFeature_QLV009::kExtraBalls,
                                   PatternBingoDefine::POSSIBLE_THRESHOLD,
                                   PatternBingoModel::BonusKind::Rounds};
    // Columns of 18 split 1 to 90 into five: the first holds 1 to 18, the last 73 to 90.
    title.ballRange = 90;
    title.columnSize = 18;
    title.cardSet = PatternBingoManager::kCardSet;
    title.wildTieToLater = PatternBingoDefine::WILD_TIE_TO_LATER;
    // A round restored in its bonus game has had its base game: no extra ball is offered any more.
    title.bonusRecoveryOffersExtraBalls = false;
    title.logsCardCountSet = true;
    return title;
}

PatternBingoModel::PanelFlow MirazelPanelFlow() {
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
    panel.ticketOutNotice = BingoNotice::Idle10013;
    panel.dealingDims = {"Button_CardCount/BtnAllCard", "Button_Info/Root/Help"};
    panel.dealingMutes = {"Button_ChangeNumber"};
    panel.dealingRestsInfo = false;
    panel.helpClosedRoundButtons = {"Button_Play", "Button_ChangeNumber"};
    // The help pictures take Play and new numbers out of touch until they close.
    panel.helpOpenUntouchable = {"Button_Play", "Button_ChangeNumber"};
    // A copy, so it has to follow the line that fills helpOpenUntouchable; taken earlier, it would
    // be empty and closing the help would give no button its touch back.
    panel.helpClosedTouchable = panel.helpOpenUntouchable;
    // The wild ball's wait takes new numbers out of touch, and a credit change takes the frame down.
    panel.wildBallWaitDims = {"Button_ChangeNumber"};
    panel.wildBallCreditHidesFrame = true;
    return panel;
}

PatternBingoModel::LockFlow MirazelLockFlow() {
    PatternBingoModel::LockFlow lock;
    // Each row is matched by position: a code, two texts and a flag. Some codes are literals and
    // some named constants, so a new row needs checking against both kinds for a duplicate.
    lock.errorBoards = {
        {-50009, "Machine Lock", "TP System Error", false},
        {-50008, "Machine Lock", "TP Door Open", false},
        {-50007, "Machine Lock", "TP Print Time Out", false},
        {-50006, "Machine Lock", "TP Com Error", false},
        {-50005, "Machine Lock", "TP Disconnect", true},
        {-50004, "Machine Lock", "TP Paper Wrong", false},
        {-50003, "Machine Lock", "TP Head Open", false},
        {-50002, "Machine Lock", "TP Paper Jam", false},
        {-50001, "Machine Lock", "Tp Cutter Error", false},
        {-50000, "Machine Lock", "TP Paper Out", false},
        {-60007, "Machine Lock", "BV System Error", false},
        {-60006, "Machine Lock", "Bill Jam", false},
        {-60005, "Machine Lock", "BV Disconnect", true},
        {-60004, "Machine Lock", "BV Stacker Error", false},
        {-60003, "Machine Lock", "BV Stacker Opened", false},
        {-60002, "Machine Lock", "BV No Device", false},
        {-60001, "Machine Lock", "BV Com Error", false},
        {-60000, "Machine Lock", "BV No Stacker", false},
        {REDazedurBaseManager::kMessageDisconnect, "Disconnect", "", true},
        // The model locks itself on cards out of step; the player is told why nothing answers.
        {PatternBingoModel::kWarningCardsOutOfStep, "System Lock", "Code:1001", false},
        {-10006, "Machine Lock", "Belly Door Open", false},
        {-10005, "TK server offline", "Please Call Attendant", false},
        {-10004, "Machine Lock", "Stacker Door Open", true},
        {-10003, "Machine Lock", "Main Door Open", true},
        {-10002, "ServerError", "", true},
    };
    lock.noticesHoldMachine = false;
    lock.serverEventEndsGame = true;
    lock.locksHideIdleTip = true;
    return lock;
}

}  // namespace

PatternBingoManager::PatternBingoManager(uint16_t port, KeepAliveTicks ticks)
    : PatternBingoModelSingleton(port, ticks, MirazelTitle()) {
    std::vector<RIZori::PBCard*> cards;
    for (int32_t id = 0; id < kCardSet; ++id) {
        // The manager owns the cards, and the shared model gets bare pointers in the same order.
        // Growing this vector moves the unique_ptrs, not the cards, so pointers already collected
        // stay valid.
        m_vec_cMirazelCards.push_back(std::make_unique<PBCard>());
        cards.push_back(m_vec_cMirazelCards.back().get());
    }
    SetCards(std::move(cards));
    SetTitleFlows(MirazelPanelFlow(), MirazelLockFlow());
    // A new model plays card 0 alone until the init's answer puts all four in play.
    SetiCardCount(kCardSet);
    // The setter has just turned 20 into 1, so the flags become true, false, false, false.
    SetSelectCardArray();
    m_clsSetting->UpdateIdleToDemoTimeByGame(PatternBingoManager::kGameType);
}

// Reads the current count, so it must run after the count is set. It writes the whole array, which
// also clears cards dropped by a lower count: 2 gives true, true, false, false.
void PatternBingoManager::SetSelectCardArray() {
    for (size_t k = 0; k < m_ary_bSelectCard.size(); ++k)
        m_ary_bSelectCard[k] = static_cast<int32_t>(k) < m_iCurrentCardCount;
}

// Passes the stepped value on unchecked and leaves the going round to SetiCardCount: up from 4
// asks for 5 and gets 1, down from 1 asks for 0 and gets 4. A code that is neither of the two
// steps selects all four.
void PatternBingoManager::ChangeCardCount(int32_t code) {
    if (code == BingoNotice::ToggleCard)
        SetiCardCount(m_iCurrentCardCount + 1);
    else if (code == BingoNotice::CardCountDown)
        SetiCardCount(m_iCurrentCardCount - 1);
    else
        SetiCardCount(4);
    SetSelectCardArray();
}

void PatternBingoManager::OnInitFinishApplied() {
    SetiCardCount(4);
    SetSelectCardArray();
    // Posted last, so a listener that reads the model on this notice finds the new count and
    // flags.
    Post(BingoNotice::CardsInPlayChanged);
}

// The flags are rebuilt from the count alone: a record of two cards that picked the second and
// fourth comes back with the first and second in play. A recorded 0 goes round to four.
void PatternBingoManager::RecoverCardCount(int32_t cardCount, const std::vector<bool>& /*picks*/) {
    SetiCardCount(cardCount);
    SetSelectCardArray();
}

bool PatternBingoManager::IsCorrectCardNumber(const std::vector<uint8_t>& r_aryCardNumber) const {
    const std::vector<uint32_t>& mine = ary_uiCardNumber();
    const size_t inPlay = static_cast<size_t>(kCardCount) * 15;
    // A block too short on either side counts as a mismatch, unlogged, and the check keeps the
    // loop's indexing in bounds. A longer block passes: of 300 numbers, those from index 60 on are
    // not compared.
    if (r_aryCardNumber.size() < inPlay || mine.size() < inPlay) return false;
    for (size_t i = 0; i < inPlay; ++i) {
        if (r_aryCardNumber[i] == mine[i]) continue;
        // Returns at the first difference, so a wrong block logs one error, not one per number.
        PBDebug::LogError("Number Error");
        return false;
    }
    return true;
}

// Has three outcomes: true for matching cards, false after asking the server to end the round, and
// an exception when the packet holds no usable card block. In that last case no GameEnd is
// requested from here.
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
