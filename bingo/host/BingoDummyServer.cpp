#include "bingo/host/BingoDummyServer.h"

#include "app/BingoGameTempManager.h"
#include "app/LobbyGameUpdate.h"
#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoCredit.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/base/RecoveryRecord.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/BingoMoney.h"
#include "bingo/host/BingoReturnRates.h"
#include "bingo/host/MissionSystem.h"
#include "bingo/host/PBDebug.h"
#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/KorvaneSettings.h"
#include "data/models/CSGameConfig.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Crypto.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>

using BingoProtocol::GameType;
using BingoProtocol::PacketKind;
using BingoProtocol::udeServerPacketHeader;
using Tormelis::SendDataEventArgs;
using Tormelis::TormelisGameBase;

namespace {
constexpr std::string_view kSource = "BingoDummyServer";

std::filesystem::path& RecoverRecordFile() {
    static std::filesystem::path file;
    return file;
}

BingoDummyServer*& InstanceSlot() {
    static BingoDummyServer* instance = nullptr;
    return instance;
}

MessageDictionary Dictionary(std::initializer_list<std::pair<uint8_t, engine::Any>> items) {
    MessageDictionary d;
    for (const auto& [key, value] : items) d.Set(key, value);
    return d;
}
}  // namespace

// Lets listener threads reach the host only while it exists: the destructor clears `self` under
// the same lock that every socket callback holds while it runs.
struct BingoDummyServer::Liveness {
    engine::Mutex mutex;
    BingoDummyServer* self GUARDED_BY(mutex) = nullptr;

    template <class F>
    void With(F&& f) {
        engine::MutexLock lock(mutex);
        BingoDummyServer* host = self;
        if (!host) return;
        engine::ContainLogged(kSource, "socket callback failed: ", [&] { f(*host); });
    }
};

BingoDummyServer::BingoDummyServer() : liveness_(std::make_shared<Liveness>()) {
    liveness_->self = this;
    auto alive = liveness_;
    receiveDelegate_ = [alive](const HandlerPtr& h, const MessagePtr& m) {
        alive->With([&](BingoDummyServer& s) { s.ReceiveMessageEventFromGame(h, m); });
    };
    connectionDelegate_ = [alive](const HandlerPtr& h) {
        alive->With([&](BingoDummyServer& s) { s.ConnectionEventWithGame(h); });
    };
    closeDelegate_ = [alive](const HandlerPtr& h) {
        alive->With([&](BingoDummyServer& s) { s.CloseConnectionEventWithGame(h); });
    };
    disconnectedDelegate_ = [alive](const HandlerPtr& h) {
        alive->With([&](BingoDummyServer& s) { s.DisconnectedEventWithGame(h); });
    };
    sendDataDelegate_ = Tormelis::SendDataEventHandler::Bind(this, &BingoDummyServer::sendDataToClientLocked);
    levelUpDelegate_ = engine::Delegate<void(const engine::ObjectArray&)>::Bind(this, &BingoDummyServer::LevelUpdate);
}

BingoDummyServer::BingoDummyServer(const BingoDummyServer& other) : BingoDummyServer() {
    SetEnabled(other.enabled());
    m_iPlayerID = other.m_iPlayerID;
    m_iGameType = other.m_iGameType;
}

BingoDummyServer::~BingoDummyServer() {
    OnDestroy();
    {
        engine::MutexLock lock(liveness_->mutex);
        liveness_->self = nullptr;
    }
    tween.Kill();
    engine::MutexLock lock(mutex_);
    Unsubscribe();
}

BingoDummyServer::ListenerState& BingoDummyServer::Listener() {
    static ListenerState state;
    return state;
}

BingoDummyServer* BingoDummyServer::instance() {
    if (!InstanceSlot()) {
        engine::GameObject* go = engine::GameObject::Create("BingoDummyServer");
        auto* host = go->AddComponent<BingoDummyServer>();
        engine::Object::DontDestroyOnLoad(go);
        InstanceSlot() = host;
    }
    return InstanceSlot();
}

void BingoDummyServer::SetListenPort(uint16_t port) {
    ListenerState& listener = Listener();
    engine::MutexLock lock(listener.mutex);
    listener.port = port;
}

void BingoDummyServer::SetRecoverRecordFile(std::filesystem::path file) { RecoverRecordFile() = std::move(file); }

uint16_t BingoDummyServer::BoundPort() {
    return withServer([](KorvaneServer* server) -> uint16_t { return server ? server->LocalEndPoint().Port : 0; });
}

// ---- lifecycle ----

void BingoDummyServer::Awake() {
    if (!InstanceSlot()) InstanceSlot() = this;
    // One host serves the listener; a copy stays inert rather than settle every request twice.
    if (InstanceSlot() != this) {
        engine::Log::Warning(kSource, "a second host stays inactive");
        return;
    }
    if (!levelHookBound_) {
        LobbyGameUpdate::LevelUpUpdate().Add(levelUpDelegate_);
        levelHookBound_ = true;
    }
    InitGameMissionSystem();
    restoreRecoverRecord();
    if (withServer([](KorvaneServer* server) { return server != nullptr; }))
        SubscribeListener();
    else
        InitServerSocket();
}

void BingoDummyServer::Update() { DrainQueues(); }

void BingoDummyServer::OnDestroy() {
    if (levelHookBound_) {
        LobbyGameUpdate::LevelUpUpdate().Remove(levelUpDelegate_);
        levelHookBound_ = false;
    }
    RemoveGameMissionSystem();
    // The listener stays up for the next host, but no longer calls this one.
    UnsubscribeListener();
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
}

