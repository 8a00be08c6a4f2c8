/*
 * Keeps one pattern-bingo round in step between the interface, the game server and the cards.
 * Notices arrive in OnNotify and leave as requests; packets arrive in ServerPacketIn, whose
 * handlers read and check the values, store them, run the drawn balls over the cards and post
 * notices back. The per-ball lists, the extra-ball index and the in-flight flags are shared by
 * these paths, and Init must empty the round's part of them before a new round is scored. A
 * recovered round is rebuilt by replaying its recorded balls through the same scoring steps as a
 * live one.
 */
#include "bingo/common/PatternBingoModel.h"

#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBBaseUtil.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PBUtil.h"
#include "bingo/base/PacketReader.h"
#include "bingo/common/NumberList.h"
#include "bingo/host/MissionSystem.h"
#include "bingo/net/KorvaneMessage.h"
#include "engine/runtime/NetFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace RIZori {

namespace patternmodel {

using BingoProtocol::PacketKind;
using BingoProtocol::udeServerPacketHeader;
using engine::Any;
using engine::NetFormat;

// The codes the constructor attaches the model to. OnNotify switches on the same codes, so a case
// added there needs its code in this list; a listed code without a case, such as LedReady, falls
// to the default and does nothing.
inline constexpr int32_t kCodes[] = {BingoNotice::StartDealing,
                                     BingoNotice::ChangeCards,
                                     BingoNotice::CardCountDown,
                                     BingoNotice::ToggleCard,
                                     BingoNotice::BetDown,
                                     BingoNotice::BetUp,
                                     BingoNotice::AllCards,
                                     BingoNotice::BuyExtraBall,
                                     BingoNotice::UseWinnings,
                                     BingoNotice::SetWildBall,
                                     BingoNotice::ChangeDenom,
                                     BingoNotice::Idle10012,
                                     BingoNotice::Idle10013,
                                     BingoNotice::Idle10014,
                                     BingoNotice::LedReady,
                                     BingoNotice::ClearCards,
                                     BingoNotice::OpenCard,
                                     BingoNotice::CloseCard,
                                     BingoNotice::GameEnd,
                                     BingoNotice::Play,
                                     BingoNotice::ShootingStarted,
                                     BingoNotice::EndBonusGame,
                                     BingoNotice::CashOut,
                                     BingoNotice::BonusRoundData,
                                     BingoNotice::BonusRecoverInit,
                                     BingoNotice::BonusRoundEnd,
                                     BingoNotice::SurroundSound,
                                     BingoNotice::StartDecreaseGageTable,
                                     BingoNotice::StopDecreaseGageTable,
                                     BingoNotice::CanAddJackpotCredit};

// A key the packet must carry with the stated type; a packet without it is not applied further.
template <class T>
T Need(const std::optional<T>& value, uint8_t key) {
    if (!value) throw std::invalid_argument("packet key " + std::to_string(key) + " missing or mistyped");
    return *value;
}
inline int32_t NeedInt(const MessageDictionary& d, uint8_t key) { return Need(PacketReader::Int32(d, key), key); }
inline bool NeedBool(const MessageDictionary& d, uint8_t key) { return Need(PacketReader::Bool(d, key), key); }
// Money, credit, a win or a price as any integer kind the sender boxes it in, never negative.
inline int64_t NeedMoney(const MessageDictionary& d, uint8_t key) {
    const std::optional<int64_t> value = PacketReader::Integer(d, key);
    // A missing value passes this test and is refused by Need below. Handlers such as OnGamePlay
    // keep the result in a uint64_t, where -1 would turn into 18,446,744,073,709,551,615.
    if (value && *value < 0)
        throw std::invalid_argument("packet key " + std::to_string(key) + " negative: " + std::to_string(*value));
    return Need(value, key);
}
// A ball number of the board, 1 to `range`.
inline int32_t NeedBall(int32_t number, uint8_t key, int32_t range = 60) {
    // Handlers call this for its exception and pass the title's own range: with a range of 75,
    // ball 75 passes while 0 and 76 are refused.
    if (number < 1 || number > range)
        throw std::invalid_argument("packet key " + std::to_string(key) + " holds ball " + std::to_string(number) +
                                    ", not 1 to " + std::to_string(range));
    return number;
}
// The packet's own array: the packet outlives every read of it here.
template <class T>
const T& NeedOf(const T* value, uint8_t key) {
    if (!value) throw std::invalid_argument("packet key " + std::to_string(key) + " missing or mistyped");
    return *value;
}
inline const std::vector<int32_t>& NeedInts(const MessageDictionary& d, uint8_t key) {
    return NeedOf(PacketReader::Int32ArrayOf(d, key), key);
}
inline const std::vector<uint8_t>& NeedBytes(const MessageDictionary& d, uint8_t key) {
    // An absent key gives a null pointer here and a value of another type gives one from TryAs;
    // NeedOf turns both into the same exception. NeedTexts and NeedText work the same way.
    const engine::Any* value = d.Find(key);
    return NeedOf(value ? value->TryAs<std::vector<uint8_t>>() : nullptr, key);
}
inline const std::vector<std::string>& NeedTexts(const MessageDictionary& d, uint8_t key) {
    const engine::Any* value = d.Find(key);
    return NeedOf(value ? value->TryAs<std::vector<std::string>>() : nullptr, key);
}
inline const std::string& NeedText(const MessageDictionary& d, uint8_t key) {
    const engine::Any* value = d.Find(key);
    return NeedOf(value ? value->TryAs<std::string>() : nullptr, key);
}
}  // namespace patternmodel

using patternmodel::Any;
using patternmodel::NeedBall;
using patternmodel::NeedBool;
using patternmodel::NeedBytes;
using patternmodel::NeedInt;
using patternmodel::NeedInts;
using patternmodel::NeedMoney;
using patternmodel::NeedText;
using patternmodel::NeedTexts;
using patternmodel::NetFormat;
using patternmodel::PacketKind;
using patternmodel::udeServerPacketHeader;

// ---- life ----

namespace {
PatternBingoModel*& CurrentModel() {
    // A function-local static is set up before its first use, so the pointer is valid however
    // early a model is built.
    static PatternBingoModel* model = nullptr;
    return model;
}
}  // namespace

PatternBingoModel::PatternBingoModel(uint16_t port, KeepAliveTicks ticks, const Title& title)
    : REDazedurBaseManager(port, ticks), title_(title) {
    // The newest model becomes the current one even if an earlier one is still alive; the
    // destructor allows for that.
    CurrentModel() = this;
    m_ary_uiCardNumber.assign(CardNumbers(), 0);
    for (int32_t code : patternmodel::kCodes) PBNotificationCenter::Instance().Attach(this, code);
    // Remembered so that Free and the destructor between them detach the model only once.
    attached_ = true;
    m_iBet = 10;
    m_uiTotalCredit = m_uiMoney = 0;
    m_iLoan = 0;
    m_fCurrentDenom = m_fMinSettingDenom;
    m_iGameType = static_cast<int32_t>(title_.gameType);
    // Each ball's lists hold at most every card, or every pattern of every card.
    const size_t wins = kCardCount * Patterns().size();
    // Init empties these lists with clear(), which keeps their room, so scoring a round need not
    // allocate for them. With 4 cards and 16 patterns, say, each ball gets room for 64 wins.
    for (size_t b = 0; b < kBalls; ++b) {
        m_vec_iBestCardSeq[b].reserve(kCardCount);
        m_ary2_iWonPatternIDSeq[b].reserve(wins);
        m_ary2_iWonCardIDSeq[b].reserve(wins);
        m_ary2_iWonPatternPaySeq[b].reserve(wins);
    }
    bestCards_.reserve(kCardCount);
    bestWonEntries_.reserve(wins);
}

// A card's ID becomes its place in the list. The best-card index, the bonus card ids and the
// offset of 15 numbers per card all rely on that, so the order of the cards must not change
// afterwards. The destructor does not delete the cards: they stay with the caller, who has to keep
// them alive as long as the model uses them.
void PatternBingoModel::SetCards(std::vector<PBCard*> cards) {
    m_vec_cCard = std::move(cards);
    for (size_t id = 0; id < m_vec_cCard.size(); ++id) {
        m_vec_cCard[id]->SetID(static_cast<int32_t>(id));
        m_vec_cCard[id]->vec_cPattern(Patterns());
        m_vec_cCard[id]->Init();
    }
}

PatternBingoModel* PatternBingoModel::Current() { return CurrentModel(); }

namespace {
std::unordered_map<int32_t, PatternBingoModel::Maker>& Makers() {
    // Built on the first call, so RegisterTitle may run while another source file's static objects
    // are still being set up.
    static std::unordered_map<int32_t, PatternBingoModel::Maker> makers;
    return makers;
}
}  // namespace

void PatternBingoModel::RegisterTitle(BingoProtocol::GameType type, Maker maker) {
    // Registering a title a second time replaces its maker.
    Makers()[static_cast<int32_t>(type)] = maker;
}

std::vector<BingoProtocol::GameType> PatternBingoModel::RegisteredTitles() {
    std::vector<BingoProtocol::GameType> titles;
    for (const auto& [type, maker] : Makers()) titles.push_back(static_cast<BingoProtocol::GameType>(type));
    // The map has no order of its own; sorting makes the list come out the same on each run.
    std::sort(titles.begin(), titles.end());
    return titles;
}

PatternBingoModel& PatternBingoModel::ForTitle(BingoProtocol::GameType type) {
    // A living model is returned whatever type is asked for; the type only chooses a maker when
    // there is no model yet. The maker's own return value is handed on, so the maker decides where
    // the model lives.
    if (PatternBingoModel* model = Current()) return *model;
    const auto it = Makers().find(static_cast<int32_t>(type));
    if (it == Makers().end())
        throw std::invalid_argument("no bingo model for title " + std::to_string(static_cast<int32_t>(type)));
    return it->second();
}

PatternBingoModel::~PatternBingoModel() {
    if (attached_) PBNotificationCenter::Instance().DetachAll(this);
    // A newer model may have taken the place meanwhile; clearing the pointer without this test
    // would leave that one unreachable through Current.
    if (CurrentModel() == this) CurrentModel() = nullptr;
}

const PBPattern* PatternBingoModel::PatternByID(int32_t id) const { return FindPattern(Patterns(), id); }

void PatternBingoModel::Free() {
    REDazedurBaseManager::Free();
    if (attached_) PBNotificationCenter::Instance().DetachAll(this);
    // Keeps the destructor from detaching a second time. From here on the model hears no more
    // notices, though the object itself still exists.
    attached_ = false;
    CloseClient();
}

bool PatternBingoModel::HasBonusGame() const {
    const IBonusBook* bonus = BonusBook();
    // Asks for the replayed cards, not for bHasBonusGame. A card whose bonus data is stored but
    // not yet in the sequence does not count, so the answer can change when
    // GameEndSetBonusGameData runs. A title without a book has no bonus game.
    return bonus && !bonus->GetBonusCardIDsSequence().empty();
}

std::vector<int32_t> PatternBingoModel::GetBonusCardIDsSequence() const {
    const IBonusBook* bonus = BonusBook();
    return bonus ? bonus->GetBonusCardIDsSequence() : std::vector<int32_t>{};
}

int32_t PatternBingoModel::BonusGameRound() const {
    const IBonusBook* bonus = BonusBook();
    return bonus ? bonus->BonusGameDataRound() : 0;
}

void PatternBingoModel::SetBonusGameRound(int32_t v) {
    if (IBonusBook* bonus = BonusBook()) bonus->SetBonusGameDataRound(v);
}

int32_t PatternBingoModel::BonusGameCurrentIdx() const {
    const IBonusBook* bonus = BonusBook();
    return bonus ? bonus->BonusCurrentIdx() : 0;
}

void PatternBingoModel::SetBonusGameCurrentIdx(int32_t v) {
    if (IBonusBook* bonus = BonusBook()) bonus->SetBonusCurrentIdx(v);
}

int64_t PatternBingoModel::BonusGameWonAddBaseGameWon(int32_t r_iCardID) {
    // Each call adds the card's win to the running total, so it belongs once to each card shown.
    // The total starts from m_iAllWon, which the game-end, take-win and recovery answers copy into
    // it: from 500, a card that won 120 gives 620. Without a book the total comes back unchanged.
    if (const IBonusBook* bonus = BonusBook())
        m_iCurrentAccumulationWon += bonus->CalculateBonusGameWonCardID(r_iCardID);
    return m_iCurrentAccumulationWon;
}

void PatternBingoModel::EnterBonusGameSendServer() { Request(BingoCommand::EnterBonusGame); }

void PatternBingoModel::BonusGameRecoverInit() { Request(BingoCommand::BonusRecoverInit); }

// ---- requests ----

void PatternBingoModel::NormalBallHitBlackoutJackpot(int32_t r_iCardID) {
    // An id past the cards is logged and not sent.
    if (r_iCardID < 0 || r_iCardID >= kCardCount) {
        PBDebug::LogError("NormalBallHitBlackoutJackpot: card " + std::to_string(r_iCardID) + " is past the cards");
        return;
    }
    PBDebug::LogErrorF("NormalBallHitBlackoutJackpot!!!! Card id {0}", r_iCardID);
    Request(BingoCommand::BlackoutJackpotHit, {{BlackoutJackpotRequest::CardId, Any(r_iCardID)}});
}

bool PatternBingoModel::Request(int32_t command, std::initializer_list<std::pair<uint8_t, Any>> keys) {
    // A command is sent with the same keys each time: its body keeps its entries and only the
    // values are set again. Other keys, or the same in another order, start the body afresh.
    MessageDictionary& d = requestBodies_[command];
    const auto sameKey = [](const auto& have, const auto& want) { return have.first == want.first; };
    // The count is compared first because the tests after it read the first two entries: an empty
    // body stops here. A play with its three keys expects five entries, the player id and the
    // command in front. Only the keys are compared, never the values, so a changed bet keeps the
    // body.
    if (d.Count() != keys.size() + 2 || d.begin()->first != PacketKey::PlayerId ||
        std::next(d.begin())->first != PacketKey::Command ||
        !std::equal(std::next(d.begin(), 2), d.end(), keys.begin(), keys.end(), sameKey)) {
        d.Clear();
    }
    d.Set(PacketKey::PlayerId, Any(m_iPlayerID));
    d.Set(PacketKey::Command, Any(command));
    for (const auto& [key, value] : keys) d.Set(key, value);
    // The result tells whether the request left. TakeWin depends on it to know if it has to send
    // again.
    return Send(KorvaneMessage::OpGameRequest, d);
}

