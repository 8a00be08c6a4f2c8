#include "bingo/quenmoor/model/PatternBingoManager.h"

#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PacketReader.h"
#include "bingo/host/MissionSystem.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/KorvaneSettings.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/Utility.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace RIZori::Quenmoor {

using engine::Any;

namespace {
constexpr int32_t kCodes[] = {10002, 10000, 10006, 10005, 10004, 10003, 10007, 10008, 10009, 10010,
                              10011, 10012, 10013, 10014, 10015, 10016, 10019, 10020, 10017, 10018,
                              11000, 11001, 10026, 11002, 11003, 11004, 11005, 11007, 11006, 10027};
constexpr std::array<float, 7> kDenomSet{1, 1, 1, 1, 1, 1, 1};

// A key the packet must carry with the stated type; a packet without it is not applied further.
template <class T>
T Need(const std::optional<T>& value, uint8_t key) {
    if (!value) throw std::invalid_argument("packet key " + std::to_string(key) + " missing or mistyped");
    return *value;
}
int32_t NeedInt(const MessageDictionary& d, uint8_t key) { return Need(PacketReader::Int32(d, key), key); }
bool NeedBool(const MessageDictionary& d, uint8_t key) { return Need(PacketReader::Bool(d, key), key); }
std::vector<int32_t> NeedInts(const MessageDictionary& d, uint8_t key) { return Need(PacketReader::Int32Array(d, key), key); }
std::vector<uint8_t> NeedBytes(const MessageDictionary& d, uint8_t key) {
    const auto* bytes = d.ContainsKey(key) ? d.At(key).template TryAs<std::vector<uint8_t>>() : nullptr;
    if (!bytes) throw std::invalid_argument("packet key " + std::to_string(key) + " missing or mistyped");
    return *bytes;
}
}  // namespace

std::unique_ptr<PatternBingoManager>& PatternBingoManager::Slot() {
    static std::unique_ptr<PatternBingoManager> instance;
    return instance;
}

PatternBingoManager& PatternBingoManager::Instance() {
    if (!Slot()) Slot().reset(new PatternBingoManager(KorvaneSettings::Port(), KeepAliveTicks::Timer));
    return *Slot();
}

PatternBingoManager& PatternBingoManager::CreateInstance(uint16_t port, KeepAliveTicks ticks) {
    if (!Slot()) Slot().reset(new PatternBingoManager(port, ticks));
    return *Slot();
}

bool PatternBingoManager::HasInstance() { return Slot() != nullptr; }

PatternBingoManager::PatternBingoManager(uint16_t port, KeepAliveTicks ticks) : REDazedurBaseManager(port, ticks) {
    for (int32_t code : kCodes) PBNotificationCenter::Instance().Attach(this, code);
    attached_ = true;
    m_iBet = 10;
    m_uiTotalCredit = m_uiMoney = 0;
    m_iLoan = 0;
    m_fCurrentDenom = m_fMinSettingDenom;
    m_iGameType = static_cast<int32_t>(BingoProtocol::GameType::Quenmoor);
    checkPlay_.Bet = 1;
    checkCards_.reserve(4);
    for (int32_t k = 0; k < 4; ++k) {
        checkCards_.emplace_back(checkPlay_, checkRtp_, MathDLL_QLV003::MathGameFeature_QLV003::Table());
        checkCards_.back().SetID(k);
        checkCards_.back().Init();
    }
}

PatternBingoManager::~PatternBingoManager() {
    if (attached_) PBNotificationCenter::Instance().DetachAll(this);
}

void PatternBingoManager::Free() {
    REDazedurBaseManager::Free();
    if (attached_) PBNotificationCenter::Instance().DetachAll(this);
    attached_ = false;
    CloseClient();
    // Releasing the instance destroys this object: nothing may follow.
    if (Slot().get() == this) Slot().reset();
}

// ---- requests ----

void PatternBingoManager::Request(int32_t command, std::initializer_list<std::pair<uint8_t, Any>> keys) {
    MessageDictionary d;
    d.Set(104, Any(m_iPlayerID));
    d.Set(7, Any(command));
    for (const auto& [key, value] : keys) d.Set(key, value);
    Send(KorvaneMessage::OpGameRequest, d);
}