void BingoDummyServer::InitGameMissionSystem() {
    if (missionsBound_) return;
    BindMissions(true);
    missionsBound_ = true;
}

void BingoDummyServer::RemoveGameMissionSystem() {
    if (!missionsBound_) return;
    BindMissions(false);
    missionsBound_ = false;
}

// The six mission events, each with its handler, added or removed together.
void BingoDummyServer::BindMissions(bool bind) {
    using Tormelis::MissionSystem;
    auto apply = [this, bind](MissionSystem::Event& event, void (BingoDummyServer::*method)(GameType)) {
        if (bind)
            event.Add(MissionSystem::Event::Handler::Bind(this, method));
        else
            event.Remove(MissionSystem::Event::Handler::Bind(this, method));
    };
    apply(MissionSystem::_rariz200(), &BingoDummyServer::RaRiz200);
    apply(MissionSystem::_getZazUdiz(), &BingoDummyServer::GetZazUdiz);
    apply(MissionSystem::_buyExtra(), &BingoDummyServer::BuyExtraball);
    apply(MissionSystem::_maxBet(), &BingoDummyServer::PlayMaxbet);
    apply(MissionSystem::_spin(), &BingoDummyServer::PlayerSpin);
    apply(MissionSystem::_bingo(), &BingoDummyServer::PlayBingo);
}

void BingoDummyServer::RaRiz200(GameType) {}
void BingoDummyServer::GetZazUdiz(GameType) {}
void BingoDummyServer::BuyExtraball(GameType) {}
void BingoDummyServer::PlayMaxbet(GameType) {}
void BingoDummyServer::PlayerSpin(GameType) {}
void BingoDummyServer::PlayBingo(GameType) {}

// ---- listener ----

void BingoDummyServer::InitServerSocket() {
    auto server = std::make_unique<KorvaneServer>();
    subscribeTo(*server);
    ListenerState& listener = Listener();
    engine::MutexLock lock(listener.mutex);
    if (listener.server) return;
    const bool fromSettings = !listener.port;
    uint16_t port = listener.port.value_or(KorvaneSettings::Port());
    try {
        server->SetServerCertificate(KorvaneSettings::HostTls());
        server->Init(IPEndPoint{KorvaneSettings::kHost, port});
        server->StartUp();
        // A free port taken for the settings' 0: the title's client finds it through the settings.
        if (fromSettings && port == 0) KorvaneSettings::SetBoundPort(server->LocalEndPoint().Port);
    } catch (const std::exception& e) {
        engine::Log::Error(kSource, "cannot listen on " + std::string(KorvaneSettings::kHost) + ":" +
                                        std::to_string(port) + ": " + e.what());
        return;
    }
    listener.server = std::move(server);
}

void BingoDummyServer::subscribeTo(KorvaneServer& server) {
    server.ReceiveMessageEvent.Add(receiveDelegate_);
    server.CloseConnectionEvent.Add(closeDelegate_);
    server.ConnectionEvent.Add(connectionDelegate_);
    server.DisconnectedEvent.Add(disconnectedDelegate_);
}

void BingoDummyServer::unsubscribeFrom(KorvaneServer& server) {
    server.ReceiveMessageEvent.Remove(receiveDelegate_);
    server.CloseConnectionEvent.Remove(closeDelegate_);
    server.ConnectionEvent.Remove(connectionDelegate_);
    server.DisconnectedEvent.Remove(disconnectedDelegate_);
}

void BingoDummyServer::SubscribeListener() {
    withServer([this](KorvaneServer* server) {
        if (!server) return;
        unsubscribeFrom(*server);
        subscribeTo(*server);
    });
}

void BingoDummyServer::UnsubscribeListener() {
    withServer([this](KorvaneServer* server) {
        if (server) unsubscribeFrom(*server);
    });
}

void BingoDummyServer::DisConnect() {
    std::unique_ptr<KorvaneServer> server;
    {
        ListenerState& listener = Listener();
        engine::MutexLock lock(listener.mutex);
        if (!listener.server) return;
        engine::Log::Debug(kSource, "Start DisConnect.............");
        server = std::move(listener.server);
    }
    unsubscribeFrom(*server);
    // Not under this host's lock: the connection threads being waited for may need it.
    server->Shutdown();
    engine::Log::Debug(kSource, "After Shutdown.................");
    server->Dispose();
    // Their close notices went to no one: the host was unsubscribed first.
    engine::MutexLock lock(mutex_);
    connections_.clear();
    Unsubscribe();
}

void BingoDummyServer::ResrartServer() {
    DisConnect();
    InitServerSocket();
}

// ---- lobby calls (main thread) ----