MessageDictionary& PatternBingoModel::RequestBody(int32_t command, std::initializer_list<uint8_t> keys) {
    // The same kept body as in Request, for callers that want to set the values themselves: they
    // take the reference, set each listed key and pass it to SendBody. The body still holds the
    // values of its last use, so a key the caller leaves out would go with its old value.
    MessageDictionary& d = requestBodies_[command];
    const auto sameKey = [](const auto& have, uint8_t want) { return have.first == want; };
    if (d.Count() != keys.size() + 2 || d.begin()->first != PacketKey::PlayerId ||
        std::next(d.begin())->first != PacketKey::Command ||
        !std::equal(std::next(d.begin(), 2), d.end(), keys.begin(), keys.end(), sameKey)) {
        // A fresh body: its keys in order, their values set below and by the caller.
        d.Clear();
        // Empty values are put in first to fix the order of the entries, which the comparison
        // above checks on the next call.
        d.Set(PacketKey::PlayerId, Any());
        d.Set(PacketKey::Command, Any());
        for (uint8_t key : keys) d.Set(key, Any());
    }
    d.Set(PacketKey::PlayerId, Any(m_iPlayerID));
    d.Set(PacketKey::Command, Any(command));
    return d;
}

// The second half of RequestBody: sends the body once the caller has set the remaining values.
bool PatternBingoModel::SendBody(const MessageDictionary& body) { return Send(KorvaneMessage::OpGameRequest, body); }

void PatternBingoModel::Post(int32_t code) { PBNotificationCenter::Instance().PostNotification(this, code); }
void PatternBingoModel::Post(int32_t code, int32_t data) {
    PBNotificationCenter::Instance().PostNotification(this, code, data);
}
void PatternBingoModel::Post(int32_t code, bool data) {
    PBNotificationCenter::Instance().PostNotification(this, code, data);
}

bool PatternBingoModel::AddCredit(uint32_t uiAmount) {
    PBDebug::LogF("AddCredit {}: no credit is added from the game", uiAmount);
    return false;
}

void PatternBingoModel::OnNotify(const Notification& notify) {
    PBDebug::LogF("PBManager recevie OnNotify event MsgCode:{}", notify.m_iMsgCode);
    // While this holds, each notice is dropped before it can change anything, the purely local
    // ones such as ClearCards included.
    if (IsRequestRefused()) return;
    // Read once, before the switch. A play request carries the bet, the card count and the picks,
    // and its answer is scored on the cards as they stand then; the cases that would change one of
    // these are therefore ignored until the answer is in.
    const bool playPending = m_bIsSendPlayRequesetToServer;
    const int32_t* intData = notify.m_data.TryAs<int32_t>();
    switch (notify.m_iMsgCode) {
        case BingoNotice::ChangeCards:
            if (!playPending) Request(BingoCommand::ChangeCards);
            break;
        case BingoNotice::StartDealing:
            // From now on the table shows a round, so the next ClearCardAndInit has something to
            // clear. Without this line it would return at once and the old marks would stay.
            m_bIsCleared = false;
            m_uiMultiPay = 0;
            Post(BingoNotice::BallsReady);
            break;
        case BingoNotice::BetUp:
        case BingoNotice::BetDown:
            if (playPending) break;
            // The bet is stepped first and the shown round cleared after it, so BetChanged finds
            // an empty table that already has the new bet.
            StepBet(notify.m_iMsgCode == BingoNotice::BetUp ? 1 : -1);
            ClearCardAndInit();
            Post(BingoNotice::BetChanged);
            break;
        case BingoNotice::ToggleCard:
        case BingoNotice::CardCountDown:
        case BingoNotice::AllCards:
            if (playPending) break;
            ChangeCardCount(notify.m_iMsgCode);
            ClearCardAndInit();
            Post(BingoNotice::CardsInPlayChanged);
            break;
        case BingoNotice::BuyExtraBall: {
            // The notice has to carry the chosen position as an integer, and there must be a slot
            // left in the array that is written below.
            if (!intData || m_iCurrentExtraBallIdx < 0 || m_iCurrentExtraBallIdx >= ExtraBalls()) break;
            // Kept apart from the array as well, because OnSetWildBall writes it back into the
            // slot once a wild ball is placed.
            m_iTempExtraBallPosition = *intData;
            m_bIsWildBall = false;
            m_ary_iExtraBallPosition[static_cast<size_t>(m_iCurrentExtraBallIdx)] = *intData;
            // The whole array of positions goes out, the slots not yet used as 0, and not just the
            // new position.
            Request(BingoCommand::BuyExtraBall,
                    {{BuyExtraBallRequest::Positions,
                      Any(std::vector<int32_t>(m_ary_iExtraBallPosition.begin(), m_ary_iExtraBallPosition.end()))}});
            break;
        }
        case BingoNotice::UseWinnings: {
            const bool* accept = notify.m_data.TryAs<bool>();
            // Either a true flag or a number other than 0 accepts the offer. Other data, and a
            // refusal, send nothing.
            if ((accept && *accept) || (intData && *intData != 0)) Request(BingoCommand::BuyExtraBallOnLoan);
            break;
        }
        case BingoNotice::SetWildBall:
            // Only one choice is taken for each offer: BuyExtraBallUsingExpress raises the first
            // flag and lowers the second when a wild ball comes.
            if (m_bTriggerWildBall && !m_bIsSendSetWildBallPacketToServer) ChooseWildBall(notify.m_data);
            break;
        case BingoNotice::ChangeDenom:
            // Choosing the current denomination again sends nothing.
            if (const float* denom = notify.m_data.TryAs<float>(); denom && *denom != m_fCurrentDenom)
                ChangeDenomSendServer(*denom);
            break;
        case BingoNotice::ClearCards: ClearCardAndInit(); break;
        case BingoNotice::GameEnd:
            // The book closes its bonus games before the server hears that the base round is over.
            if (IBonusBook* bonus = BonusBook()) bonus->GameEndSetBonusGameData();
            Request(BingoCommand::GameEnd);
            break;
        case BingoNotice::Play:
            // One play at a time: a second one would be staked again before the first is dealt.
            if (m_bIsSendCashOutRequestToServer || playPending) break;
            // Raised before the request goes out. It is lowered by the play's answer, a refusal,
            // the notice of insufficient credit, an unlock, a finished init or recovery, or by
            // WatchAnswers when none of these comes.
            m_bIsSendPlayRequesetToServer = true;
            // Set here rather than left to WatchAnswers, so a count left over from another request
            // cannot cut this wait short.
            answerFramesLeft_ = kAnswerFrames;
            if (BetIndex == MaxbetIndex)
                Tormelis::MissionSystem::MissionEventManager(Tormelis::MissionSystem::MissionType::Maxbet,
                                                             title_.gameType);
            Request(BingoCommand::Play, {{PlayRequest::Bet, Any(m_iBet)},
                                         {PlayRequest::Cards, Any(m_iCurrentCardCount)},
                                         {PlayRequest::Picks, Any(PicksOfSet())}});
            break;
        case BingoNotice::OpenCard:
        case BingoNotice::CloseCard:
            // The data is the card's index, 0 to 3; another value or type is ignored.
            if (playPending || !intData || *intData < 0 || *intData > 3) break;
            if (notify.m_iMsgCode == BingoNotice::OpenCard)
                OpenCard(*intData);
            else
                CloseCard(*intData);
            ClearCardAndInit();
            // The direction of ToggleCard turns only at the ends. Opening the fourth card makes
            // the next toggle close one, closing down to a single card makes it open one, and with
            // two or three cards in play the direction stays.
            if (m_iCurrentCardCount >= 4 || m_iCurrentCardCount <= 1)
                m_bNowIsCloseCardTime = notify.m_iMsgCode == BingoNotice::OpenCard;
            Post(BingoNotice::CardsInPlayChanged);
            break;
        case BingoNotice::CashOut:
            // With no money there is nothing to ask the server for, so the hall is told instead
            // and no wait begins.
            if (m_uiMoney != 0) {
                CashOutRequestSendServer();
                // The count starts only if the call above really put a request in flight.
                if (m_bIsSendCashOutRequestToServer) answerFramesLeft_ = kAnswerFrames;
            } else {
                NoticeGameHallCashOutMoneyIsZero();
            }
            break;
        case BingoNotice::CanAddJackpotCredit: Request(BingoCommand::CanAddJackpotCredit); break;
        case BingoNotice::EndBonusGame: Request(BingoCommand::EndBonusGame); break;
        case BingoNotice::BonusRoundData:
            // A title without a bonus book sends no round data. With one, a missing or other kind
            // of data counts as a ball that is not the final one.
            if (BonusBook()) {
                const bool* finalBall = notify.m_data.TryAs<bool>();
                BonusGameRecordDataSendServer(finalBall && *finalBall);
            }
            break;
        case BingoNotice::BonusRecoverInit: Request(BingoCommand::BonusRecoverInit); break;
        case BingoNotice::BonusRoundEnd:
            if (const IBonusBook* bonus = BonusBook())
                Request(BingoCommand::BonusRoundEnd,
                        {{BonusRoundEndRequest::CardIndex, Any(bonus->BonusCurrentIdx())}});
            break;
        case BingoNotice::SurroundSound: break;  // surround sound: the host does not carry it to the game server
        case BingoNotice::StopDecreaseGageTable: Request(BingoCommand::StopDecreaseGageTable); break;
        case BingoNotice::StartDecreaseGageTable: Request(BingoCommand::StartDecreaseGageTable); break;
        default: break;
    }
}

void PatternBingoModel::ChangeCardCount(int32_t code) {
    // ToggleCard moves up and down between one and four cards, CountDownCards only goes down and
    // then wraps. A code other than these two selects all the cards.
    if (code == BingoNotice::ToggleCard) {
        ToggleCard();
    } else if (code == BingoNotice::CardCountDown) {
        CountDownCards();
    } else {
        // All cards: every card comes into play, so the count and the cards agree.
        m_ary_bSelectCard.fill(true);
        CountSelectedCards();
    }
}

// The choice counts as made before its text is read: a text that names no card and number sends
// nothing, and no other choice is taken for this wild ball.
void PatternBingoModel::ChooseWildBall(const Any& data) {
    // Lowered again by the answer, by a refusal, or by WatchAnswers once its count has run out.
    m_bIsSendSetWildBallPacketToServer = true;
    const std::string* text = data.TryAs<std::string>();
    int32_t card = -1, number = -1;
    bool parsed = false;
    if (text) {
        // The text is "card_number": "2_45" is card 2 and ball 45. Both numbers have to use up
        // their side of the first underscore, so "_45", "2_45x" and "2_4_5" are all refused.
        const auto split = text->find('_');
        if (split != std::string::npos) {
            const char* begin = text->data();
            auto a = std::from_chars(begin, begin + split, card);
            auto b = std::from_chars(begin + split + 1, begin + text->size(), number);
            parsed =
                a.ec == std::errc() && a.ptr == begin + split && b.ec == std::errc() && b.ptr == begin + text->size();
        }
    }
    // A text that parses still needs a card from 0 to 3 and a ball of this title's board. Nothing
    // is stored before this test, so a refused text leaves the earlier card and number in place.
    if (!parsed || card < 0 || card > 3 || number < 1 || number > title_.ballRange) {
        PBDebug::LogError("SYS_SetWildBall data error. Data:" + (text ? *text : std::string("(not text)")));
        return;
    }
    answerFramesLeft_ = kAnswerFrames;
    // OnSetWildBall reads both values when the answer comes: the number is the ball it places, and
    // the card is the one whose wins it moves to the front. The request itself carries only the
    // number.
    m_iWildCardID = card;
    m_iWildBallNumber = number;
    Request(BingoCommand::SetWildBall, {{SetWildBallRequest::Number, Any(number)}});
}

// The server takes an index into the title's set; a denomination the set lacks is not sent.
void PatternBingoModel::ChangeDenomSendServer(float denom) {
    const auto& set = title_.denomSet;
    // The comparison is exact, so the value must be one taken from the set itself and not one
    // worked out by arithmetic.
    const auto it = std::find(set.begin(), set.end(), denom);
    if (it == set.end()) {
        PBDebug::LogError("ChangeDenom: " + NetFormat::ToString(denom) + " is no denomination of this game");
        return;
    }
    // In a set of 10, 50 and 100 the value 50 goes out as index 1. The model's own denomination
    // does not change here but when the GP_ChangeDenom answer brings the index back.
    Request(BingoCommand::ChangeDenom, {{ChangeDenomRequest::DenomIndex, Any(static_cast<int32_t>(it - set.begin()))}});
    m_iLoan = 0;
}

void PatternBingoModel::StepBet(int32_t step) {
    // A title with bet steps fills ArrayBet; an empty array, or one that starts with 0, means the
    // plain bet of 10 to 100 below.
    const bool table = !ArrayBet.empty() && ArrayBet.front() != 0;
    if (table) {
        BetIndex += step;
        // The step wraps at both ends: with steps 0 to 4, going up from 4 gives 0 and going down
        // from 0 gives 4. The clamp after it keeps the index inside ArrayBet even if the limits
        // reach further than the array.
        if (BetIndex > MaxbetIndex) BetIndex = MinbetIndex;
        if (BetIndex < MinbetIndex) BetIndex = MaxbetIndex;
        BetIndex = std::clamp(BetIndex, 0, static_cast<int32_t>(ArrayBet.size()) - 1);
        m_iBet = ArrayBet[static_cast<size_t>(BetIndex)];
    } else {
        // 100 and one step up is 110, which becomes 10; 10 and one step down is 0, which becomes
        // 100.
        m_iBet += 10 * step;
        if (m_iBet > 100) m_iBet = 10;
        if (m_iBet < 10) m_iBet = 100;
    }
}

void PatternBingoModel::SettingBet(int32_t _betIndex) {
    // An index outside the table changes nothing, so the bet and its index always move together
    // here.
    if (_betIndex < 0 || _betIndex >= static_cast<int32_t>(ArrayBet.size())) return;
    m_iBet = ArrayBet[static_cast<size_t>(_betIndex)];
    BetIndex = _betIndex;
}

void PatternBingoModel::CountSelectedCards() {
    m_iCurrentCardCount = static_cast<int32_t>(std::count(m_ary_bSelectCard.begin(), m_ary_bSelectCard.end(), true));
    // An empty selection counts as four, which keeps the count between 1 and 4.
    if (m_iCurrentCardCount == 0) m_iCurrentCardCount = 4;
}

void PatternBingoModel::SetiCardCount(int32_t v) {
    // The count wraps instead of stopping: 0 becomes 4 and 5 becomes 1. Only the number is set
    // here; which cards are selected stays as it was.
    m_iCurrentCardCount = v < 1 ? 4 : (v > 4 ? 1 : v);
    // The log shows the value that was asked for, not the wrapped one.
    if (!title_.logsCardCountSet) return;
    if (v < 1)
        PBDebug::LogErrorF("Card Count set222 {0}", v);
    else if (v > 4)
        PBDebug::LogErrorF("Card Count set3333 {0}", v);
    else
        PBDebug::LogErrorF("Card Count set {0}", v);
}

