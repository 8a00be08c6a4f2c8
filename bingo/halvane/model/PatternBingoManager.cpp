/*
 * Runs the Halvane title on the shared pattern-bingo model: it sets up cards, lock texts and panel
 * rules, sends the battle's requests and takes in the answers. OnNotify handles two notices itself
 * and passes the others to the shared model, while TitlePacketIn stores the unopened balls and
 * posts a notice about them. Battle state lives in the record that RenewBonusBook creates. Sending
 * the round data and reading recovered progress use that record without a null test, so
 * RenewBonusBook must have run before them.
 */
#include "bingo/halvane/model/PatternBingoManager.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/NumberList.h"
#include "bingo/common/model/PatternBingoModelSingletonImpl.h"
#include "bingo/net/KorvaneMessage.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace RIZori {
// The instantiation that the header's extern template declaration promises; files including the
// header link against this one.
template class PatternBingoModelSingleton<Halvane::PatternBingoManager>;
}  // namespace RIZori

namespace RIZori::Halvane {

namespace {
using BingoProtocol::PacketKind;
using BingoProtocol::udeServerPacketHeader;

// The lambda lets one field be changed after the aggregate is filled while the result stays const.
// The pattern table it points to is a static local of patterns(), so it exists by then, whatever
// order the files' own statics start in.
const PatternBingoModel::Title kHalvane = [] {
    PatternBingoModel::Title title{PatternBingoManager::kGameType,
                                   &PBPattern::patterns(),
                                   0,
                                   PatternBingoDefine::m_ary_fDenomSet,
                                   MathDLL_QLV005::MathGameFeature_QLV005::kExtraBalls,
                                   PatternBingoDefine::POSSIBLE_THRESHOLD,
                                   PatternBingoModel::BonusKind::Levels};
    // A round restored in its battles has had its base game: no extra ball is offered any more.
    title.bonusRecoveryOffersExtraBalls = false;
    return title;
}();

// The board's texts for the error codes; the board itself tells the lobby nothing, so the rows of
// a lost device or server tell it here.
PatternBingoModel::LockFlow HalvaneLockFlow() {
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
        {-60007, "Machine Lock", "BV System Error", false},
        {-60006, "Machine Lock", "Bill Jam", false},
        {-60005, "Machine Lock", "BV Disconnect", true},
        {-60004, "Machine Lock", "BV Stacker Full", false},
        {-60003, "Machine Lock", "BV Stacker Opened", false},
        {-60002, "Machine Lock", "BV No Device", false},
        {-60001, "Machine Lock", "BV Com Error", true},
        {-60000, "Machine Lock", "BV No Stacker", false},
        // The model locks itself on cards out of step; the player is told why nothing answers.
        {PatternBingoModel::kWarningCardsOutOfStep, "System Lock", "Code:1001", false},
        {-10006, "Machine Lock", "Belly Door Open", true},
        {-10005, "TK server offline", "Please Call Attendant", true},
        {-10004, "Machine Lock", "Stacker Door Open", false},
        {-10003, "Machine Lock", "Main Door Open", false},
        {-10002, "ServerError", "", true},
        {REDazedurBaseManager::kMessageDisconnect, "Disconnect", "", true},
    };
    lock.warningTextSkipsEmptyParts = true;
    return lock;
}

// The help pictures take Play out of touch and give it back as they close. Play, which only cuts
// the ball's effects short while the balls are dealt, clicks without its sound then.
PatternBingoModel::PanelFlow HalvanePanelFlow() {
    PatternBingoModel::PanelFlow panel;
    panel.dealingMutes = {"Button_Play"};
    panel.helpOpenUntouchable = {"Button_Play"};
    // Copied from the opening list, so a button added there is also given back when the help
    // closes.
    panel.helpClosedTouchable = panel.helpOpenUntouchable;
    return panel;
}

}  // namespace