void PatternBingoManager::Post(int32_t code) { PBNotificationCenter::Instance().PostNotification(this, code); }
void PatternBingoManager::Post(int32_t code, int32_t data) { PBNotificationCenter::Instance().PostNotification(this, code, data); }
void PatternBingoManager::Post(int32_t code, bool data) { PBNotificationCenter::Instance().PostNotification(this, code, data); }

void PatternBingoManager::OnNotify(const Notification& notify) {
    PBDebug::Log("PBManager recevie OnNotify event MsgCode:" + std::to_string(notify.m_iMsgCode));
    if (IsRequestRefused()) return;
    const bool playPending = m_bIsSendPlayRequesetToServer;
    const int32_t* intData = notify.m_data.TryAs<int32_t>();
    switch (notify.m_iMsgCode) {
        case 10000:
            if (!playPending) Request(1);
            break;
        case 10002:
            m_bIsCleared = false;
            m_uiMultiPay = 0;
            Post(20004);
            break;
        case 10003:
        case 10004:
            if (playPending) break;
            StepBet(notify.m_iMsgCode == 10003 ? 1 : -1);
            ClearCardAndInit();
            Post(20007);
            break;
        case 10005:
            if (playPending) break;
            ToggleCard();
            ClearCardAndInit();
            Post(20002);
            break;
        case 10006:
            if (playPending) break;
            CountDownCards();
            ClearCardAndInit();
            Post(20002);
            break;
        case 10007:
            if (playPending) break;
            // All cards: every card comes into play, so the count and the cards agree.
            m_ary_bSelectCard.fill(true);
            CountSelectedCards();
            ClearCardAndInit();
            Post(20002);
            break;
        case 10008: {
            if (!intData || m_iCurrentExtraBallIdx >= 12) break;
            m_iTempExtraBallPosition = *intData;
            m_bIsWildBall = false;
            m_ary_iExtraBallPosition[static_cast<size_t>(m_iCurrentExtraBallIdx)] = *intData;
            Request(3, {{8, Any(std::vector<int32_t>(m_ary_iExtraBallPosition.begin(), m_ary_iExtraBallPosition.end()))}});
            break;
        }
        case 10009: {
            const bool* accept = notify.m_data.TryAs<bool>();
            if ((accept && *accept) || (intData && *intData != 0)) Request(12);
            break;
        }
        case 10010:
            if (m_bTriggerWildBall && !m_bIsSendSetWildBallPacketToServer) ChooseWildBall(notify.m_data);
            break;
        case 10011: {
            const float* denom = notify.m_data.TryAs<float>();
            if (!denom || *denom == m_fCurrentDenom) break;
            const auto it = std::find(kDenomSet.begin(), kDenomSet.end(), *denom);
            Request(14, {{8, Any(it == kDenomSet.end() ? int32_t{-1} : static_cast<int32_t>(it - kDenomSet.begin()))}});
            m_iLoan = 0;
            break;
        }
        case 10016: ClearCardAndInit(); break;
        case 10017:
            if (m_clsBonusManager) m_clsBonusManager->GameEndSetBonusGameData();
            Request(13);
            break;
        case 10018:
            if (m_bIsSendCashOutRequestToServer) break;
            m_bIsSendPlayRequesetToServer = true;
            answerFramesLeft_ = kAnswerFrames;
            if (BetIndex == MaxbetIndex)
                Tormelis::MissionSystem::MissionEventManager(Tormelis::MissionSystem::MissionType::Maxbet,
                                                             BingoProtocol::GameType::Quenmoor);
            Request(2, {{8, Any(m_iBet)},
                        {9, Any(m_iCurrentCardCount)},
                        {10, Any(std::vector<bool>(m_ary_bSelectCard.begin(), m_ary_bSelectCard.end()))}});
            break;
        case 10019:
        case 10020:
            if (playPending || !intData || *intData < 0 || *intData > 3) break;
            if (notify.m_iMsgCode == 10019) OpenCard(*intData);
            else CloseCard(*intData);
            ClearCardAndInit();
            if (m_iCurrentCardCount >= 4 || m_iCurrentCardCount <= 1) m_bNowIsCloseCardTime = notify.m_iMsgCode == 10019;
            Post(20002);
            break;
        case 10026:
            if (m_uiMoney != 0) {
                CashOutRequestSendServer();
                if (m_bIsSendCashOutRequestToServer) answerFramesLeft_ = kAnswerFrames;
            } else {
                NoticeGameHallCashOutMoneyIsZero();
            }
            break;
        case 10027: Request(21); break;
        case 11001: Request(24); break;
        case 11002:
            if (!m_clsBonusManager) break;
            Request(25, {{8, Any(m_clsBonusManager->BonusGameDataBallData)},
                         {9, Any(m_clsBonusManager->BonusGameDataRound)},
                         {10, Any(m_clsBonusManager->BonusCurrentIdx)},
                         {11, Any(m_clsBonusManager->BonusCurrentWon)}});
            break;
        case 11003: Request(26); break;
        case 11004:
            if (m_clsBonusManager) Request(27, {{8, Any(m_clsBonusManager->BonusCurrentIdx)}});
            break;
        case 11005: break;  // surround sound: the host does not carry it to the game server
        case 11006: Request(30); break;
        case 11007: Request(29); break;
        default: break;
    }
}