void PatternBingoModel::OpenCard(int32_t id) {
    // An id outside the four cards is ignored, as in CloseCard, because it indexes the selection
    // directly.
    if (id < 0 || id > 3) return;
    m_ary_bSelectCard[static_cast<size_t>(id)] = true;
    CountSelectedCards();
}

void PatternBingoModel::CloseCard(int32_t id) {
    if (id < 0 || id > 3) return;
    m_ary_bSelectCard[static_cast<size_t>(id)] = false;
    CountSelectedCards();
}

void PatternBingoModel::ToggleCard() {
    // Card 0 is never closed here. With all four cards open and the flag set, calls close cards 1,
    // 2 and 3 in turn; at one card the flag falls, and the next calls open 1, 2 and 3 again until
    // four cards raise it. The counts run 3, 2, 1, 2, 3, 4.
    if (m_bNowIsCloseCardTime) {
        for (int32_t id = 1; id < 4; ++id) {
            if (!m_ary_bSelectCard[static_cast<size_t>(id)]) continue;
            CloseCard(id);
            if (m_iCurrentCardCount >= 4 || m_iCurrentCardCount <= 1) m_bNowIsCloseCardTime = false;
            return;
        }
    } else {
        for (int32_t id = 0; id < 4; ++id) {
            if (m_ary_bSelectCard[static_cast<size_t>(id)]) continue;
            PBDebug::Log("Card id:" + std::to_string(id) + " was closed. Open it now");
            OpenCard(id);
            if (m_iCurrentCardCount == 4) m_bNowIsCloseCardTime = true;
            return;
        }
    }
}

// One card fewer, from one back to four; the cards in play follow the count (the last card in
// play leaves), so the play charges for exactly the cards it deals.
void PatternBingoModel::CountDownCards() {
    if (m_iCurrentCardCount <= 1) {
        m_ary_bSelectCard.fill(true);
    } else {
        // The highest card in play leaves first: of cards 0, 1 and 3, card 3 goes and the count
        // becomes 2.
        for (int32_t id = 3; id >= 0; --id) {
            if (!m_ary_bSelectCard[static_cast<size_t>(id)]) continue;
            m_ary_bSelectCard[static_cast<size_t>(id)] = false;
            break;
        }
    }
    CountSelectedCards();
}

void PatternBingoModel::Init() {
    // Resets what belongs to one round. The code below leaves the bet, the money, the credit, the
    // card numbers and the selected cards alone, as these live on from round to round.
    REDazedurBaseManager::Init();
    for (size_t b = 0; b < kBalls; ++b) {
        m_ary2_iWonPatternIDSeq[b].clear();
        m_ary2_iWonCardIDSeq[b].clear();
        m_ary2_iWonPatternPaySeq[b].clear();
        m_vec_iBestCardSeq[b].clear();
    }
    m_ary_iBestCardFinalSeq.fill(-1);
    // The arrays have a slot per ball or per extra ball and are written only for balls that were
    // drawn. Without these fills a short round would still show results of a longer one before it.
    m_ary_iResidualWonPay.fill(0);
    m_ary_iSumEachBallCardWon.fill(0);
    m_ary2_iBestPossibleCardRank.fill({0, 0, 0});
    m_ary_bAllScenarioWon.fill(false);
    m_ary_bSqueeze.fill(false);
    m_iCurrentCompareIdx = m_iCurrentCompareBallIdx = m_iBallMaxPay = 0;
    // Card ids start at 0, so -1 says that no card has been chosen yet.
    m_iWildBestPossibleCardID = -1;
    m_ary_iExtraBallPosition.fill(0);
    m_bCanPlayExtraBall = m_bTriggerWildBall = m_bIsSendSetWildBallPacketToServer = m_bIsShowLoanDialog = false;
    m_bHasBeenTakeWin = m_bHasBeenAddBonusTotalWonToAllWon = false;
    m_iCurrentTotalBallIdx = m_iCurrentExtraBallIdx = m_iLoan = m_iNextExtraBallCredit = m_iTempExtraBallPosition = 0;
    m_iRecoverWildBallPos = m_iPreAllPossible = m_iCurrentAccumulationWon = 0;
    m_iPossibleCandidate = -1;
    // Holds for a round that starts without a loan. Recovery lowers it again after its Init when
    // the record carries a loan.
    m_bFirstUseLoan = true;
    // The logs are emptied with the round, so StartRoundLogs has to run after Init, as it does in
    // SpinUsingExpress.
    m_sbExtraBallLog.clear();
    m_sbGameEndLog.clear();
    m_sbSpin.clear();
    m_sbWildPosLog.clear();
}

void PatternBingoModel::ClearCardAndInit() {
    // Several bet or card changes in a row clear the table only once. StartDealing lowers the flag
    // when a new round begins.
    if (m_bIsCleared) return;
    for (auto& card : m_vec_cCard) card->ClearMark();
    Init();
    m_bIsCleared = true;
}

void PatternBingoModel::TakeWin() {
    if (m_bHasBeenTakeWin) return;
    // A take-win that did not leave is not done: a later call sends it again.
    if (!Request(BingoCommand::TakeWin)) return;
    // The round is over, so nothing is left to be won in it.
    m_iAllPossible = 0;
    // Written into the round's log, which keeps its buffer from round to round, and logged from there.
    const size_t creditAt = m_sbGameEndLog.size();
    fmt::format_to(std::back_inserter(m_sbGameEndLog), "Credit:{} \t Money:{}: \t All CardWon:{}\n", m_uiTotalCredit,
                   m_uiMoney, m_iAllCardWon);
    const size_t wonAt = m_sbGameEndLog.size();
    fmt::format_to(std::back_inserter(m_sbGameEndLog), "All Won:{} \t All ExtraWon:{}: \t Loan:{}\n", m_iAllWon,
                   m_iAllExtraWon, m_iLoan);
    // The view is taken after the last append, as an append may move the text to another buffer.
    // Each line is cut out by its start offset, and the - 1 drops its line break from the log.
    const std::string_view lines = m_sbGameEndLog;
    PBDebug::Log(lines.substr(creditAt, wonAt - creditAt - 1));
    PBDebug::Log(lines.substr(wonAt, lines.size() - wonAt - 1));
    // With a bonus game the flag stays down, so the wins can be taken again after the bonus.
    if (!HasBonusGame()) m_bHasBeenTakeWin = true;
}

std::string PatternBingoModel::DumpLogText(const std::string& sGameState) const {
    // The order follows the round: cards, start, extra balls, card count, wild positions. The
    // buffers are emptied by Init, so the text has to be made before the table is cleared.
    std::string text = "\n---------------------------- Dump Log ----------------------------\n";
    text += "Current Game State:" + sGameState + "\n";
    text += m_sbCardNumbers + "\n";
    text += m_sbSpin + "\n";
    text += m_sbExtraBallLog + "\n";
    text += "Pick card count:" + std::to_string(m_iCurrentCardCount) + "\n";
    text += "Multiplier\n";
    text += m_sbWildPosLog + "\n";
    text += "------------------------------------------------------------------";
    return text;
}

void PatternBingoModel::DumpLog(const std::string& sGameState) const { PBDebug::WriteLog(DumpLogText(sGameState)); }

void PatternBingoModel::CashOutFlow() {
    // The table is cleared in any case; the request follows only when there is money to pay out.
    ClearCardAndInit();
    if (m_uiMoney != 0) Request(BingoCommand::CashOut);
}

// ---- packets ----

void PatternBingoModel::Update() {
    REDazedurBaseManager::Update();
    WatchAnswers();
    ProcessOneGamePacket();
}

// A play, wild-ball choice or cash-out whose answer was lost does not hold the round: after the
// wait the flags are cleared and a warning lets the flow go on.
void PatternBingoModel::WatchAnswers() {
    // With nothing in flight the count is dropped, so the next request starts with a full wait.
    if (!AwaitsAnswer()) {
        answerFramesLeft_.reset();
        return;
    }
    // Covers a request that went in flight without setting the count itself.
    if (!answerFramesLeft_) answerFramesLeft_ = kAnswerFrames;
    // The wait is counted in calls of Update, not in time. With 3 left, two calls bring it to 2
    // and 1 and return; the third reaches 0 and gives the request up.
    if (--*answerFramesLeft_ > 0) return;
    answerFramesLeft_.reset();
    // One count serves all three requests, so they are given up together.
    m_bIsSendPlayRequesetToServer = m_bIsSendSetWildBallPacketToServer = m_bIsSendCashOutRequestToServer = false;
    PBDebug::LogWarning("no answer from the game server; the request is dropped");
    Post(BingoNotice::ErrorCode, kWarningNoAnswer);
}

void PatternBingoModel::ServerPacketIn(const MessageDictionary& d) {
    REDazedurBaseManager::ServerPacketIn(d);
    // Read outside the try because the catch below needs it. A packet without a kind is therefore
    // not refused here: its exception goes on to the caller.
    const int32_t kind = NeedInt(d, PacketKey::Kind);
    try {
        // Handlers report a bad packet with std::invalid_argument, and only that type is caught
        // below; a check that throws something else would pass through. OnRecover catches its own
        // exceptions, so a refused recovery does not get this far.
        ApplyPacket(d);
    } catch (const std::invalid_argument& e) {
        // Every handler reads the whole packet before it changes anything, so the model is as it
        // was. The answer did arrive: the request it answers is no longer in flight.
        if (kind == PacketKind(udeServerPacketHeader::GP_GamePlay)) m_bIsSendPlayRequesetToServer = false;
        if (kind == PacketKind(udeServerPacketHeader::GP_SetWildBall)) m_bIsSendSetWildBallPacketToServer = false;
        if (kind == PacketKind(udeServerPacketHeader::GP_TakeWinOver)) m_bIsSendCashOutRequestToServer = false;
        PBDebug::LogError("game packet " + std::to_string(kind) + " refused: " + e.what());
        Post(BingoNotice::ErrorCode, kWarningPacketRefused);
    }
}

void PatternBingoModel::ApplyPacket(const MessageDictionary& d) {
    const int32_t kind = NeedInt(d, PacketKey::Kind);
    // Keeps the value from before this packet, so a listener can compare it with the new one. Any
    // packet moves it on, even one that leaves the totals alone, and Init puts it back to 0 when a
    // play starts a round.
    m_iPreAllPossible = m_iAllPossible;
    switch (kind) {
        case PacketKind(udeServerPacketHeader::GP_Recover): OnRecover(d); break;
        case PacketKind(udeServerPacketHeader::GP_ChangeCard):
            ChangeCardUsingExpress(NeedBytes(d, ChangeCardReply::Cards));
            Post(BingoNotice::CardsChanged);
            break;
        case PacketKind(udeServerPacketHeader::GP_GamePlay): OnGamePlay(d); break;
        case PacketKind(udeServerPacketHeader::GP_BuyExtraBall): OnBuyExtraBall(d); break;
        case PacketKind(udeServerPacketHeader::GP_SetWildBall): OnSetWildBall(d); break;
        case PacketKind(udeServerPacketHeader::GP_ShowLoan):
            m_bIsShowLoanDialog = true;
            Post(BingoNotice::LoanOffer);
            break;
        case PacketKind(udeServerPacketHeader::GP_Insufficient_credit):
            // This is the server's answer to a play it did not accept; without it the model would
            // ignore bets and card changes until the wait ran out.
            m_bIsSendPlayRequesetToServer = false;
            Post(BingoNotice::ErrorCode, kWarningInsufficientCredit);
            break;
        case PacketKind(udeServerPacketHeader::GP_GameEnd): OnGameEnd(d); break;
        case PacketKind(udeServerPacketHeader::GP_ChangeDenom): {
            const int32_t index = NeedInt(d, ChangeDenomReply::DenomIndex);
            // An index outside the title's set is dropped without a notice, and the denomination
            // stays.
            if (index < 0 || index >= static_cast<int32_t>(title_.denomSet.size())) break;
            m_fCurrentDenom = title_.denomSet[static_cast<size_t>(index)];
            // The server counts every denomination as 1.0, so its credit, and the host's, stay as
            // they were; a title whose own set is in cents (10 to 1000) would divide the credit
            // by it.
            m_iAllWon = 0;
            Post(BingoNotice::CreditChanged);
            Post(BingoNotice::DenomChanged);
            break;
        }
        case PacketKind(udeServerPacketHeader::GP_ShowWildBall): OnShowWildBall(d); break;
        case PacketKind(udeServerPacketHeader::GP_InitFinish): OnInitFinish(d); break;
        case PacketKind(udeServerPacketHeader::GP_TakeWinOver): {
            // Both amounts are read before either is stored, so a packet with only one of them
            // changes nothing.
            const uint64_t credit = NeedMoney(d, TakeWinOverReply::Credit);
            const uint64_t money = NeedMoney(d, TakeWinOverReply::Money);
            m_uiTotalCredit = credit;
            m_uiMoney = money;
            m_bIsSendCashOutRequestToServer = false;
            // Copied before the bonus total is added below, so BonusGameWonAddBaseGameWon can
            // count up from the win of the base round.
            m_iCurrentAccumulationWon = m_iAllWon;
            // Adds the bonus total at most once per round, as Init is what lowers the flag.
            // OnGameEnd raises it for a round with bonus cards, and the total is then added by
            // GP_EndBonusGameDone instead.
            if (!m_bHasBeenAddBonusTotalWonToAllWon && !HasBonusGame() && BonusBook()) {
                m_iAllWon += BonusBook()->iTotalBonusGameWon();
                m_bHasBeenAddBonusTotalWonToAllWon = true;
            }
            CloseRound(PacketReader::Bool(d, TakeWinOverReply::CreditLimitReached).value_or(false));
            Post(BingoNotice::TakeWinDone);
            break;
        }
        case PacketKind(udeServerPacketHeader::GP_ExpressChangeCredit): {
            const uint64_t credit = NeedMoney(d, CreditChangeReply::Credit);
            const uint64_t money = NeedMoney(d, CreditChangeReply::Money);
            // Read with the amounts, before they are stored, because a packet without it must not
            // change the credit either.
            const bool closeLoan = NeedBool(d, CreditChangeReply::CloseLoanDialog);
            m_uiTotalCredit = credit;
            m_uiMoney = money;
            if (closeLoan) {
                Post(BingoNotice::LoanOfferWithdrawn);
                m_bIsShowLoanDialog = false;
            }
            Post(BingoNotice::CreditChanged);
            break;
        }
        case PacketKind(udeServerPacketHeader::GP_ExpressLoginDone):
            if (NeedBool(d, LoginDoneReply::Accepted))
                Request(BingoCommand::Init);
            else
                m_bIsPlayerDisconnect = true;
            // The book is fetched only after the renewal, so it is the renewed one that gets
            // emptied. This happens for a refused login too.
            RenewBonusBook();
            if (IBonusBook* bonus = BonusBook()) bonus->InitAllResults();
            break;
        case PacketKind(udeServerPacketHeader::GP_EndBonusGameDone):
            if (IBonusBook* bonus = BonusBook()) {
                // The total has to be read before InitAllResults forgets the cards it is made of.
                m_iAllWon += bonus->iTotalBonusGameWon();
                bonus->InitAllResults();
            }
            Post(BingoNotice::BonusGameFinished);
            break;
        case PacketKind(udeServerPacketHeader::GP_BonusGameRecoverInitDone): OnBonusRecoverInitDone(d); break;
        case PacketKind(udeServerPacketHeader::GP_ExpressLockType): {
            const int32_t type = NeedInt(d, LockTypeReply::Type);
            m_eLimitLockType = static_cast<udeLimitLockType>(type);
            // Held until the server lifts its lock in OnUnlock.
            m_bIsServerError = true;
            PBDebug::LogWarning("Server Lock. Limit Lock Type:" + std::to_string(type));
            Post(BingoNotice::UI_Lock, type);
            break;
        }
        case PacketKind(udeServerPacketHeader::GP_ExpressUnLockType): OnUnlock(NeedInt(d, LockTypeReply::Type)); break;
        case PacketKind(udeServerPacketHeader::GP_GageTableInfo): {
            const engine::Any* gauge = d.Find(GageTableReply::Gauge);
            const double* value = gauge ? gauge->TryAs<double>() : nullptr;
            if (!value) throw std::invalid_argument("packet key 11 missing or mistyped");
            const bool notify = NeedBool(d, GageTableReply::Notify);
            // The shown value is needed only when the packet asks for a notice. It is read before
            // the gauge is stored, so a packet that lacks it is refused whole.
            const int32_t shown = notify ? NeedInt(d, GageTableReply::Value) : 0;
            m_dCurrentGageTable = *value;
            if (notify) Post(BingoNotice::GageTableInfo, shown);
            break;
        }
        case PacketKind(udeServerPacketHeader::GP_StopAccumulationGageTable):
            Post(BingoNotice::StopAccumulationGageTable);
            break;
        case PacketKind(udeServerPacketHeader::GP_ConfirmCandidate): Post(BingoNotice::MiniGameStart); break;
        case PacketKind(udeServerPacketHeader::GP_ZorbaneSoundScript):
            Post(BingoNotice::UI_ZorbaneSoundScript, NeedInt(d, SoundScriptReply::Delay));
            break;
        case PacketKind(udeServerPacketHeader::GP_BingoSoundSurroundSound):
            Post(BingoNotice::BingoSurroundSound, NeedInt(d, SoundScriptReply::Delay));
            break;
        case RefusedReply::Kind: OnRefused(d); break;
        // A kind not handled above goes to the title, which reads its own packets there. Throwing
        // std::invalid_argument refuses the packet there as well.
        default: TitlePacketIn(kind, d); break;
    }
}

