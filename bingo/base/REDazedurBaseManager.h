#pragma once

#include "bingo/base/BingoDefines.h"
#include "bingo/base/JackpotGameManager.h"
#include "bingo/base/LockedQueue.h"
#include "bingo/base/REDazedurConfig.h"
#include "bingo/base/TGameEndInfo.h"
#include "bingo/net/KorvaneClient.h"
#include "bingo/net/KorvaneMessage.h"
#include "bingo/net/SocketDelegates.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The base of every bingo title's client model: the socket to the local host, the two packet
// queues that carry host messages from the socket thread to the main thread, the login exchange,
// the shared money and denomination fields, the request-gate flags and the common packet kinds.
//
// Threads: everything runs on the main thread except the socket events, which only enqueue
// packets (receive) or set the two atomic loss flags (keep-alive, close).
class REDazedurBaseManager {
public:
    enum class SettingDenom : int32_t { Setting_1 = 0, Setting_3 = 1, Setting_5 = 2 };

    static constexpr int32_t kMessageDisconnect = -30000;

    // Connects to 127.0.0.1:port (the setting when 0 is not given explicitly by tests).
    explicit REDazedurBaseManager(uint16_t port, KeepAliveTicks ticks = KeepAliveTicks::Timer);
    REDazedurBaseManager();
    virtual ~REDazedurBaseManager();
    REDazedurBaseManager(const REDazedurBaseManager&) = delete;
    REDazedurBaseManager& operator=(const REDazedurBaseManager&) = delete;

    virtual void SetGameEndInfo(const RIZori::TGameEndInfo& info);
    // Per-frame step: at most one hall packet, a server text, the one-time loss notice.
    virtual void Update();
    virtual void IO_ButtonLedSet(int32_t buttonIds, bool pressed);
    // Nothing is launched: the cabinet's shutdown program has no counterpart here.
    virtual void Free();
    // Common packet kinds. Throws std::invalid_argument for a packet whose key 10 is not an int32
    // or whose keys for a handled kind are missing or of another kind.
    virtual void ServerPacketIn(const MessageDictionary& packet);
    virtual void CashOutFlow() {}
    virtual void GameHallPacketHandler(const MessageDictionary& packet);
    virtual void Init();

    void SettingDenomIndex(const std::vector<bool>& flags);
    void CashOutRequestSendServer();
    void NoticeGameHallCashOutMoneyIsZero();
    void InitCloseGameMessage();
    void MachineLock(eMachineLockPriority p);
    void MachineUnLock();
    void SelectPirority(eMachineLockPriority p);
    void MachineDoorState(const MessageDictionary& packet);
    std::string CloseDoorStateMessage() const;
    void LoginIn();
    void SendButtonLightSignal(int32_t buttonIds, bool pressed);
    void AddJackPotMoney(int32_t amount);

    // Socket events.
    void client_ReceiveMessageEvent(const HandlerPtr& handler, const MessagePtr& message);
    void Client_ConnectEvent(const HandlerPtr& handler);
    void Client_DisconnectedEvent(const HandlerPtr& handler);
    void Client_CloseConnectEvent(const HandlerPtr& handler);

    // The request gate every title applies first: true while requests must be refused.
    bool IsRequestRefused() const;

    const std::vector<int32_t>& vec_iHitJackPotList() const { return m_vec_iHitJackpotList; }
    bool bIsUseZorbaneJackpot() const { return m_bIsUseZorbaneJackpot; }
    float GetMinSettingDeonm() const { return m_fMinSettingDenom; }
    SettingDenom eumSettingDenom() const { return m_enumSettingDenom; }
    const std::array<bool, 7>& ary_bSettingDenom() const { return m_ary_bDenomSetting; }
    int32_t iHitJackpotCount() const { return m_iHitJackpotCount; }
    int32_t iJackpotAmount() const { return m_iJackpotPoolAmt; }
    const IConfigProvider& cSettings() const { return *m_clsSetting; }
    RIZori::RecoverType iRecoverType() const { return m_iRecoverType; }
    int32_t iRecoverWildBallPos() const { return m_iRecoverWildBallPos; }
    const RIZori::TGameEndInfo& tGameEndInfo() const { return m_tGameEndInfo; }
    bool bIsLock() const { return m_bIsLock; }
    bool bTriggerWildBall() const { return m_bTriggerWildBall; }
    bool bIsChageShift() const { return m_bIsChageShift; }
    bool bIsServerError() const { return m_bIsServerError; }
    bool bIsPlayerDisconnect() const { return m_bIsPlayerDisconnect; }
    bool bIsServerInital() const { return m_bIsServerInital; }
    bool bHasBeenTakeWin() const { return m_bHasBeenTakeWin; }
    bool bIsBVInserting() const { return m_bIsBVInserting; }
    udeLimitLockType eLimitLockType() const { return m_eLimitLockType; }
    bool bTPReady() const { return m_bTPReady; }
    bool bRecoverPlayedBlackoutJackpot() const { return m_bIsRecoverPlayedBlackoutJackpot; }
    bool bIsPromotion() const { return m_bIsPromotion; }
    bool bIsSendPlayRequesetToServer() const { return m_bIsSendPlayRequesetToServer; }
    bool bIsInGameHallMenuState() const { return bIsInGameHallMenuState_; }
    void SetbIsInGameHallMenuState(bool value) { bIsInGameHallMenuState_ = value; }
    uint64_t ulBlackoutJackpotBrocastInfo() const { return ulBlackoutJackpotBrocastInfo_; }
    void SetulBlackoutJackpotBrocastInfo(uint64_t value) { ulBlackoutJackpotBrocastInfo_ = value; }
    int32_t iGameSeqNo() const { return iGameSeqNo_; }
    void SetiGameSeqNo(int32_t value) { iGameSeqNo_ = value; }