void PatternBingoManager::ChooseWildBall(const Any& data) {
    const std::string* text = data.TryAs<std::string>();
    int32_t card = -1, number = -1;
    bool parsed = false;
    if (text) {
        const auto split = text->find('_');
        if (split != std::string::npos) {
            const char* begin = text->data();
            auto a = std::from_chars(begin, begin + split, card);
            auto b = std::from_chars(begin + split + 1, begin + text->size(), number);
            parsed = a.ec == std::errc() && a.ptr == begin + split && b.ec == std::errc() && b.ptr == begin + text->size();
        }
    }
    if (!parsed || card < 0 || card > 3 || number < 1 || number > 60) {
        // The choice is not marked pending, so the player can choose again.
        PBDebug::LogError("SYS_SetWildBall data error. Data:" + (text ? *text : std::string("(not text)")));
        return;
    }
    m_bIsSendSetWildBallPacketToServer = true;
    answerFramesLeft_ = kAnswerFrames;
    m_iWildCardID = card;
    m_iWildBallNumber = number;
    Request(9, {{8, Any(number)}});
}

void PatternBingoManager::StepBet(int32_t step) {
    const bool table = !ArrayBet.empty() && ArrayBet.front() != 0;
    if (table) {
        BetIndex += step;
        if (BetIndex > MaxbetIndex) BetIndex = MinbetIndex;
        if (BetIndex < MinbetIndex) BetIndex = MaxbetIndex;
        BetIndex = std::clamp(BetIndex, 0, static_cast<int32_t>(ArrayBet.size()) - 1);
        m_iBet = ArrayBet[static_cast<size_t>(BetIndex)];
    } else {
        m_iBet += 10 * step;
        if (m_iBet > 100) m_iBet = 10;
        if (m_iBet < 10) m_iBet = 100;
    }
}

void PatternBingoManager::SettingBet(int32_t _betIndex) {
    if (_betIndex < 0 || _betIndex >= static_cast<int32_t>(ArrayBet.size())) return;
    m_iBet = ArrayBet[static_cast<size_t>(_betIndex)];
    BetIndex = _betIndex;
}

void PatternBingoManager::CountSelectedCards() {
    m_iCurrentCardCount = static_cast<int32_t>(std::count(m_ary_bSelectCard.begin(), m_ary_bSelectCard.end(), true));
    if (m_iCurrentCardCount == 0) m_iCurrentCardCount = 4;
}

void PatternBingoManager::OpenCard(int32_t id) {
    if (id < 0 || id > 3) return;
    m_ary_bSelectCard[static_cast<size_t>(id)] = true;
    CountSelectedCards();
}

void PatternBingoManager::CloseCard(int32_t id) {
    if (id < 0 || id > 3) return;
    m_ary_bSelectCard[static_cast<size_t>(id)] = false;
    CountSelectedCards();
}