void BingoDummyServer::SetGame(GameType type, int32_t level, int64_t ciredit, int64_t taskValue, int64_t taskMaxValue,
                               ValueCallback updateMoney, ValueCallback updateGGameRewardsValue,
                               ValueCallback updateExpBetValue) {
    if (ciredit < 0) throw std::invalid_argument("SetGame: negative credit " + std::to_string(ciredit));
    const std::string name = BingoProtocol::GameTypeName(type);
    BingoGameTempManager::Instance()->SetBingoGameGameNameTemp(name);
    using Common::Data::CSGameConfig;

    engine::MutexLock lock(mutex_);
    _level = level;
    _updateMoneyCallBack = std::move(updateMoney);
    _updateGameRewardsCallBack = std::move(updateGGameRewardsValue);
    _updateExpBetCallBack = std::move(updateExpBetValue);
    setCreditLocked(ciredit);
    m_iGameRewardsValue = taskValue;
    m_iGameRewardsMaxValue = taskMaxValue;
    m_iGameRewardsDenom = CSGameConfig::CouponMultiple;
    currentGame_ = type;
    // A closed connection of the last game, and a loss noticed before this game, are not this game's.
    if (m_clsSendToPlayerSocket && !m_clsSendToPlayerSocket->Connected()) m_clsSendToPlayerSocket.reset();
    m_queueLostConnection.Clear();

    const bool newbie = level <= CSGameConfig::NewBieLuckyLevel;
    const BingoReturnRates rates = BingoReturnRates::For(type, level);
    GameServerParams params;
    params.baseRate = rates.baseRate;
    params.extraRate = rates.extraRate;
    params.bonusRound = newbie ? CSGameConfig::NewBieLuckyBouns : -1;
    params.playerLevel = level;
    params.wildLow = newbie ? CSGameConfig::LuclyWildStart : CSGameConfig::NormalWildStart;
    params.wildHigh = newbie ? CSGameConfig::LuclyWildEnd : CSGameConfig::NormalWildEnd;

    // The previous title's server goes in every case: a failed open leaves no server behind.
    Unsubscribe();
    m_clsGame.reset();
    m_clsGame = BingoGameServers::Create(type, params);
    if (!m_clsGame) throw NotSupportedException("unknown game type: " + name);
    const int64_t leftWin = payLeftWinLocked();
    m_clsGame->InitCreditFromDB(m_iTotalCiredit);
    Trace("game " + name + " credit " + std::to_string(m_iTotalCiredit));
    if (leftWin == 0) return;
    Trace("kept win credited");
    // The win reaches the lobby's play record, which outlives the app, before the round's record
    // that held it goes: a kill between the two never loses it. The payment carries the round's
    // serial, so that the lobby server pays it once when that record, left by such a kill, pays
    // it again at the next start.
    const int64_t credit = m_iTotalCiredit;
    const ValueCallback lobbyCredit = _updateMoneyCallBack;
    lock.unlock();
    BingoGameTemp();
    Trace("kept win recorded");
    if (lobbyCredit) lobbyCredit(credit);
    Trace("kept win sent to the lobby");
    lock.lock();
    forgetKeptRoundLocked();
    Trace("kept round forgotten");
}

int64_t BingoDummyServer::payLeftWinLocked() {
    if (!m_bIsNeedRecover || recoverGame_ == currentGame_ || keptWinGame_ != recoverGame_ || keptWin_ <= 0) return 0;
    const std::string kept = BingoProtocol::GameTypeName(recoverGame_);
    // No round of the kept one's stake wins more: such a win was never the round's (a damaged or
    // edited record), and is not paid.
    if (const std::optional<int64_t> most = mostKeptWinLocked(); most && keptWin_ > *most) {
        engine::Log::Error(kSource, "the kept round of " + kept + " was left with " + std::to_string(keptWin_) +
                                        ", more than its stake can win (" + std::to_string(*most) + "): not paid");
        keptWin_ = 0;
        keptWinGame_ = BingoProtocol::GameType::ALL_GAME;
        return 0;
    }
    const std::optional<int64_t> credited = BingoMoney::CreditWin(m_iTotalCiredit, keptWin_);
    if (!credited) return 0;
    const int64_t win = keptWin_;
    engine::Log::Info(kSource, "the kept round of " + kept + " gives way to " +
                                   BingoProtocol::GameTypeName(currentGame_) + "; the win it was left with, " +
                                   std::to_string(win) + ", is paid");
    gameRecordQueue_.Enqueue({GameRecordEntry::Kind::Win, win, m_iTotalCiredit, keptWinSeq_});
    unrecordedCredit_ += win;
    setCreditLocked(*credited);
    keptWin_ = 0;
    keptWinGame_ = BingoProtocol::GameType::ALL_GAME;
    return win;
}

std::optional<int64_t> BingoDummyServer::mostKeptWinLocked() const {
    const std::optional<int64_t> perBet = BingoGameServers::MostWinPerBet(recoverGame_);
    if (!perBet) return std::nullopt;
    // The round's stake, as its record read back holds it; a record without it staked nothing.
    const std::optional<int64_t> bet =
        PacketReader::Integer(recoverRecord_, RecoveryRecord::ReadBack(RecoveryRecord::Bet));
    const std::optional<int64_t> cards =
        PacketReader::Integer(recoverRecord_, RecoveryRecord::ReadBack(RecoveryRecord::CardCount));
    const engine::Any* denom = recoverRecord_.Find(RecoveryRecord::ReadBack(RecoveryRecord::Denom));
    const float* denomValue = denom ? denom->TryAs<float>() : nullptr;
    if (!bet || !cards || !denomValue || *bet < 0 || *cards < 0 || *bet > std::numeric_limits<int32_t>::max() ||
        *cards > std::numeric_limits<int32_t>::max())
        return 0;
    const auto stake = static_cast<int64_t>(BingoCredit::MoneyOf(*bet * *cards, *denomValue));
    int64_t most = 0;
    if (__builtin_mul_overflow(*perBet, stake, &most)) return std::numeric_limits<int64_t>::max();
    return most;
}

void BingoDummyServer::forgetKeptRoundLocked() {
    // Only a round of another game: one of this game's, kept meanwhile, is its own to restore.
    if (!m_bIsNeedRecover || recoverGame_ == currentGame_) return;
    m_bIsNeedRecover = false;
    recoverRecord_.Clear();
    recoverBonusRecord_.Clear();
    keptWin_ = 0;
    keptWinGame_ = BingoProtocol::GameType::ALL_GAME;
    roundSeq_.clear();
    if (recordStore_) recordStore_->Clear();
}

