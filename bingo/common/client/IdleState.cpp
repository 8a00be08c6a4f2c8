#include "bingo/common/client/IdleState.h"

#include "app/LobbyGameUpdate.h"
#include "app/lobby/LobbyStageHooks.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/PBUtil.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/UIDefine.h"
#include "bingo/common/client/views/IAutoPlayManager.h"
#include "bingo/common/client/views/IPopupButton.h"
#include "bingo/common/client/views/ITitleSounds.h"
#include "core/routine/CoroutineV2.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/NetFormat.h"
#include "net/WebService.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Korvane::Bingo::Client {

using engine::Any;
using GS = GameState;

namespace {
void Post(int32_t code) { PBNotificationCenter::Instance().PostNotification(nullptr, code); }

// Boxed once: the help button is dimmed and undimmed every round.
const Any& HelpButton() {
    static const Any help(std::vector<std::string>{"Button_Info/Root/Help"});
    return help;
}

engine::Coroutine UploadAndReport(std::function<void(bool)> done) {
    auto landed = std::make_shared<bool>(false);
    // Built before the yield: the compiler mishandles a temporary that lives across a suspension.
    engine::Coroutine upload = LobbyStageHooks::Instance().updateBingoBetAmount([landed] { *landed = true; });
    co_yield std::move(upload);
    done(*landed);
}

// On the web service's routine owner, so that the upload outlives the scene. Without a lobby (its
// upload unset) there is nothing to send.
void UploadThroughLobby(std::function<void(bool)> done) {
    if (!LobbyStageHooks::Instance().updateBingoBetAmount) {
        done(true);
        return;
    }
    CoroutineV2::Single(UploadAndReport(std::move(done)))->Start(&Pellarine::Lobby::WebService::Instance());
}

// The idle states alive now and their tickets. An upload's answer carries its state and ticket,
// which fit a callback's own storage; tickets are never reused, so a state made later at the
// same address is not taken for the one that sent. Main thread only.
std::vector<std::pair<const IdleState*, uint64_t>>& LiveStates() {
    static auto* live = new std::vector<std::pair<const IdleState*, uint64_t>>();
    return *live;
}

bool Lives(const IdleState* state, uint64_t ticket) {
    const auto& live = LiveStates();
    return std::find(live.begin(), live.end(), std::pair{state, ticket}) != live.end();
}

}  // namespace

IdleState::BetAmountUpload& IdleState::LobbyBetAmountUpload() {
    static BetAmountUpload upload = UploadThroughLobby;
    return upload;
}

IdleState::IdleState(GameState iState) : GameStateBase(iState) {
    for (uint8_t key : {ProtocolFields::uiCredit, ProtocolFields::uiBet, ProtocolFields::uiWin,
                        ProtocolFields::uiPossible, ProtocolFields::uiCardWin, ProtocolFields::uiLoan})
        m_dic_CreditInfo.Set(key, Any(int32_t{0}));
    m_iButtonLightOption = 188;
    static uint64_t lastTicket = 0;
    ticket_ = ++lastTicket;
    LiveStates().emplace_back(this, ticket_);
    const float idleToDemo = RIZori::PatternBingoModel::Current() ? Model().cSettings().fIdleToDemo() : 0;
    m_bHasDemo = idleToDemo > 0;
    PBDebug::Log("fIdleTime:" + std::to_string(idleToDemo));
    levelUpComplete_ = engine::Delegate<void(const engine::ObjectArray&)>::Bind(this, &IdleState::levelUpdateComplete);
    LobbyGameUpdate::LevelUpCompleteUpdate().Add(levelUpComplete_);
}

IdleState::~IdleState() {
    std::erase(LiveStates(), std::pair<const IdleState*, uint64_t>{this, ticket_});
    UnRegisterEvent();
}

void IdleState::UnRegisterEvent() { LobbyGameUpdate::LevelUpCompleteUpdate().Remove(levelUpComplete_); }

// The lobby's reward may end after this idle has handed over to a round; only Idle plays on.
void IdleState::levelUpdateComplete(const engine::ObjectArray&) {
    if (CurrentMachineState() == GS::Idle && !idleReportHeld_) AutoPlayProcess();
}

