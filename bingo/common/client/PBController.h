#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/base/INotification.h"
#include "bingo/base/TGameEndInfo.h"
#include "bingo/common/MachineLock.h"
#include "bingo/common/client/BonusEnter.h"
#include "bingo/common/client/ChangeSceneArg.h"
#include "bingo/common/client/DealingBallState.h"
#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/HitJackPotState.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/InitState.h"
#include "bingo/common/client/PlayExtraBallState.h"
#include "bingo/common/client/views/BallEnterData.h"
#include "bingo/common/client/views/IMessageBoardController.h"
#include "bingo/common/client/views/IUIBarController.h"
#include "bingo/common/minigame/IMiniGameSceneFlow.h"
#include "bingo/net/DictionaryConvert.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/BoxedRecord.h"
#include "engine/reflect/Delegate.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tween.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}  // namespace engine

namespace RIZori {
class PatternBingoModel;
}

namespace Korvane::Bingo::Common {
class WaitToMiniGameBoardControl;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Client {

class ISceneDoor;
class SymbolButtonHost;

// The centre of the Quenmoor bingo scene: builds the game machine, pumps the model one game packet
// per frame, hands every notification to the current state after its own part, runs the scene
// switch between the base and bonus games, and keeps the credit record the meters show.
class PBController : public engine::Behaviour, public INotification, public Common::IMiniGameSceneFlow {
public:
    using SceneEvent = engine::MulticastDelegate<void(const void*, const ChangeSceneArg&)>;
    using CreditInfo = MessageDictionary;

    // The codes the controller attaches to while enabled.
    static const std::vector<int32_t>& NotificationCodes();

    // The allowed sources and exits each state is registered with (kept, never enforced).
    struct StateLinks {
        GameState state;
        std::vector<GameState> from;
        std::vector<GameState> exits;
    };
    static const std::vector<StateLinks>& StateTable();

    // The objects below the scene root that the flow finds by path.
    static const std::vector<std::string>& SceneObjectPaths();

    SceneEvent FinishChangeScene;
    SceneEvent CloseCurrentScene;

    // Scene-set references.
    engine::Ref<engine::GameObject> gui;
    engine::Ref<engine::GameObject> BallSet, PatternIcon, CardModule;
    bool IsAuto = true;
    // The game type of the title whose model the scene makes.
    int32_t Title = static_cast<int32_t>(BingoProtocol::GameType::Quenmoor);
    engine::Ref<engine::GameObject> m_BGSplash, m_BonusHint, m_GameCamera, m_BallCamera, m_BonusCardCamera;
    ViewRef<IUIBarController> m_TopUI, m_UnderUI;
    engine::Ref<engine::Behaviour> m_BonusManager;
    // The door the scene changes behind (an ISceneDoor); without one the cover fades.
    engine::Ref<engine::Behaviour> m_DoorControl;
    engine::Ref<engine::GameObject> m_HeartBuffer, m_MysJackpotLogo, ZorbaneBGM;
    std::shared_ptr<engine::AudioClip> m_sound_Zorbane, m_sound_BingoSound, m_sound_ZorbaneBGM;
    std::shared_ptr<engine::AudioClip> ChangeCardClip, BetChangedClip, OpenCardClip;
    // The base game's music, heard while the game waits in Idle.
    engine::Ref<engine::AudioSource> GameBgmAudio;
    // Scene settings: the controller makes sure before its first frame that a scene object "Client"
    // exists for the senders that address it, creating one with a MainClient; and it enters the
    // mini game on the jackpot script itself, through the count-down board of the resources'
    // "MiniGame/WaitToMiniGame".
    bool ensureClient = false;
    bool entersMiniGame = false;
    // The title's own turns of the round flow, scene settings as well, one record per state (or
    // phase) that takes them, so that a title's scene shows each state's rules in one place:
    // - checksMinimumBet: a stake (denomination x cards x bet) of 99 or less is refused in Idle
    //   with "Minimum bet P 1.00", and ends auto play at the round's end;
    // - lockHoldsButtonFrame: a machine lock also holds the mesh buttons' frame step (hardware keys
    //   and the buy-extra-ball re-arm), not only their presses.
    bool checksMinimumBet = false;
    bool lockHoldsButtonFrame = false;
    IdleRules idle;
    DealRules deal;
    ExtraBallRules extraBall;
    InitRules init;
    JackpotRules jackpot;
    BonusEntryRules bonusEntry;
    // The texture registry's groups in their order, one entry each: "path name count" for a group
    // of count textures, "path group texture..." for named single textures. Empty: the default set.
    std::vector<std::string> textureGroups;
    // The scene object "Client", found or made before the first frame.
    engine::Ref<engine::GameObject> client;