void BingoDummyServer::saveRecordLocked() {
    if (!recordStore_) return;
    RecoverRecordStore::Record record{recoverGame_, recoverRecord_, recoverBonusRecord_};
    record.roundSeq = roundSeq_;
    if (keptWinGame_ == recoverGame_ && keptWin_ > 0) {
        record.leftWin = keptWin_;
        record.leftWinSeq = keptWinSeq_;
    }
    // A failed write is logged by the store; the record in memory still restores the round.
    recordStore_->Save(record);
}

void BingoDummyServer::SetMoney(int64_t money) {
    if (money < 0) {
        engine::Log::Error(kSource, "SetMoney: negative credit " + std::to_string(money) + " ignored");
        return;
    }
    engine::MutexLock lock(mutex_);
    money = fromLobbyLocked(money);
    int64_t before = m_iTotalCiredit;
    tween.Kill();
    setCreditLocked(money);
    if (money - before < 1) {
        if (m_clsGame) m_clsGame->ExpressCreditChange(money, false);
        return;
    }
    const uint64_t version = creditVersion_;
    tween = engine::Tweens::Value<int64_t>(before, money, 0.8f, [this, version](const int64_t& value) {
        engine::MutexLock stepLock(mutex_);
        // A newer credit (a stake, a win, another SetMoney) has been set: this count-up is stale.
        if (version != creditVersion_) return;
        if (m_clsGame) m_clsGame->ExpressCreditChange(value, false);
    });
}

void BingoDummyServer::SetMoneyAbsolute(int64_t money) {
    if (money < 0) {
        engine::Log::Error(kSource, "SetMoneyAbsolute: negative credit " + std::to_string(money) + " ignored");
        return;
    }
    engine::MutexLock lock(mutex_);
    money = fromLobbyLocked(money);
    tween.Kill();
    setCreditLocked(money);
    if (m_clsGame) m_clsGame->ExpressCreditChange(money, false);
}

// The lobby's credit holds the stakes and wins its play record has taken in; those the game
// server settled since, still queued for the record, move it on, or a stake would be handed back.
int64_t BingoDummyServer::fromLobbyLocked(int64_t money) const {
    if (unrecordedCredit_ > 0 && money > std::numeric_limits<int64_t>::max() - unrecordedCredit_)
        return std::numeric_limits<int64_t>::max();
    return std::max<int64_t>(0, money + unrecordedCredit_);
}

int64_t BingoDummyServer::GetAllWinMoney() const {
    engine::MutexLock lock(mutex_);
    if (m_bHasTakeWin) return 0;
    // A round kept to be restored is paid by its own end when the game opens again (as after a
    // restart of the app); handed to the lobby as well, it would be paid twice. A take-win after
    // an ended bonus game is never answered, so that round's win is still the lobby's to pay.
    if (roundKeptLocked() && !m_bIsHasBonus) return 0;
    return unpaidWinLocked();
}

void BingoDummyServer::ClearGameWinMoney() {
    engine::MutexLock lock(mutex_);
    // The kept round's win stays the round's to pay, unless another game's round takes its place.
    // A round reopened and left again before any new win keeps what it was owed.
    if (roundKeptLocked() && !m_bIsHasBonus && !m_bHasTakeWin &&
        (keptWinGame_ != currentGame_ || unpaidWinLocked() > 0)) {
        keptWin_ = unpaidWinLocked();
        keptWinGame_ = currentGame_;
        // The lobby's serial of the round (set as its balls were dealt), else one of its own.
        keptWinSeq_ = !roundSeq_.empty() ? roundSeq_ : BingoGameTempManager::Instance()->BingoGameSNTemp();
        if (keptWinSeq_.empty()) {
            engine::crypto::Bytes random(8);
            engine::crypto::SecureRandomBytes(random);
            keptWinSeq_ = "kept:" + engine::crypto::ToHex(random);
        }
        saveRecordLocked();
    }
    m_iAllWon = 0;
    m_iBonusGameWon = 0;
}

std::string BingoDummyServer::RoundSerial() const {
    engine::MutexLock lock(mutex_);
    return roundSeq_;
}

void BingoDummyServer::SetRoundSerial(const std::string& serial) {
    engine::MutexLock lock(mutex_);
    roundSeq_ = serial;
    if (roundKeptLocked()) saveRecordLocked();
}

int64_t BingoDummyServer::unpaidWinLocked() const {
    return BingoMoney::CreditWin(m_iAllWon, m_iBonusGameWon).value_or(m_iAllWon);
}

void BingoDummyServer::ResetTaskValue() {
    engine::MutexLock lock(mutex_);
    m_iGameRewardsValue = 0;
}

void BingoDummyServer::SetPlayLevel(int32_t level) {
    engine::MutexLock lock(mutex_);
    if (m_clsGame) m_clsGame->SetPlayerLevel(level);
}

void BingoDummyServer::SetWildRange(int32_t low, int32_t high) {
    engine::MutexLock lock(mutex_);
    if (m_clsGame) m_clsGame->SetWildRange(low, high);
}

void BingoDummyServer::SetExtraRtp() {
    engine::MutexLock lock(mutex_);
    setExtraRtpLocked();
}

void BingoDummyServer::setExtraRtpLocked() {
    const std::optional<double> rate = BingoReturnRates::ExtraRateFor(currentGame_, _level);
    if (rate && m_clsGame) m_clsGame->SetExtraRtp(*rate);
}

