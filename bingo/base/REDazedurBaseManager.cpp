/*
 * Keeps the client's side of the host link and turns host packets into model state and
 * notifications. The socket worker thread only sorts bodies into two queues and the connection
 * events only set flags. The thread that drives Update and ProcessOneGamePacket takes the queued
 * packets one at a time, changes the state and posts to PBNotificationCenter. Requests leave
 * through Send and carry the player id that the hall packet delivered. Locks, doors, shift change
 * and disconnect are separate flags that together decide whether requests are refused and whether
 * lock messages show.
 */
#include "bingo/base/REDazedurBaseManager.h"

#include "bingo/base/BingoCommand.h"
#include "bingo/base/BingoCredit.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/BingoProtocol.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/base/PacketReader.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/KorvaneSettings.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <exception>
#include <stdexcept>

using BingoProtocol::udeServerPacketHeader;

namespace {
constexpr std::string_view kEngineSource = "REDazedurBaseManager";

// One notification to post for a lock: its code, and the number sent along with it.
struct LockMessage {
    int32_t code;
    int32_t data;
};
// The row number is the eMachineLockPriority value, so the order of rows is part of the contract.
// Priority 4 posts -50000, and priority 13 is the one row that posts a Warning instead of an
// ErrorCode. A row inserted in the middle would shift the message of each later priority.
constexpr std::array<LockMessage, 22> kLockMessages = {{
    {BingoNotice::ErrorCode, -50001}, {BingoNotice::ErrorCode, -50002},
    {BingoNotice::ErrorCode, -50003}, {BingoNotice::ErrorCode, -50004},
    {BingoNotice::ErrorCode, -50000}, {BingoNotice::ErrorCode, -50005},
    {BingoNotice::ErrorCode, -50006}, {BingoNotice::ErrorCode, -50007},
    {BingoNotice::ErrorCode, -50008}, {BingoNotice::ErrorCode, -60000},
    {BingoNotice::ErrorCode, -60001}, {BingoNotice::ErrorCode, -60002},
    {BingoNotice::ErrorCode, -60003}, {BingoNotice::Warning, BingoNotice::StackerFull},
    {BingoNotice::ErrorCode, -60005}, {BingoNotice::ErrorCode, -60006},
    {BingoNotice::ErrorCode, -10003}, {BingoNotice::ErrorCode, -10004},
    {BingoNotice::ErrorCode, -10006}, {BingoNotice::ErrorCode, -10005},
    {BingoNotice::ErrorCode, -60007}, {BingoNotice::ErrorCode, -50009},
}};

// The exception ends the handling of one packet only: Update and ProcessOneGamePacket run the
// handlers inside engine::Contain and log the text given here.
[[noreturn]] void Malformed(const char* what) { throw std::invalid_argument(std::string("malformed packet: ") + what); }

// Turns a missing or wrongly typed field into a Malformed exception, so a handler can use the
// value without testing it.
template <class T>
T Need(std::optional<T> value, const char* what) {
    if (!value) Malformed(what);
    return *value;
}

uint64_t NeedMoney(const MessageDictionary& d, uint8_t key, const char* what) {
    const int64_t money = Need(PacketReader::Integer(d, key), what);
    // The sign is tested before the cast to unsigned; a money value of -1 would otherwise become
    // 18446744073709551615.
    if (money < 0) Malformed(what);
    return static_cast<uint64_t>(money);
}
}  // namespace

// One dictionary for the whole process, returned by reference. Entries that other code puts in it
// are sent along with the next LoginIn.
MessageDictionary& REDazedurBaseManager::paramaterLogin() {
    static MessageDictionary login;
    return login;
}

// Shared by all instances, so a machine event can be queued without a manager at hand. Update
// takes the events out.
LockedQueue<eMachineLockPriority>& REDazedurBaseManager::m_que_MachineEvent() {
    static LockedQueue<eMachineLockPriority> queue;
    return queue;
}

REDazedurBaseManager::REDazedurBaseManager() : REDazedurBaseManager(KorvaneSettings::Port()) {}