void PatternBingoManager::ToggleCard() {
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
void PatternBingoManager::CountDownCards() {
    if (m_iCurrentCardCount <= 1) {
        m_ary_bSelectCard.fill(true);
    } else {
        for (int32_t id = 3; id >= 0; --id) {
            if (!m_ary_bSelectCard[static_cast<size_t>(id)]) continue;
            m_ary_bSelectCard[static_cast<size_t>(id)] = false;
            break;
        }
    }
    CountSelectedCards();
}

void PatternBingoManager::Init() {
    REDazedurBaseManager::Init();
    m_ary_iExtraBallPosition.fill(0);
    m_bCanPlayExtraBall = m_bTriggerWildBall = m_bIsSendSetWildBallPacketToServer = m_bIsShowLoanDialog = false;
    m_bHasBeenTakeWin = m_bHasBeenAddBonusTotalWonToAllWon = false;
    m_iCurrentTotalBallIdx = m_iCurrentExtraBallIdx = m_iLoan = m_iNextExtraBallCredit = m_iTempExtraBallPosition = 0;
    m_iRecoverWildBallPos = m_iPreAllPossible = m_iCurrentAccumulationWon = 0;
    m_iPossibleCandidate = -1;
}

void PatternBingoManager::ClearCardAndInit() {
    if (m_bIsCleared) return;
    Init();
    m_bIsCleared = true;
}

void PatternBingoManager::TakeWin() {
    if (m_bHasBeenTakeWin) return;
    m_iAllPossible = 0;
    Request(11);
    if (!HasBonusGame()) m_bHasBeenTakeWin = true;
}

void PatternBingoManager::CashOutFlow() {
    ClearCardAndInit();
    if (m_uiMoney != 0) Request(15);
}

// ---- packets ----

void PatternBingoManager::Update() {
    REDazedurBaseManager::Update();
    WatchAnswers();
    ProcessOneGamePacket();
}

// A play, wild-ball choice or cash-out whose answer was lost does not hold the round: after the
// wait the flags are cleared and a warning lets the flow go on.
void PatternBingoManager::WatchAnswers() {
    const bool waiting = m_bIsSendPlayRequesetToServer || m_bIsSendSetWildBallPacketToServer || m_bIsSendCashOutRequestToServer;
    if (!waiting) {
        answerFramesLeft_.reset();
        return;
    }
    if (!answerFramesLeft_) answerFramesLeft_ = kAnswerFrames;
    if (--*answerFramesLeft_ > 0) return;
    answerFramesLeft_.reset();
    m_bIsSendPlayRequesetToServer = m_bIsSendSetWildBallPacketToServer = m_bIsSendCashOutRequestToServer = false;
    PBDebug::LogWarning("no answer from the game server; the request is dropped");
    Post(20000, kWarningNoAnswer);
}

void PatternBingoManager::ServerPacketIn(const MessageDictionary& d) {
    REDazedurBaseManager::ServerPacketIn(d);
    const int32_t kind = NeedInt(d, 10);
    m_iPreAllPossible = m_iAllPossible;
    switch (kind) {
        case 1:
            ChangeCardUsingExpress(NeedBytes(d, 11));
            Post(10001);
            break;
        case 2: OnGamePlay(d); break;
        case 3: OnBuyExtraBall(d); break;
        case 9: OnSetWildBall(d); break;
        case 11:
            m_bIsShowLoanDialog = true;
            Post(20008);
            break;
        case 13:
            m_bIsSendPlayRequesetToServer = false;
            Post(20000, kWarningInsufficientCredit);
            break;
        case 14: OnGameEnd(d); break;
        case 15: {
            const int32_t index = NeedInt(d, 11);
            if (index < 0 || index >= static_cast<int32_t>(kDenomSet.size())) break;
            m_fCurrentDenom = kDenomSet[static_cast<size_t>(index)];
            m_uiTotalCredit = CreditOf(m_uiMoney);
            m_iAllWon = 0;
            Post(20013);
            Post(20018);
            break;
        }
        case 16: OnShowWildBall(d); break;
        case 18: OnInitFinish(d); break;
        case 22: {
            m_uiTotalCredit = static_cast<uint32_t>(NeedInt(d, 11));
            m_uiMoney = static_cast<uint32_t>(NeedInt(d, 12));
            m_bIsSendCashOutRequestToServer = false;
            m_iCurrentAccumulationWon = m_iAllWon;
            if (!m_bHasBeenAddBonusTotalWonToAllWon && !HasBonusGame() && m_clsBonusManager) {
                m_iAllWon += m_clsBonusManager->TotalBonusGameWon();
                m_bHasBeenAddBonusTotalWonToAllWon = true;
            }
            if (PacketReader::Bool(d, 13).value_or(false)) {
                m_eLimitLockType = udeLimitLockType::Credit;
                m_bIsServerError = true;
            }
            InitCloseGameMessage();
            Post(20017);
            break;
        }
        case 23:
            m_uiTotalCredit = static_cast<uint32_t>(NeedInt(d, 11));
            m_uiMoney = static_cast<uint32_t>(NeedInt(d, 12));
            if (NeedBool(d, 13)) {
                Post(20023);
                m_bIsShowLoanDialog = false;
            }
            Post(20013);
            break;
        case 31:
            if (NeedBool(d, 11)) Request(0);
            else m_bIsPlayerDisconnect = true;
            m_clsBonusManager = std::make_unique<BonusManager>();
            m_clsBonusManager->InitAllResults();
            break;
        case 53:
            if (m_clsBonusManager) {
                m_iAllWon += m_clsBonusManager->TotalBonusGameWon();
                m_clsBonusManager->InitAllResults();
            }
            Post(21013);
            break;
        case 55:
            m_iCurrentAccumulationWon = m_iAllWon;
            Post(21015, PacketReader::Bool(d, 11).value_or(false));
            break;
        case 60: OnRefused(d); break;
        default: break;
    }
}

void PatternBingoManager::OnRefused(const MessageDictionary& d) {
    const int32_t command = PacketReader::Int32(d, 11).value_or(-1);
    if (command == 2) m_bIsSendPlayRequesetToServer = false;
    if (command == 9) m_bIsSendSetWildBallPacketToServer = false;  // the wild ball is still offered
    if (command == 20) m_bIsSendCashOutRequestToServer = false;
    PBDebug::LogWarning("the game server refused command " + std::to_string(command));
    Post(20000, kWarningRequestRefused);
}

void PatternBingoManager::ChangeCardUsingExpress(const std::vector<uint8_t>& block) {
    if (block.size() < 60) throw std::invalid_argument("card block shorter than 60");
    for (size_t i = 0; i < 60; ++i) m_ary_uiCardNumber[i] = block[i];
    for (size_t k = 0; k < checkCards_.size(); ++k) {
        checkCards_[k].Init();
        checkCards_[k].SetCardNumber(m_ary_uiCardNumber.data() + k * 15, 15);
    }
    Post(10001);
}

void PatternBingoManager::ApplyShiftState(int32_t state) {
    if (state == 0 || state == 2) {
        m_bIsChageShift = true;
        Post(20020, state);
    } else if (state == 1) {
        m_bIsChageShift = false;
    }
}

void PatternBingoManager::OnInitFinish(const MessageDictionary& d) {
    const auto switches = PacketReader::BoolArray(d, 22);
    if (switches) {
        for (size_t i = 0; i < switches->size() && i < kDenomSet.size(); ++i)
            if ((*switches)[i]) {
                m_fCurrentDenom = kDenomSet[i];
                break;
            }
        SettingDenomIndex(*switches);
    }
    if (auto min = PacketReader::Integer(d, 23)) m_fMinSettingDenom = static_cast<float>(*min);
    if (auto jackpot = PacketReader::Bool(d, 24)) m_bIsUseZorbaneJackpot = *jackpot;
    m_bIsSendPlayRequesetToServer = false;
    if (d.ContainsKey(21)) SetiGameSeqNo(0);
    if (auto shift = PacketReader::Int32(d, 15)) ApplyShiftState(*shift);
    iGageTableQualify = PacketReader::Int32(d, 20).value_or(iGageTableQualify);
    m_bIsServerError = PacketReader::Bool(d, 16).value_or(false);
    if (m_bIsServerError) Post(15002, PacketReader::Int32(d, 17).value_or(-1));
    ChangeCardUsingExpress(NeedBytes(d, 13));
    m_uiTotalCredit = static_cast<uint32_t>(NeedInt(d, 12));
    m_uiMoney = static_cast<uint32_t>(NeedInt(d, 11));
    Post(20013);
    Post(10001);
    Post(20016, false);
    m_bInitDone = true;
}

void PatternBingoManager::SetBonusFrom(const MessageDictionary& d, uint8_t idsKey, uint8_t winsKey, uint8_t ballsKey,
                                       bool lastOnly) {
    if (!m_clsBonusManager) return;
    const std::vector<int32_t> ids = NeedInts(d, idsKey), wins = NeedInts(d, winsKey), balls = NeedInts(d, ballsKey);
    const size_t first = lastOnly && !ids.empty() ? ids.size() - 1 : 0;
    for (size_t i = first; i < ids.size(); ++i) {
        const size_t k = lastOnly ? 0 : i - first;
        if (ids[i] < 0 || ids[i] > 3 || wins.size() < (k + 1) * 8 || balls.size() < (k + 1) * 240) break;
        const auto numbers = std::vector<uint32_t>(m_ary_uiCardNumber.begin() + ids[i] * 15, m_ary_uiCardNumber.begin() + ids[i] * 15 + 15);
        m_clsBonusManager->SetBonusData(std::vector<int32_t>(wins.begin() + static_cast<std::ptrdiff_t>(k * 8),
                                                             wins.begin() + static_cast<std::ptrdiff_t>(k * 8 + 8)),
                                        std::vector<int32_t>(balls.begin() + static_cast<std::ptrdiff_t>(k * 240),
                                                             balls.begin() + static_cast<std::ptrdiff_t>(k * 240 + 240)),
                                        ids[i], numbers);
    }
}

void PatternBingoManager::OnGamePlay(const MessageDictionary& d) {
    m_bIsSendPlayRequesetToServer = false;
    const std::vector<uint8_t> cards = NeedBytes(d, 33);
    bool same = cards.size() >= 60;
    for (size_t i = 0; same && i < 60; ++i) same = cards[i] == m_ary_uiCardNumber[i];
    if (!same) {
        m_bIsLock = true;
        Post(20000, kWarningCardsOutOfStep);
        return;
    }
    if (auto seq = PacketReader::Int32(d, 32)) SetiGameSeqNo(*seq);
    if (m_clsBonusManager) m_clsBonusManager->InitAllResults();
    m_uiMoney = static_cast<uint32_t>(NeedInt(d, 12));
    m_vec_iNormalBalls = NeedInts(d, 13);
    m_iAllCardWon = NeedInt(d, 14);
    m_iAllExtraWon = NeedInt(d, 15);
    m_iAllWon = NeedInt(d, 16);
    m_iAllPossible = NeedInt(d, 17);
    m_iAllJackpotWon = NeedInt(d, 18);
    m_iAllCardAndBonusWon = NeedInt(d, 19);
    m_uiExtraBallCredit = static_cast<uint32_t>(NeedInt(d, 20));
    m_iBestPossibleCardID = NeedInt(d, 22);
    m_bNextExtraTypeIsFree = NeedBool(d, 23);
    m_uiTotalCredit = static_cast<uint32_t>(NeedInt(d, 11));
    if (PacketReader::Bool(d, 27).value_or(false)) SetBonusFrom(d, 28, 29, 30, false);
    // Applying the deal: the round starts over with these 30 balls.
    Init();
    for (auto& card : checkCards_) card.ClearMark();
    for (int32_t ball : m_vec_iNormalBalls) MarkAndScore(ball, -1);
    for (size_t k = 0; k < checkCards_.size(); ++k)
        if (m_ary_bSelectCard[k] && checkCards_[k].iMatchCount() > 3) checkCards_[k].CheckAllPattern(0);
    m_iCurrentTotalBallIdx = 29;
    m_bCanPlayExtraBall = CanBePlayExtraBallAfterDealingBall();
    if (m_bCanPlayExtraBall) {
        m_iNextExtraBallCredit = m_bNextExtraTypeIsFree ? 0 : static_cast<int32_t>(m_uiExtraBallCredit / 100);
    } else {
        m_iNextExtraBallCredit = -1;
        if (m_clsBonusManager) m_clsBonusManager->GameEndSetBonusGameData();
    }
    m_iCurrentBuyExtraBallResult = -1;
    m_bIsSendCashOutRequestToServer = false;
    Post(20028);
}

int32_t PatternBingoManager::SetExtraBall(int32_t number) {
    if (m_iCurrentExtraBallIdx > 11) return -10000;
    m_iNextExtraBallNumber = number;
    m_iCurrentTotalBallIdx = m_iCurrentExtraBallIdx + 30;
    m_vec_iExtraBalls.push_back(number);
    MarkAndScore(number, m_iCurrentExtraBallIdx + 1);
    m_bCanPlayExtraBall = CanBePlayExtraBall();
    if (m_bCanPlayExtraBall) {
        m_iNextExtraBallCredit = m_bNextExtraTypeIsFree ? 0 : static_cast<int32_t>(m_uiExtraBallCredit / 100);
        ++m_iCurrentExtraBallIdx;
        if (m_iCurrentExtraBallIdx == 12) m_iNextExtraBallCredit = -1;
        return 10000;
    }
    ++m_iCurrentExtraBallIdx;
    m_iNextExtraBallCredit = -1;
    return 10001;
}

void PatternBingoManager::MarkAndScore(int32_t number, int32_t n) {
    MathDLL_QLV003::PBBall ball;
    MathDLL_QLV003::Utility::ClassifyBallNumber(number, 0, 0, ball);
    for (size_t k = 0; k < checkCards_.size(); ++k) {
        if (!m_ary_bSelectCard[k]) continue;
        checkCards_[k].FillBallToCheck(ball);
        // Scoring starts over from the marks each time: the won and possible lists are rebuilt.
        if (n >= 0) {
            auto& card = checkCards_[k];
            const int32_t code = card.iCode();
            card.ClearMark();
            for (int32_t cell = 0; cell < 15; ++cell) {
                if (!(code >> (14 - cell) & 1)) continue;
                MathDLL_QLV003::PBBall marked;
                MathDLL_QLV003::Utility::ClassifyBallNumber(card.ary_iCardNumber()[static_cast<size_t>(cell)], 0, 0, marked);
                card.FillBallToCheck(marked);
            }
            if (card.iMatchCount() > 3) card.CheckAllPattern(n);
        }
    }
}

bool PatternBingoManager::CanBePlayExtraBallAfterDealingBall() const {
    if (m_iCurrentExtraBallIdx > 11) return false;
    for (size_t k = 0; k < checkCards_.size(); ++k)
        if (m_ary_bSelectCard[k] && checkCards_[k].iTotalPossible() >= POSSIBLE_THRESHOLD * 100) return true;
    return false;
}

// After extra ball k: more may follow up to the twelfth, unless every card in play is complete.
bool PatternBingoManager::CanBePlayExtraBall() const {
    bool allBlackout = true;
    for (size_t k = 0; k < checkCards_.size(); ++k) {
        if (!m_ary_bSelectCard[k]) continue;
        const auto& won = checkCards_[k].vec_iWonPatternID();
        allBlackout = allBlackout && std::find(won.begin(), won.end(), 15) != won.end();
    }
    return m_iCurrentExtraBallIdx < 11 && !allBlackout;
}

void PatternBingoManager::OnBuyExtraBall(const MessageDictionary& d) {
    m_bIsWildBall = NeedBool(d, 15);
    m_uiExtraBallCredit = static_cast<uint32_t>(NeedInt(d, 13));
    m_bNextExtraTypeIsFree = NeedBool(d, 14);
    m_iNextExtraBallNumber = NeedInt(d, 16);
    m_iAllCardWon = NeedInt(d, 20);
    m_iAllExtraWon = NeedInt(d, 21);
    m_iAllWon = NeedInt(d, 22);
    m_iAllPossible = NeedInt(d, 23);
    m_iAllJackpotWon = NeedInt(d, 24);
    m_iAllCardAndBonusWon = NeedInt(d, 25);
    m_iPossibleCandidate = NeedInt(d, 17);
    m_uiMultiPay = static_cast<uint32_t>(NeedInt(d, 19));
    m_uiTotalCredit = static_cast<uint32_t>(NeedInt(d, 11));
    m_uiMoney = static_cast<uint32_t>(NeedInt(d, 12));
    m_iLoan = NeedInt(d, 26);
    if (PacketReader::Bool(d, 30).value_or(false)) SetBonusFrom(d, 27, 28, 29, true);
    Post(20013);
    if (m_iCurrentExtraBallIdx > 11) {
        m_iCurrentBuyExtraBallResult = -10000;
        return;
    }
    m_iCurrentBuyExtraBallResult = SetExtraBall(m_iNextExtraBallNumber);
    if (m_iCurrentBuyExtraBallResult == 10001) {
        if (m_clsBonusManager) m_clsBonusManager->GameEndSetBonusGameData();
        Post(20012, m_iNextExtraBallNumber);
    } else {
        Post(20006, m_iNextExtraBallNumber);
    }
}

void PatternBingoManager::OnShowWildBall(const MessageDictionary& d) {
    m_bIsWildBall = NeedBool(d, 13);
    m_uiTotalCredit = static_cast<uint32_t>(NeedInt(d, 11));
    m_uiMoney = static_cast<uint32_t>(NeedInt(d, 12));
    m_iLoan = NeedInt(d, 14);
    Post(20013);
    if (m_iCurrentExtraBallIdx > 11) {
        m_iCurrentBuyExtraBallResult = -10000;
        return;
    }
    m_bTriggerWildBall = true;
    m_bIsSendSetWildBallPacketToServer = false;
    m_iCurrentBuyExtraBallResult = 10002;
    Post(20009);
}

void PatternBingoManager::OnSetWildBall(const MessageDictionary& d) {
    m_uiExtraBallCredit = static_cast<uint32_t>(NeedInt(d, 11));
    m_bNextExtraTypeIsFree = NeedBool(d, 12);
    m_iAllCardWon = NeedInt(d, 13);
    m_iAllExtraWon = NeedInt(d, 14);
    m_iAllWon = NeedInt(d, 15);
    m_iAllPossible = NeedInt(d, 16);
    m_iAllJackpotWon = NeedInt(d, 17);
    m_iAllCardAndBonusWon = NeedInt(d, 18);
    if (PacketReader::Bool(d, 20).value_or(false)) SetBonusFrom(d, 21, 22, 23, true);
    m_iCurrentBuyExtraBallResult = SetExtraBall(m_iWildBallNumber);
    if (m_iCurrentExtraBallIdx >= 1)
        m_ary_iExtraBallPosition[static_cast<size_t>(m_iCurrentExtraBallIdx - 1)] = m_iTempExtraBallPosition;
    m_bTriggerWildBall = false;
    m_bIsSendSetWildBallPacketToServer = false;
    if (m_iCurrentBuyExtraBallResult == 10001 && m_clsBonusManager) m_clsBonusManager->GameEndSetBonusGameData();
    if (m_iCurrentBuyExtraBallResult == 10000 || m_iCurrentBuyExtraBallResult == 10001) Post(20010, m_iWildBallNumber);
    else PBDebug::Log("SYS_SetWildBall iMsgCode:" + std::to_string(m_iCurrentBuyExtraBallResult));
}

void PatternBingoManager::OnGameEnd(const MessageDictionary& d) {
    m_uiTotalCredit = static_cast<uint32_t>(NeedInt(d, 11));
    m_uiMoney = static_cast<uint32_t>(NeedInt(d, 12));
    m_iAllPossible = 0;
    m_ary_iRemainExtraBall = NeedInts(d, 13);
    m_ary_iRemainExtraBallPosIdx = NeedInts(d, 14);
    if (!HasBonusGame()) {
        m_bHasBeenTakeWin = true;
    } else if (!m_bHasBeenAddBonusTotalWonToAllWon) {
        m_iCurrentAccumulationWon = m_iAllWon;
        m_bHasBeenAddBonusTotalWonToAllWon = true;
    }
    if (PacketReader::Bool(d, 15).value_or(false)) {
        m_eLimitLockType = udeLimitLockType::Credit;
        m_bIsServerError = true;
    }
    InitCloseGameMessage();
    Post(20026);
}

}  // namespace RIZori::Quenmoor