    // Properties.
    SCENE_ID CurrentScene() const override { return m_eCurrentScene; }
    GameState CurrentState() const { return m_FSM ? m_FSM->CurrentState() : GameState::None; }
    static GameState iCurrentState() { return m_enumGameState; }
    // The machine lock is the one the shared views hear (their lock-aware timers, buttons).
    static bool MachineLock() { return Common::MachineLock::IsLocked(); }
    static void SetMachineLock(bool value) { Common::MachineLock::SetLocked(value); }
    static engine::MulticastDelegate<void(bool)>& OnMachineLockChanged() {
        return Common::MachineLock::OnMachineLockChanged;
    }
    CHANGE_STEP iChangeStep() const { return m_eChangeStep; }
    bool AutoState() const { return IsAuto; }
    bool IsStartMiniGame() const { return m_IsStartMiniGame; }
    // A mini game is announced and its scene not yet running.
    bool m_IsStandbyIntoMiniGame() const { return m_IsStartMiniGame && !m_IsPlayingMiniGame; }
    bool IsPlayingMiniGame() const { return m_IsPlayingMiniGame; }
    // The count-down board before the mini game, while the controller holds it.
    Common::WaitToMiniGameBoardControl* WaitToMiniGameBoard() const;
    bool IdleStateAskAutoProcess() const;
    GameState udeGameStateForJackpot() const { return m_udeGameStateForJackpot; }
    void SetudeGameStateForJackpot(GameState value) { m_udeGameStateForJackpot = value; }
    bool bIsCanCloseGameInfoMessage() const { return m_bIsCanCloseGameInfoMessage; }
    void SetbIsCanCloseGameInfoMessage(bool value) { m_bIsCanCloseGameInfoMessage = value; }
    void SetbIsStopSynchronizeCredit(bool value) { m_bIsStopSynchronizeCredit = value; }
    int32_t iExtraBallPosIdx() const { return m_iExtraBallPosIdx; }
    const std::vector<int32_t>& vec_iRemainExtraBallPosIdx() const { return m_vec_iRemainExtraBallPosIdx; }
    bool bIsAutoPlay() const { return m_bIsAutoPlay; }
    bool bIsMute() const { return m_bIsMute; }
    bool bIsOpenHelp() const { return m_bIsOpenHelp; }
    bool bIsLock() const { return m_bIsLock; }
    const RIZori::TGameEndInfo& tGameEndInfo() const { return m_tGameEndInfo; }
    const CreditInfo& CreditRecord() const { return m_dic_CreditInfo; }
    // The state object registered for a value, or null.
    GameStateBase* StateOf(GameState state) const;
    IdleState* Idle() const;
    // The game machine; states change state through it.
    GameStateBase::Machine* Machine() const { return m_FSM.get(); }

    // Scenes.
    void ChangeGameScene(SCENE_ID eSceneID);
    ISceneDoor* Door() const;
    void InstantChangeScene(SCENE_ID nextScene);
    bool CheckChangeScene();
    void ChangeStateByFSM();
    void ConnectError();
    // Where the title's locks take the idle tip along: a lock hides it; an unlock shows it at
    // Idle and leaves it as it is in any other state.
    void MachineLockControllerPressToPlay(bool r_bIsLock);
    void LevelUpdate(const engine::ObjectArray& para);
    void BeginShowCardBonusEffectEventHandler(const void* sender, const ShowCardBonusEffectArg& e);
    void ShowCardBonusEffectFinishEventHandler(const void* sender, const ShowCardBonusEffectArg& e);
    // Adds the mini game's scene "Zorbane" and, once it is in, hands the mini game the card, the
    // balls it shoots (none: it keeps its own) and the pool, and shows it.
    void CreateMiniGameScene(const std::vector<int32_t>& cardNumber, const std::vector<int32_t>* ballNumber,
                             int32_t poolNumber);
    // The scene shown: the mini game's cameras off, or the base game's on again, its locks lifted
    // unless the model holds it.
    void ChangeScene(SCENE_ID nextScene);

    void OnNotify(const Notification& notify) override;
    ~PBController() override;