REDazedurBaseManager::REDazedurBaseManager(uint16_t port, KeepAliveTicks ticks)
    : m_queue_dicPacket(std::make_shared<LockedQueue<MessageDictionary>>()) {
    engine::Log::Info(kEngineSource, "Ini ExpressBaseManger");
    // The queue is static and outlives a manager, so events left by an earlier one are dropped
    // before this one starts.
    m_que_MachineEvent().Clear();

    m_clsSetting = std::make_unique<REDazedurConfig>();
    m_bHasIOButton = m_clsSetting->bHasIOButton();
    PBDebug::Log(std::string("HasIOButton:") + (m_bHasIOButton ? "True" : "False"));

    m_clsKorvaneClient = std::make_unique<KorvaneClient>(ticks);
    // The delegates are kept in members because Unsubscribe must pass the same ones to Remove.
    _client_ReceiveMessageEvent = ReceiveMessageDelegate::Bind(this, &REDazedurBaseManager::client_ReceiveMessageEvent);
    _Client_ConnectEvent = SocketConnectionDelegate::Bind(this, &REDazedurBaseManager::Client_ConnectEvent);
    _Client_DisconnectedEvent = SocketConnectionDelegate::Bind(this, &REDazedurBaseManager::Client_DisconnectedEvent);
    _Client_CloseConnectEvent = SocketConnectionDelegate::Bind(this, &REDazedurBaseManager::Client_CloseConnectEvent);
    // Handlers are attached before Connect, otherwise an event raised while connecting could be
    // missed.
    Subscribe();
    engine::Log::Info(kEngineSource, "ini socket");
    Connect(port);
    PBDebug::LogError("IsSocket OK");

    m_tGameEndInfo.Init();
    m_dicMachineDoorShowCloseMessage.Set("M ", false);
    m_dicMachineDoorShowCloseMessage.Set("S ", false);
    m_dicMachineDoorShowCloseMessage.Set("B ", false);
    // The jackpot manager shares ownership of the game packet queue. Packets that arrive before it
    // is built just wait there, since nothing is dispatched from the socket thread.
    m_clsJackpotGameManager = std::make_unique<JackpotGameManager>(m_queue_dicPacket);
    // The starting value, which holds until SettingDenomIndex counts exactly 1, 3 or 5 flags.
    m_enumSettingDenom = SettingDenom::Setting_3;
}

// The client is shut down while the queues and flags still exist, because its worker thread writes
// to them until Dispose has finished.
REDazedurBaseManager::~REDazedurBaseManager() { CloseClient(); }

// A failed connection does not throw, so the constructor still completes. The lobby object, if
// there is one, is told instead, and later calls to Send return false.
void REDazedurBaseManager::Connect(uint16_t port) {
    try {
        // TLS settings go in first, as the connection is opened by the next call.
        m_clsKorvaneClient->SetTls(KorvaneSettings::ClientTls());
        m_clsKorvaneClient->Connect(IPEndPoint{KorvaneSettings::kHost, port});
    } catch (const std::exception& e) {
        PBDebug::LogWarning(std::string("Connect fail: ") + e.what());
        if (engine::GameObject* lobby = engine::GameObject::Find("LobbyController"))
            lobby->SendMessage("GameDisconnect", engine::SendMessageOptions::DontRequireReceiver);
    }
}

// Must stay paired with Unsubscribe: a handler added here needs its removal there.
void REDazedurBaseManager::Subscribe() {
    m_clsKorvaneClient->ReceiveMessageEvent.Add(_client_ReceiveMessageEvent);
    m_clsKorvaneClient->ConnectionEvent.Add(_Client_ConnectEvent);
    m_clsKorvaneClient->DisconnectedEvent.Add(_Client_DisconnectedEvent);
    m_clsKorvaneClient->CloseConnectionEvent.Add(_Client_CloseConnectEvent);
}

void REDazedurBaseManager::Unsubscribe() {
    m_clsKorvaneClient->ReceiveMessageEvent.Remove(_client_ReceiveMessageEvent);
    m_clsKorvaneClient->ConnectionEvent.Remove(_Client_ConnectEvent);
    m_clsKorvaneClient->DisconnectedEvent.Remove(_Client_DisconnectedEvent);
    m_clsKorvaneClient->CloseConnectionEvent.Remove(_Client_CloseConnectEvent);
}

void REDazedurBaseManager::CloseClient() {
    if (!m_clsKorvaneClient) return;
    m_clsKorvaneClient->Close();
    m_clsKorvaneClient->Dispose();
    // After Dispose no socket thread runs, so nothing calls back into this model.
    Unsubscribe();
    // Reset comes last because Unsubscribe still uses the client. The null pointer then makes a
    // second CloseClient return at once and Send refuse.
    m_clsKorvaneClient.reset();
}