// The server lifted its lock; an initial-machine unlock starts the table over.
void PatternBingoModel::OnUnlock(int32_t type) {
    // Whatever play was waiting when the lock came is given up; the player has to start again.
    m_bIsSendPlayRequesetToServer = false;
    m_bIsServerError = false;
    if (type == static_cast<int32_t>(udeMachineLockType::InitialMachine)) {
        m_iBet = 1;
        m_fCurrentDenom = m_fMinSettingDenom;
        Init();
        // Marks are wiped only when a round is still on the table. Afterwards the flag tells
        // ClearCardAndInit that there is nothing more to clear.
        if (!m_bIsCleared) {
            for (PBCard* card : m_vec_cCard) card->ClearMark();
            Init();
            m_bIsCleared = true;
        }
    }
    PBDebug::LogWarning("Server Unlock Type:" + std::to_string(type));
    Post(BingoNotice::UI_UNLOCK, type);
    // A shift change reported during the lock is announced after the unlock notice. Only
    // ApplyShiftState with state 1 lowers the flag.
    if (m_bIsChageShift) {
        PBDebug::Log("System Change shift state:1");
        Post(BingoNotice::ShiftChange, int32_t{1});
    }
}

void PatternBingoModel::OnBonusRecoverInitDone(const MessageDictionary& d) {
    // The sender may box this value as a number or as a flag; either form that is not 0 or false
    // allows the bonus to go on. Without the key the answer is no.
    const bool resume = PacketReader::Integer(d, BonusRecoverReply::CanResume).value_or(0) != 0 ||
                        PacketReader::Bool(d, BonusRecoverReply::CanResume).value_or(false);
    if (resume) {
        if (IBonusBook* bonus = BonusBook()) {
            // The title's part first: it may refuse the answer before anything changed.
            ReadBonusRecoverProgress(d);
            // A key the answer leaves out keeps the progress the book already has.
            bonus->SetBonusGameDataRound(
                PacketReader::Int32(d, BonusRecoverReply::Round).value_or(bonus->BonusGameDataRound()));
            bonus->SetBonusCurrentIdx(
                PacketReader::Int32(d, BonusRecoverReply::CardIndex).value_or(bonus->BonusCurrentIdx()));
        }
    }
    // The count of the shown win starts again from the stored total, whether or not the bonus
    // resumes.
    m_iCurrentAccumulationWon = m_iAllWon;
    Post(BingoNotice::BonusRecoverAnswer, resume);
}

void PatternBingoModel::RecoverCardCount(int32_t cardCount, const std::vector<bool>& picks) {
    // Unlike SetiCardCount this does not wrap: a recorded 0 becomes 1, and a number past the cards
    // becomes the highest count.
    m_iCurrentCardCount = std::clamp(cardCount, 1, kCardCount);
    // Copies as many picks as both lists have; cards past the end of a short list keep their
    // selection.
    for (size_t k = 0; k < m_ary_bSelectCard.size() && k < picks.size(); ++k) m_ary_bSelectCard[k] = picks[k];
}

void PatternBingoModel::OnRefused(const MessageDictionary& d) {
    // A refusal without a command gives -1, which matches none of the tests below: no flag is
    // lowered, but the notice still goes out. Otherwise only the refused request is released,
    // while another one in flight goes on waiting.
    const int32_t command = PacketReader::Int32(d, RefusedReply::Command).value_or(-1);
    if (command == BingoCommand::Play) m_bIsSendPlayRequesetToServer = false;
    if (command == 9) m_bIsSendSetWildBallPacketToServer = false;  // the wild ball is still offered
    if (command == 20) m_bIsSendCashOutRequestToServer = false;
    PBDebug::LogWarning("the game server refused command " + std::to_string(command));
    Post(BingoNotice::ErrorCode, kWarningRequestRefused);
}

void PatternBingoModel::ChangeCardUsingExpress(const std::vector<uint8_t>& block) {
    // The length is tested before the first number is written, so a short block leaves the old
    // cards whole. A longer block is accepted and its tail ignored.
    if (block.size() < CardNumbers()) throw std::invalid_argument("card block shorter than the card set");
    for (size_t i = 0; i < CardNumbers(); ++i) m_ary_uiCardNumber[i] = block[i];
    // The cards are filled before the notice below is posted, so a listener that reads them gets
    // the new numbers.
    FillCards(m_ary_uiCardNumber);
    m_sbCardNumbers = "[ChangeCard]:";
    for (uint32_t number : m_ary_uiCardNumber) m_sbCardNumbers += std::to_string(number) + "\t";
    PBDebug::Log(m_sbCardNumbers);
    Post(BingoNotice::CardsChanged);
}

void PatternBingoModel::FillCards(const std::vector<uint32_t>& numbers) {
    for (size_t k = 0; k < m_vec_cCard.size(); ++k) {
        PBCard& card = *m_vec_cCard[k];
        card.Init();
        // Each card has 15 numbers, stored column by column with three to a column. Cell 7 of card
        // 1 is numbers[22] and goes to column 2, ball 1. The list must therefore hold 15 numbers
        // for each card; both callers pass one of the full length.
        for (size_t cell = 0; cell < 15; ++cell)
            card.ary_tBingoCols()[cell / 3].ary_iBalls[cell % 3] = static_cast<int32_t>(numbers[k * 15 + cell]);
        // Called once all the columns are filled, since it works on the card as a whole.
        card.SetCardNumber();
    }
    OnCardNumbers(numbers);
}

void PatternBingoModel::ApplyShiftState(int32_t state) {
    // States 0 and 2 open a shift change and announce it; state 1 ends it without a notice. Other
    // values are ignored.
    if (state == 0 || state == 2) {
        m_bIsChageShift = true;
        Post(BingoNotice::ShiftChange, state);
    } else if (state == 1) {
        m_bIsChageShift = false;
    }
}

void PatternBingoModel::OnInitFinish(const MessageDictionary& d) {
    // The four values the init cannot do without are read here, before the first change. Every
    // later key is optional and leaves a default or the present value when it is missing.
    const std::vector<uint8_t>& cards = NeedBytes(d, InitFinishReply::Cards);
    if (cards.size() < CardNumbers()) throw std::invalid_argument("card block shorter than the card set");
    const uint64_t credit = NeedMoney(d, InitFinishReply::Credit);
    const uint64_t money = NeedMoney(d, InitFinishReply::Money);
    const auto switches = PacketReader::BoolArray(d, InitFinishReply::DenomSwitches);
    if (switches) {
        // The first denomination that is switched on becomes the current one: with off, off, on it
        // is the one at index 2. With none switched on the current one stays.
        for (size_t i = 0; i < switches->size() && i < title_.denomSet.size(); ++i)
            if ((*switches)[i]) {
                m_fCurrentDenom = title_.denomSet[i];
                break;
            }
        SettingDenomIndex(*switches);
    }
    if (auto min = PacketReader::Integer(d, InitFinishReply::MinDenom)) m_fMinSettingDenom = static_cast<float>(*min);
    if (auto jackpot = PacketReader::Bool(d, InitFinishReply::UseZorbaneJackpot)) m_bIsUseZorbaneJackpot = *jackpot;
    m_bIsSendPlayRequesetToServer = false;
    // The key alone starts the sequence number over; its value is not read.
    if (d.ContainsKey(InitFinishReply::ResetGameSeqNo)) SetiGameSeqNo(0);
    if (auto shift = PacketReader::Int32(d, InitFinishReply::ShiftState)) ApplyShiftState(*shift);
    iGageTableQualify = PacketReader::Int32(d, InitFinishReply::GageTableQualify).value_or(iGageTableQualify);
    m_bIsServerError = PacketReader::Bool(d, InitFinishReply::ServerError).value_or(false);
    // The lock notice is posted even though the init goes on; -1 tells the listener that the
    // packet gave no error data.
    if (m_bIsServerError) Post(BingoNotice::UI_Lock, PacketReader::Int32(d, InitFinishReply::ErrorData).value_or(-1));
    ChangeCardUsingExpress(cards);
    // In this reply key 11 is the money and key 12 the credit.
    m_uiTotalCredit = credit;
    m_uiMoney = money;
    OnInitFinishApplied();
    Post(BingoNotice::CreditChanged);
    Post(BingoNotice::CardsChanged);
    // False says that the table starts fresh; OnRecover posts the same code with true.
    Post(BingoNotice::UI_GP_Init_Finish, false);
    m_bInitDone = true;
}

PatternBingoModel::BonusCards PatternBingoModel::ReadBonusCards(const MessageDictionary& d, uint8_t idsKey,
                                                                uint8_t winsKey, uint8_t ballsKey,
                                                                bool lastOnly) const {
    const std::vector<int32_t>& ids = NeedInts(d, idsKey);
    const std::vector<int32_t>& wins = NeedInts(d, winsKey);
    const std::vector<int32_t>& balls = NeedInts(d, ballsKey);
    // The wins and balls of all cards lie one after the other in two flat lists, kBonusRounds wins
    // and this many balls to a card.
    const size_t perCard = static_cast<size_t>(title_.bonusBallsPerCard);
    BonusCards cards;
    // The answer to an extra or wild ball names all cards triggered so far but brings data only
    // for the newest, which is last. For ids 2, 0 only card 0 is read. An empty list gives no
    // cards.
    const size_t first = lastOnly && !ids.empty() ? ids.size() - 1 : 0;
    for (size_t i = first; i < ids.size(); ++i) {
        // Counts from the first card read, not from the first id, as the flat lists begin with
        // that card's data. In the example of ids 2, 0 card 0 has i = 1 but k = 0, so its wins
        // start at index 0.
        const size_t k = i - first;
        if (ids[i] < 0 || ids[i] >= kCardCount)
            throw std::invalid_argument("bonus card id " + std::to_string(ids[i]) + " past the cards");
        // Checked for each card before its slices are cut, because the iterators below would
        // otherwise run past the lists.
        if (wins.size() < (k + 1) * kBonusRounds || balls.size() < (k + 1) * perCard)
            throw std::invalid_argument("bonus data of card " + std::to_string(ids[i]) + " shorter than its rounds");
        const auto ballsFrom = balls.begin() + static_cast<std::ptrdiff_t>(k * perCard);
        // 0 is an empty slot of a bonus round.
        for (auto it = ballsFrom; it != ballsFrom + static_cast<std::ptrdiff_t>(perCard); ++it)
            if (*it != 0) NeedBall(*it, ballsKey, title_.ballRange);
        const auto winsFrom = wins.begin() + static_cast<std::ptrdiff_t>(k * kBonusRounds);
        cards.push_back({ids[i],
                         std::vector<int32_t>(winsFrom, winsFrom + kBonusRounds),
                         std::vector<int32_t>(ballsFrom, ballsFrom + static_cast<std::ptrdiff_t>(perCard)),
                         {}});
    }
    return cards;
}

