/*
 * Drives one bingo title: it builds the state machine of a round, connects the views to the states
 * and carries out the switch between the base, bonus and mini game scenes. Awake readies the
 * model, finds the views and then calls InitGameState, which hands those views to the states.
 * Start sets the machine to Init, and from then on Update steps the model and the current state. A
 * scene switch in progress takes over Update, so the round stands still until it is done.
 * OnDisable, OnDestroy and the destructor take back the hooks set on the way up.
 */
#include "bingo/common/client/PBController.h"

#include "app/LobbyGameUpdate.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/CustomTimmerAddLevel.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/SymbolButton.h"
#include "bingo/common/client/BonusEnter.h"
#include "bingo/common/client/DealingBallState.h"
#include "bingo/common/client/DemoState.h"
#include "bingo/common/client/FinishDealingBallState.h"
#include "bingo/common/client/FinishExtraBallState.h"
#include "bingo/common/client/HitJackPotState.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/InitState.h"
#include "bingo/common/client/PlayExtraBallState.h"
#include "bingo/common/client/RoundEndState.h"
#include "bingo/common/client/RoundStartState.h"
#include "bingo/common/client/SelectDenomState.h"
#include "bingo/common/client/SettlementState.h"
#include "bingo/common/client/StartDealingBallState.h"
#include "bingo/common/client/SymbolButtonHost.h"
#include "bingo/common/client/WaitForChooseWildBallState.h"
#include "bingo/common/client/views/ISceneDoor.h"
#include "bingo/common/client/views/TextureManager.h"
#include "engine/assets/ValueConverters.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/SceneManager.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tweens.h"