// Never lets an exception out: a missing connection or a failed write is logged and answered with
// false. True means that the link was still up after the write, not that the host has handled the
// request.
bool REDazedurBaseManager::Send(uint8_t op, const MessageDictionary& body) {
    if (!m_clsKorvaneClient || !m_clsKorvaneClient->Connected()) {
        PBDebug::LogError("Send without a connection, op " + std::to_string(op));
        return false;
    }
    try {
        m_clsKorvaneClient->SendEnvelope(
            KorvaneMessage::WriteEnvelope(KorvaneMessage::TypeClientToHost, op, body, sendBuffers_));
    } catch (const std::exception& e) {
        PBDebug::LogError("Send failed, op " + std::to_string(op) + ": " + e.what());
        return false;
    }
    // The state is read again because the link can drop during the write.
    return m_clsKorvaneClient->Connected();
}

// The result fits only the denomination in force at the call, so a stored credit total has to be
// computed again when m_fCurrentDenom changes.
uint64_t REDazedurBaseManager::CreditOf(uint64_t money) const { return BingoCredit::CreditOf(money, m_fCurrentDenom); }

void REDazedurBaseManager::client_ReceiveMessageEvent(const HandlerPtr&, const MessagePtr& message) {
    // Socket worker thread: only the two queues are touched, and nothing may escape.
    const std::optional<std::string> failure = engine::Contain([&] {
        engine::Log::Info(kEngineSource, "Receive Message Event");
        auto* korvane = dynamic_cast<const KorvaneMessage*>(message.get());
        // Messages of another class are ignored without a warning; they are not failures.
        if (!korvane) return;
        uint8_t op = korvane->OP_Code();
        // Other op codes are dropped before their body is fetched.
        if (op != KorvaneMessage::OpLoginInfo && op != KorvaneMessage::OpGameData) return;
        MessageDictionary body = korvane->ReceiveData();
        // Login bodies wait for Update and game data waits for ProcessOneGamePacket, so the two
        // streams keep no order between each other.
        if (op == KorvaneMessage::OpLoginInfo)
            m_queue_dicClientGameHallPacket.Enqueue(std::move(body));
        else
            m_queue_dicPacket->Enqueue(std::move(body));
    });
    if (failure) {
        // Only the failing message is lost; the worker thread goes on with the next one.
        engine::Log::Warning(kEngineSource, "dropped a host message: " + *failure);
    }
}

void REDazedurBaseManager::Client_ConnectEvent(const HandlerPtr&) {
    PBDebug::Log("LoginSuccess!!!");
    // Until this is set, IsRequestRefused answers true and lock messages are held back.
    m_bIsServerInital = true;
}

// Raises flags only. The notification is posted by Update, so its observers do not run inside the
// socket callback.
void REDazedurBaseManager::Client_DisconnectedEvent(const HandlerPtr&) {
    PBDebug::LogError("Server Disconnect");
    m_bIsPlayerDisconnect = true;
    m_bIsShowMessageOnceController = true;
}

// Sets the same flags as a disconnect. When both events arrive for one loss,
// m_bIsShowDisconnectMessage keeps Update from posting the message twice.
void REDazedurBaseManager::Client_CloseConnectEvent(const HandlerPtr&) {
    PBDebug::LogError("CloseConnectEvent");
    m_bIsPlayerDisconnect = true;
    m_bIsShowMessageOnceController = true;
}

// One blocking condition is enough to refuse. The test changes nothing and does not look at the
// pending play or cash-out request flags.
bool REDazedurBaseManager::IsRequestRefused() const {
    return m_bIsLock || m_bIsChageShift || m_bIsPlayerDisconnect || m_bIsServerError || m_bIsBVInserting ||
           !m_bIsServerInital;
}

// Copies element by element into the arrays this model already holds, so the two records stay
// independent.
void REDazedurBaseManager::SetGameEndInfo(const RIZori::TGameEndInfo& info) {
    auto copy = [](const auto& from, auto& to) {
        if (!from || !to) return;
        // Stops at the shortest of kSize, source and target. With 3 source entries and room for 5,
        // the last two keep their old values.
        for (size_t i = 0; i < RIZori::TGameEndInfo::kSize && i < from->size() && i < to->size(); ++i)
            (*to)[i] = (*from)[i];
    };
    copy(info.ary_iNumbers, m_tGameEndInfo.ary_iNumbers);
    copy(info.ary_iPosition, m_tGameEndInfo.ary_iPosition);
    copy(info.ary_bIsOpen, m_tGameEndInfo.ary_bIsOpen);
    copy(info.ary_bWild, m_tGameEndInfo.ary_bWild);
}