void BingoDummyServer::LevelUpdate(const engine::ObjectArray& para) {
    if (para.empty()) return;
    const int32_t* level = para.front().TryAs<int32_t>();
    if (!level) {
        engine::Log::Error(kSource, "level-up notice without an int level");
        return;
    }
    engine::MutexLock lock(mutex_);
    _level = *level;
    if (m_clsGame) m_clsGame->SetPlayerLevel(*level);
    setExtraRtpLocked();
    using Common::Data::CSGameConfig;
    if (*level > CSGameConfig::NewBieLuckyLevel && m_clsGame)
        m_clsGame->SetWildRange(CSGameConfig::NormalWildStart, CSGameConfig::NormalWildEnd);
}

// ---- per-frame drain (main thread) ----

void BingoDummyServer::DrainQueues() {
    UpdataLobbyData();
    BingoGameTemp();
    // Copies: a hook may take the player home, which replaces the hooks.
    if (m_queueTakeWinNotice.TryDequeue())
        if (std::function<void()> takeWin = MoneyTempProcress) takeWin();
    if (m_queueLostConnection.TryDequeue())
        if (std::function<void(const engine::ObjectArray&)> lost = ReConnectCallBack)
            lost(engine::ObjectArray{engine::Any(std::string("disconnect"))});
}

void BingoDummyServer::UpdataLobbyData() {
    if (auto v = m_queuTempUpdateCreditData.TryDequeue(); v && *v >= 0 && _updateMoneyCallBack)
        _updateMoneyCallBack(*v);
    if (auto v = m_queuTempUpdateBetData.TryDequeue(); v && *v >= 1 && _updateGameRewardsCallBack)
        _updateGameRewardsCallBack(*v);
    if (auto v = m_queuTempExpBetData.TryDequeue(); v && *v >= 0 && _updateExpBetCallBack) _updateExpBetCallBack(*v);
}

void BingoDummyServer::BingoGameTemp() {
    BingoGameTempManager& temp = *BingoGameTempManager::Instance();
    while (std::optional<GameRecordEntry> entry = gameRecordQueue_.TryDequeue()) {
        {
            engine::MutexLock lock(mutex_);
            unrecordedCredit_ -= entry->kind == GameRecordEntry::Kind::Win ? entry->amount : -entry->amount;
        }
        // A kept round's serial first: a kill between the two writes leaves a record that names
        // the round and pays nothing, which the next start's payment pays once.
        if (!entry->round.empty()) temp.SetBingoGameSNTemp(entry->round);
        if (entry->kind == GameRecordEntry::Kind::Win)
            temp.recordWin(entry->amount, entry->creditBefore + entry->amount);
        else
            temp.recordStake(entry->creditBefore, entry->amount, entry->kind == GameRecordEntry::Kind::ExtraBall);
    }
}

// ---- socket side ----

void BingoDummyServer::Subscribe() {
    if (m_clsGame && !forwarding_) {
        m_clsGame->SendDataToClient.Add(sendDataDelegate_);
        forwarding_ = true;
    }
}

void BingoDummyServer::Unsubscribe() {
    if (m_clsGame && forwarding_) m_clsGame->SendDataToClient.Remove(sendDataDelegate_);
    forwarding_ = false;
}

void BingoDummyServer::ConnectionEventWithGame(const HandlerPtr& handler) {
    engine::MutexLock lock(mutex_);
    DummyCore::PBDebug::Debug("Game connected");
    connections_.push_back(handler);
    // A newcomer does not take the pushes of a player whose connection is still open.
    if (!m_clsSendToPlayerSocket || !m_clsSendToPlayerSocket->Connected()) m_clsSendToPlayerSocket = handler;
    Subscribe();
    SendPlayerLoginInfo(handler);
}

void BingoDummyServer::CloseConnectionEventWithGame(const HandlerPtr& handler) {
    engine::MutexLock lock(mutex_);
    DummyCore::PBDebug::Debug("Game disconnected");
    forgetConnectionLocked(handler);
}

void BingoDummyServer::DisconnectedEventWithGame(const HandlerPtr& handler) {
    engine::MutexLock lock(mutex_);
    DummyCore::PBDebug::Debug("Disconnected with game");
    if (handler && handler == m_clsSendToPlayerSocket) {
        m_clsSendToPlayerSocket.reset();
        m_queueLostConnection.Enqueue(true);
    }
    forgetConnectionLocked(handler);
}

void BingoDummyServer::forgetConnectionLocked(const HandlerPtr& handler) {
    // A second or late notice about a connection already forgotten changes nothing.
    if (std::erase(connections_, handler) == 0) return;
    if (connections_.empty()) Unsubscribe();
}

void BingoDummyServer::SendPlayerLoginInfo(const HandlerPtr& handler) {
    sendLocked(
        handler, KorvaneMessage::OpLoginInfo,
        Dictionary(
            {{LoginInfo::Header, int32_t{0}}, {LoginInfo::GameType, m_iGameType}, {LoginInfo::PlayerId, m_iPlayerID}}));
    Trace("send op 24 login info");
}

void BingoDummyServer::sendLocked(const HandlerPtr& handler, uint8_t op, const MessageDictionary& d) {
    if (!handler) return;
    // Only queued on the connection's own sender: a client that stops reading holds up no one.
    try {
        handler->SendAsync(KorvaneMessage(KorvaneMessage::TypeHostToClient, op, d));
    } catch (const std::exception& e) {
        engine::Log::Warning(kSource, "send of op " + std::to_string(op) + " failed: " + e.what());
    }
}