void IdleState::ResetIdleTime() { m_fIdleTime = Model().cSettings().fIdleToDemo(); }

void IdleState::Enter() {
    LobbyGameUpdate::OnGameStateChange(LobbyGameUpdate::GameState::Idle);
    // The buttons are armed now; the lobby's bet record goes up beside them, so a slow or failed
    // upload never holds the game. They are armed before the entry runs on, since its auto-play
    // step presses Play at once.
    UploadBetAmount();
    m_isUpdateDone = true;
    AfterEnter();
}

void IdleState::UploadBetAmount() {
    BetAmountUpload& upload = LobbyBetAmountUpload();
    if (!upload || uploadInFlight_) return;
    uploadInFlight_ = true;
    upload([this, ticket = ticket_](bool ok) {
        if (!ok) PBDebug::LogError("[BingoGameTempManager]:Update Bingo Bet Amount Fail.");
        if (Lives(this, ticket)) uploadInFlight_ = false;
    });
}

// The panel comes back at once, also while a lobby panel suspends the game, so that the round's
// extra-ball buttons never stay up over Idle; what follows the entry (the lobby's idle report and
// auto play's next round) waits until the lobby lets the game go.
void IdleState::AfterEnter() {
    IAutoPlayManager* autoPlay = IAutoPlayManager::Instance();
    const bool autoMode = autoPlay && autoPlay->AutoState();
    if (autoPlay && !autoMode) autoPlay->UnShowAutoProcess();
    GameStateBase::Enter();
    idleReportHeld_ = LobbyGameUpdate::GameSuspend();
    if (!idleReportHeld_) ReportIdle();
    ResetIdleTime();
    Send(goGui, "SwitchButtons", Any(true));
    Send(goGui, "PatternsStopBlink");
    static const std::vector<std::string> play{"Button_Play"};
    MuteClicks(play, false);
    // A hold of Play between rounds plays on its release, as a tap does.
    SendToGui("UI_BoardUnder/Button_Play", "SetIsUsingLongPress", Any(false));
    MuteClicks(Model().TitlePanelFlow().dealingMutes, false);
    // The auto button stops a running auto play and otherwise opens the menu again.
    // Texts are boxed once: a boxed text is a heap copy, and these go out every round.
    static const Any stopTexture(std::string("ButtonStop")), autoPlayTexture(std::string("ButtonAutoPlay"));
    if (autoMode) {
        autoPlay->ShowAutoProcess();
        SendToGui("UI_BoardUnder/Button_AutoPlay", "SetButtonTexture", stopTexture);
        SendToGui("UI_BoardUnder/Button_AutoPlay", "SetButtonMessage", Any(ButtonMessage::Stop));
    } else {
        if (autoPlay) autoPlay->UnShowAutoProcess();
        RestorePlayButton();
        SendToGui("UI_BoardUnder/Button_AutoPlay", "SetButtonTexture", autoPlayTexture);
        SendToGui("UI_BoardUnder/Button_AutoPlay", "SetButtonMessage", Any(ButtonMessage::AutoPlay));
    }
    if (m_cPBController && m_cPBController->m_UnderUI) m_cPBController->m_UnderUI->StateEnter(GS::Idle);
    if (m_cPBController) m_cPBController->SetCardCollider(true);
    m_bIsClean = false;
    SendToGui("UI_BoardUnder", "UnDimButton", HelpButton());
    auto& m = Model();
    if (!m.bIsServerError()) {
        const bool money = m.Money() != 0;
        const IdleRules& rules = Rules();
        if ((!autoMode || rules.entryArmsUnderAutoPlay) && (money || rules.entryDimsWithoutMoney)) {
            if (!entryButtons_.Is<std::vector<std::string>>()) entryButtons_ = Any(rules.entryButtons);
            SendToGui("UI_BoardUnder", money ? "UnDimButton" : "DimButton", entryButtons_);
        }
        if (m.cSettings().bHasIOButton()) {
            SwitchButtonLight(money);
            Send(goGui, "SwitchShowTipPressToPlay", Any(money));
        }
    }
    if (goCardModule)
        if (auto* source = goCardModule->GetComponent<engine::AudioSource>(); source && source->isPlaying())
            source->Stop();
    if (m_cCardModuleController) {
        m_cCardModuleController->ActiveCards();
        m_cCardModuleController->CloseAudio();
    }
    SendToGui("UI_BoardUnder", "ControllerExtraBallAndCancelButton", Any(false));
    if (ITitleSounds* sounds = ITitleSounds::Current()) sounds->StopMusic();
    if (m_cPBController) m_cPBController->OpenBaseBGM();
    if (!idleReportHeld_) PlayOn();
}