// Takes at most one entry from each of its queues per call, so a burst is spread over several
// calls. Game packets are not handled here.
void REDazedurBaseManager::Update() {
    auto& center = PBNotificationCenter::Instance();
    if (auto p = m_que_MachineEvent().TryDequeue()) MachineLock(*p);
    if (auto hall = m_queue_dicClientGameHallPacket.TryDequeue()) {
        // A malformed hall packet is logged and dropped, and the remaining steps of this call
        // still run.
        if (auto failure = engine::Contain([&] { GameHallPacketHandler(*hall); }))
            PBDebug::LogError("hall packet rejected: " + *failure);
    }
    if (auto text = m_que_sServerMessage.TryDequeue()) center.PostNotification(this, BingoNotice::ServerMessage, *text);
    // The first flag records the loss, the second asks for a message and the third remembers that
    // one was shown. Together they make it a single post instead of one per call.
    if (m_bIsPlayerDisconnect && m_bIsShowMessageOnceController && !m_bIsShowDisconnectMessage) {
        m_bIsShowMessageOnceController = false;
        m_bIsShowDisconnectMessage = true;
        center.PostNotification(this, BingoNotice::ErrorCode, kMessageDisconnect);
    }
    // The error flag is cleared first, so MachineUnLock runs once per recorded error. During a
    // shift change or server error the flag stays set, and the unlock is tried again on a later
    // call.
    if (m_bMainDoorClose && m_bBvDoorClose && m_bHasMachineError && !m_bIsChageShift && !m_bIsServerError) {
        m_bHasMachineError = false;
        MachineUnLock();
    }
    // Door states are read after the unlock test, so a door that closes in this packet counts
    // towards unlocking from the next call on.
    if (auto door = m_queue_dicMachineDoorState.TryDequeue()) {
        if (auto failure = engine::Contain([&] { MachineDoorState(*door); }))
            PBDebug::LogError("door packet rejected: " + *failure);
    }
}

// Returns true for a rejected packet as well, because it has left the queue. A caller can
// therefore loop until false to drain the queue.
bool REDazedurBaseManager::ProcessOneGamePacket() {
    auto packet = m_queue_dicPacket->TryDequeue();
    if (!packet) return false;
    if (auto failure = engine::Contain([&] { ServerPacketIn(*packet); }))
        PBDebug::LogError("game packet rejected: " + *failure);
    return true;
}

void REDazedurBaseManager::GameHallPacketHandler(const MessageDictionary& packet) {
    auto header = PacketReader::Int32(packet, LoginInfo::Header);
    if (!header) Malformed("hall packet kind");
    PBDebug::LogError("iPacketHeader:" + std::to_string(*header));
    // Only kind 0 carries the login data; other kinds are logged and ignored.
    if (*header != 0) return;
    m_iGameType = Need(PacketReader::Int32(packet, LoginInfo::GameType), "game type");
    m_iPlayerID = Need(PacketReader::Int32(packet, LoginInfo::PlayerId), "player id");
    PBDebug::Log("GameType is " + std::to_string(m_iGameType));
    // Runs after both ids are stored, since LoginIn sends them from the members.
    LoginIn();
}

void REDazedurBaseManager::LoginIn() {
    PBDebug::Log("Login in");
    // Only the two ids are overwritten; whatever else the shared dictionary holds is sent too.
    MessageDictionary& login = paramaterLogin();
    login.Set(PacketKey::PlayerId, engine::Any(m_iPlayerID));
    login.Set(PacketKey::PlayerGameType, engine::Any(m_iGameType));
    Send(KorvaneMessage::OpLogin, login);
}

void REDazedurBaseManager::IO_ButtonLedSet(int32_t buttonIds, bool pressed) {
    SendButtonLightSignal(buttonIds, pressed);
}

void REDazedurBaseManager::SendButtonLightSignal(int32_t buttonIds, bool pressed) {
    PBDebug::LogF("ButtonLight:{},{}", buttonIds, pressed ? "True" : "False");
    // Sent on most state changes: the body keeps its keys, so only the values are set again.
    MessageDictionary& body = lightSignalBody_;
    body.Set(PacketKey::PlayerId, engine::Any(m_iPlayerID));
    body.Set(PacketKey::PlayerGameType, engine::Any(m_iGameType));
    body.Set(PacketKey::Command, engine::Any(WorkFlowCommand::ButtonLight));
    body.Set(ButtonLightNotice::ButtonIds, engine::Any(buttonIds));
    body.Set(ButtonLightNotice::Pressed, engine::Any(pressed));
    PBDebug::Log("paramater Header:1");
    // While disconnected the signal is skipped here, because Send would log an error for each lamp
    // change.
    if (!m_bIsPlayerDisconnect) Send(KorvaneMessage::OpWorkFlow, body);
}