namespace Korvane::Bingo::Client {

using engine::GameObject;
using engine::Vector3;
using RIZori::PatternBingoModel;
using GS = GameState;

// The strings in these rule records are the keys under which scene data names the fields, so
// renaming one here also means changing the scenes that set it.
ENGINE_TYPE(IdleRules, "Korvane.Bingo.Client.IdleRules") {
    type.Field("entryButtons", &IdleRules::entryButtons)
        .Field("entryArmsUnderAutoPlay", &IdleRules::entryArmsUnderAutoPlay)
        .Field("entryDimsWithoutMoney", &IdleRules::entryDimsWithoutMoney);
}
ENGINE_TYPE(DealRules, "Korvane.Bingo.Client.DealRules") {
    type.Field("stopEndsAutoPlay", &DealRules::stopEndsAutoPlay)
        .Field("autoPlayStarts", &DealRules::autoPlayStarts)
        .Field("askedAfterInitialUnlock", &DealRules::askedAfterInitialUnlock)
        .Field("offerShowsButtonsAtOnce", &DealRules::offerShowsButtonsAtOnce);
}
ENGINE_TYPE(ExtraBallRules, "Korvane.Bingo.Client.ExtraBallRules") {
    type.Field("stopEndsAutoProcess", &ExtraBallRules::stopEndsAutoProcess)
        .Field("autoPlayWaitsWhileSuspended", &ExtraBallRules::autoPlayWaitsWhileSuspended)
        .Field("wildBallAutoTicksUnderEveryPolicy", &ExtraBallRules::wildBallAutoTicksUnderEveryPolicy)
        .Field("entryChecksOfferFirst", &ExtraBallRules::entryChecksOfferFirst)
        .Field("endStopsAlert", &ExtraBallRules::endStopsAlert)
        .Field("wildBallPressWaits", &ExtraBallRules::wildBallPressWaits)
        .Field("wildBallJackpotNeedsOffer", &ExtraBallRules::wildBallJackpotNeedsOffer);
}
ENGINE_TYPE(InitRules, "Korvane.Bingo.Client.InitRules") {
    type.Field("deactivatesCards", &InitRules::deactivatesCards)
        .Field("replaysOneToBingo", &InitRules::replaysOneToBingo)
        .Field("squeezesDecorators", &InitRules::squeezesDecorators)
        .Field("exitsPanelAtWildBall", &InitRules::exitsPanelAtWildBall)
        .Field("standsFrameBy", &InitRules::standsFrameBy)
        .Field("setsBallSpeed", &InitRules::setsBallSpeed)
        .Field("turboSpeedsLastDealtBalls", &InitRules::turboSpeedsLastDealtBalls)
        .Field("atRestRecoversCredit", &InitRules::atRestRecoversCredit);
}
ENGINE_TYPE(JackpotRules, "Korvane.Bingo.Client.JackpotRules") {
    type.Field("checksOnUnlock", &JackpotRules::checksOnUnlock);
}
ENGINE_TYPE(BonusEntryRules, "Korvane.Bingo.Client.BonusEntryRules") {
    type.Field("lampsOff", &BonusEntryRules::lampsOff)
        .Field("lampsOn", &BonusEntryRules::lampsOn)
        .Field("lamps", &BonusEntryRules::lamps)
        .Field("readiesPlayAndWin", &BonusEntryRules::readiesPlayAndWin);
}

// Fields and methods are reached by these texts, not by the C++ names. A message sent by name with
// DontRequireReceiver fails silently when the name no longer matches, so a renamed entry gives no
// error. ButtonClicked needs its cast to pick the overload that takes a ButtonMessage.
ENGINE_TYPE(PBController, "Korvane.Bingo.Client.PBController") {
    type.Base<engine::Behaviour>()
        .Field("gui", &PBController::gui)
        .Field("BallSet", &PBController::BallSet)
        .Field("PatternIcon", &PBController::PatternIcon)
        .Field("CardModule", &PBController::CardModule)
        .Field("IsAuto", &PBController::IsAuto)
        .Field("Title", &PBController::Title)
        .Field("m_BGSplash", &PBController::m_BGSplash)
        .Field("m_BonusHint", &PBController::m_BonusHint)
        .Field("m_GameCamera", &PBController::m_GameCamera)
        .Field("m_BallCamera", &PBController::m_BallCamera)
        .Field("m_BonusCardCamera", &PBController::m_BonusCardCamera)
        .Field("m_BonusManager", &PBController::m_BonusManager)
        .Field("m_DoorControl", &PBController::m_DoorControl)
        .Field("m_HeartBuffer", &PBController::m_HeartBuffer)
        .Field("m_MysJackpotLogo", &PBController::m_MysJackpotLogo)
        .Field("ZorbaneBGM", &PBController::ZorbaneBGM)
        .Field("m_sound_Zorbane", &PBController::m_sound_Zorbane)
        .Field("m_sound_BingoSound", &PBController::m_sound_BingoSound)
        .Field("m_sound_ZorbaneBGM", &PBController::m_sound_ZorbaneBGM)
        .Field("ChangeCardClip", &PBController::ChangeCardClip)
        .Field("BetChangedClip", &PBController::BetChangedClip)
        .Field("OpenCardClip", &PBController::OpenCardClip)
        .Field("GameBgmAudio", &PBController::GameBgmAudio)
        .Field("ensureClient", &PBController::ensureClient)
        .Field("entersMiniGame", &PBController::entersMiniGame)
        .Field("checksMinimumBet", &PBController::checksMinimumBet)
        .Field("lockHoldsButtonFrame", &PBController::lockHoldsButtonFrame)
        .Field("idle", &PBController::idle)
        .Field("deal", &PBController::deal)
        .Field("extraBall", &PBController::extraBall)
        .Field("init", &PBController::init)
        .Field("jackpot", &PBController::jackpot)
        .Field("bonusEntry", &PBController::bonusEntry)
        .Field("textureGroups", &PBController::textureGroups)
        .Method("ChangeStateByFSM", &PBController::ChangeStateByFSM)
        .Method("OpenBaseBGM", &PBController::OpenBaseBGM)
        .Method("CloseBaseBGM", &PBController::CloseBaseBGM)
        .Method("SetCardCollider", &PBController::SetCardCollider)
        .Method("ButtonClicked", static_cast<void (PBController::*)(ButtonMessage)>(&PBController::ButtonClicked))
        .Method("ButtonLongPressed", &PBController::ButtonLongPressed)
        .Method("Action", &PBController::Action)
        .Method("ExtraBallClicked", &PBController::ExtraBallClicked)
        .Method("ExtraBallReadyOver", &PBController::ExtraBallReadyOver)
        .Method("UseWinningNo", &PBController::UseWinningNo)
        .Method("RechargeOK", &PBController::RechargeOK)
        .Method("FreeBallCancelDialog", &PBController::FreeBallCancelDialog)
        .Method("ShowWonPatternPay", &PBController::ShowWonPatternPay)
        .Method("BallEnter", &PBController::BallEnter)
        .Method("ReadyOver", &PBController::ReadyOver)
        .Method("UpdateToCurrentCardWon", &PBController::UpdateToCurrentCardWon)
        .Method("TakeWinOver", &PBController::TakeWinOver)
        .Method("BonusAdded", &PBController::BonusAdded)
        .Method("CashOut", &PBController::CashOut)
        .Method("WinJackPotIsClose", &PBController::WinJackPotIsClose)
        .Method("HoldWinJackPotIsClose", &PBController::HoldWinJackPotIsClose)
        .Method("UnLockForDisplay", &PBController::UnLockForDisplay)
        .Method("MachineLockControllerPressToPlay", &PBController::MachineLockControllerPressToPlay)
        .Method("HU_HardwareStatus", &PBController::HU_HardwareStatus)
        .Method("HU_Number", &PBController::HU_Number);
}

namespace {
// Distance in x between the base scene and the bonus scene. The cameras and the door stand this
// far to the right for the bonus scene, and the bonus hint is shifted by it while a switch runs.
constexpr float kBonusOffsetX = 1600.0f;

// A title's scene gives each state's rules as one object of its fields.
[[maybe_unused]] const bool kRuleRecords = [] {
    // Initialising the constant is what runs these calls, once for the program, so no controller
    // has to register the converters itself.
    engine::ValueConverters::RegisterRecord<IdleRules>();
    engine::ValueConverters::RegisterRecord<DealRules>();
    engine::ValueConverters::RegisterRecord<ExtraBallRules>();
    engine::ValueConverters::RegisterRecord<InitRules>();
    engine::ValueConverters::RegisterRecord<JackpotRules>();
    engine::ValueConverters::RegisterRecord<BonusEntryRules>();
    return true;
}();

}  // namespace

// Each row holds a state, the states it can be entered from and the states it can leave for. When
// changing a link look at both rows: RoundStart to StartDealingBall, for example, stands as an
// exit in the first row and as an entry in the second. The row order is also the order in which
// InitGameState creates the states.
const std::vector<PBController::StateLinks>& PBController::StateTable() {
    static const std::vector<StateLinks> table{
        {GS::Init,
         {GS::None},
         {GS::Idle, GS::PlayExtraBall, GS::WaitingForChooseWildBall, GS::DealingBall, GS::BonusEnter}},
        {GS::Idle,
         {GS::Init, GS::RoundEnd, GS::SelectDenom, GS::Demo, GS::StartDealingBall, GS::PlayExtraBall,
          GS::WaitingForChooseWildBall, GS::Idle, GS::HitJackPot},
         {GS::RoundStart, GS::SelectDenom, GS::Demo, GS::HitJackPot, GS::MiniGameEnter}},
        {GS::SelectDenom, {GS::Idle, GS::Demo}, {GS::Idle, GS::RoundStart}},
        {GS::RoundStart, {GS::Idle, GS::RoundEnd, GS::SelectDenom}, {GS::StartDealingBall}},
        {GS::StartDealingBall, {GS::RoundStart}, {GS::Idle, GS::DealingBall}},
        {GS::DealingBall, {GS::Init, GS::StartDealingBall}, {GS::FinishDealingBall}},
        {GS::FinishDealingBall, {GS::DealingBall}, {GS::PlayExtraBall, GS::Settlement, GS::BonusEnter}},
        {GS::PlayExtraBall,
         {GS::Init, GS::FinishDealingBall, GS::WaitingForChooseWildBall, GS::HitJackPot},
         {GS::Idle, GS::WaitingForChooseWildBall, GS::FinishExtraBall, GS::HitJackPot}},
        {GS::WaitingForChooseWildBall, {GS::Init, GS::PlayExtraBall}, {GS::Idle, GS::PlayExtraBall, GS::HitJackPot}},
        {GS::FinishExtraBall, {GS::FinishDealingBall, GS::PlayExtraBall}, {GS::Settlement, GS::BonusEnter}},
        {GS::Settlement, {GS::FinishDealingBall, GS::FinishExtraBall, GS::BonusEnter}, {GS::RoundEnd}},
        {GS::RoundEnd, {GS::Settlement}, {GS::Idle, GS::RoundStart, GS::HitJackPot}},
        {GS::Demo, {GS::Idle}, {GS::Idle, GS::SelectDenom}},
        {GS::HitJackPot,
         {GS::RoundEnd, GS::Idle, GS::PlayExtraBall, GS::WaitingForChooseWildBall, GS::FinishDealingBall},
         {GS::Idle, GS::PlayExtraBall, GS::WaitingForChooseWildBall}},
        {GS::BonusEnter, {GS::FinishDealingBall, GS::FinishExtraBall, GS::Init}, {GS::Settlement}},
    };
    return table;
}

// The paths are relative to this controller's own transform, because Awake passes them to
// transform()->Find.
const std::vector<std::string>& PBController::SceneObjectPaths() {
    static const std::vector<std::string> paths{
        "GUI",
        "GUI/UI_BoardUnder",
        "GUI/UI_BoardUnder/Button_Play",
        "GUI/UI_BoardUnder/Button_AutoPlay",
        "GUI/UI_BoardUnder/Button_Stop",
        "GUI/UI_BoardUnder/Button_End",
        "GUI/UI_BoardUnder/Button_ExtraBall",
        "GUI/UI_BoardUnder/Button_Denom/Denom",
        "GUI/UI_BoardUnder/Button_Info/Info",
        "GUI/UI_BoardUnder/Button_Info/Root/Help",
        "GUI/MessageBoard",
        "GUI/Dialog/NonBestNumberDialog",
        "GUI/MaskScreenCollider",
        "BallSet",
        "JackpotWinnerBoard",
    };
    return paths;
}

bool PBController::IdleStateAskAutoProcess() const {
    // Also false while there is no Idle state, as before InitGameState has run.
    IdleState* idle = Idle();
    return idle && idle->bAskAutoProcess();
}

// Gives a borrowed pointer; the dictionary and the state vector keep the object alive. It is null
// for a state that has no row in StateTable, such as MiniGameEnter, and before InitGameState, so
// callers have to test it.
GameStateBase* PBController::StateOf(GameState state) const {
    const auto* found = m_dic_GameStateInstance.Find(state);
    return found ? found->get() : nullptr;
}

// The cast passes a null from StateOf through, so a missing state and one of another class both
// give null.
IdleState* PBController::Idle() const { return dynamic_cast<IdleState*>(StateOf(GS::Idle)); }

// ---- life ----

void PBController::Awake() {
    // A scene without an object the flow looks up says which, once, instead of failing later.
    for (const std::string& path : SceneObjectPaths())
        if (!transform()->Find(path)) engine::Log::Error("PBController", "the scene has no object " + path);
    // The delegate is kept in a member because Remove needs the same one to take the hook off
    // again.
    levelUpdate_ = engine::Delegate<void(const engine::ObjectArray&)>::Bind(this, &PBController::LevelUpdate);
    LobbyGameUpdate::LevelUpUpdate().Add(levelUpdate_);
    PBNotificationCenter::Instance();
    PBDebug::Log("PBNotificationCenter init done!");
    // Fetched before the bet set-up, which writes the lobby's bets into this model.
    PatternBingoModel& model = PatternBingoModel::ForTitle(static_cast<BingoProtocol::GameType>(Title));
    PBDebug::Log("PatternBingoManager init done!");
    buttonHost_ = std::make_shared<SymbolButtonHost>(this);
    Common::SymbolButton::SetHost(buttonHost_);
    // The award effects of the cards take their frames from the registry as they wake.
    if (textureGroups.empty())
        TextureManager::CreateDefault();
    else
        TextureManager::CreateWith(textureGroups);
    // The list goes in before the index that points into it. When the lobby has no list, none of
    // the three calls is made and the model keeps the bets it has.
    if (const auto& bets = LobbyGameUpdate::BetList()) {
        model.IniBetArray(*bets);
        model.SettingBet(LobbyGameUpdate::TempBetIndex());
        model.UpdateBetIndex(0, LobbyGameUpdate::NowMaxBetIndex());
    }

    // A scene file names the bars by where they stand; a builder may have set them already.
    if (!m_UnderUI && gui)
        if (engine::Transform* under = gui->transform()->Find("UI_BoardUnder"))
            m_UnderUI = ViewRef<IUIBarController>::On(under->gameObject());
    // As with the lower bar, a reference that is already set wins over the look-up by name.
    if (!m_TopUI && gui)
        if (engine::Transform* top = gui->transform()->Find("UI_BoardTop"))
            m_TopUI = ViewRef<IUIBarController>::On(top->gameObject());
    // From here on a missing view is logged and its reference left empty. Awake still runs to its
    // end, and the states are handed the empty reference.
    m_cBallController = ViewRef<IBallController>::On(BallSet.Get());
    if (!m_cBallController) PBDebug::LogError("BallController doesn't setup");
    if (!PatternIcon) PBDebug::LogError("PBController doen't setup Pattern Icon Game Object yet");
    m_cPatternIconController = ViewRef<IPatternIconController>::On(PatternIcon.Get());
    if (!m_cPatternIconController) PBDebug::LogError("PBController doen't setup Pattern Icon Controller yet");
    if (!CardModule) PBDebug::LogError("PBController doen't setup Card Module Game Object yet");
    m_cCardModuleController = ViewRef<ICardModuleController>::On(CardModule.Get());
    if (!m_cCardModuleController) PBDebug::LogError("PBController doen't setup Card Module Controller yet");
    // This controller is looked for on the GUI root itself, while the message board's is looked
    // for on the child named MessageBoard.
    m_cCreditController = ViewRef<ICreditController>::On(gui.Get());
    if (!m_cCreditController) PBDebug::LogError("PBController doesn't setup Credit Controller yet");
    engine::Transform* board = gui ? gui->transform()->Find("MessageBoard") : nullptr;
    m_cMessageBoardController = ViewRef<IMessageBoardController>::On(board ? board->gameObject() : nullptr);
    if (m_cMessageBoardController) {
        // Kept in boardIdle_ so that OnDestroy can remove exactly this handler.
        boardIdle_ = engine::Delegate<void()>::Bind(this, &PBController::OnMsgBoardIdle);
        m_cMessageBoardController->OnIdleEvent.Add(boardIdle_);
    } else {
        PBDebug::LogError("PBController doesn't setup Message Board Controller yet");
    }

    m_iExtraBallPosIdx = 0;
    // Reserving sets capacity only: both lists start empty, and a thirteenth entry would still fit
    // at the cost of a reallocation.
    m_vec_iRemainExtraBallPosIdx.reserve(12);
    remainExtraBalls_.reserve(12);
    // Gives each of these credit fields a uint32_t zero, so a read that comes before the first
    // update finds an entry of that type instead of none.
    for (uint8_t key :
         {ProtocolFields::uiCredit, ProtocolFields::uiBet, ProtocolFields::uiWin, ProtocolFields::uiPossible,
          ProtocolFields::uiCardWin, ProtocolFields::uiLoan, ProtocolFields::uiMoney})
        m_dic_CreditInfo.Set(key, engine::Any(uint32_t{0}));
    m_tGameEndInfo.Init();
    InitGameState();
    if (m_cCardModuleController) {
        // These two delegates are not kept in members; the destructor takes them off by owner with
        // RemoveAllOf(this).
        m_cCardModuleController->BeginShowCardBonusEffect.Add(ICardModuleController::BonusEffectEvent::Handler::Bind(
            this, &PBController::BeginShowCardBonusEffectEventHandler));
        m_cCardModuleController->ShowCardBonusEffectFinish.Add(ICardModuleController::BonusEffectEvent::Handler::Bind(
            this, &PBController::ShowCardBonusEffectFinishEventHandler));
    }
}

// Builds a new machine from StateTable. Each state object is shared by three holders: the machine,
// which does the transitions, the dictionary behind StateOf, and the vector used to walk over all
// states in table order.
void PBController::InitGameState() {
    m_FSM = std::make_unique<GameStateBase::Machine>();
    for (const StateLinks& links : StateTable()) {
        std::shared_ptr<GameStateBase> state;
        switch (links.state) {
            case GS::Init: state = std::make_shared<InitState>(links.state); break;
            case GS::Idle: state = std::make_shared<IdleState>(links.state); break;
            case GS::HitJackPot: state = std::make_shared<HitJackPotState>(links.state); break;
            case GS::SelectDenom: state = std::make_shared<SelectDenomState>(links.state); break;
            case GS::RoundStart: state = std::make_shared<RoundStartState>(links.state); break;
            case GS::StartDealingBall: state = std::make_shared<StartDealingBallState>(links.state); break;
            case GS::DealingBall: state = std::make_shared<DealingBallState>(links.state); break;
            case GS::FinishDealingBall: state = std::make_shared<FinishDealingBallState>(links.state); break;
            case GS::PlayExtraBall: state = std::make_shared<PlayExtraBallState>(links.state); break;
            case GS::WaitingForChooseWildBall: state = std::make_shared<WaitForChooseWildBallState>(links.state); break;
            case GS::FinishExtraBall: state = std::make_shared<FinishExtraBallState>(links.state); break;
            case GS::Settlement: state = std::make_shared<SettlementState>(links.state); break;
            case GS::RoundEnd: state = std::make_shared<RoundEndState>(links.state); break;
            case GS::Demo: state = std::make_shared<DemoState>(links.state); break;
            case GS::BonusEnter: state = std::make_shared<BonusEnter>(links.state); break;
            // Every row now in the table has a case above. A row added without one gets the plain
            // base state, so the machine and the dictionary still know its key.
            default: state = std::make_shared<GameStateBase>(links.state); break;
        }
        m_FSM->AddState(links.state, StateData<GameState>(links.state, links.from, links.exits, GS::None, state));
        m_dic_GameStateInstance.Set(links.state, state);
        m_vec_clsStateInstances.push_back(state);
    }
    // Done in a second pass, once the machine holds all its states. The view references are
    // copied, so replacing a view on the controller later does not reach the states.
    for (const auto& state : m_vec_clsStateInstances) {
        // The machine and the controller are lent to the state, not shared: m_FSM owns the
        // machine, and OnDestroy sets m_cPBController back to null.
        state->SetrefFSM(m_FSM.get());
        state->goPBController = gameObject();
        state->goGui = gui;
        state->goBallSet = BallSet;
        state->goPatternIcon = PatternIcon;
        state->goCardModule = CardModule;
        state->m_cBallController = m_cBallController;
        state->m_cCardModuleController = m_cCardModuleController;
        state->m_cCreditController = m_cCreditController;
        state->m_cPatternIconController = m_cPatternIconController;
        state->m_cPBController = this;
        // A title without a bonus manager leaves the state's own default in place.
        if (m_BonusManager) state->m_cBonusGameManager = m_BonusManager;
    }
}

void PBController::OnEnable() {
    // OnDisable walks the same NotificationCodes list, so a code added there is attached and
    // detached without further change.
    for (int32_t code : NotificationCodes()) PBNotificationCenter::Instance().Attach(this, code);
}

void PBController::Start() {
    if (ISceneDoor* door = Door()) door->DisableDoor();
    if (m_GameCamera) {
        const Vector3 p = m_GameCamera->transform()->position();
        // PlaceCameras moves the ball camera from this origin too, so both cameras share the game
        // camera's starting point.
        m_OriCameraX = p.x, m_OriCameraY = p.y, m_OriCameraZ = p.z;
    }
    if (m_DoorControl) {
        m_OriDoorPosition = m_DoorControl->transform()->position();
        // Tells PlaceDoor that the position was really recorded; without the flag a door could be
        // sent to an offset from the default value.
        m_bHasOriDoorPosition = true;
    }
    if (ensureClient) EnsureClient();
    // Comes after EnsureClient, so a title that asks for a client has that call behind it when the
    // machine enters Init.
    m_FSM->SetInitialState(GS::Init);
    if (gui) {
        // The button, its audio source and the clip are all optional; if one is missing,
        // m_fButtonSoundLength keeps its earlier value.
        if (engine::Transform* play = gui->transform()->Find("UI_BoardUnder/Button_Play"))
            if (auto* source = play->gameObject()->GetComponent<engine::AudioSource>(); source && source->clip())
                m_fButtonSoundLength = source->clip()->length();
    }
}

void PBController::Update() {
    // Read ahead of the scene check, so the P key flips IsAuto even while a switch is running.
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) IsAuto = !IsAuto;
    // Returns true on every frame of a switch, the last one included, so the model and the state
    // first run again on the frame after it.
    if (CheckChangeScene()) return;
    // The model goes first, so the state works with this frame's model data.
    if (PatternBingoModel* model = PatternBingoModel::Current()) model->Update();
    if (GameStateBase* state = StateOf(CurrentState())) state->UpdateState();
}