// The report carries nothing: the lobby's idle handler offers what waits (the daily bonus) over
// auto play too, whose next round then waits for the lobby to let the game go.
void IdleState::ReportIdle() { LobbyGameUpdate::Procress(LobbyGameUpdateData(LobbyGameUpdateType::GameIdle)); }

void IdleState::PlayOn() {
    if (!LobbyGameUpdate::StopGameAutoMode()) AutoPlayProcess();
}

const IdleRules& IdleState::Rules() const {
    static const IdleRules shared;
    return m_cPBController ? m_cPBController->idle : shared;
}

void IdleState::Exit() {
    GameStateBase::Exit();
    // A round the player started under the lobby's panel leaves nothing held for it.
    idleReportHeld_ = false;
    if (m_cPBController) m_cPBController->SetCardCollider(false);
    SendToGui("UI_BoardUnder", "DimButton", HelpButton());
    if (m_cPBController && m_cPBController->m_UnderUI) m_cPBController->m_UnderUI->StateExit(GS::Idle);
    m_bIsClean = false;
    m_bIsLock = false;
    if (m_cPBController) m_cPBController->SetbIsCanCloseGameInfoMessage(true);
    auto& m = Model();
    if (m.cSettings().bHasIOButton()) {
        m.IO_ButtonLedSet(184, false);
        if (m.Money() != 0) m.IO_ButtonLedSet(1, false);
    }
    if (m_cCardModuleController) m_cCardModuleController->DeactiveCard();
    Send(goGui, "SwitchShowTipPressToPlay", Any(false));
    if (m_cPBController) m_cPBController->CloseBaseBGM();
}

void IdleState::UpdateState() {
    if (idleReportHeld_ && !LobbyGameUpdate::GameSuspend()) {
        idleReportHeld_ = false;
        ReportIdle();
        PlayOn();
        if (CurrentMachineState() != GS::Idle) return;
    }
    WatchDenomChange();
    if (engine::Input::GetMouseButtonDown(0)) ResetIdleTime();
    const bool helpOpen = m_cPBController && m_cPBController->bIsOpenHelp();
    if (m_fIdleTime <= 0 || !m_bHasDemo || helpOpen) return;
    m_fIdleTime -= engine::Time::deltaTime();
    if (m_fIdleTime > 0) return;
    auto& m = Model();
    if (m.Money() == 0 && !m.bIsLock() && !m.bIsPlayerDisconnect() && !m.bIsServerError() && !m.bIsChageShift() &&
        !m.bIsInGameHallMenuState() && !m_bIsLock) {
        ChangeState(GS::Demo);
    } else {
        ResetIdleTime();
    }
}

// A denomination change the server never confirms would refuse every play: after the wait the
// change is given up and the game plays on at the denomination the model holds.
void IdleState::WatchDenomChange() {
    if (!m_cCreditController || !m_cCreditController->bIsSendChangeDenomToServer()) {
        denomWaited_ = 0;
        return;
    }
    denomWaited_ += engine::Time::deltaTime();
    if (denomWaited_ < kDenomAnswerSeconds) return;
    PBDebug::LogWarning("no answer to the denomination change; play goes on at the current denomination");
    m_cCreditController->SetbIsSendChangeDenomToServer(false);
    denomWaited_ = 0;
}

bool IdleState::CheckCreditSufficient() const {
    const auto& m = Model();
    const int64_t totalBet = int64_t{m.iBet()} * m.iCardCount();
    return totalBet < 0 || m.TotalCredit() >= static_cast<uint64_t>(totalBet);
}