void REDazedurBaseManager::CashOutRequestSendServer() {
    // Only one request may be pending, be it play or cash-out. A repeated press sends nothing
    // until the host refuses the ticket-out or MachineUnLock releases the flag.
    if (m_bIsSendPlayRequesetToServer || m_bIsSendCashOutRequestToServer) return;
    m_bIsSendCashOutRequestToServer = true;
    PBDebug::Log("CashOutRequestSendSever");
    MessageDictionary body;
    body.Set(PacketKey::PlayerId, engine::Any(m_iPlayerID));
    body.Set(PacketKey::Command, engine::Any(BingoCommand::CashOutRequest));
    Send(KorvaneMessage::OpGameRequest, body);
}

// Reports through the workflow op, not as a game request, and leaves the pending cash-out flag as
// it is.
void REDazedurBaseManager::NoticeGameHallCashOutMoneyIsZero() {
    MessageDictionary body;
    body.Set(PacketKey::PlayerId, engine::Any(m_iPlayerID));
    body.Set(PacketKey::Command, engine::Any(WorkFlowCommand::CashOutMoneyIsZero));
    Send(KorvaneMessage::OpWorkFlow, body);
}

// The flags and the dictionary hold the same fact and are cleared together: MachineDoorState tests
// the flags, CloseDoorStateMessage reads the dictionary. Whether a door counts as closed is not
// changed.
void REDazedurBaseManager::InitCloseGameMessage() {
    m_bMainDooCloseMessageShowUI = m_bBellyDooCloseMessageShowUI = m_bBVDooCloseMessageShowUI = false;
    for (const char* key : {"M ", "S ", "B "}) m_dicMachineDoorShowCloseMessage.Set(key, false);
}

// The setting follows from how many flags are true, not from which ones: true, false, true, true
// counts 3 and selects Setting_3 if all four fit the array. A count such as 0, 2 or 4 stores the
// flags but keeps the previous setting.
void REDazedurBaseManager::SettingDenomIndex(const std::vector<bool>& flags) {
    int count = 0;
    for (size_t i = 0; i < flags.size() && i < m_ary_bDenomSetting.size(); ++i) {
        m_ary_bDenomSetting[i] = flags[i];
        if (flags[i]) ++count;
    }
    if (count == 1)
        m_enumSettingDenom = SettingDenom::Setting_1;
    else if (count == 3)
        m_enumSettingDenom = SettingDenom::Setting_3;
    else if (count == 5)
        m_enumSettingDenom = SettingDenom::Setting_5;
}

// Decides on the message only. A lock that may not be shown is still recorded by MachineLock and
// can be posted later by MachineUnLock.
bool REDazedurBaseManager::MayShowLockMessage() const {
    return !m_bIsServerError && !m_bIsPlayerDisconnect && !m_bIsChageShift && m_bIsServerInital;
}

void REDazedurBaseManager::PostLockMessage(eMachineLockPriority p) {
    auto index = static_cast<int32_t>(p);
    // A priority outside the 22 rows posts nothing instead of reading past the table.
    if (index < 0 || index >= static_cast<int32_t>(kLockMessages.size())) return;
    const LockMessage& m = kLockMessages[static_cast<size_t>(index)];
    PBNotificationCenter::Instance().PostNotification(this, m.code, m.data);
}

// Sets the general lock for whatever priority arrives, but records it in the array only when the
// index fits. MachineUnLock looks at that array to see which locks remain.
void REDazedurBaseManager::MachineLock(eMachineLockPriority p) {
    auto index = static_cast<int32_t>(p);
    PBDebug::LogWarning("Machine Lock:" + std::to_string(index));
    m_bIsLock = true;
    if (index >= 0 && index < static_cast<int32_t>(m_ary_bMachineLock.size()))
        m_ary_bMachineLock[static_cast<size_t>(index)] = true;
    SelectPirority(p);
}