void PBController::OnDisable() {
    for (int32_t code : NotificationCodes()) PBNotificationCenter::Instance().Detach(this, code);
    if (PatternBingoModel::Current()) {
        PatternBingoModel& model = *PatternBingoModel::Current();
        // The lamp call goes through the model and therefore has to come before Free. It is made
        // only when the settings report an IO button.
        if (model.cSettings().bHasIOButton()) model.IO_ButtonLedSet(m_iAllButtonLightOption | 64, false);
        // Hands the bet index over to the lobby, from where the next Awake reads it with
        // TempBetIndex. That is how the chosen bet outlives this controller.
        LobbyGameUpdate::SetTempBetIndex(model.GetCurrentBetIndex());
        model.Free();
    }
    // KillAll takes no owner, so tweens started by other objects end here as well.
    engine::Tweens::KillAll();
}

// The lobby hook is static: it must never keep a released controller.
PBController::~PBController() {
    // Does not count on OnDestroy having run: a controller released without it would otherwise
    // leave handlers bound to a freed object in the lobby and in the views.
    LobbyGameUpdate::LevelUpUpdate().Remove(levelUpdate_);
    if (m_cMessageBoardController) m_cMessageBoardController->OnIdleEvent.RemoveAllOf(this);
    if (m_cCardModuleController) {
        m_cCardModuleController->BeginShowCardBonusEffect.RemoveAllOf(this);
        m_cCardModuleController->ShowCardBonusEffectFinish.RemoveAllOf(this);
    }
}