bool IdleState::TakesButtons() const { return !m_bIsLock && m_isUpdateDone && !Model().bIsBVInserting(); }

bool IdleState::bIsArmed() const { return m_isUpdateDone && RIZori::PatternBingoModel::Current() && PlayAllowed(); }

// A play already on its way to the server is not asked for again: a second tap before the
// game-start answer would otherwise charge a second round.
bool IdleState::PlayAllowed() const {
    if (Model().bIsSendPlayRequesetToServer()) return false;
    return !(m_cCreditController && m_cCreditController->bIsSendChangeDenomToServer());
}

void IdleState::RequestPlay(bool fromAutoButton) {
    if (!CheckIsOverBetOneCiredt()) {
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::ServerMessage,
                                                          std::string(kMinimumBetMessage));
        return;
    }
    if (!PlayAllowed()) return;
    if (!CheckCreditSufficient()) {
        PBDebug::Log("Insufficient credit");
        Send(goGui, "ShowMessageCenter", Any(std::string(UIDefine::MSG_InsufficientCredit)));
        return;
    }
    m_bAskAutoProcess = fromAutoButton;
    Post(BingoNotice::Play);
    if (m_cPBController && m_cPBController->m_UnderUI) m_cPBController->m_UnderUI->DeActiveDenomButton();
}

void IdleState::ButtonClicked(ButtonMessage message) {
    GameStateBase::ButtonClicked(message);
    if (!TakesButtons()) return;
    ResetIdleTime();
    switch (message) {
        case ButtonMessage::Play:
            PBDebug::Log("Idle State ButtonMessage.Play");
            RequestPlay(false);
            break;
        case ButtonMessage::AutoPlay:
        case ButtonMessage::Stop: AutoProcess(); break;
        case ButtonMessage::ChangeNumber:
            if (m_cPBController) m_cPBController->PlayChangeCardAudio();
            Post(BingoNotice::ChangeCards);
            AllStandBy();
            break;
        case ButtonMessage::BetAdd:
        case ButtonMessage::BetSub:
            Post(message == ButtonMessage::BetAdd ? BingoNotice::BetUp : BingoNotice::BetDown);
            AllStandBy();
            if (CheckCreditSufficient()) Send(goGui, "Clear");
            break;
        case ButtonMessage::CardAdd:
            Post(BingoNotice::ToggleCard);
            AllStandBy();
            break;
        case ButtonMessage::CardSub:
            Post(BingoNotice::CardCountDown);
            AllStandBy();
            break;
        case ButtonMessage::AllCard:
            Post(BingoNotice::AllCards);
            AllStandBy();
            break;
        case ButtonMessage::Denom:
            Post(BingoNotice::ClearCards);
            ChangeState(GS::SelectDenom);
            AllStandBy();
            break;
        default: break;
    }
}

void IdleState::AutoProcess() { RequestPlay(true); }