void BingoDummyServer::ReceiveMessageEventFromGame(const HandlerPtr& handler, const MessagePtr& message) {
    auto* korvane = dynamic_cast<const KorvaneMessage*>(message.get());
    if (!korvane) return;
    const uint8_t op = korvane->OP_Code();
    DummyCore::PBDebug::Debug("Receive msg from game. OpCode:" + std::to_string(op));
    const MessageDictionary* decoded = nullptr;
    try {
        decoded = &korvane->ReceiveData();
    } catch (const std::exception& e) {
        engine::Log::Warning(kSource, "dropped a client message that does not decode: " + std::string(e.what()));
        return;
    }
    const MessageDictionary& d = *decoded;
    engine::MutexLock lock(mutex_);
    // The connection that asks is the player's; what the game server raises meanwhile answers it.
    if (op == KorvaneMessage::OpLogin || op == KorvaneMessage::OpGameRequest) m_clsSendToPlayerSocket = handler;
    replyTo_ = handler;
    struct Answered {
        BingoDummyServer& host;
        // Runs before `lock` is released, on every way out.
        ~Answered() NO_THREAD_SAFETY_ANALYSIS { host.replyTo_.reset(); }
    } answered{*this};
    switch (op) {
        case KorvaneMessage::OpLogin: {
            DummyCore::PBDebug::Debug("CG_INI_LOGIN");
            Trace("recv op 0 login");
            MessageDictionary reply =
                Dictionary({{PacketKey::Kind, PacketKind(udeServerPacketHeader::GP_ExpressLoginDone)},
                            {LoginDoneReply::Accepted, true}});
            // A round the last connection left in play is restored on the server of its own game.
            if (m_bIsNeedRecover && m_clsGame && recoverGame_ == currentGame_) {
                m_clsGame->NeedRecover();
                m_clsGame->RecoverReadFile(recoverRecord_);
                if (!recoverBonusRecord_.Empty()) m_clsGame->RecoverReadFileBonusGame(recoverBonusRecord_);
            }
            sendLocked(handler, KorvaneMessage::OpGameData, reply);
            Trace("relay op 20 kind 31");
            break;
        }
        case KorvaneMessage::OpGameRequest: {
            DummyCore::PBDebug::Debug("CG_GF_GAME_START");
            auto command = PacketReader::Int32(d, PacketKey::Command);
            if (!command) {
                engine::Log::Warning(kSource, "game request without a command ignored");
                return;
            }
            Trace("recv op 14 command " + std::to_string(*command));
            if (*command == BingoCommand::TakeWin && m_bIsHasBonus) return;
            if (*command == BingoCommand::Play) m_bIsHasBonus = false;
            if (*command == BingoCommand::EndBonusGame) m_bIsHasBonus = true;
            if (!m_clsGame) {
                engine::Log::Warning(kSource, "game request with no game open ignored");
                return;
            }
            m_clsGame->ReceiveData(d);
            break;
        }
        case KorvaneMessage::OpWorkFlow:
            DummyCore::PBDebug::Debug("PH_WorkFlow");
            Trace("recv op 25 work flow");
            break;
        default: break;
    }
}

void BingoDummyServer::SendDataToClientEventHandler(TormelisGameBase* sender, SendDataEventArgs& e) {
    engine::MutexLock lock(mutex_);
    sendDataToClientLocked(sender, e);
}

void BingoDummyServer::sendDataToClientLocked(TormelisGameBase* sender, SendDataEventArgs& e) {
    if (sender != m_clsGame.get()) return;
    if (e.dic_Paramater().ContainsKey(MoneyEventKey::Code))
        HandleMoneyRequest(e);
    else
        HandleClientPacket(e);
}

void BingoDummyServer::setCreditLocked(int64_t credit) {
    m_iTotalCiredit = credit;
    ++creditVersion_;
}

void BingoDummyServer::OnBet(int64_t betvalue) {
    m_iGameRewardsValue =
        BingoMoney::RewardsAfterBet(m_iGameRewardsValue, m_iGameRewardsMaxValue, betvalue, m_iGameRewardsDenom);
}