PatternBingoModel::BonusCards PatternBingoModel::ReadBonusLevels(const MessageDictionary& d, uint8_t idsKey,
                                                                 uint8_t winsKey, uint8_t textsKey,
                                                                 bool lastOnly) const {
    const std::vector<int32_t>& ids = NeedInts(d, idsKey);
    const std::vector<int32_t>& wins = NeedInts(d, winsKey);
    const std::vector<std::string> texts =
        lastOnly ? std::vector<std::string>{NeedText(d, textsKey)} : NeedTexts(d, textsKey);
    const size_t first = lastOnly && !ids.empty() ? ids.size() - 1 : 0;
    // Every card that is read needs exactly one text. With lastOnly there is always one text, so
    // an empty id list is refused here as well.
    if (ids.size() - first != texts.size())
        throw std::invalid_argument("bonus texts of " + std::to_string(texts.size()) + " cards for " +
                                    std::to_string(ids.size() - first));
    const IBonusBook* book = BonusBook();
    BonusCards cards;
    // The place in the flat list of wins where the next card begins. A first text with two '|' has
    // three levels and takes wins 0 to 2; a second text without one takes win 3.
    size_t next = 0;
    for (size_t i = first; i < ids.size(); ++i) {
        if (ids[i] < 0 || ids[i] >= kCardCount)
            throw std::invalid_argument("bonus card id " + std::to_string(ids[i]) + " past the cards");
        const std::string& text = texts[i - first];
        // One win per level; an extra or wild ball's answer holds the wins of its one card.
        const size_t levels =
            lastOnly ? wins.size() : 1 + static_cast<size_t>(std::count(text.begin(), text.end(), '|'));
        if (next + levels > wins.size())
            throw std::invalid_argument("bonus wins of card " + std::to_string(ids[i]) + " shorter than its levels");
        std::vector<int32_t> cardWins(wins.begin() + static_cast<std::ptrdiff_t>(next),
                                      wins.begin() + static_cast<std::ptrdiff_t>(next + levels));
        next += levels;
        // Asked while the packet is still being read, so a text the book cannot store refuses the
        // packet before the round has changed.
        if (book) book->CheckBonusLevels(text, cardWins);
        cards.push_back({ids[i], std::move(cardWins), {}, text});
    }
    return cards;
}

template <class Reply>
PatternBingoModel::BonusCards PatternBingoModel::ReadTriggeredBonusCards(const MessageDictionary& d,
                                                                         bool lastOnly) const {
    // Without the flag the other bonus keys are not looked at, so a packet for a round with no
    // bonus may leave them out.
    if (!PacketReader::Bool(d, Reply::HasBonusGame).value_or(false)) return {};
    if (title_.bonusKind == BonusKind::Levels)
        return ReadBonusLevels(d, Reply::BonusCardIds, Reply::BonusWins, Reply::BonusBalls, lastOnly);
    return ReadBonusCards(d, Reply::BonusCardIds, Reply::BonusWins, Reply::BonusBalls, lastOnly);
}

void PatternBingoModel::StoreBonusCards(const BonusCards& cards) {
    IBonusBook* bonus = BonusBook();
    // A title without a book drops the bonus data; the base round goes on as usual.
    if (!bonus) return;
    for (size_t i = 0; i < cards.size(); ++i) {
        const BonusCard& card = cards[i];
        if (title_.bonusKind == BonusKind::Levels) {
            bonus->SetBonusLevels(card.levels, card.wins, card.id);
            // Added up only for the log line, in 64 bits so that many large wins cannot overflow.
            int64_t won = 0;
            for (int32_t w : card.wins) won += w;
            PBDebug::LogWarningF("Bonus Round:{} ID:{} \t TotalWon:{}", i, card.id, won);
            continue;
        }
        // Takes the card's 15 numbers from the model, 30 to 44 for card 2. The card numbers have
        // to be the round's own by now, which is why recovery stores them before its bonus cards.
        const auto numbers = m_ary_uiCardNumber.begin() + card.id * 15;
        bonus->SetBonusData(card.wins, card.balls, card.id, std::vector<int32_t>(numbers, numbers + 15));
    }
}

PatternBingoModel::WinTotals PatternBingoModel::ReadWinTotals(const MessageDictionary& d, const WinTotalKeys& keys) {
    // Reading is kept apart from SetWinTotals so that a handler can refuse the packet over a
    // missing total before it stores the first one.
    return {NeedMoney(d, keys.cardWon),  NeedMoney(d, keys.extraWon),   NeedMoney(d, keys.allWon),
            NeedMoney(d, keys.possible), NeedMoney(d, keys.jackpotWon), NeedMoney(d, keys.cardAndBonusWon)};
}

void PatternBingoModel::SetWinTotals(const WinTotals& totals) {
    m_iAllCardWon = totals.cardWon;
    m_iAllExtraWon = totals.extraWon;
    m_iAllWon = totals.allWon;
    m_iAllPossible = totals.possible;
    m_iAllJackpotWon = totals.jackpotWon;
    m_iAllCardAndBonusWon = totals.cardAndBonusWon;
}

void PatternBingoModel::OnGamePlay(const MessageDictionary& d) {
    // Any answer ends the wait, even one that is refused further down.
    m_bIsSendPlayRequesetToServer = false;
    const uint64_t money = NeedMoney(d, PlayReply::Money);
    const uint64_t credit = NeedMoney(d, PlayReply::Credit);
    const std::vector<int32_t>& balls = NeedInts(d, PlayReply::Balls);
    // At least 30 balls are needed, but more are accepted: each is range-checked, while only the
    // first 30 are dealt.
    if (balls.size() < static_cast<size_t>(kDealtBalls)) throw std::invalid_argument("fewer than 30 dealt balls");
    for (int32_t ball : balls) NeedBall(ball, PlayReply::Balls, title_.ballRange);
    const WinTotals totals = ReadWinTotals(d, PlayReply::WinTotals);
    const uint64_t price = NeedMoney(d, PlayReply::ExtraBallPrice);
    const int32_t bestCard = NeedInt(d, PlayReply::BestCard);
    // -1 stands for no best card. It is allowed here, and OfferExtraBall tests for it before using
    // it as an index.
    if (bestCard < -1 || bestCard >= kCardCount)
        throw std::invalid_argument("best card " + std::to_string(bestCard) + " past the cards");
    const bool nextFree = NeedBool(d, PlayReply::NextExtraIsFree);
    const BonusCards bonusCards = ReadTriggeredBonusCards<PlayReply>(d, false);
    // A bonus decided in levels must also bring its results array. Only its presence and type are
    // tested; the value itself is not used here.
    if (!bonusCards.empty() && title_.bonusKind == BonusKind::Levels) NeedInts(d, PlayReply::BonusResults);
    // Checked after the rest, as a title may take the answer's cards here.
    if (!AcceptPlayedCards(d)) {
        // The model locks itself, as it cannot score balls on cards that differ from the server's.
        // Nothing of the answer has been stored at this point.
        m_bIsLock = true;
        Post(BingoNotice::ErrorCode, kWarningCardsOutOfStep);
        return;
    }

    if (auto seq = PacketReader::Int32(d, PlayReply::GameSeqNo)) SetiGameSeqNo(*seq);
    // A play starts afresh: a round restored earlier no longer decides what may be bought.
    m_iRecoverType = RecoverType::None;
    // The last round's bonus cards go before StoreBonusCards adds this round's. In the other order
    // the new ones would be lost.
    if (IBonusBook* bonus = BonusBook()) bonus->InitAllResults();
    m_uiMoney = money;
    m_vec_iNormalBalls = balls;
    SetWinTotals(totals);
    m_uiExtraBallCredit = price;
    // A short or missing list leaves the rest at 0, which QueryMultiplier then reports for those
    // balls.
    m_ary_uiMultiPier.fill(0);
    if (const std::vector<int32_t>* multipliers = PacketReader::Int32ArrayOf(d, PlayReply::Multipliers))
        for (size_t i = 0; i < static_cast<size_t>(ExtraBalls()) && i < multipliers->size(); ++i)
            m_ary_uiMultiPier[i] = static_cast<uint32_t>((*multipliers)[i]);
    m_iBestPossibleCardID = bestCard;
    m_bNextExtraTypeIsFree = nextFree;
    m_uiTotalCredit = credit;
    // Has to come before SpinUsingExpress: when no extra ball is offered, OfferExtraBall closes
    // the book at once, and the triggered cards must be in it by then.
    StoreBonusCards(bonusCards);
    SpinUsingExpress();
    // Overwrites the result of the last round's extra ball, as none has been answered in this one
    // yet.
    m_iCurrentBuyExtraBallResult = -1;
    m_bIsSendCashOutRequestToServer = false;
    Post(BingoNotice::UI_GameStart);
}

void PatternBingoModel::OfferExtraBall(bool canPlay) {
    m_bCanPlayExtraBall = canPlay;
    if (!m_bCanPlayExtraBall) {
        // -1 says that no extra ball is for sale, to tell it apart from 0, the price of a free
        // one.
        m_iNextExtraBallCredit = -1;
        // Without extra balls the base round is already over here, so the book can prepare the
        // bonus games. When balls are offered, this happens after the last one.
        if (IBonusBook* bonus = BonusBook()) bonus->GameEndSetBonusGameData();
        return;
    }
    // The cards work out their extra-ball credit for one slot, so there must be a slot left.
    if (m_iCurrentExtraBallIdx < ExtraBalls()) PriceExtraBallOnCards();
    if (m_iBestPossibleCardID >= 0 && m_iBestPossibleCardID < kCardCount)
        m_cBestPossibleCard = m_vec_cCard[static_cast<size_t>(m_iBestPossibleCardID)];
    // A hundredth of the server's price, rounded down: 250 gives 2.
    m_iNextExtraBallCredit = m_bNextExtraTypeIsFree ? 0 : static_cast<int64_t>(m_uiExtraBallCredit / 100);
}

void PatternBingoModel::SpinUsingExpress() {
    // Must come first. It puts the extra-ball index back to 0 and empties the per-ball lists and
    // logs that the lines below fill.
    Init();
    m_vec_iDealingBall = m_vec_iNormalBalls;
    ApplyDealtBalls();
    OfferExtraBall(CanBePlayExtraBallAfterDealingBall());
    // The index of the last of the 30 dealt balls; the first extra ball will be 30.
    m_iCurrentTotalBallIdx = 29;
    StartRoundLogs();
}

void PatternBingoModel::StartRoundLogs() {
    // Written into the record's own buffer; a denomination's text is short enough to need no heap.
    fmt::format_to(std::back_inserter(m_sbSpin),
                   "[Game Start]: Card Amount:{} \t Bet:{} \t Credit:{} \t Money:{} \t Denom:{} \t Win:{} \t Loan:{}\n",
                   m_iCurrentCardCount, m_iBet, m_uiTotalCredit, m_uiMoney, NetFormat::ToString(m_fCurrentDenom),
                   m_iAllCardWon, m_iLoan);
    PBDebug::Log(m_sbSpin);
    // Only the heading is written; SetExtraBallUsingExpress appends each ball behind it.
    m_sbExtraBallLog += "[Extra Ball]:";
    m_sbGameEndLog += "[Game End]:";
    m_sbWildPosLog += "[Wild Ball Position]: ";
    uint64_t multiplied = 0;
    for (uint32_t m : m_ary_uiMultiPier) multiplied += m;
    // Logged only if at least one extra ball has a multiplier. The sum itself has no part in the
    // scoring.
    if (multiplied > 0) PBDebug::LogF("uiMultipay:{}", multiplied);
}

void PatternBingoModel::ApplyDealtBalls() {
    // Every card is wiped, also those not in play, so that no mark of an earlier round remains.
    for (auto& card : m_vec_cCard) card->ClearMark();
    m_vec_cNormalBalls.fill(PBBall{});
    m_vec_cExtraBalls.fill(PBBall{});
    // Every one of the 30 slots is classified; if the list is short, the rest are classified as
    // number 0.
    for (int32_t i = 0; i < kDealtBalls; ++i) {
        const int32_t number =
            i < static_cast<int32_t>(m_vec_iNormalBalls.size()) ? m_vec_iNormalBalls[static_cast<size_t>(i)] : 0;
        PBUtil::ClassifyBallNumber(number, 0, i, m_vec_cNormalBalls[static_cast<size_t>(i)], title_.columnSize);
    }
    // All balls are on the cards before any result is read. The steps after this build on each
    // other: CollectBallResults lists the winning cards, ChoiceBestWonCardSeq orders and filters
    // their wins, and CalculateResidualWonPay subtracts the pays that were kept.
    for (const PBBall& ball : m_vec_cNormalBalls) FillBallToCheckEachCard(ball);
    for (int32_t i = 0; i < kDealtBalls; ++i) CollectBallResults(i);
    ChoiceBestWonCardSeq(0, kDealtBalls);
    SumEachBallCardWon(0, kDealtBalls);
    CalculateResidualWonPay(0, kDealtBalls);
    ScanPattern();
}

void PatternBingoModel::CollectBallResults(int32_t index) {
    const size_t i = static_cast<size_t>(index);
    for (size_t k = 0; k < m_vec_cCard.size(); ++k) {
        if (!InPlay(k)) continue;
        const PBCard& card = *m_vec_cCard[k];
        if (card.ary_bScenarioWon()[i]) {
            m_ary_bAllScenarioWon[i] = true;
            // Cards enter in card order. ChoiceBestWonCardSeq relies on this to leave equal cards
            // in a fixed order.
            m_vec_iBestCardSeq[i].push_back(static_cast<int32_t>(k));
        }
        // A squeeze seen at one ball belongs to the next one: at ball 29 it marks slot 30, the
        // first extra ball. The last ball has no next one, and the test keeps the write inside the
        // array.
        if (card.ary_bIsSqueeze()[i] && index + 1 < Balls()) {
            m_ary_bSqueeze[i + 1] = true;
            PBDebug::LogF("Squeeze Card ID:{} \t Ball Idx:{}", k, index);
        }
    }
}

void PatternBingoModel::PriceExtraBallOnCards() {
    for (auto& card : m_vec_cCard) {
        card->SetiCurrentExtraBallIdx(m_iCurrentExtraBallIdx);
        card->CalculateExtraBallCredit();
    }
}

int32_t PatternBingoModel::SetExtraBallUsingExpress(SetExtraBallType option, int32_t number) {
    // Nothing has been changed yet, so a caller may ask once too often without harm to the round.
    if (m_iCurrentExtraBallIdx >= ExtraBalls()) return ExtraBallResult::NoneLeft;
    // A normal ball uses the number its packet has already stored, and the argument is ignored. A
    // wild or recovered ball brings its number in the argument.
    if (option != SetExtraBallType::Normal) m_iNextExtraBallNumber = number;
    // Extra ball 0 is ball 30 of the round, so the per-ball lists hold dealt and extra balls in
    // one row.
    const int32_t total = m_iCurrentExtraBallIdx + kDealtBalls;
    m_iCurrentTotalBallIdx = total;
    PBBall& ball = m_vec_cExtraBalls[static_cast<size_t>(m_iCurrentExtraBallIdx)];
    PBUtil::ClassifyBallNumber(m_iNextExtraBallNumber, 1, total, ball, title_.columnSize);
    for (size_t k = 0; k < m_vec_cCard.size(); ++k) {
        if (!InPlay(k)) continue;
        // The card's state for this extra ball is cleared before the ball is put on it.
        m_vec_cCard[k]->ClearMark(m_iCurrentExtraBallIdx);
        m_vec_cCard[k]->FillBallToCheck(ball);
    }
    // The same steps as in ApplyDealtBalls, but for the single range [total, total + 1), so the
    // results of earlier balls stay as they are.
    CollectBallResults(total);
    ChoiceBestWonCardSeq(total, total + 1);
    SumEachBallCardWon(total, total + 1);
    CalculateResidualWonPay(total, total + 1);
    ScanPattern();
    ChoiceBestPossibleCard();
    // Asked before the index moves on, because CanBePlayExtraBall takes it as the ball just
    // placed.
    m_bCanPlayExtraBall = CanBePlayExtraBall();
    PriceExtraBallOnCards();
    m_sbExtraBallLog += std::to_string(m_iNextExtraBallNumber) + "\t";
    PBDebug::Log(m_sbExtraBallLog);
    if (m_bCanPlayExtraBall) {
        m_iNextExtraBallCredit = m_bNextExtraTypeIsFree ? 0 : static_cast<int64_t>(m_uiExtraBallCredit / 100);
        // From here the index names the next free slot. That is why OnSetWildBall, which runs
        // after this, writes to the slot one below it.
        ++m_iCurrentExtraBallIdx;
        if (m_iCurrentExtraBallIdx == ExtraBalls()) m_iNextExtraBallCredit = -1;
        return ExtraBallResult::MoreOffered;
    }
    // Moves on after the last ball too, so the index equals the number of extra balls placed in
    // both outcomes.
    ++m_iCurrentExtraBallIdx;
    m_iNextExtraBallCredit = -1;
    return ExtraBallResult::LastBall;
}