void PBController::OnDestroy() {
    LobbyGameUpdate::LevelUpUpdate().Remove(levelUpdate_);
    // The counterpart of CreateDefault or CreateWith in Awake.
    TextureManager::OnDestory();
    if (m_cMessageBoardController) m_cMessageBoardController->OnIdleEvent.Remove(boardIdle_);
    if (IdleState* idle = Idle()) idle->UnRegisterEvent();
    // The states hold no reference back once the controller is gone.
    for (const auto& state : m_vec_clsStateInstances) state->m_cPBController = nullptr;
}

// Ignores the event's arguments and reads the highest bet index from the lobby again, as Awake
// does. Without a current model there is nothing to update.
void PBController::LevelUpdate(const engine::ObjectArray&) {
    if (PatternBingoModel* model = PatternBingoModel::Current())
        model->UpdateBetIndex(0, LobbyGameUpdate::NowMaxBetIndex());
}

// Copies the machine's state into m_enumGameState. Update does not depend on the copy; it asks
// CurrentState() each frame.
void PBController::ChangeStateByFSM() { m_enumGameState = CurrentState(); }

void PBController::ConnectError() {
    // The lobby is found by its object name. If it is absent the error is logged and nothing is
    // sent; if it has no GameDisconnect method, the message is dropped without an error.
    if (GameObject* lobby = GameObject::Find("LobbyController")) {
        lobby->SendMessage("GameDisconnect", engine::SendMessageOptions::DontRequireReceiver);
    } else {
        PBDebug::LogError("Lobby controller not found");
    }
}