void BingoDummyServer::HandleMoneyRequest(SendDataEventArgs& e) {
    const MessageDictionary& d = e.dic_Paramater();
    m_iBetMoney = 0;
    const int32_t kind = PacketReader::Int32(d, MoneyEventKey::Code).value_or(-1);
    if (kind == MoneyEvent::Bet || kind == MoneyEvent::ExtraBall) {
        auto amount = PacketReader::Integer(d, MoneyEventKey::Amount);
        BingoMoney::Debit debit = amount ? BingoMoney::DebitStake(m_iTotalCiredit, *amount)
                                         : BingoMoney::Debit{BingoMoney::StakeResult::Refused, m_iTotalCiredit};
        m_iBuyMoney = amount.value_or(0);
        if (debit.result != BingoMoney::StakeResult::Accepted) {
            bool refused = debit.result == BingoMoney::StakeResult::Refused;
            if (refused) engine::Log::Warning(kSource, "refused a stake that is missing or negative");
            Trace("money kind " + std::to_string(kind) + (refused ? " stake refused" : " stake ") +
                  (refused ? "" : std::to_string(m_iBuyMoney) + " insufficient") + " credit " +
                  std::to_string(m_iTotalCiredit));
            m_clsGame->CheckMoneyOver(-1, 0, d);
        } else {
            // A round's serial is named at its deal, after its bet: its extra balls carry it.
            if (kind == MoneyEvent::Bet)
                gameRecordQueue_.Enqueue({GameRecordEntry::Kind::Bet, m_iBuyMoney, m_iTotalCiredit});
            else
                gameRecordQueue_.Enqueue({GameRecordEntry::Kind::ExtraBall, m_iBuyMoney, m_iTotalCiredit, roundSeq_});
            unrecordedCredit_ -= m_iBuyMoney;
            setCreditLocked(debit.credit);
            OnBet(m_iBuyMoney);
            m_iBetMoney = m_iBuyMoney;
            Trace("money kind " + std::to_string(kind) + " stake " + std::to_string(m_iBuyMoney) + " credit " +
                  std::to_string(m_iTotalCiredit));
            m_clsGame->CheckMoneyOver(m_iTotalCiredit, 0, d);
        }
    } else if (kind == MoneyEvent::TakeWin) {
        auto win = PacketReader::Integer(d, MoneyEventKey::Amount);
        auto credited = win ? BingoMoney::CreditWin(m_iTotalCiredit, *win) : std::nullopt;
        if (!credited) {
            engine::Log::Warning(kSource, "refused a win that is missing, negative or out of range");
            Trace("money kind 4 win refused credit " + std::to_string(m_iTotalCiredit));
        } else {
            gameRecordQueue_.Enqueue({GameRecordEntry::Kind::Win, *win, m_iTotalCiredit, roundSeq_});
            unrecordedCredit_ += *win;
            setCreditLocked(*credited);
            m_clsGame->UpdateCredit(m_iTotalCiredit);
            m_bHasTakeWin = true;
            m_queueTakeWinNotice.Enqueue(true);
            Trace("money kind 4 win " + std::to_string(*win) + " credit " + std::to_string(m_iTotalCiredit));
        }
    } else {
        Trace("money kind " + std::to_string(kind) + " unanswered");
    }
    m_queuTempUpdateCreditData.Enqueue(m_iTotalCiredit);
    m_queuTempUpdateBetData.Enqueue(m_iGameRewardsValue);
    if (m_iBetMoney >= 1) m_queuTempExpBetData.Enqueue(m_iBetMoney);
}

int64_t BingoDummyServer::GetBonusWon(const MessageDictionary& d) const {
    auto kind = PacketReader::Integer(d, PacketKey::Kind);
    if (!kind) return 0;
    auto addAll = [](const std::vector<int32_t>& values) {
        int64_t sum = 0;
        for (int32_t v : values) sum += v;
        return sum;
    };
    switch (*kind) {
        case PacketKind(udeServerPacketHeader::GP_GamePlay):
            if (PacketReader::Bool(d, PlayReply::HasBonusGame).value_or(false)) {
                auto results = PacketReader::Int32Array(d, PlayReply::BonusResults);
                if (!results) throw std::invalid_argument("bonus results missing");
                return addAll(*results);
            }
            return 0;
        case PacketKind(udeServerPacketHeader::GP_BuyExtraBall):
            if (PacketReader::Bool(d, BuyExtraBallReply::HasBonusGame).value_or(false)) {
                auto won = PacketReader::Integer(d, BuyExtraBallReply::BonusResult);
                if (!won) throw std::invalid_argument("bonus won missing");
                return *won;
            }
            return 0;
        case PacketKind(udeServerPacketHeader::GP_SetWildBall):
            if (PacketReader::Bool(d, SetWildBallReply::HasBonusGame).value_or(false)) {
                auto won = PacketReader::Integer(d, SetWildBallReply::BonusResult);
                if (!won) throw std::invalid_argument("bonus won missing");
                return *won;
            }
            return 0;
        default: return 0;
    }
}

bool BingoDummyServer::roundKeptLocked() const { return m_bIsNeedRecover && m_clsGame && recoverGame_ == currentGame_; }

void BingoDummyServer::keepRecoverRecordLocked(const MessageDictionary& record) {
    using RIZori::RecoverType;
    const auto stage = static_cast<RecoverType>(
        PacketReader::Int32(record, RecoveryRecord::Stage).value_or(static_cast<int32_t>(RecoverType::None)));
    // Only a round still in play is worth restoring; an ended one starts the next game afresh. A
    // round whose base game has ended is still in play while a bonus game it won is owed.
    bool bonusOwed = false;
    auto anyDrawn = [](const auto& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& g) { return g.CardSeqNo > 0; });
    };
    if (const auto* games = record.Find(RecoveryRecord::BonusGames)) {
        if (const auto* list = games->TryAs<std::vector<Tormelis::TBonusGame>>()) bonusOwed = anyDrawn(*list);
        if (const auto* list = games->TryAs<std::vector<Tormelis::THalvaneBonusGame>>()) bonusOwed = anyDrawn(*list);
    }
    // Another game's record takes the one slot; the win the kept round was left with was paid when
    // that game opened.
    if (m_bIsNeedRecover && recoverGame_ != currentGame_) keptWin_ = 0;
    m_bIsNeedRecover = stage == RecoverType::ExtraBall || stage == RecoverType::WildBall ||
                       stage == RecoverType::DealingBall || stage == RecoverType::BonusGame || bonusOwed;
    // Its own game's record of a round over: the kept round ended and paid its win. A record of a
    // round still in play is that round's (a round ends before the next one starts), as when the
    // reopened game resumes it.
    if (!m_bIsNeedRecover) keptWin_ = 0;
    if (keptWin_ == 0) keptWinGame_ = BingoProtocol::GameType::ALL_GAME;
    recoverRecord_.Clear();
    if (!m_bIsNeedRecover) {
        roundSeq_.clear();
        recoverBonusRecord_.Clear();
        if (recordStore_) recordStore_->Clear();
        return;
    }
    recoverGame_ = currentGame_;
    // Read back, key k holds what the record wrote under k + 10; key 0 says a record exists.
    recoverRecord_.Set(RecoveryRecord::ReadBackExists, engine::Any(true));
    for (const auto& [key, value] : record)
        if (key >= RecoveryRecord::First && key <= RecoveryRecord::Last)
            recoverRecord_.Set(RecoveryRecord::ReadBack(key), value);
    saveRecordLocked();
}