// ---- best-card analysis ----

void PatternBingoModel::FillBallToCheckEachCard(const PBBall& ball) {
    for (size_t k = 0; k < m_vec_cCard.size(); ++k)
        if (InPlay(k)) m_vec_cCard[k]->FillBallToCheck(ball);
}

void PatternBingoModel::ScanPattern() {
    // A card needs at least four matches before its patterns are looked at; with three it is
    // passed over.
    for (auto& card : m_vec_cCard)
        if (card->iMatchCount() > 3) card->CheckAllPattern();
}

int32_t PatternBingoModel::CompareBestCardByBallWon(int32_t x, int32_t y) const {
    const PBCard& a = *m_vec_cCard[static_cast<size_t>(x)];
    const PBCard& b = *m_vec_cCard[static_cast<size_t>(y)];
    // A complete card ranks above the rest whatever it won. Two complete cards give 1 in both
    // directions, which is no valid order for a sort, so ChoiceBestWonCardSeq handles them before
    // it calls this.
    if (a.bIsBingo()) return 1;
    if (b.bIsBingo()) return -1;
    // Compares the win each card gained at the ball in m_iCurrentCompareIdx, which the caller must
    // have set.
    const int32_t wa = a.ary_iEachBallIncreaseWon()[static_cast<size_t>(m_iCurrentCompareIdx)];
    const int32_t wb = b.ary_iEachBallIncreaseWon()[static_cast<size_t>(m_iCurrentCompareIdx)];
    return wa < wb ? -1 : (wa > wb ? 1 : 0);
}

void PatternBingoModel::ChoiceBestWonCardSeq(int32_t iStartBallIndex, int32_t iEndBallIndex) {
    if (iStartBallIndex >= iEndBallIndex) return;
    // A range that reaches past the balls is cut down here, whereas SumEachBallCardWon and
    // CalculateResidualWonPay ignore such a range as a whole.
    iStartBallIndex = std::max(iStartBallIndex, 0);
    iEndBallIndex = std::min(iEndBallIndex, Balls());
    for (int32_t b = iStartBallIndex; b < iEndBallIndex; ++b) {
        const size_t at = static_cast<size_t>(b);
        const std::vector<int32_t>& won = m_vec_iBestCardSeq[at];
        if (won.empty()) continue;
        m_iCurrentCompareIdx = b;
        // Two Blackout cards compare as "greater" both ways; the stable order keeps them in card order.
        const auto before = [&](int32_t x, int32_t y) {
            const bool bx = m_vec_cCard[static_cast<size_t>(x)]->bIsBingo(),
                       by = m_vec_cCard[static_cast<size_t>(y)]->bIsBingo();
            // The order runs from weak to strong, with complete cards at the end. The reversal
            // further down then brings the strongest to the front.
            if (bx != by) return by;
            return !bx && CompareBestCardByBallWon(x, y) < 0;
        };
        // A stable insertion sort into a kept buffer: one entry per card, where a sort would take
        // a buffer of its own.
        std::vector<int32_t>& cards = bestCards_;
        cards.clear();
        for (int32_t id : won) {
            // Walks back from the end only past cards that must come after this one. Equal cards
            // are not passed, and this is what keeps the sort stable.
            auto slot = cards.end();
            while (slot != cards.begin() && before(id, *std::prev(slot))) --slot;
            cards.insert(slot, id);
        }
        std::vector<BestWonEntry>& entries = bestWonEntries_;
        entries.clear();
        for (int32_t id : cards) {
            const PBCard& card = *m_vec_cCard[static_cast<size_t>(id)];
            const auto& wins = card.ary2_iCandidateWPID()[at];
            const auto& pays = card.ary2_iCandidatePay()[at];
            // Wins and pays are read in pairs, so the shorter of the two lists sets the end.
            for (size_t i = 0; i < wins.size() && i < pays.size(); ++i)
                entries.push_back({id, wins[i], pays[i], PBUtil::PrizeOf(card.Patterns(), wins[i])});
        }
        // Within a round a ball shows only wins at least as large as the largest shown so far,
        // except that after a win of 100 or more the bar stays at 40.
        bool big = false, forty = false;
        for (const BestWonEntry& e : entries) {
            PBDebug::LogF("vec_iTempWonOriginPay[{}]:{}", e.card, e.prize);
            // The bar is carried from ball to ball and falls back to 0 only in Init. After a ball
            // with a prize of 40, a later ball whose only prize is 20 shows nothing.
            if (e.prize > m_iBallMaxPay) m_iBallMaxPay = e.prize;
            if (e.prize > 99) {
                m_iBallMaxPay = 40;
                big = true;
            }
            if (e.prize == 40) forty = true;
        }
        // Drops what is below the bar. With prizes 10, 40 and 100 on one ball the bar ends at 40,
        // so the 10 goes; the 40 goes too, because it came together with a big win, and only the
        // 100 is shown. With 10 and 40 alone, the 40 stays.
        std::erase_if(
            entries, [&](const BestWonEntry& e) { return e.prize < m_iBallMaxPay || (big && forty && e.prize == 40); });
        std::reverse(entries.begin(), entries.end());
        // The three lists run in parallel: index i is the card, the pattern and the pay of the
        // same win. Any change to one has to be made to all three.
        auto& cardSeq = m_ary2_iWonCardIDSeq[at];
        auto& patternSeq = m_ary2_iWonPatternIDSeq[at];
        auto& paySeq = m_ary2_iWonPatternPaySeq[at];
        cardSeq.clear();
        patternSeq.clear();
        paySeq.clear();
        for (const BestWonEntry& e : entries) {
            cardSeq.push_back(e.card);
            patternSeq.push_back(e.pattern);
            paySeq.push_back(e.pay);
        }
    }
}

void PatternBingoModel::ShiftWonCardIDSeqByWildBall(int32_t iCardID, int32_t iBallSeq) {
    if (!IsBallIndex(iBallSeq)) return;
    const size_t at = static_cast<size_t>(iBallSeq);
    auto& cards = m_ary2_iWonCardIDSeq[at];
    // Finds the first win of the card the player chose for the wild ball. If the filter left none
    // of its wins, the order stays as it is.
    const auto it = std::find(cards.begin(), cards.end(), iCardID);
    if (it == cards.end()) return;
    const size_t k = static_cast<size_t>(it - cards.begin());
    const size_t n = cards.size();
    auto& patterns = m_ary2_iWonPatternIDSeq[at];
    auto& pays = m_ary2_iWonPatternPaySeq[at];
    // Entry k reaches the front by k shifts to the left or n - k to the right, and the shorter way
    // is taken: with k = 4 of 5 entries, one shift to the right does it. The other wins keep their
    // order around it.
    if (k <= n - k) {
        for (size_t i = 0; i < k; ++i) {
            PBBaseUtil::LeftShiftArray(cards);
            PBBaseUtil::LeftShiftArray(patterns);
            PBBaseUtil::LeftShiftArray(pays);
        }
    } else {
        for (size_t i = 0; i < n - k; ++i) {
            PBBaseUtil::RightShiftArray(cards);
            PBBaseUtil::RightShiftArray(patterns);
            PBBaseUtil::RightShiftArray(pays);
        }
    }
    PBDebug::Log("iLeftShiftCount:" + std::to_string(k) + " iRightShiftCount:" + std::to_string(n - k));
}

void PatternBingoModel::SumEachBallCardWon(int32_t iStartBallIndex, int32_t iEndBallIndex) {
    if (iStartBallIndex < 0 || iStartBallIndex >= iEndBallIndex || iEndBallIndex > Balls()) return;
    for (int32_t b = iStartBallIndex; b < iEndBallIndex; ++b) {
        int64_t sum = 0;
        for (size_t k = 0; k < m_vec_cCard.size(); ++k)
            if (InPlay(k)) sum += m_vec_cCard[k]->ary_iEachBallCardWon()[static_cast<size_t>(b)];
        // The cards count their wins per unit of bet, and the bet is applied here: a sum of 12 at
        // a bet of 10 is stored as 120.
        m_ary_iSumEachBallCardWon[static_cast<size_t>(b)] = sum * m_iBet;
    }
}

void PatternBingoModel::CalculateResidualWonPay(int32_t iStartBallIndex, int32_t iEndBallIndex) {
    if (iStartBallIndex < 0 || iStartBallIndex >= iEndBallIndex || iEndBallIndex > Balls()) return;
    for (int32_t b = iStartBallIndex; b < iEndBallIndex; ++b) {
        const size_t at = static_cast<size_t>(b);
        int32_t residual = 0;
        for (size_t k = 0; k < m_vec_cCard.size(); ++k)
            if (InPlay(k)) residual += m_vec_cCard[k]->ary_cScenario()[at].iWon();
        // What is left is the part of the ball's win that the shown list leaves out. If the cards
        // won 12 in all and the listed pays make 10, the residual is 2. The list must therefore be
        // final before this runs.
        for (int32_t pay : m_ary2_iWonPatternPaySeq[at]) residual -= pay;
        m_ary_iResidualWonPay[at] = residual;
    }
}

void PatternBingoModel::ChoiceBestPossibleCard() {
    if (m_iCurrentCardCount == 1) return;  // the server's choice stays
    const PBCard* best = nullptr;
    for (size_t k = 0; k < m_vec_cCard.size(); ++k) {
        if (!InPlay(k)) continue;
        const PBCard* card = m_vec_cCard[k];
        // With >= a tie goes to the later card: for 30, 50 and 50 the third one is taken.
        if (!best || card->iTotalPossible() >= best->iTotalPossible()) best = card;
    }
    if (best) m_cBestPossibleCard = best;
}

int32_t PatternBingoModel::CompareBestPossibleCard(const PBCard* cCardX, const PBCard* cCardY) {
    // A missing card sorts behind a present one, and two missing ones are equal.
    if (!cCardX || !cCardY) return cCardX ? -1 : (cCardY ? 1 : 0);
    const int32_t x = cCardX->iCandidatePossible(), y = cCardY->iCandidatePossible();
    return x > y ? -1 : (x < y ? 1 : 0);
}

void PatternBingoModel::ChooseBestPossibleCardRank(int32_t iStartBallIndex, int32_t iEndBallIndex) {
    // Rebuilt from the cards in play on each call. The stable sort then leaves cards of equal
    // value in card order.
    m_vec_cSortedCards.clear();
    for (size_t k = 0; k < m_vec_cCard.size(); ++k)
        if (InPlay(k)) m_vec_cSortedCards.push_back(m_vec_cCard[k]);
    for (int32_t b = std::max(iStartBallIndex, 0); b < iEndBallIndex && b < Balls(); ++b) {
        m_iCurrentCompareBallIdx = b;
        std::stable_sort(m_vec_cSortedCards.begin(), m_vec_cSortedCards.end(),
                         [](const PBCard* x, const PBCard* y) { return CompareBestPossibleCard(x, y) < 0; });
        // With fewer than three cards in play the remaining ranks are not written and keep the 0
        // that Init gave them.
        for (size_t r = 0; r < 3 && r < m_vec_cSortedCards.size(); ++r)
            m_ary2_iBestPossibleCardRank[static_cast<size_t>(b)][r] = m_vec_cSortedCards[r]->ID();
    }
}

int32_t PatternBingoModel::WildCandidateIndex(const std::vector<int32_t>& values, bool tieToLater) {
    int32_t chosen = -1, best = 0;
    for (size_t k = 0; k < values.size(); ++k) {
        const int32_t v = values[k];
        // Values below 1 are never chosen, so a list without a positive value gives -1. For 5, 8,
        // 8 the result is index 1, or 2 when ties go to the later card.
        if (v < 1 || v < best || (v == best && !tieToLater)) continue;
        chosen = static_cast<int32_t>(k);
        best = v;
    }
    return chosen;
}

void PatternBingoModel::FindBestCandidateCard() {
    // Card 0 and number 0 stand when no card in play has a candidate.
    m_iPossibleCandidate = 0;
    m_iWildBestPossibleCardID = 0;
    // A card that is not in play keeps the value 0, which WildCandidateIndex never picks. The list
    // still has a place for it, so the index that comes back is the card's own.
    std::vector<int32_t> values(m_vec_cCard.size(), 0);
    for (size_t k = 0; k < m_vec_cCard.size(); ++k)
        if (InPlay(k)) values[k] = m_vec_cCard[k]->iCandidatePossible();
    const int32_t chosen = WildCandidateIndex(values, title_.wildTieToLater);
    int32_t best = 0;
    if (chosen >= 0) {
        const PBCard& card = *m_vec_cCard[static_cast<size_t>(chosen)];
        m_iPossibleCandidate = card.iCandidateNumber();
        m_iWildBestPossibleCardID = card.ID();
        best = card.iCandidatePossible();
    }
    PBDebug::Log("FindBestCandidateCard iWildBestPossibleCardID:" + std::to_string(m_iWildBestPossibleCardID));
    PBDebug::Log("FindBestCandidateCard iPossibleCandidate:" + std::to_string(m_iPossibleCandidate));
    PBDebug::Log("FindBestCandidateCard iPossible:" + std::to_string(best));
}

bool PatternBingoModel::CanBePlayExtraBallAfterDealingBall() const {
    // One card in play that can still win the title's threshold is enough to offer the first extra
    // ball.
    if (m_iCurrentExtraBallIdx >= ExtraBalls()) return false;
    for (size_t k = 0; k < m_vec_cCard.size(); ++k)
        if (InPlay(k) && m_vec_cCard[k]->iTotalPossible() >= title_.possibleThreshold) return true;
    return false;
}