    // Round actions, mostly reached by named messages from the views.
    void ButtonClicked(ButtonMessage message);
    // A held Play reaches the controller that its click goes to; the lower panel, which answers a
    // hold of Play or Auto play, hears it from here.
    void ButtonLongPressed(ButtonMessage message);
    void Action(InputAction action);
    void ExtraBallPressed();
    void ExtraBallClicked(int32_t index);
    void SaveGameEndInfo(int32_t iBallNumber);
    void SaveGameEndInfo(int32_t iExtraBallIdx, int32_t iBallNumber, int32_t iExtraBallPosIdx);
    void ShowNextExtraBallCredit();
    // Hands the ball view a confirmed extra ball (20006, 20012) or the decided wild ball (20010).
    void ShowExtraBall(int32_t iBallNumber, int32_t iMsgCode);
    // The round's record for an extra ball (0 the first), emptied for refilling.
    std::shared_ptr<BallSlowData> ExtraBallSlow(int32_t extraBall);
    void ExtraBallReadyOver();
    void DisplayRemainExtraBall(const std::vector<BallEnterData>& ary_tRemainData);
    void UseWinningNo();
    void RechargeOK();
    // The free-ball question opened or closed: the ball tray takes no tap meanwhile.
    void FreeBallCancelDialog(bool r_bIsShow);
    void ShowWonPatternPay(int32_t iPatternPay);
    // The card module has shown ball iBallIdx.
    void BallEnter(int32_t iBallIdx);
    // The cards have settled on ball iBallIdx.
    void ReadyOver(int32_t iBallIdx);
    void UpdateToCurrentCardWon();
    void SetCardWinToZero();
    void HU_Number(const CreditInfo& data);
    void TakeWinOver();
    void BonusAdded();
    void CashOut();
    void WinJackPotIsClose();
    void HoldWinJackPotIsClose();
    void SettingJackpotType();
    // The large cards take touches (Idle) or not.
    void SetCardCollider(bool isOpen);
    // Idle's music fades out over a second and stops; it starts again a second after Idle returns.
    void CloseBaseBGM();
    void OpenBaseBGM();
    void RecoverData();
    void RecoverData(const std::vector<int32_t>& ary_iExtraBallPos, const std::vector<int32_t>& ary_iDealingBall);
    void RecoverData(const std::vector<int32_t>& ary_iExtraBallPos, const std::vector<int32_t>& ary_iDealingBall,
                     int32_t iWildBallPos);
    void PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayChangeCardAudio() { PlayAudioClip(ChangeCardClip); }
    void PlayBetChangedAudio() { PlayAudioClip(BetChangedClip); }
    void PlayOpenCardAudio() { PlayAudioClip(OpenCardClip); }
    void PlayInsertBillSound();
    void StopPlayZorbaneSound();
    engine::Coroutine PlayZorbaneBGM();
    engine::Coroutine DelayPlayZorbaneSound(int32_t r_iDelayLenght);
    engine::Coroutine DelayPlayBingoSound(int32_t r_iDelayLenght);
    void AutoPlay();
    void AutoPlay(bool bIsEnable);
    void SetGameSeqNo();
    void SetInitSettingDenom();
    void HU_HardwareStatus(int32_t status);
    void UnLockForDisplay() { m_bIsLock = false; }
    void OnMsgBoardIdle() { m_bIsLock = false; }
    void ChangeBlackMiniGameScene(bool r_bIsOpenBlackMiniGameScene);
    bool IsInBonusGame() const;
    // The text "No:{0}" of the game-number label; empty while the number is below 1.
    const std::string& GameSeqNoText() const { return gameSeqNoText_; }

    // The credit record's value under a key, widened; 0 when absent.
    int64_t CreditValue(uint8_t key) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitGameState();
    void PlaceCameras(float offsetX);
    void PlaceDoor(float offsetX);
    void CloseHelp();
    void LampsOff();
    void LampsOn();
    // Whether the lobby has been told the game ended: a message without a display time tells it
    // where the board says so (the board does), and so does any message where there is no board.
    bool BoardMessage(const std::string& title, const std::string& content, float seconds = 0);
    // Tells the lobby the game ended unless the board's message already did.
    void EndGameAfter(bool lobbyTold);
    // An error's lock: the game and the machine locked, the mini game covered, the idle tip
    // taken along where the title does so, and the board's message; BoardMessage's answer.
    bool LockOnBoard(const std::string& title, const std::string& content);
    bool OnLockNotice(const Notification& notify);
    bool OnPanelNotice(const Notification& notify);
    // Switches the touch of the named buttons under the lower panel.
    void SetPanelColliders(const std::vector<std::string>& paths, bool on);
    void OnRoundNotice(const Notification& notify);
    void OnMiniGameNotice(const Notification& notify);
    void Lock(const Notification& notify);
    void Unlock(const Notification& notify);
    void ErrorCode(int32_t code);
    void ShiftChange(int32_t state);
    void CreditChanged();
    void HelpClosed(bool& handOn);
    void AutoOpenDenom();
    void RefreshRecord();
    void SendRecord() { HU_Number(m_dic_CreditInfo); }
    // Every extra-ball place of the title's tray (30 up to its last ball) unused again.
    void ResetRemainExtraBallPositions();
    void ShowDealtBallCredit(RIZori::PatternBingoModel& m, int32_t iBallIdx);
    void SendToGui(std::string_view path, std::string_view message, const engine::Any& value = {});
    void SendToGuiRoot(std::string_view message, const engine::Any& value = {});
    void OnMiniGameLoaded();
    void EnsureClient();
    void CreateWaitToMiniGameBoard();
    void EnterMiniGame(const Notification& notify);
    void MiniGameCountDown(int32_t seconds);
    void OnMiniGameSceneAdded(const std::vector<int32_t>& cardNumber, const std::vector<int32_t>& ballNumber,
                              bool hasBalls, int32_t poolNumber);
    bool CoverStep(float delta);
    engine::Coroutine ResendExtraBallClicked(int32_t index);