void REDazedurBaseManager::SelectPirority(eMachineLockPriority p) {
    // Logs the four conditions that MayShowLockMessage tests, so the log explains a lock without a
    // message.
    PBDebug::LogWarning("SelectPirority:" + std::to_string(static_cast<int32_t>(p)) +
                        " ServerError:" + std::to_string(m_bIsServerError) +
                        " Disconnect:" + std::to_string(m_bIsPlayerDisconnect.load()) + " ChangeShift:" +
                        std::to_string(m_bIsChageShift) + " Inital:" + std::to_string(m_bIsServerInital.load()));
    if (MayShowLockMessage()) PostLockMessage(p);
}

// A request to unlock, not a guarantee: locks still recorded in the array are posted again, and
// the machine is released only when none is left.
void REDazedurBaseManager::MachineUnLock() {
    PBDebug::LogWarning("MachineUnLock ServerError:" + std::to_string(m_bIsServerError) +
                        " Disconnect:" + std::to_string(m_bIsPlayerDisconnect.load()) + " ChangeShift:" +
                        std::to_string(m_bIsChageShift) + " Inital:" + std::to_string(m_bIsServerInital.load()));
    bool any = false;
    for (size_t i = 0; i < m_ary_bMachineLock.size(); ++i) {
        if (!m_ary_bMachineLock[i]) continue;
        any = true;
        if (MayShowLockMessage()) PostLockMessage(static_cast<eMachineLockPriority>(i));
    }
    // The flag is cleared on release, so repeated calls do not post UI_UNLOCK again. The release
    // also ends a pending cash-out, allowing a new request.
    if (!any && m_bIsLockShowMessage) {
        m_bIsLockShowMessage = false;
        PBDebug::LogError("Unlock");
        m_bIsLock = false;
        m_bIsSendCashOutRequestToServer = false;
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::UI_UNLOCK, int32_t{0});
    }
}

// Compares the new signals with the stored door state and rebuilds both texts. For the main door,
// signal 16 true gives "M DOOR OPEN"; when it next turns false, the open text loses that door and
// the close text becomes "M DOOR ".
void REDazedurBaseManager::MachineDoorState(const MessageDictionary& packet) {
    auto signals = Need(PacketReader::BoolArray(packet, DoorStateReply::Signals), "door signals");
    // Index 18 is the highest one read, so at least 19 signals are needed.
    if (signals.size() < 19) Malformed("door signals");
    // References tie each row to the manager's own members, so the loop below updates the real
    // state. A true signal means the door is open.
    struct Door {
        bool& closed;
        bool& textDue;
        const char* key;
        bool open;
    };
    Door doors[] = {{m_bMainDoorClose, m_bMainDooCloseMessageShowUI, "M ", signals[16]},
                    {m_bBvDoorClose, m_bBVDooCloseMessageShowUI, "S ", signals[17]},
                    {m_bBellyDoorClose, m_bBellyDooCloseMessageShowUI, "B ", signals[18]}};
    std::string open;
    for (Door& d : doors) {
        if (d.open) {
            d.closed = false;
            // Opening a door again withdraws its pending close text.
            if (d.textDue) {
                d.textDue = false;
                m_dicMachineDoorShowCloseMessage.Set(d.key, false);
            }
        } else if (!d.closed) {
            // Reached only when a door goes from open to closed. Further packets with the door
            // closed do not raise the text again after InitCloseGameMessage has cleared it.
            d.textDue = true;
            m_dicMachineDoorShowCloseMessage.Set(d.key, true);
            d.closed = true;
        }
        // Tested after the update above, so the text shows the state from this packet.
        if (!d.closed) open += d.key;
    }
    if (!open.empty()) open += "DOOR OPEN";
    auto& center = PBNotificationCenter::Instance();
    // Both texts are posted for every accepted door packet, even when empty, which lets a view
    // remove an old text.
    center.PostNotification(this, BingoNotice::DoorOpenText, open);
    center.PostNotification(this, BingoNotice::DoorCloseText, CloseDoorStateMessage());
}

// Keeps the fixed order M, S, B: with M and B due the result is "M B DOOR ". With no door due it
// is empty.
std::string REDazedurBaseManager::CloseDoorStateMessage() const {
    std::string text;
    for (const char* key : {"M ", "S ", "B "}) {
        const bool* due = m_dicMachineDoorShowCloseMessage.Find(key);
        if (due && *due) text += key;
    }
    if (!text.empty()) text += "DOOR ";
    return text;
}