// After extra ball k: more may follow up to the title's last, unless every card in play is complete.
bool PatternBingoModel::CanBePlayExtraBall() const {
    bool allBlackout = true;
    for (size_t k = 0; k < m_vec_cCard.size(); ++k)
        if (InPlay(k)) allBlackout = allBlackout && m_vec_cCard[k]->bIsBingo();
    // The ball just placed still has its own index here. With ten extra balls, index 8 allows one
    // more and index 9 does not.
    const bool more = m_iCurrentExtraBallIdx < ExtraBalls() - 1;
    if (!allBlackout) return more;
    // A round restored at its end or in its bonus has balls that were already drawn, so complete
    // cards do not stop it there as they do in a live round.
    return more && (m_iRecoverType == RecoverType::GameEnd || m_iRecoverType == RecoverType::BonusGame);
}

bool PatternBingoModel::CheckRecoverStateCanPlayExtraBall() const {
    if (m_iCurrentExtraBallIdx >= ExtraBalls()) return false;
    // A round stopped among its extra balls follows the rule for a further ball, and one stopped
    // before them the rule for the first. A table at rest offers none.
    switch (m_iRecoverType) {
        case RecoverType::ExtraBall:
        case RecoverType::WildBall: return CanBePlayExtraBall();
        case RecoverType::DealingBall:
        case RecoverType::GameEnd: return CanBePlayExtraBallAfterDealingBall();
        case RecoverType::BonusGame:
            return title_.bonusRecoveryOffersExtraBalls && CanBePlayExtraBallAfterDealingBall();
        default: return false;
    }
}

// ---- queries ----

const std::vector<int32_t>* PatternBingoModel::QueryWonPatternID(int32_t iBallIndex) const {
    // Null means that the index is not a ball, while a ball without a shown win gives an empty
    // list. The pointer leads into the model's own list, which changes with the next round, so it
    // should not be kept. The other queries that return a pointer do the same.
    return IsBallIndex(iBallIndex) ? &m_ary2_iWonPatternIDSeq[static_cast<size_t>(iBallIndex)] : nullptr;
}
const std::vector<int32_t>* PatternBingoModel::QueryWonCardID(int32_t iBallIndex) const {
    return IsBallIndex(iBallIndex) ? &m_ary2_iWonCardIDSeq[static_cast<size_t>(iBallIndex)] : nullptr;
}
const std::vector<int32_t>* PatternBingoModel::QueryWonPatternPay(int32_t iBallIndex) const {
    return IsBallIndex(iBallIndex) ? &m_ary2_iWonPatternPaySeq[static_cast<size_t>(iBallIndex)] : nullptr;
}
int64_t PatternBingoModel::QuerySumEachBallCardWon(int32_t iBallIndex) const {
    return IsBallIndex(iBallIndex) ? m_ary_iSumEachBallCardWon[static_cast<size_t>(iBallIndex)] : 0;
}
bool PatternBingoModel::QueryExtraSqueeze(int32_t iBallIndex) const {
    return IsBallIndex(iBallIndex) && m_ary_bSqueeze[static_cast<size_t>(iBallIndex)];
}
const std::array<int32_t, 3>* PatternBingoModel::QueryBestPossibleCardRank(int32_t iBallIndex) const {
    return IsBallIndex(iBallIndex) ? &m_ary2_iBestPossibleCardRank[static_cast<size_t>(iBallIndex)] : nullptr;
}
uint32_t PatternBingoModel::QueryMultiplier(int32_t iExtraBallIdx) const {
    return iExtraBallIdx >= 0 && iExtraBallIdx < ExtraBalls() ? m_ary_uiMultiPier[static_cast<size_t>(iExtraBallIdx)]
                                                              : 0;
}

void PatternBingoModel::OnBuyExtraBall(const MessageDictionary& d) {
    const bool wild = NeedBool(d, BuyExtraBallReply::IsWildBall);
    const uint64_t price = NeedMoney(d, BuyExtraBallReply::ExtraBallPrice);
    const bool nextFree = NeedBool(d, BuyExtraBallReply::NextExtraIsFree);
    const int32_t number = NeedInt(d, BuyExtraBallReply::BallNumber);
    // A wild ball's number is the player's to choose; any other ball is one of the board.
    if (!wild) NeedBall(number, BuyExtraBallReply::BallNumber, title_.ballRange);
    const WinTotals totals = ReadWinTotals(d, BuyExtraBallReply::WinTotals);
    const int32_t candidate = NeedInt(d, BuyExtraBallReply::PossibleCandidate);
    const uint64_t multiPay = NeedMoney(d, BuyExtraBallReply::MultiPay);
    const uint64_t credit = NeedMoney(d, BuyExtraBallReply::Credit);
    const uint64_t money = NeedMoney(d, BuyExtraBallReply::Money);
    const int32_t loan = NeedInt(d, BuyExtraBallReply::Loan);
    // Only the card this ball triggered is read; the earlier ones went into the book with their
    // own packets.
    const BonusCards bonusCards = ReadTriggeredBonusCards<BuyExtraBallReply>(d, true);

    // All keys have been read and checked by now, and only stored values change from here on. A
    // new key has to be read above this line.
    m_bIsWildBall = wild;
    m_uiExtraBallCredit = price;
    m_bNextExtraTypeIsFree = nextFree;
    m_iNextExtraBallNumber = number;
    SetWinTotals(totals);
    m_iPossibleCandidate = candidate;
    m_uiMultiPay = multiPay;
    m_uiTotalCredit = credit;
    m_uiMoney = money;
    m_iLoan = loan;
    // Before the ball is placed, because the last ball closes the book and this card must be in it
    // by then.
    StoreBonusCards(bonusCards);
    BuyExtraBallUsingExpress();
}

// The server only answers a buy it offered, so its ball is applied even where the model's own
// scoring would not have offered one.
void PatternBingoModel::BuyExtraBallUsingExpress() {
    // Posted first, so the new credit is shown even if no ball can be placed.
    Post(BingoNotice::CreditChanged);
    if (m_iCurrentExtraBallIdx >= ExtraBalls()) {
        m_iCurrentBuyExtraBallResult = ExtraBallResult::NoneLeft;
        return;
    }
    // A wild ball is only offered here. The extra-ball index stays and nothing is marked until the
    // player's choice comes back from the server to OnSetWildBall; the second flag is lowered so
    // that OnNotify accepts that choice.
    if (m_bIsWildBall) {
        m_bTriggerWildBall = true;
        m_bIsSendSetWildBallPacketToServer = false;
        FindBestCandidateCard();
        // Logged from 1 up, while the index itself starts at 0.
        m_sbWildPosLog += std::to_string(m_iCurrentExtraBallIdx + 1) + "\t";
        m_iCurrentBuyExtraBallResult = ExtraBallResult::WildOffered;
        Post(BingoNotice::WildBallOffered);
        return;
    }
    m_iSetExtraBallType = SetExtraBallType::Normal;
    m_iCurrentBuyExtraBallResult = SetExtraBallUsingExpress(SetExtraBallType::Normal, 0);
    // The last ball closes the bonus book before the settlement is announced, so a listener
    // already finds the bonus games there. If more balls may follow, only the ball is announced.
    if (m_iCurrentBuyExtraBallResult == ExtraBallResult::LastBall) {
        if (IBonusBook* bonus = BonusBook()) bonus->GameEndSetBonusGameData();
        Post(BingoNotice::UI_Settlement, m_iNextExtraBallNumber);
    } else if (m_iCurrentBuyExtraBallResult == ExtraBallResult::MoreOffered) {
        Post(BingoNotice::ExtraBallDrawn, m_iNextExtraBallNumber);
    }
}

void PatternBingoModel::OnShowWildBall(const MessageDictionary& d) {
    // Carries no win totals or price, so those stay as the last packet left them.
    const bool wild = NeedBool(d, ShowWildBallReply::IsWildBall);
    const uint64_t credit = NeedMoney(d, ShowWildBallReply::Credit);
    const uint64_t money = NeedMoney(d, ShowWildBallReply::Money);
    const int32_t loan = NeedInt(d, ShowWildBallReply::Loan);
    m_bIsWildBall = wild;
    m_uiTotalCredit = credit;
    m_uiMoney = money;
    m_iLoan = loan;
    BuyExtraBallUsingExpress();
}

void PatternBingoModel::OnSetWildBall(const MessageDictionary& d) {
    const uint64_t price = NeedMoney(d, SetWildBallReply::ExtraBallPrice);
    const bool nextFree = NeedBool(d, SetWildBallReply::NextExtraIsFree);
    const WinTotals totals = ReadWinTotals(d, SetWildBallReply::WinTotals);
    const BonusCards bonusCards = ReadTriggeredBonusCards<SetWildBallReply>(d, true);
    // Only a wild ball the player chose is placed.
    if (!m_bTriggerWildBall || !m_bIsSendSetWildBallPacketToServer)
        throw std::invalid_argument("a wild ball placed that was not chosen");

    // The number comes from the choice stored in ChooseWildBall, as the answer does not repeat it.
    m_uiExtraBallCredit = price;
    m_bNextExtraTypeIsFree = nextFree;
    SetWinTotals(totals);
    StoreBonusCards(bonusCards);
    m_iSetExtraBallType = SetExtraBallType::ByWildBall;
    m_iCurrentBuyExtraBallResult = SetExtraBallUsingExpress(SetExtraBallType::ByWildBall, m_iWildBallNumber);
    // The scoring call above has just set m_iCurrentTotalBallIdx to this ball and built its win
    // lists, so the chosen card can now be moved to the front of them.
    ShiftWonCardIDSeqByWildBall(m_iWildCardID, m_iCurrentTotalBallIdx);
    if (m_iCurrentExtraBallIdx >= 1)
        m_ary_iExtraBallPosition[static_cast<size_t>(m_iCurrentExtraBallIdx - 1)] = m_iTempExtraBallPosition;
    // Lowering both flags closes the offer, and a second answer for the same ball would be refused
    // by the test above.
    m_bTriggerWildBall = false;
    m_bIsSendSetWildBallPacketToServer = false;
    if (m_iCurrentBuyExtraBallResult == ExtraBallResult::LastBall)
        if (IBonusBook* bonus = BonusBook()) bonus->GameEndSetBonusGameData();
    if (m_iCurrentBuyExtraBallResult == ExtraBallResult::MoreOffered ||
        m_iCurrentBuyExtraBallResult == ExtraBallResult::LastBall)
        Post(BingoNotice::WildBallSet, m_iWildBallNumber);
    else
        PBDebug::Log("SYS_SetWildBall iMsgCode:" + std::to_string(m_iCurrentBuyExtraBallResult));
}

void PatternBingoModel::OnGameEnd(const MessageDictionary& d) {
    const uint64_t credit = NeedMoney(d, GameEndReply::Credit);
    const uint64_t money = NeedMoney(d, GameEndReply::Money);
    const std::vector<int32_t>& remain = NeedInts(d, GameEndReply::RemainBalls);
    const std::vector<int32_t>& positions = NeedInts(d, GameEndReply::RemainPositions);
    m_uiTotalCredit = credit;
    m_uiMoney = money;
    // No further win is possible once the round has ended.
    m_iAllPossible = 0;
    m_ary_iRemainExtraBall = remain;
    m_ary_iRemainExtraBallPosIdx = positions;
    // A round without bonus cards has nothing left to take. With them the win stays open, the
    // shown count restarts at the base win, and the flag keeps GP_TakeWinOver from adding the
    // bonus total as well.
    if (!HasBonusGame()) {
        m_bHasBeenTakeWin = true;
    } else if (!m_bHasBeenAddBonusTotalWonToAllWon) {
        m_iCurrentAccumulationWon = m_iAllWon;
        m_bHasBeenAddBonusTotalWonToAllWon = true;
    }
    CloseRound(PacketReader::Bool(d, GameEndReply::CreditLimitReached).value_or(false));
    Post(BingoNotice::RoundEnded);
}

void PatternBingoModel::CloseRound(bool creditLimitReached) {
    // The lock is set before the closing message is prepared, so that step can already see it.
    if (creditLimitReached) {
        m_eLimitLockType = udeLimitLockType::Credit;
        m_bIsServerError = true;
    }
    InitCloseGameMessage();
}

// ---- recovery ----

namespace patternmodel {
inline std::vector<bool> NeedBools(const MessageDictionary& d, uint8_t key) {
    return Need(PacketReader::BoolArray(d, key), key);
}
// A value converted as the packet's sender may box it: any integer kind, or a flag.
inline int64_t Converted(const MessageDictionary& d, uint8_t key) {
    // Unlike the Need functions this never refuses: a true flag is 1, any integer is itself, and a
    // missing key or another type is 0. It suits only keys whose absence may count as 0.
    if (auto flag = PacketReader::Bool(d, key)) return *flag ? 1 : 0;
    return PacketReader::Integer(d, key).value_or(0);
}
}  // namespace patternmodel

using patternmodel::Converted;
using patternmodel::NeedBools;

void PatternBingoModel::OnRecover(const MessageDictionary& d) {
    m_bIsSendPlayRequesetToServer = false;
    // Up only while the record is applied; both ways out of this function lower it.
    m_bHasRecoverData = true;
    try {
        // Read before the round is applied, because a record without it has to fail while the
        // table is still untouched.
        const bool serverError = NeedBool(d, RecoverReply::ServerError);
        // The round first: a record it refuses leaves the machine state as it was too.
        RecoverDataUsingExpress(d);
        if (d.ContainsKey(RecoverReply::GameSeqNo))
            SetiGameSeqNo(static_cast<int32_t>(Converted(d, RecoverReply::GameSeqNo)));
        iGageTableQualify = static_cast<int32_t>(Converted(d, RecoverReply::GageTableQualify));
        ApplyShiftState(static_cast<int32_t>(Converted(d, RecoverReply::ShiftState)));
        m_bIsServerError = serverError;
        // Comes after the round is back, so a lock is announced over the recovered table.
        if (m_bIsServerError) Post(BingoNotice::UI_Lock, static_cast<int32_t>(Converted(d, RecoverReply::ErrorData)));
    } catch (const std::exception& e) {
        // The table stays as it was; the flow hears of it instead of waiting for an init.
        m_bHasRecoverData = false;
        PBDebug::LogError(std::string("recovery packet refused: ") + e.what());
        Post(BingoNotice::ErrorCode, kWarningRecoveryRefused);
        return;
    }
    // With a single card in play the next toggle has to open one.
    if (m_iCurrentCardCount == 1) m_bNowIsCloseCardTime = false;
    Post(BingoNotice::CardsChanged);
    Post(BingoNotice::UI_GP_Init_Finish, true);
    m_bHasRecoverData = false;
    m_bInitDone = true;
}