void BingoDummyServer::keepBonusRecordLocked(const MessageDictionary& record) {
    // Progress without a round kept to resume has nothing to belong to.
    if (!m_bIsNeedRecover || recoverGame_ != currentGame_) return;
    recoverBonusRecord_.Clear();
    for (const auto& [key, value] : record)
        if (key >= BonusRecord::Round && key <= BonusRecord::Won) recoverBonusRecord_.Set(key, value);
    saveRecordLocked();
}

void BingoDummyServer::restoreRecoverRecord() {
    engine::MutexLock lock(mutex_);
    if (recordStore_ || RecoverRecordFile().empty()) return;
    recordStore_.emplace(RecoverRecordFile());
    std::optional<RecoverRecordStore::Record> kept = recordStore_->Load();
    if (!kept) return;
    recoverGame_ = kept->game;
    recoverRecord_ = std::move(kept->entries);
    recoverBonusRecord_ = std::move(kept->bonus);
    m_bIsNeedRecover = true;
    keptWin_ = kept->leftWin;
    keptWinGame_ = keptWin_ > 0 ? kept->game : BingoProtocol::GameType::ALL_GAME;
    keptWinSeq_ = std::move(kept->leftWinSeq);
    roundSeq_ = std::move(kept->roundSeq);
}

void BingoDummyServer::HandleClientPacket(SendDataEventArgs& e) {
    MessageDictionary& d = e.dic_Paramater();
    if (d.ContainsKey(RecoveryRecord::Marker)) {
        keepRecoverRecordLocked(d);
        return;
    }
    auto kind = PacketReader::Integer(d, PacketKey::Kind);
    if (kind) {
        auto addBonus = [&]() REQUIRES(mutex_) {
            try {
                m_iBonusGameWon = BingoMoney::CreditWin(m_iBonusGameWon, GetBonusWon(d)).value_or(m_iBonusGameWon);
            } catch (const std::exception& error) {
                engine::Log::Warning(kSource, std::string("bonus won unreadable: ") + error.what());
            }
        };
        switch (*kind) {
            case PacketKind(udeServerPacketHeader::GP_GamePlay):
                m_iAllWon = 0;
                m_iBonusGameWon = 0;
                m_bHasTakeWin = false;
                if (keptWinGame_ == currentGame_) keptWin_ = 0;  // the kept round is over
                // A new round: the last one's bonus progress and serial are no longer anyone's.
                recoverBonusRecord_.Clear();
                roundSeq_.clear();
                m_iAllWon = PacketReader::Integer(d, PlayReply::WinTotals.allWon).value_or(0);
                addBonus();
                break;
            case PacketKind(udeServerPacketHeader::GP_BuyExtraBall):
                m_iAllWon = PacketReader::Integer(d, BuyExtraBallReply::WinTotals.allWon).value_or(m_iAllWon);
                addBonus();
                break;
            case PacketKind(udeServerPacketHeader::GP_SetWildBall):
                m_iAllWon = PacketReader::Integer(d, SetWildBallReply::WinTotals.allWon).value_or(m_iAllWon);
                addBonus();
                break;
            default: break;
        }
    } else if (d.ContainsKey(BonusRecord::Marker)) {
        keepBonusRecordLocked(d);
        return;
    }
    m_clsGame->RecoverWriteToFile();
    if (const HandlerPtr& to = replyTo_ ? replyTo_ : m_clsSendToPlayerSocket) {
        m_clsProcessPacket.ProcessData(e);
        sendLocked(to, KorvaneMessage::OpGameData, d);
        Trace("relay op 20 kind " + (kind ? std::to_string(*kind) : std::string("none")));
    }
}

void BingoDummyServer::Trace(const std::string& line) const {
    if (relayTrace) relayTrace(line);
}

// ---- readable state ----

int64_t BingoDummyServer::TotalCredit() const {
    engine::MutexLock lock(mutex_);
    return m_iTotalCiredit;
}
int64_t BingoDummyServer::GameRewardsValue() const {
    engine::MutexLock lock(mutex_);
    return m_iGameRewardsValue;
}
bool BingoDummyServer::HasGame() const {
    engine::MutexLock lock(mutex_);
    return m_clsGame != nullptr;
}
GameType BingoDummyServer::CurrentGame() const {
    engine::MutexLock lock(mutex_);
    return currentGame_;
}
bool BingoDummyServer::ForwardingActive() const {
    engine::MutexLock lock(mutex_);
    return forwarding_ && m_clsGame && !m_clsGame->SendDataToClient.Empty();
}
HandlerPtr BingoDummyServer::SendToPlayerSocket() const {
    engine::MutexLock lock(mutex_);
    return m_clsSendToPlayerSocket;
}

ENGINE_TYPE(BingoDummyServer, "BingoDummyServer") {
    type.Base<engine::Behaviour>()
        .Field("m_iPlayerID", &BingoDummyServer::m_iPlayerID)
        .Field("m_iGameType", &BingoDummyServer::m_iGameType);
}