// ---- scene switch ----

void PBController::PlaceCameras(float offsetX) {
    // Positions are worked out from the stored origin and not from where the camera stands, so
    // calls do not add up: an offset of 1600 given twice still ends at origin plus 1600, and 0
    // brings both cameras home.
    for (GameObject* camera : {m_GameCamera.Get(), m_BallCamera.Get()})
        if (camera) camera->transform()->SetPosition(Vector3(m_OriCameraX + offsetX, m_OriCameraY, m_OriCameraZ));
}

// m_DoorControl is held as a plain behaviour. Null means there is no door or that the behaviour is
// not one, and the scene switch then fades the cover instead.
ISceneDoor* PBController::Door() const { return dynamic_cast<ISceneDoor*>(m_DoorControl.Get()); }

// The door works unseen and silent when the change goes to or comes from the mini game.
void PBController::ChangeGameScene(SCENE_ID eSceneID) {
    if (ISceneDoor* door = Door())
        door->SwitchShowExtraBall(eSceneID != SCENE_ID::MINI && m_eCurrentScene != SCENE_ID::MINI);
    // Only records the request. The next Update finds the two scene fields different and starts
    // the switch, which takes many frames. With no switch running, asking for the scene already
    // shown leaves them equal and nothing happens.
    m_eNextScene = eSceneID;
}