    ViewRef<IBallController> m_cBallController;
    ViewRef<IPatternIconController> m_cPatternIconController;
    ViewRef<ICardModuleController> m_cCardModuleController;
    ViewRef<ICreditController> m_cCreditController;
    ViewRef<IMessageBoardController> m_cMessageBoardController;

    SCENE_ID m_eCurrentScene = SCENE_ID::BASE;
    SCENE_ID m_eNextScene = SCENE_ID::BASE;
    CHANGE_STEP m_eChangeStep = CHANGE_STEP::BEGIN;
    float m_OriCameraX = 0, m_OriCameraY = 0, m_OriCameraZ = 0;
    engine::Vector3 m_OriDoorPosition{};
    bool m_bHasOriDoorPosition = false;
    float coverAlpha_ = 0;
    int32_t m_iExtraBallPosIdx = 0;
    bool m_bIsAutoPlay = false;
    bool m_bIsLockButton = false;
    bool m_bIsMute = false;
    bool m_bIsLock = false;
    bool m_IsStartMiniGame = false;
    bool m_IsPlayingMiniGame = false;
    // A WaitToMiniGameBoardControl; held as its base, which keeps the board's header out of this one.
    engine::Ref<engine::Behaviour> m_WaitToMiniGameBoard;
    bool m_bIsOpenHelp = false;
    std::vector<int32_t> m_vec_iRemainExtraBallPosIdx;
    CreditInfo m_dic_CreditInfo;
    engine::BoxedRecord<CreditInfo> record_;  // what HU_Number sends, refilled for each ball
    // Records other views hand up to be passed on (the possible-win frame's) have other keys, so
    // they get a box of their own: one box refilled by both would rebuild its map at every switch.
    engine::BoxedRecord<CreditInfo> relayed_;
    // The balls left unbought at the round's end, refilled each round, and their box.
    std::vector<BallEnterData> remainExtraBalls_;
    engine::BoxedRecord<std::vector<BallEnterData>> remainExtraBallsBox_;
    // What an extra ball is sent to the ball set as.
    engine::BoxedRecord<BallEnterData> extraBallRecord_;
    // The extra balls' shared records, one per extra ball and refilled each round. The ball views
    // keep a ball's record for the round; their handles share this block, so none outlives it.
    static constexpr size_t kExtraBallRecords = 12;
    using ExtraBallRecords = std::array<BallSlowData, kExtraBallRecords>;
    // Made with the controller, so that no frame of a round makes it.
    static std::shared_ptr<ExtraBallRecords> NewExtraBallRecords();
    std::shared_ptr<ExtraBallRecords> extraBallSlow_ = NewExtraBallRecords();
    float m_fButtonSoundLength = 0;
    std::unique_ptr<GameStateBase::Machine> m_FSM;
    engine::OrderedMap<GameState, std::shared_ptr<GameStateBase>> m_dic_GameStateInstance;
    std::vector<std::shared_ptr<GameStateBase>> m_vec_clsStateInstances;
    RIZori::TGameEndInfo m_tGameEndInfo;
    int32_t m_iAllButtonLightOption = 189;
    bool m_bIsUpCreditInfoInGameHelp = false;
    bool m_bIsStopSynchronizeCredit = false;
    bool m_bIsCanCloseGameInfoMessage = true;
    GameState m_udeGameStateForJackpot = GameState::None;
    std::string gameSeqNoText_;
    engine::Tween bgmFade_;
    bool attached_ = false;
    engine::Delegate<void(const engine::ObjectArray&)> levelUpdate_;
    engine::Delegate<void()> boardIdle_;
    // The scene's mesh buttons hold it weakly: it goes with the controller.
    std::shared_ptr<SymbolButtonHost> buttonHost_;

    static inline GameState m_enumGameState = GameState::None;
};

}  // namespace Korvane::Bingo::Client