// Every key is read and checked before anything changes, so a packet refused part way loses
// nothing of the table.
void PatternBingoModel::RecoverDataUsingExpress(const MessageDictionary& d) {
    // Everything down to the bonus cards only reads into locals. The first write to the model is
    // SettingDenomIndex.
    const std::vector<bool> denomSwitches = NeedBools(d, RecoverReply::DenomSwitches);
    const int32_t kind = NeedInt(d, RecoverReply::Stage);
    const uint64_t money = NeedMoney(d, RecoverReply::Money);
    const uint64_t credit = NeedMoney(d, RecoverReply::Credit);
    const int32_t loan = NeedInt(d, RecoverReply::Loan);
    const int32_t denom = NeedInt(d, RecoverReply::DenomIndex);
    const std::vector<int32_t> cards = NeedInts(d, RecoverReply::Cards);
    if (cards.size() < CardNumbers()) throw std::invalid_argument("recovery card numbers shorter than the card set");
    // The only optional list: without it the positions stay at the 0 that Init gives them, and the
    // round is recovered all the same.
    const auto positions = PacketReader::Int32Array(d, RecoverReply::ExtraBallPositions);
    const int32_t extraBalls = NeedInt(d, RecoverReply::ExtraBallCount);
    if (extraBalls < 0 || extraBalls > ExtraBalls())
        throw std::invalid_argument("recovery extra-ball count " + std::to_string(extraBalls));
    const bool wildPending = NeedBool(d, RecoverReply::WildPending);
    const int32_t wildPosition = NeedInt(d, RecoverReply::WildPosition);
    const std::vector<int32_t> received = NeedInts(d, RecoverReply::DealtBalls);
    for (int32_t ball : received) NeedBall(ball, RecoverReply::DealtBalls, title_.ballRange);
    // A round in play holds its thirty dealt balls and the extra balls it counts, no more than the
    // tray has; a record short of them would leave the round half put back.
    if (kind != static_cast<int32_t>(RecoverType::Normal) &&
        (extraBalls < 0 || extraBalls > ExtraBalls() ||
         received.size() < static_cast<size_t>(kDealtBalls + extraBalls)))
        throw std::invalid_argument("recovered round of " + std::to_string(received.size()) + " balls and " +
                                    std::to_string(extraBalls) + " extra balls");
    const uint64_t price = NeedMoney(d, RecoverReply::ExtraBallPrice);
    const bool canBuy = NeedBool(d, RecoverReply::CanBuyExtraBall);
    const int32_t cardCount = NeedInt(d, RecoverReply::CardCount);
    const std::vector<bool> picks = NeedBools(d, RecoverReply::Picks);
    const int32_t bet = NeedInt(d, RecoverReply::Bet);
    RIZori::TGameEndInfo end;
    end.ary_iNumbers = std::make_shared<std::vector<int32_t>>(NeedInts(d, RecoverReply::GameEndNumbers));
    end.ary_iPosition = std::make_shared<std::vector<int32_t>>(NeedInts(d, RecoverReply::GameEndPositions));
    end.ary_bIsOpen = std::make_shared<std::vector<bool>>(NeedBools(d, RecoverReply::GameEndOpen));
    end.ary_bWild = std::make_shared<std::vector<bool>>(NeedBools(d, RecoverReply::GameEndWild));
    const int32_t bestCard = NeedInt(d, RecoverReply::BestCard);
    if (bestCard < -1 || bestCard >= kCardCount)
        throw std::invalid_argument("best card " + std::to_string(bestCard) + " past the cards");
    const bool nextFree = NeedBool(d, RecoverReply::NextExtraIsFree);
    const std::vector<int32_t> multipliers = NeedInts(d, RecoverReply::Multipliers);
    const WinTotals totals = ReadWinTotals(d, RecoverReply::WinTotals);
    BonusCards bonusCards;
    if (Converted(d, RecoverReply::HasBonusGame) != 0) {
        // The list has one entry per card that says when it was triggered, counted from 1. For 0,
        // 2, 0, 1 place 1 is card 3 and place 2 is card 1, so card 3 is stored first; the book
        // thus gets the cards in the order in which they triggered.
        const std::vector<int32_t> order = NeedInts(d, RecoverReply::BonusOrder);
        const std::vector<std::string> balls = NeedTexts(d, RecoverReply::BonusBalls),
                                       wins = NeedTexts(d, RecoverReply::BonusWins);
        for (int32_t place = 1; place <= kCardCount; ++place) {
            const auto it = std::find(order.begin(), order.end(), place);
            if (it == order.end()) continue;
            const auto card = static_cast<size_t>(it - order.begin());
            // A card without its text of balls or of wins is left out, and the rest of the record
            // is still used.
            if (card >= static_cast<size_t>(kCardCount) || card >= balls.size() || card >= wins.size()) continue;
            if (title_.bonusKind == BonusKind::Levels) {
                // The card's level-result text with its level wins.
                BonusCard bonus{static_cast<int32_t>(card), SplitNumbers(wins[card]), {}, balls[card]};
                if (const IBonusBook* book = BonusBook()) book->CheckBonusLevels(bonus.levels, bonus.wins);
                bonusCards.push_back(std::move(bonus));
                continue;
            }
            BonusCard bonus{static_cast<int32_t>(card), SplitNumbers(wins[card]), SplitNumbers(balls[card]), {}};
            // Rounds the record leaves out count as lost; more than a bonus game holds is no record.
            if (bonus.wins.size() > kBonusRounds || bonus.balls.size() > static_cast<size_t>(title_.bonusBallsPerCard))
                throw std::invalid_argument("recovered bonus game of card " + std::to_string(card) +
                                            " is longer than a bonus game");
            bonusCards.push_back(std::move(bonus));
        }
    }

    // From here on the model changes, so a new check of the packet belongs above this line.
    SettingDenomIndex(denomSwitches);
    m_fMinSettingDenom = static_cast<float>(Converted(d, RecoverReply::MinDenom));
    m_bIsUseZorbaneJackpot = Converted(d, RecoverReply::UseZorbaneJackpot) != 0;
    // Has to come before the values below. It clears the loan, the positions, the extra-ball index
    // and the wild-ball flags, and would wipe them if it ran later. For the same reason the replay
    // does not go through SpinUsingExpress, which starts with Init.
    Init();
    m_uiMoney = money;
    m_uiTotalCredit = credit;
    m_iLoan = loan;
    if (m_iLoan > 0) m_bFirstUseLoan = false;
    if (denom >= 0 && denom < static_cast<int32_t>(title_.denomSet.size()))
        m_fCurrentDenom = title_.denomSet[static_cast<size_t>(denom)];
    else
        PBDebug::LogWarning("RecoverData denom set index out of range. idx:" + std::to_string(denom));
    // A table at rest counts its credit from the money. The server counts every denomination as
    // 1.0, so that is the money itself; a title whose own set is in cents would divide it by them.
    if (kind == static_cast<int32_t>(RecoverType::Normal)) m_uiTotalCredit = m_uiMoney;
    std::vector<uint32_t> numbers(CardNumbers());
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<uint32_t>(cards[i]);
    if (positions) {
        for (size_t i = 0; i < m_ary_iExtraBallPosition.size() && i < positions->size(); ++i)
            m_ary_iExtraBallPosition[i] = (*positions)[i];
    } else {
        PBDebug::LogError("Copy extra ball position exception:key 17 missing or mistyped");
    }
    // The index of the last ball drawn: three recorded balls give 2, and none gives -1.
    // SpinUsingRecoverExpress adds the 1 again.
    m_iCurrentExtraBallIdx = extraBalls - 1;
    m_iRecvoerDataExtraBallCount = extraBalls;
    m_bTriggerWildBall = wildPending;
    m_iRecoverWildBallPos = wildPosition;
    m_vec_iDealingBall = received;
    m_uiExtraBallCredit = price;
    m_bCanPlayExtraBall = canBuy;
    RecoverCardCount(cardCount, picks);
    m_iBet = bet;
    SetGameEndInfo(end);
    m_iBestPossibleCardID = bestCard;
    m_bNextExtraTypeIsFree = nextFree;
    m_ary_uiMultiPier.fill(0);
    for (size_t i = 0; i < static_cast<size_t>(ExtraBalls()) && i < multipliers.size(); ++i)
        m_ary_uiMultiPier[i] = static_cast<uint32_t>(multipliers[i]);
    // Before DecideRecoverType, which may add the bonus total to m_iAllWon.
    SetWinTotals(totals);

    m_iRecoverType = DecideRecoverType(kind, extraBalls, m_bTriggerWildBall, m_iRecoverWildBallPos,
                                       PacketReader::Int32(d, RecoverReply::BonusTotalWon).value_or(0));
    PBDebug::Log("RecoverType:" + std::to_string(static_cast<int32_t>(m_iRecoverType)));
    // The cards need their numbers before balls are marked on them, and StoreBonusCards copies the
    // same numbers for the bonus.
    ChangeCardUsingRecover(numbers);
    for (const BonusCard& bonus : bonusCards) SetRecoverBonusData(bonus);
    const bool bonusRestored = !bonusCards.empty();

    switch (m_iRecoverType) {
        case RecoverType::ExtraBall:
        case RecoverType::DealingBall: SpinUsingRecoverExpress(false); break;
        case RecoverType::GameEnd:
        case RecoverType::BonusGame:
            SpinUsingRecoverExpress(false);
            // The book is closed after the replay, and only if the record really brought bonus
            // cards.
            if (bonusRestored)
                if (IBonusBook* bonus = BonusBook()) bonus->GameEndSetBonusGameData();
            break;
        case RecoverType::WildBall:
            if (m_iLoan > 0) m_bFirstUseLoan = false;
            m_bIsShowLoanDialog = false;
            SpinUsingRecoverExpress(false);
            // Needs the cards as the replay leaves them, as it compares what each could still win.
            FindBestCandidateCard();
            break;
        default: break;
    }
}

RecoverType PatternBingoModel::DecideRecoverType(int32_t kind, int32_t extraBalls, bool wildPending,
                                                 int32_t wildPosition, int32_t bonusTotal) {
    // The tests run from the most certain stage to the least: at rest, bonus, ended, wild ball,
    // extra ball and at last the deal.
    if (kind == static_cast<int32_t>(RecoverType::Normal)) {
        m_bHasBeenTakeWin = false;
        return RecoverType::Normal;
    }
    if (kind == static_cast<int32_t>(RecoverType::BonusGame)) return RecoverType::BonusGame;
    // A round whose extra balls are all drawn counts as ended, whatever stage the record names.
    if (kind == static_cast<int32_t>(RecoverType::GameEnd) || extraBalls == ExtraBalls()) {
        if (!HasBonusGame()) {
            m_bHasBeenTakeWin = true;
            if (bonusTotal > 0) m_iAllWon += bonusTotal;
        }
        return RecoverType::GameEnd;
    }
    m_bHasBeenTakeWin = false;
    if (extraBalls >= 1 || wildPending) {
        // The pending wild ball needs its position to be offered again; with position 0 the round
        // goes on as one stopped at an extra ball. The position is kept for OnSetWildBall.
        if (wildPending && wildPosition != 0) {
            m_iTempExtraBallPosition = wildPosition;
            return RecoverType::WildBall;
        }
        return RecoverType::ExtraBall;
    }
    return RecoverType::DealingBall;
}

void PatternBingoModel::ChangeCardUsingRecover(const std::vector<uint32_t>& ary_uiCardNumber) {
    if (ary_uiCardNumber.size() < CardNumbers()) return;
    // Does the work of ChangeCardUsingExpress without its notice and log; OnRecover announces the
    // cards once the whole round is back.
    std::copy_n(ary_uiCardNumber.begin(), CardNumbers(), m_ary_uiCardNumber.begin());
    FillCards(m_ary_uiCardNumber);
}

void PatternBingoModel::SetRecoverBonusData(const BonusCard& card) {
    if (card.id < 0 || card.id >= kCardCount) return;
    StoreBonusCards({card});
}

void PatternBingoModel::SpinUsingRecoverExpress(bool) {
    if (m_vec_iDealingBall.size() >= static_cast<size_t>(kDealtBalls))
        m_vec_iNormalBalls.assign(m_vec_iDealingBall.begin(), m_vec_iDealingBall.begin() + kDealtBalls);
    else
        PBDebug::LogError("Get normal ball ex:" + std::to_string(m_vec_iDealingBall.size()) + " balls received");
    // For a count of three the index is 2 and drawn is 3, so balls 30 to 32 of the record are the
    // extra balls. The clamp keeps the slice within the title's number of extra balls.
    const int32_t drawn = std::clamp(m_iCurrentExtraBallIdx + 1, 0, ExtraBalls());
    if (m_vec_iDealingBall.size() >= static_cast<size_t>(kDealtBalls + drawn))
        m_vec_iExtraBalls.assign(m_vec_iDealingBall.begin() + kDealtBalls,
                                 m_vec_iDealingBall.begin() + kDealtBalls + drawn);
    else
        PBDebug::LogError("Get extra ball ex:" + std::to_string(m_vec_iDealingBall.size()) + " balls received");
    ApplyDealtBalls();

    // Decided on the 30 dealt balls and the recorded index, before the index is reset below. Each
    // extra ball replayed afterwards decides it anew.
    OfferExtraBall(CheckRecoverStateCanPlayExtraBall());
    switch (m_iRecoverType) {
        case RecoverType::WildBall:
        case RecoverType::GameEnd:
            // 29 is the last dealt ball and 30 the first extra one. This value matters when no
            // ball is replayed; otherwise each replayed ball sets its own index.
            m_iCurrentTotalBallIdx = m_vec_iDealingBall.size() == static_cast<size_t>(kDealtBalls) ? 29 : 30;
            break;
        case RecoverType::Normal: break;
        default: m_iCurrentTotalBallIdx = 29; break;
    }
    // Saved because the replay starts at slot 0 and SetExtraBallUsingExpress moves the index on by
    // one per ball. With last = 2 the slots 0, 1 and 2 are replayed and the index ends at 3, just
    // as after three bought balls; with -1 the loop does not run.
    const int32_t last = m_iCurrentExtraBallIdx;
    m_iCurrentExtraBallIdx = 0;
    const std::vector<int32_t> extras = m_vec_iExtraBalls;
    for (int32_t slot = 0; slot <= last && slot < static_cast<int32_t>(extras.size()); ++slot) {
        const int32_t number = extras[static_cast<size_t>(slot)];
        m_iSetExtraBallType = SetExtraBallType::ByRecover;
        SetExtraBallUsingExpress(SetExtraBallType::ByRecover, number);
        PBDebug::Log("EB[" + std::to_string(slot) + "]:" + std::to_string(number));
    }
}

}  // namespace RIZori