void PBController::PlaceDoor(float offsetX) {
    if (engine::Behaviour* door = m_DoorControl.Get(); door && m_bHasOriDoorPosition)
        door->transform()->SetPosition(
            Vector3(m_OriDoorPosition.x + offsetX, m_OriDoorPosition.y, m_OriDoorPosition.z));
}

// Moves the cover's alpha and writes it to the cover's material when it has one.
bool PBController::CoverStep(float delta) {
    // The member is left unclamped on purpose of the fades, which see their end by its passing 1
    // or dropping below 0. Only the value written to the material is held between 0 and 1.
    coverAlpha_ += delta;
    if (GameObject* cover = m_BGSplash.Get()) {
        if (auto* renderer = cover->GetComponent<engine::Renderer>(); renderer && renderer->sharedMaterial()) {
            auto color = renderer->material()->color();
            color.a = std::clamp(coverAlpha_, 0.0f, 1.0f);
            renderer->material()->SetColor(color);
        }
    }
    return true;
}

// Runs one frame of a scene switch and tells whether one is in progress. BEGIN covers the screen
// by door or fade, CHANGING rearranges cameras and views behind it, WAITEND is used only while the
// mini game loads, and END uncovers the screen and settles the new scene.
bool PBController::CheckChangeScene() {
    if (m_eCurrentScene == m_eNextScene) return false;
    // Half a unit of alpha per second: with a deltaTime of 0.02 the step is 0.01, so a fade takes
    // about 100 frames, or two seconds, in each direction.
    const float step = 0.5f * engine::Time::deltaTime();
    switch (m_eChangeStep) {
        case CHANGE_STEP::BEGIN:
            if (ISceneDoor* door = Door()) {
                // Called every frame of this step: the first pass sets the door going, and later
                // passes wait until it reports skipping, which is the signal to exchange the
                // scenes.
                if (!door->IsDoorMoving())
                    door->EnableDoor();
                else if (door->IsSkipping())
                    m_eChangeStep = CHANGE_STEP::CHANGING;
                return true;
            }
            if (m_BGSplash && !m_BGSplash->activeSelf()) m_BGSplash->SetActive(true);
            CoverStep(step);
            if (coverAlpha_ > 1) {
                // Drops the overshoot, so a value such as 1.004 becomes exactly 1 and the fade in
                // END starts from there.
                coverAlpha_ = 0;
                CoverStep(1);
                m_eChangeStep = CHANGE_STEP::CHANGING;
            }
            return true;
        case CHANGE_STEP::CHANGING: {
            // The hint is switched on only on the way into the bonus scene, and not when coming
            // from the mini game. Its shift is relative, unlike that of the cameras, so it has to
            // be paired with the subtraction in END.
            if (GameObject* hint = m_BonusHint.Get()) {
                if (!hint->activeSelf() && m_eNextScene == SCENE_ID::BONUS && m_eCurrentScene != SCENE_ID::MINI)
                    hint->SetActive(true);
                Vector3 p = hint->transform()->localPosition();
                p.x += kBonusOffsetX;
                hint->transform()->SetLocalPosition(p);
            }
            // Both go home first. The BASE case relies on this, as it places nothing itself; the
            // other cases add the offset where they need it.
            PlaceCameras(0);
            PlaceDoor(0);
            // Listeners are given the scene being left, because m_eCurrentScene does not change
            // until END.
            CloseCurrentScene.Invoke(this, ChangeSceneArg{m_eCurrentScene, FadeType::Out});
            int32_t sceneNumber = 0;
            switch (m_eNextScene) {
                case SCENE_ID::MINI:
                    // Undoes the return to the origin above, so the bonus scene stays in view
                    // until OnMiniGameLoaded turns the cameras off.
                    if (m_eCurrentScene == SCENE_ID::BONUS) PlaceCameras(kBonusOffsetX);
                    // Set before the load is requested, so a callback that came at once could
                    // still move the step on to END without being overwritten here.
                    m_eChangeStep = CHANGE_STEP::WAITEND;
                    if (engine::SceneManager::CanLoad("Zorbane")) {
                        // The level loads beside the bingo scene in the background; the switch
                        // waits until it is in.
                        Common::CustomTimmerAddLevel::AddTimerByAddLevel(
                            "Zorbane", engine::WeakBind(this, &PBController::OnMiniGameLoaded));
                    } else {
                        // Waiting for a scene that cannot load would hold the machine for good.
                        PBDebug::LogError("mini game scene Zorbane cannot be loaded");
                        m_eNextScene = m_eCurrentScene;
                        m_eChangeStep = CHANGE_STEP::END;
                    }
                    return true;
                case SCENE_ID::BONUS:
                    PlaceCameras(kBonusOffsetX);
                    PlaceDoor(kBonusOffsetX);
                    if (m_BonusManager) m_BonusManager->SetEnabled(true);
                    // The bars are told 1 for the bonus scene and 0 for the base scene.
                    sceneNumber = 1;
                    break;
                case SCENE_ID::BASE:
                    if (m_BonusManager) m_BonusManager->SetEnabled(false);
                    if (m_BonusCardCamera) m_BonusCardCamera->SetActive(false);
                    break;
            }
            m_eChangeStep = CHANGE_STEP::END;
            // Lets the door go on from its skipping phase; END then waits until it has stopped
            // moving.
            if (ISceneDoor* door = Door()) door->FinishSkipping();
            if (m_TopUI) m_TopUI->SetScene(sceneNumber);
            if (m_UnderUI) m_UnderUI->SetScene(sceneNumber);
            return true;
        }
        // Nothing happens here frame by frame; OnMiniGameLoaded ends the wait by setting END.
        case CHANGE_STEP::WAITEND: return true;
        case CHANGE_STEP::END: {
            if (ISceneDoor* door = Door()) {
                if (door->IsDoorMoving()) return true;
            } else {
                // Runs down from the 1 that BEGIN left. The alpha has to fall below 0, so a value
                // of exactly 0 waits one more frame.
                CoverStep(-step);
                if (coverAlpha_ >= 0) return true;
            }
            if (GameObject* hint = m_BonusHint.Get()) {
                Vector3 p = hint->transform()->localPosition();
                p.x -= kBonusOffsetX;
                hint->transform()->SetLocalPosition(p);
                hint->SetActive(false);
            }
            // ChangeGameScene does not touch the step, so it has to be back at BEGIN for the next
            // request.
            m_eChangeStep = CHANGE_STEP::BEGIN;
            if (m_eCurrentScene == SCENE_ID::MINI && m_eNextScene != SCENE_ID::MINI) {
                PatternBingoModel& model = *PatternBingoModel::Current();
                // The lock is lifted only if the model is neither locked nor reporting a server
                // error, so a lock that the model still holds outlasts the mini game.
                if (!model.bIsLock() && !model.bIsServerError()) {
                    SetMachineLock(false);
                    m_bIsLock = false;
                    // The lamps come on only for a machine with an IO button and a balance other
                    // than 0.
                    if (model.cSettings().bHasIOButton() && model.Money() != 0) LampsOn();
                }
                // Cleared on leaving the mini game whether or not the lock was lifted.
                m_IsStartMiniGame = m_IsPlayingMiniGame = false;
            }
            // Making the two scene fields equal is what ends the switch: from the next frame on,
            // the test at the top returns false.
            m_eCurrentScene = m_eNextScene;
            coverAlpha_ = 0;
            CoverStep(0);
            if (m_BGSplash) m_BGSplash->SetActive(false);
            // Raised after m_eCurrentScene has changed, so these listeners are given the scene
            // just entered, while CloseCurrentScene named the one being left.
            FinishChangeScene.Invoke(this, ChangeSceneArg{m_eCurrentScene, FadeType::Out});
            return true;
        }
    }
    return true;
}