PatternBingoManager::PatternBingoManager(uint16_t port, KeepAliveTicks ticks)
    : PatternBingoModelSingleton(port, ticks, kHalvane) {
    std::vector<RIZori::PBCard*> cards;
    // m_vec_cHalvaneCards owns the cards and the shared model gets plain pointers to them. Each
    // card has its own heap allocation, so growth of the vector does not move it; replacing a card
    // later would leave the model's pointer dangling.
    for (int32_t id = 0; id < kCardCount; ++id) {
        m_vec_cHalvaneCards.push_back(std::make_unique<PBCard>());
        cards.push_back(m_vec_cHalvaneCards.back().get());
    }
    SetCards(std::move(cards));
    SetTitleFlows(HalvanePanelFlow(), HalvaneLockFlow());
    // Room for twelve numbers is taken once here, because TitlePacketIn reuses this list for each
    // answer.
    notOpenRead_.reserve(kNotOpenBalls);
    // Halvane's own requests; the shared model attaches the others.
    for (int32_t code : {BingoNotice::FinalBallPosition}) PBNotificationCenter::Instance().Attach(this, code);
    m_clsSetting->UpdateIdleToDemoTimeByGame(PatternBingoManager::kGameType);
}

void PatternBingoManager::OnNotify(const Notification& notify) {
    if (notify.m_iMsgCode != BingoNotice::FinalBallPosition && notify.m_iMsgCode != BingoNotice::SurroundSound) {
        PatternBingoModel::OnNotify(notify);
        return;
    }
    PBDebug::LogF("PBManager recevie OnNotify event MsgCode:{}", notify.m_iMsgCode);
    // These two notices bypass the shared OnNotify, so the refusal has to be tested here before
    // anything is sent.
    if (IsRequestRefused()) return;
    if (notify.m_iMsgCode == BingoNotice::FinalBallPosition) {
        // The position must arrive as an int32_t and the sound flag as a bool; a notice with data
        // of another type sends nothing.
        if (const int32_t* position = notify.m_data.TryAs<int32_t>()) SendFinialBallPosition(*position);
    } else if (const bool* mega = notify.m_data.TryAs<bool>()) {
        BingoSurroundSoundSendServer(*mega);
    }
}

// The flag has its own key in each of the three answers, so the kind has to select the key first.
// A missing kind reads as -1 and, like a missing flag, gives false.
bool PatternBingoManager::HasBonusData(const MessageDictionary& r_dic_Data) {
    uint8_t flag = 0;
    switch (PacketReader::Int32(r_dic_Data, PacketKey::Kind).value_or(-1)) {
        case PacketKind(udeServerPacketHeader::GP_GamePlay): flag = PlayReply::HasBonusGame; break;
        case PacketKind(udeServerPacketHeader::GP_BuyExtraBall): flag = BuyExtraBallReply::HasBonusGame; break;
        case PacketKind(udeServerPacketHeader::GP_SetWildBall): flag = SetWildBallReply::HasBonusGame; break;
        default: return false;
    }
    return PacketReader::Bool(r_dic_Data, flag).value_or(false);
}

// The current extra-ball index counts how many extras to append: with thirty balls dealt and an
// index of 3, extras 0 to 2 follow and the list holds 33. The second bound stops an index larger
// than the title's number of extra balls.
std::vector<int32_t> PatternBingoManager::ary_iLuckyPunchBall() const {
    std::vector<int32_t> balls = m_vec_iNormalBalls;
    for (int32_t i = 0; i < m_iCurrentExtraBallIdx && i < ExtraBalls(); ++i)
        balls.push_back(m_vec_cExtraBalls[static_cast<size_t>(i)].m_iBallNumber);
    return balls;
}

// The range check belongs to the record, so before the record exists any card ID gives null
// instead of an exception.
const HalvaneBonusManager::LevelResults* PatternBingoManager::GetBonusResultSetByCardID(int32_t r_iCardID) const {
    return m_clsBonusManager ? m_clsBonusManager->GetBonusLevelResultByCardID(r_iCardID) : nullptr;
}

// Sets both numbers directly, without the "boss|step" text, and does nothing before the record
// exists. The boss set here is also what HalvaneBonusBook reports as the bonus round.
void PatternBingoManager::BonusGameRound(int32_t r_iCurrentBossID, int32_t r_iCurrentOpenIndex) {
    if (!m_clsBonusManager) return;
    m_clsBonusManager->BonusGameCurrentBossID = r_iCurrentBossID;
    m_clsBonusManager->BonusCurrentOpenIndex = r_iCurrentOpenIndex;
    PBDebug::LogErrorF("BonusGameCurrentBossID {} BonusCurrentOpenIndex{}", r_iCurrentBossID, r_iCurrentOpenIndex);
}