// The amount is only stored in m_iJackpotPoolAmt and is not added to the balance. The new balance
// is the host's own money figure from the oldest waiting hit.
void REDazedurBaseManager::AddJackPotMoney(int32_t amount) {
    PBDebug::LogWarning("Before credit:" + std::to_string(m_uiTotalCredit) + " money:" + std::to_string(m_uiMoney));
    m_iJackpotPoolAmt = amount;
    // With no figure waiting, money and credit stay as they are. Otherwise the credit is derived
    // from the new money, which must be assigned first, and the used entry is removed.
    if (!m_vec_uiHitJackpotDBMoney.empty()) {
        m_uiMoney = m_vec_uiHitJackpotDBMoney.front();
        m_uiTotalCredit = CreditOf(m_uiMoney);
        m_vec_uiHitJackpotDBMoney.erase(m_vec_uiHitJackpotDBMoney.begin());
    }
    --m_iHitJackpotCount;
    PBDebug::LogWarning("After credit:" + std::to_string(m_uiTotalCredit) + " money:" + std::to_string(m_uiMoney));
    // Posted last, so observers that read the model see the new balance.
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::JackpotCreditAdded);
}

// Dispatches one game packet by its kind. Missing fields throw, so it has to run inside
// engine::Contain, as ProcessOneGamePacket does.
void REDazedurBaseManager::ServerPacketIn(const MessageDictionary& packet) {
    const engine::Any* kindValue = packet.Find(PacketKey::Kind);
    // The kind must be boxed as int32 exactly; the wider choice of types that
    // PacketReader::Integer allows does not apply.
    if (!kindValue || !kindValue->Is<int32_t>()) Malformed("packet kind");
    auto& center = PBNotificationCenter::Instance();
    switch (static_cast<udeServerPacketHeader>(kindValue->As<int32_t>())) {
        case udeServerPacketHeader::GP_ServerPasue:
            // Integer accepts the 1 in several boxed widths, so the pause does not depend on which
            // of them was used.
            if (PacketReader::Integer(packet, ServerPauseReply::Paused) == 1) {
                PBDebug::Log("Lock");
                center.PostNotification(this, BingoNotice::ErrorCode, int32_t{-10002});
            } else {
                PBDebug::Log("UnLock");
                center.PostNotification(this, BingoNotice::UI_UNLOCK, int32_t{0});
            }
            break;
        case udeServerPacketHeader::GP_HitJackPot: {
            PBDebug::LogError("HitJackpot");
            int32_t amount = Need(PacketReader::Int32(packet, JackpotHitReply::Won), "jackpot amount");
            // Both fields are read before either list grows, so a malformed hit leaves the lists
            // untouched.
            const uint64_t money = NeedMoney(packet, JackpotHitReply::Money, "jackpot money");
            m_vec_iHitJackpotList.push_back(amount);
            m_vec_uiHitJackpotDBMoney.push_back(money);
            AddJackPotMoney(m_vec_iHitJackpotList.front());
            break;
        }
        case udeServerPacketHeader::GP_ExpressPrintTicket: {
            // The bar code is required although it is only logged; without it no TicketPrinted is
            // posted.
            std::string barCode = Need(PacketReader::Text(packet, PrintTicketReply::BarCode), "bar code");
            int32_t amount = Need(PacketReader::Int32(packet, PrintTicketReply::Amount), "ticket amount");
            PBDebug::LogError("sBarCode is " + barCode + " and amount is " + std::to_string(amount));
            center.PostNotification(this, BingoNotice::TicketPrinted, amount);
            // Money left after printing adds a text for the player; the ticket notification goes
            // out either way.
            if (m_uiMoney != 0)
                center.PostNotification(this, BingoNotice::ServerMessage,
                                        std::string("There are still remaining credits."));
            break;
        }
        case udeServerPacketHeader::GP_ExpressChangeShift: {
            int32_t state = Need(PacketReader::Int32(packet, ChangeShiftReply::State), "shift state");
            // States 0 and 2 start the shift block and 1 ends it. Another value leaves the flag
            // alone but is still posted to observers.
            if (state == 0 || state == 2)
                m_bIsChageShift = true;
            else if (state == 1)
                m_bIsChageShift = false;
            center.PostNotification(this, BingoNotice::ShiftChange, state);
            break;
        }
        case udeServerPacketHeader::GP_ExpressTicketOutRequestDone: {
            bool accepted = Need(PacketReader::Bool(packet, TicketOutReply::Accepted), "ticket-out result");
            if (accepted) {
                // The amount is read before anything is posted, so an accepted reply without one
                // throws and CashOutFlow does not run.
                center.PostNotification(this, BingoNotice::TicketOutAccepted,
                                        Need(PacketReader::Int32(packet, TicketOutReply::Amount), "ticket-out amount"));
                CashOutFlow();
            } else {
                // A refusal ends the pending request, so the player can ask again.
                m_bIsSendCashOutRequestToServer = false;
                std::string text = PacketReader::Text(packet, TicketOutReply::Text).value_or("");
                // The text is queued, and Update posts it as a ServerMessage. A refusal without
                // text shows nothing.
                if (!text.empty()) m_que_sServerMessage.Enqueue(text);
            }
            break;
        }
        // Both broadcast kinds carry the amount under the same key and are handled alike.
        case udeServerPacketHeader::GP_Zorbane_JackPotBrocastInfo:
        case udeServerPacketHeader::GP_Old_JackpotBrocastInfo:
            center.PostNotification(
                this, BingoNotice::JackpotBroadcast,
                Need(PacketReader::Int32(packet, JackpotBroadcastReply::Amount), "jackpot broadcast"));
            break;
        case udeServerPacketHeader::GP_BrocastHitJackpot:
            PBDebug::LogError("GP_BrocastHitJackpot");
            // Counted up here for a hit in the hall and down in AddJackPotMoney.
            ++m_iHitJackpotCount;
            center.PostNotification(this, BingoNotice::HallJackpotHit);
            break;
        // These four kinds go to the jackpot manager whole; no field is checked here.
        case udeServerPacketHeader::GP_JackpotScript:
        case udeServerPacketHeader::GP_JackpotDealing:
        case udeServerPacketHeader::GP_JackpotWinner:
        case udeServerPacketHeader::GP_JackpotGameEnding: m_clsJackpotGameManager->ReceivePacket(packet); break;
        case udeServerPacketHeader::GP_BlackoutJackpotBrocast: {
            auto amount = PacketReader::Integer(packet, JackpotBroadcastReply::Amount);
            if (!amount || *amount < 0) Malformed("blackout broadcast");
            ulBlackoutJackpotBrocastInfo_ = static_cast<uint64_t>(*amount);
            // The exact figure stays in the member, while observers get a float, which is exact
            // for whole numbers only up to 16777216: 16777217 arrives as 16777216.
            center.PostNotification(this, BingoNotice::BlackoutJackpotBroadcast,
                                    static_cast<float>(ulBlackoutJackpotBrocastInfo_));
            break;
        }
        case udeServerPacketHeader::GP_BlackoutJackpot: {
            // Money and win are both read before the state changes, so a malformed packet cannot
            // leave a half-updated balance.
            const uint64_t money = NeedMoney(packet, JackpotHitReply::Money, "blackout money");
            int32_t won = Need(PacketReader::Int32(packet, JackpotHitReply::Won), "blackout won");
            m_bIsRecoverPlayedBlackoutJackpot = false;
            // The host's figure replaces the balance; the win is only passed to observers and not
            // added, as that would count it twice if the figure already includes it.
            m_uiMoney = money;
            m_uiTotalCredit = CreditOf(money);
            center.PostNotification(this, BingoNotice::BlackoutJackpotWon, won);
            center.PostNotification(this, BingoNotice::BlackoutJackpotPlayed);
            break;
        }
        case udeServerPacketHeader::GP_RecoverAndPlayedBalckoutJackpot:
            // Marks the jackpot as recovered, where a fresh win clears the mark. The balance is
            // not touched.
            m_bIsRecoverPlayedBlackoutJackpot = true;
            center.PostNotification(this, BingoNotice::BlackoutJackpotPlayed);
            break;
        case udeServerPacketHeader::GP_IsPromotioning: center.PostNotification(this, BingoNotice::InPromotion); break;
        case udeServerPacketHeader::GP_PromotionSate:
            // Stored before the post, so observers see the same state in the model and in the
            // notification.
            m_bIsPromotion = Need(PacketReader::Bool(packet, PromotionReply::On), "promotion state");
            center.PostNotification(this, BingoNotice::PromotionState, m_bIsPromotion);
            break;
        // Unknown kinds are ignored, not treated as malformed.
        default: break;
    }
}

void REDazedurBaseManager::Free() {
    // The cabinet started its shutdown script here; the app starts no program.
    PBDebug::WriteToFile("Free");
}

// Resets the game-end record only; the connection, queues, locks and balance stay as they are.
void REDazedurBaseManager::Init() { m_tGameEndInfo.Reset(); }