// Auto play rests Play (its touch off, the pressed half of its strip); off again, Play is whole.
void IdleState::RestorePlayButton() const {
    engine::Transform* play = goGui ? goGui->transform()->Find("UI_BoardUnder/Button_Play") : nullptr;
    if (!play) return;
    if (auto* collider = play->gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(true);
    if (auto* renderer = play->gameObject()->GetComponent<engine::Renderer>())
        if (const auto material = renderer->sharedMaterial()) material->SetMainTextureOffset(engine::Vector2::zero());
}

void IdleState::EndAutoPlay() {
    IAutoPlayManager* autoPlay = IAutoPlayManager::Instance();
    if (!autoPlay) return;
    autoPlay->UnShowAutoProcess();
    RestorePlayButton();
    SendToGui("UI_BoardUnder/Button_AutoPlay", "SetButtonTexture", Any(std::string("ButtonAutoPlay")));
    SendToGui("UI_BoardUnder/Button_AutoPlay", "SetButtonMessage", Any(ButtonMessage::AutoPlay));
    autoPlay->SetAutoState(false);
}

void IdleState::AutoPlayProcess() {
    if (!CheckCreditSufficient()) {
        EndAutoPlay();
        return;
    }
    IAutoPlayManager* autoPlay = IAutoPlayManager::Instance();
    if (!autoPlay || !autoPlay->AutoState()) return;
    // A round already asked for is not counted again.
    if (!PlayAllowed()) return;
    if (!autoPlay->IsUnlimited()) {
        if (autoPlay->LeftRounds() < 1) return;
        autoPlay->SetLeftRounds(autoPlay->LeftRounds() - 1);
        autoPlay->SettingLeftRoundText();
    }
    ButtonClicked(ButtonMessage::Play);
}

void IdleState::Action(InputAction action) {
    if (m_bIsLock || Model().bIsBVInserting()) return;
    ResetIdleTime();
    switch (action) {
        case InputAction::CashOut:
            if (Model().bTPReady()) Post(BingoNotice::CashOut);
            break;
        case InputAction::ExtraBall:
            if (Model().Money() == 0) break;
            // The cabinet's key sounds as the auto button does when it is tapped.
            if (engine::Transform* button = goGui ? goGui->transform()->Find("UI_BoardUnder/Button_AutoPlay") : nullptr)
                if (auto* source = button->gameObject()->GetComponent<engine::AudioSource>()) source->Play();
            AutoProcess();
            break;
        case InputAction::OpenCard:
            if (m_cPBController) m_cPBController->PlayOpenCardAudio();
            Post(BingoNotice::ToggleCard);
            AllStandBy();
            break;
        case InputAction::ChangeNumber:
            Post(BingoNotice::ChangeCards);
            AllStandBy();
            break;
        case InputAction::Bet:
            if (m_cPBController) m_cPBController->PlayBetChangedAudio();
            Post(BingoNotice::BetUp);
            AllStandBy();
            break;
        default: break;
    }
}

void IdleState::AllStandBy() {
    if (m_bIsClean) return;
    Send(goGui, "StandBy");
    Send(goCardModule, "StandBy");
    Send(goBallSet, "BallStandBy");
    m_bIsClean = true;
}

void IdleState::SwitchButtonLight(bool) {
    auto& m = Model();
    if (m_iButtonLightOption == 0 || !m.cSettings().bHasIOButton()) return;
    if (m.Money() == 0) {
        m.IO_ButtonLedSet(m_iButtonLightOption, false);
        return;
    }
    m.IO_ButtonLedSet(m_iButtonLightOption, true);
    ControlCashOutButtonLight();
}

void IdleState::ControlCashOutButtonLight() { Model().IO_ButtonLedSet(1, !Model().bIsPromotion()); }

void IdleState::UnDimSetUpButtons() {
    const auto& flow = Model().TitlePanelFlow();
    SendToGui("UI_BoardUnder", "UnDimButton", Any(flow.setUpButtons));
    if (!flow.allCardButton.empty() && !Model().AllCardsInPlay())
        SendToGui("UI_BoardUnder", "UnDimButton", Any(std::vector<std::string>{flow.allCardButton}));
}

void IdleState::SendRecordFor20002() {
    if (m_cPBController) m_cPBController->SetCardWinToZero();
    auto& m = Model();
    m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
    m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
    m_dic_CreditInfo.Set(ProtocolFields::uiWin, Any(int32_t{0}));
    SendRecord(m_dic_CreditInfo);
    // A change of the cards or the bet closes the information menu, as a tap on its button does.
    static constexpr const char* kInfo = "UI_BoardUnder/Button_Info/Info";
    engine::Transform* info = goGui ? goGui->transform()->Find(kInfo) : nullptr;
    if (const auto popup = ViewRef<IPopupButton>::On(info ? info->gameObject() : nullptr); popup && popup->bIsOpen())
        SendToGui(kInfo, "Click");
}

void IdleState::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    ResetIdleTime();
    auto& m = Model();
    const int32_t* data = notify.m_data.TryAs<int32_t>();
    switch (notify.m_iMsgCode) {
        case BingoNotice::CardsChanged:
            if (m_cPBController) m_cPBController->SetCardWinToZero();
            AllStandBy();
            break;
        case BingoNotice::UI_UNLOCK:
            m_bIsLock = false;
            Send(goGui, "TicketTaken");
            break;
        case BingoNotice::WarningEnd:
            if (data && *data == BingoNotice::TicketTaken) {
                m_bIsLock = false;
                Send(goGui, "TicketTaken");
            }
            break;
        case BingoNotice::ErrorCode:
            if (!data) break;
            if (*data == RIZori::PatternBingoModel::kWarningInsufficientCredit) {
                Send(goGui, "ShowMessageCenter", Any(std::string(UIDefine::MSG_InsufficientCredit)));
                if (m_cPBController && m_cPBController->m_UnderUI) m_cPBController->m_UnderUI->ActiveDenomButton();
            } else if (*data == RIZori::PatternBingoModel::kWarningNoAnswer ||
                       *data == RIZori::PatternBingoModel::kWarningRequestRefused) {
                // The play or the denomination change was given up: the player may play again, so
                // the buttons come back.
                if (m_cCreditController) m_cCreditController->SetbIsSendChangeDenomToServer(false);
                if (m_cPBController && m_cPBController->m_UnderUI) m_cPBController->m_UnderUI->ActiveDenomButton();
                SwitchButtonLight(true);
            } else if (*data == -50000) {
                Send(goGui, "TicketTaken");
            }
            break;
        case BingoNotice::CardsInPlayChanged: SendRecordFor20002(); break;
        case BingoNotice::BetChanged:
            if (m_cPBController) m_cPBController->SetCardWinToZero();
            Send(goPatternIcon, "SetBet", Any(m.iBet()));
            if (m_cCardModuleController) m_cCardModuleController->SetBet(m.iBet());
            SendRecordFor20002();
            break;
        case BingoNotice::CreditChanged:
            if (m.Money() != 0) {
                UnDimSetUpButtons();
            } else {
                SendToGui("UI_BoardUnder", "DimButton",
                          Any(std::vector<std::string>{"Button_AutoPlay", "Button_Play"}));
                if (m.cSettings().bHasIOButton()) {
                    SwitchButtonLight(false);
                    m.IO_ButtonLedSet(1, false);
                }
            }
            break;
        case BingoNotice::DenomChanged:
            if (!m_cCreditController) break;
            // The meter shows the denomination the server settled on, which may not be the
            // one asked for.
            if (static_cast<double>(m.fCurrentDenom()) != m_cCreditController->GetDenom())
                m_cCreditController->SetCurrentDenom(RIZori::PBUtil::ConvertDenomToDenomIdx(m.fCurrentDenom()));
            m_cCreditController->SetbIsSendChangeDenomToServer(false);
            break;
        case BingoNotice::TicketPrinted:
            m_bIsLock = true;
            Send(goGui, "CashOut");
            Send(goGui, "HU_Cashout", Any(static_cast<uint32_t>(data ? *data : 0)));
            AllStandBy();
            Send(goGui, "SwitchShowTipPressToPlay", Any(false));
            break;
        case BingoNotice::HelpClosed:
            if (m.Money() != 0) {
                UnDimSetUpButtons();
                if (!m.bIsServerError() && m.cSettings().bHasIOButton()) {
                    SwitchButtonLight(true);
                    ControlCashOutButtonLight();
                }
            } else {
                SendToGui("UI_BoardUnder", "DimButton",
                          Any(std::vector<std::string>{"Button_AutoPlay", "Button_Play"}));
                if (m.cSettings().bHasIOButton()) SwitchButtonLight(false);
            }
            break;
        case BingoNotice::UI_GameStart:
            PBDebug::Log("UI_GameStart");
            if (m_bAskAutoProcess && m_cPBController) m_cPBController->AutoPlay();
            ChangeState(GS::RoundStart);
            break;
        case BingoNotice::TicketOutAccepted:
            AllStandBy();
            if (const int32_t notice = m.TitlePanelFlow().ticketOutNotice; notice != 0) Post(notice);
            Send(goGui, "SetGameInfoMessage",
                 Any("Cash out:" +
                     engine::NetFormat::ToString(
                         engine::Decimal(int64_t{data ? *data : 0}) / engine::Decimal(int64_t{100}), "N2")));
            break;
        default: break;
    }
}

}  // namespace Korvane::Bingo::Client