// Returned by value because there is no stored list to refer to before the record exists; the
// caller's copy does not follow later picks.
std::vector<int32_t> PatternBingoManager::RecoverOpenData() const {
    return m_clsBonusManager ? m_clsBonusManager->RecoverOpenData() : std::vector<int32_t>{};
}

void PatternBingoManager::SetRecoverOpenData(const std::vector<int32_t>& v) {
    if (m_clsBonusManager) m_clsBonusManager->SetRecoverOpenData(v);
}

void PatternBingoManager::SetBonusCurrentWon(int32_t v) {
    if (m_clsBonusManager) m_clsBonusManager->BonusCurrentWon = v;
}

// Sends the request and clears nothing: m_ary_iHalvaneNotOpenArray keeps its numbers until
// TitlePacketIn reads the answer and posts NotOpenBallsReceived.
void PatternBingoManager::SendHalvaneRequestNotOpenBallReslut(int32_t r_iCardID, int32_t r_iCurrentRoundIdx) {
    Request(BingoCommand::SendFinalBallNotOpenBall, {{FinalBallRequest::CardId, engine::Any(r_iCardID)},
                                                     {FinalBallRequest::Level, engine::Any(r_iCurrentRoundIdx)}});
    PBDebug::Log("SendHalvaneRequestNotOpenBallReslut");
}

// The card is taken from the battle's place in the sequence, so this has to be called while
// BonusCurrentIdx still points at that battle. Outside the sequence the card goes out as -1.
void PatternBingoManager::SendFinialBallPosition(int32_t r_iPosition) {
    PBDebug::LogF("Send Finial ball position {}", r_iPosition);
    Request(BingoCommand::FinalBallPosition, {{FinalBallPositionRequest::Position, engine::Any(r_iPosition)},
                                              {FinalBallPositionRequest::CardId, engine::Any(CurrentBonusCardID())}});
}

// A sound notice (operation 26), which the host does not hand to the game server.
void PatternBingoManager::BingoSurroundSoundSendServer(bool r_bIsMegaBingo) {
    // The body is put together here and passed to Send under OpNotice, so the player ID and the
    // command have to be set by hand.
    MessageDictionary d;
    d.Set(PacketKey::PlayerId, engine::Any(m_iPlayerID));
    d.Set(PacketKey::Command, engine::Any(BingoCommand::SurroundSound));
    d.Set(SurroundSoundRequest::MegaBingo, engine::Any(r_bIsMegaBingo));
    Send(KorvaneMessage::OpNotice, d);
}

// The text must have as many levels as there are wins, or SetBonusData throws: two levels need
// wins such as "40_0". The card joins the trigger order here, but enters the play sequence only
// when GameEndSetBonusGameData runs.
void PatternBingoManager::SetRecoverBonusData(int32_t r_iCardID, const std::string& r_strEachBonusResult,
                                              const std::string& r_sBonusGameWon) {
    if (m_clsBonusManager)
        m_clsBonusManager->SetBonusData(r_strEachBonusResult, SplitNumbers(r_sBonusGameWon), r_iCardID);
}

// With the sequence 2, 0 an index of 1 gives card 0, while an index of 2 gives -1. Card 0 is a
// real card, so callers must compare with -1 and not with 0.
int32_t PatternBingoManager::CurrentBonusCardID() const {
    if (!m_clsBonusManager) return -1;
    const std::vector<int32_t>& sequence = m_clsBonusManager->GetBonusCardIDsSequence();
    const int32_t at = m_clsBonusManager->BonusCurrentIdx;
    return at >= 0 && at < static_cast<int32_t>(sequence.size()) ? sequence[static_cast<size_t>(at)] : -1;
}

