#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/base/LockedQueue.h"
#include "bingo/host/ProcessPacket.h"
#include "bingo/host/RecoverRecordStore.h"
#include "bingo/host/TormelisGameBase.h"
#include "bingo/net/KorvaneServer.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Any.h"
#include "engine/runtime/ThreadAnnotations.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// SetGame's failure for a title that has no game server.
class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The lobby-side stand-in for a bingo cabinet's game server and money system: the loop-back TCP
// server, the current title's game server, the money handshake and the hand-over of credit, meter,
// experience and round figures to the lobby on the main thread.
//
// Threads: the lobby's calls and the per-frame drain run on the main thread; connection events,
// client requests, the game server and the money handshake run on the listener's threads. One
// plain lock (`mutex_`) serialises every call into the game server and every money field; the game
// server raises SendDataToClient only inside those calls, so its handler runs with the lock held.
// A reply goes to the connection whose request the server is handling, anything else to the
// player's connection; either way to that connection's own sender, in order, which never waits for
// the peer, so a client that stops reading holds up neither the lock nor any other client. Values
// cross to the main thread only through the locked queues.
class BingoDummyServer : public engine::Behaviour {
public:
    using ValueCallback = std::function<void(int64_t)>;

    BingoDummyServer();
    BingoDummyServer(const BingoDummyServer& other);
    ~BingoDummyServer() override;

    static BingoDummyServer* instance();

    // The listener's port before it starts: the setting by default; 0 picks a free port.
    static void SetListenPort(uint16_t port);
    // Runs `f` with the listener (null without one) under the listener's lock and returns what `f`
    // returns; the listener is never handed out beyond the call. `f` must not start or stop it.
    template <class F>
    static auto withServer(F&& f) {
        ListenerState& listener = Listener();
        engine::MutexLock lock(listener.mutex);
        return std::forward<F>(f)(listener.server.get());
    }
    // The file that keeps the record of a round in play across restarts of the app, read when a
    // host starts; empty (the default) keeps the record in memory only.
    static void SetRecoverRecordFile(std::filesystem::path file);
    // The port the listener is bound to; 0 without a listener.
    static uint16_t BoundPort();
    // The lobby's hooks, called from the per-frame drain: a round's take-win was credited, and the
    // player's connection was lost (with the one argument "disconnect").
    void SetMoneyTempProcress(std::function<void()> hook) { MoneyTempProcress = std::move(hook); }
    void SetReConnectCallBack(std::function<void(const engine::ObjectArray&)> hook) {
        ReConnectCallBack = std::move(hook);
    }

    // Prepares the host for a title. Throws NotSupportedException ("unknown game type: <name>") when
    // the title has no game server, leaving no server at all; std::invalid_argument for a negative
    // credit, changing nothing. A round of another title kept to be restored can no longer be: the
    // win it was left with is paid into the credit and the lobby's play record, under the round's
    // serial, before it goes (each step traced: "kept win credited", "kept win recorded", "kept
    // win sent to the lobby", "kept round forgotten"); a win more than the round's stake can win is
    // not paid.
    void SetGame(BingoProtocol::GameType type, int32_t level, int64_t ciredit, int64_t taskValue, int64_t taskMaxValue,
                 ValueCallback updateMoney, ValueCallback updateGGameRewardsValue, ValueCallback updateExpBetValue);
    void SetMoney(int64_t money);
    void SetMoneyAbsolute(int64_t money);
    // The win of the last round not yet paid, for the lobby to credit on going home; none while
    // that round is kept to be restored, whose end pays it.
    int64_t GetAllWinMoney() const;
    // After the lobby credited GetAllWinMoney: the last round's win is paid. A round kept to be
    // restored keeps the win it was left with, in its record, for its own end to pay.
    void ClearGameWinMoney();
    // The lobby's serial of the round in play: set as its balls are first dealt, kept with the
    // round's record (so a round resumed after going home or a restart keeps it), carried by the
    // round's extra balls and wins into the play record; empty from a new round's play until the
    // lobby names it.
    std::string RoundSerial() const;
    void SetRoundSerial(const std::string& serial);
    void ResetTaskValue();
    void DisConnect();
    void ResrartServer();
    void SetPlayLevel(int32_t level);
    void SetWildRange(int32_t low, int32_t high);
    void SetExtraRtp();
    void LevelUpdate(const engine::ObjectArray& para);
    // One step of the hand-over to the lobby: at most one value from each of the lobby's queues and
    // every money event waiting for the play record.
    void DrainQueues();

    // Mission hooks; no effect outside the host.
    void RaRiz200(BingoProtocol::GameType type);
    void GetZazUdiz(BingoProtocol::GameType type);
    void BuyExtraball(BingoProtocol::GameType type);
    void PlayMaxbet(BingoProtocol::GameType type);
    void PlayerSpin(BingoProtocol::GameType type);
    void PlayBingo(BingoProtocol::GameType type);