// Runs when the Zorbane level is in. It releases the wait in WAITEND and turns off the bingo
// cameras, since the level was loaded beside the bingo scene and not in its place.
void PBController::OnMiniGameLoaded() {
    // A board that is already on screen is told the lock state, as the scene behind it has just
    // changed.
    if (m_cMessageBoardController && m_cMessageBoardController->IsShowing())
        m_cMessageBoardController->ControlMiniGameBlackScene(m_bIsLock);
    m_eChangeStep = CHANGE_STEP::END;
    m_IsPlayingMiniGame = true;
    for (GameObject* camera : {m_GameCamera.Get(), m_BallCamera.Get(), m_BonusCardCamera.Get()})
        if (camera) camera->SetActive(false);
}

// Jumps to a scene in one call, without door, fade or scene events. Calling it with the current
// scene does nothing.
void PBController::InstantChangeScene(SCENE_ID nextScene) {
    if (nextScene == m_eCurrentScene) return;
    // Both fields are set together, so CheckChangeScene sees no difference and does not start a
    // switch of its own.
    m_eCurrentScene = m_eNextScene = nextScene;
    PlaceCameras(0);
    PlaceDoor(0);
    int32_t sceneNumber = 0;
    // For the mini game only the scene fields and the positions change; this path loads no level
    // and leaves the bars and the bonus manager alone.
    if (nextScene == SCENE_ID::MINI) return;
    if (nextScene == SCENE_ID::BONUS) {
        PlaceCameras(kBonusOffsetX);
        PlaceDoor(kBonusOffsetX);
        if (m_BonusManager) m_BonusManager->SetEnabled(true);
        sceneNumber = 1;
    } else {
        if (m_BonusManager) m_BonusManager->SetEnabled(false);
        if (m_BonusCardCamera) m_BonusCardCamera->SetActive(false);
    }
    if (m_TopUI) m_TopUI->SetScene(sceneNumber);
    if (m_UnderUI) m_UnderUI->SetScene(sceneNumber);
}