void PatternBingoManager::RenewBonusBook() {
    // The book refers to the record: the old book goes first.
    m_clsBonusBook.reset();
    // The new record starts with no results, sequence or progress. Pointers handed out earlier by
    // Bonus() or GetBonusResultSetByCardID end with the old record and must be fetched again.
    m_clsBonusManager = std::make_unique<HalvaneBonusManager>();
    m_clsBonusBook = std::make_unique<HalvaneBonusBook>(*m_clsBonusManager);
}

void PatternBingoManager::BonusGameRecordDataSendServer(bool r_bIsFinalBall) {
    const HalvaneBonusManager& bonus = *m_clsBonusManager;
    // Sent on every pick: its body's values are set in place.
    using Key = BonusRoundDataRequest;
    MessageDictionary& d = RequestBody(BingoCommand::BonusRoundData, {Key::BallPositions, Key::Round, Key::CardIndex,
                                                                      Key::Won, Key::CardId, Key::FinalBall});
    // Puts in a list with room for twelve positions when the body does not hold one yet; once a
    // list is there, this step is skipped.
    if (!d.Find(Key::BallPositions)->Is<std::vector<int32_t>>()) {
        std::vector<int32_t> room;
        room.reserve(HalvaneBonusManager::kOpenPositions);
        // Moving hands on the reserved room, which a copy of an empty vector need not keep.
        d.Set(Key::BallPositions, engine::Any(std::move(room)));
    }
    PutValue(d, Key::BallPositions, bonus.RecoverOpenData());
    PutValue(d, Key::Round, bonus.BonusGameDataRound());
    PutValue(d, Key::CardIndex, bonus.BonusCurrentIdx);
    PutValue(d, Key::Won, bonus.BonusCurrentWon);
    PutValue(d, Key::CardId, CurrentBonusCardID());
    PutValue(d, Key::FinalBall, r_bIsFinalBall);
    SendBody(d);
}

// Read whole before any of it is kept: a progress text that is not boss|step refuses the answer.
void PatternBingoManager::ReadBonusRecoverProgress(const MessageDictionary& d) {
    const std::optional<std::string> round = PacketReader::Text(d, BonusRecoverReply::Round);
    const std::optional<std::vector<int32_t>> opened = PacketReader::Int32Array(d, BonusRecoverReply::BallPositions);
    const std::optional<int32_t> won = PacketReader::Int32(d, BonusRecoverReply::Won);
    if (!round || !opened || !won) throw std::invalid_argument("bonus recovery answer lacks its progress");
    // Goes first because it can throw on its text: with "2|x" neither the opened positions nor the
    // win has changed yet. An empty text is accepted and means boss 0 and step 0.
    m_clsBonusManager->SetBonusGameDataRound(*round);
    m_clsBonusManager->SetRecoverOpenData(*opened);
    m_clsBonusManager->BonusCurrentWon = *won;
}

void PatternBingoManager::TitlePacketIn(int32_t kind, const MessageDictionary& d) {
    // Other kinds are left without an error, and the array is not touched for them.
    if (kind != PacketKind(udeServerPacketHeader::GP_HalvaneBonusFinalBall)) return;
    const std::string* text = PacketReader::TextOf(d, FinalBallReply::NotOpenBalls);
    // Thrown before anything is overwritten, so the numbers of the previous answer remain.
    if (!text) throw std::invalid_argument("packet key 11 missing or mistyped");
    // Read into the numbers kept from the last level's answer.
    std::vector<int32_t>& numbers = notOpenRead_;
    SplitNumbersInto(*text, numbers);
    // Resets the array to twelve zeros, so a shorter answer leaves nothing of the last level
    // behind. Five numbers fill entries 0 to 4 and leave 5 to 11 at zero; numbers after the
    // twelfth are ignored.
    InitHalvaneNotOpenArray();
    for (size_t i = 0; i < numbers.size() && i < kNotOpenBalls; ++i) {
        m_ary_iHalvaneNotOpenArray[i] = numbers[i];
        PBDebug::LogF("NotOpen[{}]:{}", i, numbers[i]);
    }
    // Posted last, so that whoever reads HalvaneNotOpenArray on this notice finds the whole answer
    // in it.
    Post(BingoNotice::NotOpenBallsReceived);
}

}  // namespace RIZori::Halvane