    // Socket events.
    void ConnectionEventWithGame(const HandlerPtr& handler);
    void CloseConnectionEventWithGame(const HandlerPtr& handler);
    // Keep-alive gave the connection up: the player's game lost its host.
    void DisconnectedEventWithGame(const HandlerPtr& handler);
    void ReceiveMessageEventFromGame(const HandlerPtr& handler, const MessagePtr& message);
    // For a caller outside the game server's calls; takes the host's lock.
    void SendDataToClientEventHandler(Tormelis::TormelisGameBase* sender, Tormelis::SendDataEventArgs& e);

    // One line per money event and relayed packet (any thread, never under a socket's lock).
    std::function<void(const std::string&)> relayTrace;

    // Readable state.
    int64_t TotalCredit() const;
    int64_t GameRewardsValue() const;
    bool HasGame() const;
    // Runs `f` with the current game server (null without one) under the host's lock and returns
    // what `f` returns; the server is never handed out beyond the call. `f` must not call the host.
    template <class F>
    auto withGame(F&& f) EXCLUDES(mutex_) {
        engine::MutexLock lock(mutex_);
        return std::forward<F>(f)(m_clsGame.get());
    }
    BingoProtocol::GameType CurrentGame() const;
    bool ForwardingActive() const;
    HandlerPtr SendToPlayerSocket() const;
    size_t PendingCreditUpdates() const { return m_queuTempUpdateCreditData.Count(); }

    int32_t m_iPlayerID = 5;
    int32_t m_iGameType = 5;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Liveness;
    // The one listener, shared by every host: it outlives a host for the next one.
    struct ListenerState {
        engine::Mutex mutex;
        std::unique_ptr<KorvaneServer> server GUARDED_BY(mutex);
        std::optional<uint16_t> port GUARDED_BY(mutex);
    };
    static ListenerState& Listener();
    void InitServerSocket();
    void SubscribeListener();
    void UnsubscribeListener();
    void subscribeTo(KorvaneServer& server);
    void unsubscribeFrom(KorvaneServer& server);
    void InitGameMissionSystem();
    void RemoveGameMissionSystem();
    void BindMissions(bool bind);
    void SendPlayerLoginInfo(const HandlerPtr& handler) REQUIRES(mutex_);
    void Subscribe() REQUIRES(mutex_);
    void Unsubscribe() REQUIRES(mutex_);
    // A closed or given-up connection leaves the open ones, and forwarding once none is left.
    void forgetConnectionLocked(const HandlerPtr& handler) REQUIRES(mutex_);
    void HandleMoneyRequest(Tormelis::SendDataEventArgs& e) REQUIRES(mutex_);
    void HandleClientPacket(Tormelis::SendDataEventArgs& e) REQUIRES(mutex_);
    int64_t GetBonusWon(const MessageDictionary& d) const;
    void OnBet(int64_t betvalue) REQUIRES(mutex_);
    void setCreditLocked(int64_t credit) REQUIRES(mutex_);
    void setExtraRtpLocked() REQUIRES(mutex_);
    // SendDataToClient's subscriber: raised inside a game-server call, so the lock is held.
    void sendDataToClientLocked(Tormelis::TormelisGameBase* sender, Tormelis::SendDataEventArgs& e) REQUIRES(mutex_);
    // Keeps the recovery record the game server raises, and whether the next login restores it.
    void keepRecoverRecordLocked(const MessageDictionary& record) REQUIRES(mutex_);
    // Keeps the bonus game's progress record with the round it belongs to.
    void keepBonusRecordLocked(const MessageDictionary& record) REQUIRES(mutex_);
    // Whether the open game has a round in play kept for its next login to restore.
    bool roundKeptLocked() const REQUIRES(mutex_);
    // The last round's win, bonus games included, not yet credited.
    int64_t unpaidWinLocked() const REQUIRES(mutex_);
    // Takes up the record the last run of the app left in the file.
    void restoreRecoverRecord();
    // The kept round with the win it was left with, into the file (when there is one).
    void saveRecordLocked() REQUIRES(mutex_);
    // A kept round of a game other than the current one: credits the win it was left with and
    // returns it (0 when none, or when it is more than the round's stake can win).
    int64_t payLeftWinLocked() REQUIRES(mutex_);
    // The most the kept round can win for its stake in its title; none for a title registered
    // without its most win.
    std::optional<int64_t> mostKeptWinLocked() const REQUIRES(mutex_);
    // The kept round of a game other than the current one and its record go.
    void forgetKeptRoundLocked() REQUIRES(mutex_);
    void Trace(const std::string& line) const;
    // Under the lock, so that what the host sends a connection keeps the order it was sent in.
    void sendLocked(const HandlerPtr& handler, uint8_t op, const MessageDictionary& d) REQUIRES(mutex_);
    void UpdataLobbyData();
    void BingoGameTemp();
    // A credit the lobby sets, with what the game server settled that the lobby has not heard of.
    int64_t fromLobbyLocked(int64_t money) const REQUIRES(mutex_);