    uint64_t TotalCredit() const { return m_uiTotalCredit; }
    uint64_t Money() const { return m_uiMoney; }
    int32_t PlayerID() const { return m_iPlayerID; }
    int32_t GameTypeId() const { return m_iGameType; }
    size_t GamePacketCount() const { return m_queue_dicPacket->Count(); }
    size_t HallPacketCount() const { return m_queue_dicClientGameHallPacket.Count(); }
    JackpotGameManager& JackpotManager() { return *m_clsJackpotGameManager; }

    // The body of the login request, shared by every model of the run.
    static MessageDictionary& paramaterLogin();

protected:
    // Takes one game packet, if any, and hands it to ServerPacketIn; a malformed packet is logged
    // and dropped. Derived Updates call it after the base's Update.
    bool ProcessOneGamePacket();
    // Sends a client-to-host message; a closed or absent connection is logged, not thrown. True
    // when the message left for the host: false without a connection or when it failed.
    bool Send(uint8_t op, const MessageDictionary& body);
    // Closes and drops the socket client (derived Free).
    void CloseClient();
    uint64_t CreditOf(uint64_t money) const;

    uint64_t m_uiTotalCredit = 0;
    uint64_t m_uiMoney = 0;
    int32_t m_iBet = 0;
    int32_t m_iLoan = 0;
    float m_fCurrentDenom = 100;
    bool m_bIsShowLoanDialog = false;
    bool m_bTriggerWildBall = false;
    bool m_bIsLock = false;
    bool m_bIsPause = false;
    bool m_bHasRecoverData = false;
    RIZori::RecoverType m_iRecoverType = RIZori::RecoverType::None;
    int32_t m_iRecoverWildBallPos = 0;
    RIZori::TGameEndInfo m_tGameEndInfo;
    std::unique_ptr<REDazedurConfig> m_clsSetting;
    PacketQueuePtr m_queue_dicPacket;
    LockedQueue<MessageDictionary> m_queue_dicClientGameHallPacket;
    std::unique_ptr<KorvaneClient> m_clsKorvaneClient;
    bool m_bHasIOButton = true;
    std::string m_sbExtraBallLog, m_sbGameEndLog, m_sbCardNumbers, m_sbSpin;
    bool m_bMainDoorSignal = false;
    bool m_bInit = false;
    bool m_bIsPrintandUpdata = false;
    std::array<bool, 22> m_ary_bMachineLock{};
    bool m_bIsPaperOut = false;
    bool m_bHasMachineError = false;
    bool m_bIsLockShowMessage = false;
    bool m_bIsServerError = false;
    std::atomic<bool> m_bIsPlayerDisconnect{false};
    bool m_bIsChageShift = false;
    std::atomic<bool> m_bIsServerInital{false};
    bool m_bHasBeenTakeWin = false;
    udeLimitLockType m_eLimitLockType = udeLimitLockType::None;
    bool m_bTPReady = true;
    bool m_bBVReady = false;
    bool m_bMainDoorClose = true, m_bBvDoorClose = true, m_bBellyDoorClose = true;
    bool m_bMainDooCloseMessageShowUI = false, m_bBellyDooCloseMessageShowUI = false,
         m_bBVDooCloseMessageShowUI = false;
    bool m_bIsStartPrint = false;
    bool m_bIsBVInserting = false;
    bool m_bIsCleared = false;
    uint8_t m_btColor = 0;
    bool m_bIsLEDLightService = false;
    int32_t m_iPlayerID = 0;
    int32_t m_iGameType = 0;
    LockedQueue<std::string> m_que_sServerMessage;
    std::atomic<bool> m_bIsShowMessageOnceController{false};
    bool m_bIsShowDisconnectMessage = false;
    std::vector<int32_t> m_vec_iHitJackpotList;
    int32_t m_iJackpotPoolAmt = 0;
    std::vector<uint64_t> m_vec_uiHitJackpotDBMoney;
    int32_t m_iHitJackpotCount = 0;
    LockedQueue<MessageDictionary> m_queue_dicMachineDoorState;
    engine::OrderedMap<std::string, bool> m_dicMachineDoorShowCloseMessage;
    std::unique_ptr<JackpotGameManager> m_clsJackpotGameManager;
    bool m_bIsRecoverPlayedBlackoutJackpot = false;
    bool m_bIsPromotion = false;
    bool m_bIsSendCashOutRequestToServer = false;
    bool m_bIsSendPlayRequesetToServer = false;
    bool m_bIsSendSetWildBallPacketToServer = false;
    SettingDenom m_enumSettingDenom = SettingDenom::Setting_3;
    std::array<bool, 7> m_ary_bDenomSetting{};
    float m_fMinSettingDenom = 100;
    bool m_bIsUseZorbaneJackpot = true;

    static LockedQueue<eMachineLockPriority>& m_que_MachineEvent();

private:
    void Connect(uint16_t port);
    void Subscribe();
    void Unsubscribe();
    // Whether lock messages may be shown now.
    bool MayShowLockMessage() const;
    void PostLockMessage(eMachineLockPriority p);

    ReceiveMessageDelegate _client_ReceiveMessageEvent;
    SocketConnectionDelegate _Client_ConnectEvent;
    SocketConnectionDelegate _Client_DisconnectedEvent;
    SocketConnectionDelegate _Client_CloseConnectEvent;

    MessageDictionary lightSignalBody_;
    // Every message this model sends is written here (main thread only).
    KorvaneMessage::EnvelopeBuffers sendBuffers_;
    bool bIsInGameHallMenuState_ = false;
    uint64_t ulBlackoutJackpotBrocastInfo_ = 0;
    int32_t iGameSeqNo_ = 0;
};