void PBController::BeginShowCardBonusEffectEventHandler(const void*, const ShowCardBonusEffectArg& e) {
    PBDebug::Log("BeginShowCardBonusEffectEventHandler CardID:" + std::to_string(e.iCardID));
    if (m_BonusCardCamera) m_BonusCardCamera->SetActive(true);
    if (m_BGSplash) m_BGSplash->SetActive(true);
    // Reset first because the scene fades use the same member; the step then gives 0 + 0.5, a
    // half-transparent cover, whatever value was left before.
    coverAlpha_ = 0;
    CoverStep(0.5f);
    PBDebug::Log("Splash alpha:0.5 layer:BonusCards");
}

void PBController::ShowCardBonusEffectFinishEventHandler(const void*, const ShowCardBonusEffectArg& e) {
    PBDebug::Log("ShowCardBonusEffectFinishEventHandler CardID:" + std::to_string(e.iCardID));
    // The same reset and step bring the alpha to 0. The cover object itself stays active, which
    // BEGIN allows for by activating it only when it is not.
    coverAlpha_ = 0;
    CoverStep(0);
    if (m_BonusCardCamera) m_BonusCardCamera->SetActive(false);
    PBDebug::Log("Splash alpha:0 layer:Water");
}

}  // namespace Korvane::Bingo::Client