    mutable engine::Mutex mutex_;
    // Fixed at construction; what it guards is its own.
    std::shared_ptr<Liveness> liveness_;
    // Where what the game server raises outside a request goes: the connection that last asked,
    // or the first to arrive while the player had none open.
    HandlerPtr m_clsSendToPlayerSocket GUARDED_BY(mutex_);
    // The connection whose request the game server is handling; its replies go back to it.
    HandlerPtr replyTo_ GUARDED_BY(mutex_);
    // Every open connection, in arrival order.
    std::vector<HandlerPtr> connections_ GUARDED_BY(mutex_);
    // Whether the current game server's SendDataToClient reaches the host.
    bool forwarding_ GUARDED_BY(mutex_) = false;
    std::unique_ptr<Tormelis::TormelisGameBase> m_clsGame GUARDED_BY(mutex_);
    bool m_bIsNeedRecover GUARDED_BY(mutex_) = false;
    // The game server's latest record of a round in play, in the form its recovery reads back.
    MessageDictionary recoverRecord_ GUARDED_BY(mutex_);
    BingoProtocol::GameType recoverGame_ GUARDED_BY(mutex_) = BingoProtocol::GameType::ALL_GAME;
    // The progress of the kept round's bonus game, as written; empty before its first record.
    MessageDictionary recoverBonusRecord_ GUARDED_BY(mutex_);
    // Where the record outlives the app; none keeps it in memory only.
    std::optional<RecoverRecordStore> recordStore_ GUARDED_BY(mutex_);
    bool m_bIsHasBonus GUARDED_BY(mutex_) = false;
    int64_t m_iTotalCiredit GUARDED_BY(mutex_) = 0;
    // Bumped by every credit change, so a count-up stops once a newer credit exists.
    uint64_t creditVersion_ GUARDED_BY(mutex_) = 0;
    int64_t m_iGameRewardsValue GUARDED_BY(mutex_) = 0;
    int64_t m_iGameRewardsMaxValue GUARDED_BY(mutex_) = 0;
    int32_t m_iGameRewardsDenom GUARDED_BY(mutex_) = 0;
    BingoProtocol::GameType currentGame_ GUARDED_BY(mutex_) = BingoProtocol::GameType::ALL_GAME;
    DummyCore::ProcessPacket m_clsProcessPacket GUARDED_BY(mutex_);
    // Set by SetGame and called by the drain, both on the main thread.
    ValueCallback _updateMoneyCallBack, _updateGameRewardsCallBack, _updateExpBetCallBack;
    std::function<void()> MoneyTempProcress;
    std::function<void(const engine::ObjectArray&)> ReConnectCallBack;
    // One money event for the lobby's play record, with the credits on either side of it.
    struct GameRecordEntry {
        enum class Kind { Bet, ExtraBall, Win } kind;
        int64_t amount;
        int64_t creditBefore;
        // A kept round's win: the serial of that round, which the record's upload carries.
        std::string round = {};
    };
    // Each queue has its own lock: filled on the listener's threads, drained on the main thread.
    LockedQueue<int64_t> m_queuTempUpdateCreditData, m_queuTempUpdateBetData, m_queuTempExpBetData;
    // Every stake and credited win in the order they happened, so that each is counted once and
    // with its own credits however many arrive before a frame drains them.
    LockedQueue<GameRecordEntry> gameRecordQueue_;
    // What the entries still in that queue move the credit by (wins less stakes).
    int64_t unrecordedCredit_ GUARDED_BY(mutex_) = 0;
    // Notices without a value, drained one a frame like the values.
    LockedQueue<bool> m_queueTakeWinNotice, m_queueLostConnection;
    int64_t m_iBuyMoney GUARDED_BY(mutex_) = 0;
    int64_t m_iBetMoney GUARDED_BY(mutex_) = 0;
    int64_t m_iAllWon GUARDED_BY(mutex_) = 0;
    int64_t m_iBonusGameWon GUARDED_BY(mutex_) = 0;
    bool m_bHasTakeWin GUARDED_BY(mutex_) = false;
    // The win a kept round was left with on going home, and its game: its own end pays it. Kept in
    // the round's record, so that it outlives the app.
    int64_t keptWin_ GUARDED_BY(mutex_) = 0;
    BingoProtocol::GameType keptWinGame_ GUARDED_BY(mutex_) = BingoProtocol::GameType::ALL_GAME;
    // The serial of the round that keeps keptWin_, set with it.
    std::string keptWinSeq_ GUARDED_BY(mutex_);
    std::string roundSeq_ GUARDED_BY(mutex_);  // RoundSerial
    int32_t _level GUARDED_BY(mutex_) = 0;
    // Main thread only: the count-up and the lobby hooks.
    engine::Tween tween;
    bool missionsBound_ = false;
    bool levelHookBound_ = false;

    engine::Delegate<void(const HandlerPtr&, const MessagePtr&)> receiveDelegate_;
    engine::Delegate<void(const HandlerPtr&)> connectionDelegate_, closeDelegate_, disconnectedDelegate_;
    Tormelis::SendDataEventHandler sendDataDelegate_;
    engine::Delegate<void(const engine::ObjectArray&)> levelUpDelegate_;
};
