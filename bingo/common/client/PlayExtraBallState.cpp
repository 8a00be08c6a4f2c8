/*
 * Runs the extra-ball phase as a loop: buy, wait for the answer, show the ball, unlock.
 * ExtraBallClicked takes the lock, starts a frame countdown and posts the purchase; the answer
 * comes back through OnNotify as a drawn ball, a settlement, a loan offer, a wild ball or an
 * error. A drawn or settled ball keeps the lock until ExtraBallReadyOver, which ends the phase,
 * goes to a jackpot or leaves the player free to buy again. Buttons, inputs and the timed AutoPlay
 * step feed the same loop and share m_bIsLockButton.
 */
#include "bingo/common/client/PlayExtraBallState.h"

#include "app/LobbyGameUpdate.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/FreeBallCancelController.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/UIDefine.h"
#include "bingo/common/client/views/BallEnterData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

using engine::Any;
using RIZori::PatternBingoModel;

namespace {
using Paths = std::vector<std::string>;
const char* Bool(bool b) { return b ? "True" : "False"; }
AutoPlayManager* Menu() { return AutoPlayManager::Instance(); }
// How often a step held by the lobby looks again.
constexpr float kSuspendPoll = 0.1f;
bool MenuAutoState() { return Menu() && Menu()->AutoState(); }
}  // namespace

PlayExtraBallState::PlayExtraBallState(GameState iState) : GameStateBase(iState) {
    // The CreditChanged case passes the same number to IO_ButtonLedSet, so the two must stay in
    // step.
    m_iButtonLightOption = 44;
    for (uint8_t key :
         {ProtocolFields::uiCredit, ProtocolFields::uiBet, ProtocolFields::uiPossible, ProtocolFields::uiLoan})
        m_dic_CreditInfo.Set(key, Any(int32_t{0}));
}

void PlayExtraBallState::Enter() {
    // Taken once at entry, and nothing later in the phase sets it to true. Auto play switched on
    // in the menu after the AutoPlay chain has ended does not start the chain again.
    IsAuto = MenuAutoState();
    GameStateBase::Enter();
    SendToGui("UI_BoardUnder", "ControllerExtraBallAndCancelButton", Any(true));
    static const Any help(Paths{"Button_Info/Root/Help"});
    SendToGui("UI_BoardUnder", "DimButton", help);
    if (m_cPBController && m_cPBController->m_UnderUI) m_cPBController->m_UnderUI->StateEnter(GameState::PlayExtraBall);
    m_bIsSqueeze = false;
    m_bIsLockButton = false;
    // Exit does not clear this count, so it is reset here. A leftover count would run down in
    // UpdateState and give up a purchase of the new phase.
    purchaseFramesLeft_ = 0;
    SendToGui("UI_BoardUnder/Button_Play", "SetIsUsingLongPress", Any(false));
    if (m_cPBController && m_cPBController->extraBall.entryChecksOfferFirst && !Model().bCanPlayExtraBall()) {
        ChangeState(GameState::FinishExtraBall);
        return;
    }
    // The index is one below the total: 31 balls give 30. Without a ball controller 29 is used,
    // which matches a total of 30.
    const int32_t lastBall = m_cBallController ? m_cBallController->totalBall() - 1 : 29;
    if (m_cCardModuleController) m_cCardModuleController->EnterExtraBalls(lastBall);
    if (!Model().bCanPlayExtraBall()) ChangeState(GameState::FinishExtraBall);
    autoPlayCall_.Schedule(m_cPBController, 1.0f, [this] { AutoPlay(); });
}

void PlayExtraBallState::Exit() {
    GameStateBase::Exit();
    IsAuto = false;
    if (m_cPBController && m_cPBController->m_UnderUI) m_cPBController->m_UnderUI->StateExit(GameState::PlayExtraBall);
    SendToGui("UI_BoardUnder/Button_Play", "SetButtonMessage", Any(ButtonMessage::Play));
    // The scheduled step captures this state, so it must not outlive the phase; it would press
    // buttons after the state has been left.
    autoPlayCall_.Cancel();
}

// A purchase the game server never answers is given up, so the player can buy or end the phase.
void PlayExtraBallState::UpdateState() {
    // Zero means that no purchase is being timed. A count of 600 falls to 1 over 599 calls, and
    // the 600th call reaches 0 and releases the purchase, once only. An answer sets the count to 0
    // and so disarms it.
    if (purchaseFramesLeft_ <= 0) return;
    if (--purchaseFramesLeft_ > 0) return;
    PBDebug::LogWarning("no answer to the extra-ball purchase; it is given up");
    ReleasePurchase(PatternBingoModel::kWarningNoAnswer);
}

bool PlayExtraBallState::IsCreditSufficient() const {
    const int64_t price = Model().iNextExtraBallCredit();
    // A negative price counts as payable and is tested first, because the unsigned cast would turn
    // -1 into a huge number. A price of 0 passes with any credit; a price of 50 fails at 49 and
    // passes at 50.
    return price < 0 || Model().TotalCredit() >= static_cast<uint64_t>(price);
}

// A missing ball controller counts as no blocker, so only a squeeze can then hold the end of the
// phase.
bool PlayExtraBallState::CanEndPhase() const {
    return !m_bIsSqueeze && !(m_cBallController && m_cBallController->ExtraBallBlockerEnabled());
}

bool PlayExtraBallState::TakesButtons() const {
    return !m_bIsLockButton && !(m_cBallController && m_cBallController->bInShow());
}

bool PlayExtraBallState::TakesButton(ButtonMessage message) const {
    if (!TakesButtons()) return false;
    if (message == ButtonMessage::CancelExtraBall) return CanEndPhase();
    if (message == ButtonMessage::BuyExtraBall)
        return !(m_cBallController && m_cBallController->ExtraBallBlockerEnabled());
    return true;
}

void PlayExtraBallState::ExtraBallClicked(int32_t index) {
    // One purchase at a time: a second tap before the answer would buy a second ball.
    if (m_bIsLockButton) {
        PBDebug::Log("PlayExtraBall Extra Ball Clicked while a purchase is pending; ignored");
        return;
    }
    m_bIsLockButton = true;
    PBDebug::Log(std::string("PlayExtraBall Extra Ball Clicked m_bIsLockButton:") + Bool(m_bIsLockButton));
    // Kept beyond the post because StartWildBall uses it as the id of the wild ball if that is the
    // answer.
    m_iExtraBallPosIdx = index;
    // The lock and the countdown are set before the post. An answer delivered during the post can
    // then clear them, instead of being overwritten afterwards.
    purchaseFramesLeft_ = kPurchaseAnswerFrames;
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BuyExtraBall, index);
}

void PlayExtraBallState::ExtraBallReadyOver() {
    PBDebug::LogF("PlayExtraBallState recv ExtraBallReadyOver m_bIsLockButton:{}", Bool(m_bIsLockButton));
    m_bIsLockButton = false;
    // Opens the window in which a HallJackpotHit may interrupt; it closes again with the next Buy
    // press or answer.
    m_bIsCanShowJackpot = true;
    Send(goPatternIcon, "SetToTargetDirectly");
    auto& m = Model();
    // The offer is checked before the jackpot. With no further ball on offer the phase finishes,
    // and a waiting hit does not lead to HitJackPot from here.
    if (!m.bCanPlayExtraBall()) {
        ChangeState(GameState::FinishExtraBall);
        return;
    }
    if (m.iHitJackpotCount() >= 1 && m_cPBController) {
        m_cPBController->SetudeGameStateForJackpot(CurrentMachineState());
        ChangeState(GameState::HitJackPot);
    }
}

// Declining the winnings offer ends like a purchase the credit cannot pay: the lock taken at
// LoanOffer is lifted and the ball set receives the insufficient-credit code.
void PlayExtraBallState::UseWinningNo() { ReleasePurchase(PatternBingoModel::kWarningInsufficientCredit); }

// Common end of a purchase that brought no ball: timeout, declined offer or error code. It does
// not change the state, so the player stays in the phase and can press again.
void PlayExtraBallState::ReleasePurchase(int32_t code) {
    m_bIsLockButton = false;
    purchaseFramesLeft_ = 0;
    Send(goBallSet, "Error", Any(code));
}

// One step of a chain that keeps itself going by scheduling the next call. Any return without a
// Schedule ends the chain until the next Enter; only the suspended case and the end of the method
// arm it again.
void PlayExtraBallState::AutoPlay() {
    // A lobby panel over the game holds the step until it closes.
    if (m_cPBController && m_cPBController->extraBall.autoPlayWaitsWhileSuspended && LobbyGameUpdate::GameSuspend()) {
        autoPlayCall_.Schedule(m_cPBController, kSuspendPoll, [this] { AutoPlay(); });
        return;
    }
    if (!IsAuto) return;
    AutoPlayManager* menu = Menu();
    // A ball the credit cannot pay ends auto play under every policy; one last purchase brings
    // the server's answer (its offer or the insufficient-credit message) to the player.
    if (!IsCreditSufficient()) {
        if (menu) {
            menu->SetAutoState(false);
            menu->ClickStopButton();
        }
        ButtonClicked(ButtonMessage::BuyExtraBall);
        IsAuto = false;
        return;
    }
    if (!menu || !menu->AutoState()) return;
    switch (AutoPlayManager::CurrentExtraType()) {
        case AutoPlayManager::ExtraBallType::BuyAll:
            // A mask, a squeeze or the tray's blocker skips only this beat; the step is still
            // scheduled again and retries a second later.
            if (!menu->IsMaskEnable() && CanEndPhase()) ButtonClicked(ButtonMessage::BuyExtraBall);
            break;
        case AutoPlayManager::ExtraBallType::BuyNone:
            // Play goes through FreeBallCancelGame, so a free next ball can still open the
            // question instead of ending the phase.
            if (CanEndPhase()) ButtonClicked(ButtonMessage::Play);
            break;
        // Any other policy leaves the choice to the player, and returning here stops the automatic
        // steps.
        default: return;
    }
    autoPlayCall_.Schedule(m_cPBController, 1.0f, [this] { AutoPlay(); });
}

void PlayExtraBallState::ButtonClicked(ButtonMessage message) {
    GameStateBase::ButtonClicked(message);
    // Placed before the TakesButtons check on purpose: a Buy press during a ball's show still cuts
    // the sound and passes the squeeze, even though the purchase itself is then refused.
    if (message == ButtonMessage::BuyExtraBall && m_cBallController) {
        m_cBallController->IgnoreSFX();
        if (m_bIsSqueeze) m_cBallController->APPUsePassSqueezing();
    }
    if (!TakesButtons()) return;
    switch (message) {
        case ButtonMessage::Play:
        case ButtonMessage::CancelExtraBall:
            if (CanEndPhase()) FreeBallCancelGame();
            break;
        case ButtonMessage::AutoPlay:
        case ButtonMessage::Stop:
            if (m_cPBController && m_cPBController->extraBall.stopEndsAutoProcess) {
                if (AutoPlayManager* menu = Menu()) menu->StopAutoProcess();
                SendToGui("UI_BoardUnder", "ControllerExtraBallAndCancelButton", Any(true));
            } else if (m_cPBController) {
                m_cPBController->AutoPlay();
            }
            break;
        case ButtonMessage::ChangeNumber:
            PBDebug::Log(std::string("m_bIsSqueeze:") + Bool(m_bIsSqueeze));
            if (!m_bIsSqueeze) FreeBallCancelGame();
            break;
        case ButtonMessage::BuyExtraBall:
            // From the press until ExtraBallReadyOver, a HallJackpotHit must not pull the phase
            // away from the ball being bought.
            m_bIsCanShowJackpot = false;
            if (m_cPBController) m_cPBController->ExtraBallPressed();
            if (IsCreditSufficient()) Send(goGui, "Clear");
            break;
        default: break;
    }
}

void PlayExtraBallState::Action(InputAction action) {
    // Beyond the lock and the ball's show, which ButtonClicked also respects, these inputs are
    // refused while bIsBVInserting() is true.
    if (m_bIsLockButton || (m_cBallController && m_cBallController->bInShow()) || Model().bIsBVInserting()) return;
    switch (action) {
        case InputAction::ExtraBall:
        case InputAction::BuyExtraBall:
            m_bIsCanShowJackpot = false;
            if (m_cPBController) m_cPBController->ExtraBallPressed();
            break;
        case InputAction::ChangeNumber:
        case InputAction::CancelExtraBall: FreeBallCancelGame(); break;
        default: break;
    }
}

bool PlayExtraBallState::AsksBeforeGivingUpFreeBall() const {
    // The question exists only if the scene has both the dialog node and its
    // FreeBallCancelController. If either is missing, or goGui is null, the answer is false and
    // the phase ends without asking.
    const engine::Transform* dialog = goGui ? goGui->transform()->Find("Dialog/FreeBallCancelDialog") : nullptr;
    return dialog && dialog->gameObject()->GetComponent<FreeBallCancelController>();
}

void PlayExtraBallState::FreeBallCancelGame() {
    // Only a price of exactly 0 can lead to the question. A price of 50, or a negative one, goes
    // straight to Spin, and so does 0 when the scene has no dialog.
    if (Model().iNextExtraBallCredit() != 0 || !AsksBeforeGivingUpFreeBall()) {
        Spin();
        return;
    }
    // The credit controller dims the title's buttons as it opens the question and lights them again
    // with its answer.
    Send(goGui, "ShowFreeBallCancelDialog");
}

// The caller supplies the possible win because the source differs: iPreAllPossible for a drawn
// ball, iAllPossible at settlement. The bet is sent for all cards together, so a bet of 5 on 4
// cards goes out as 20.
void PlayExtraBallState::SendCreditInfo(int32_t possible) {
    auto& m = Model();
    m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
    m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
    m_dic_CreditInfo.Set(ProtocolFields::uiPossible, Any(possible));
    m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(m.iLoan()));
    SendRecord(m_dic_CreditInfo);
}

// Stops the countdown but leaves the lock on, since the ball has yet to be shown. The number is
// stored because TakeWinDone and UI_Lock show the ball later without reading it from their own
// notification.
void PlayExtraBallState::BallAnswered(int32_t number) {
    m_bIsCanShowJackpot = false;
    purchaseFramesLeft_ = 0;
    m_iBallNumber = number;
    if (m_cPBController) m_cPBController->SaveGameEndInfo(number);
}

void PlayExtraBallState::StartWildBall() {
    m_bIsCanShowJackpot = false;
    m_bIsLockButton = true;
    // The offer is itself the answer to the purchase, so the countdown ends while the lock stays
    // on.
    purchaseFramesLeft_ = 0;
    auto& m = Model();
    const int32_t n = m_cBallController ? m_cBallController->ballCount() : m.iCurrentTotalBallIdx() + 1;
    BallEnterData wild;
    wild.id = m_iExtraBallPosIdx;
    // Multipliers are indexed from the 30th ball. With n = 32, scatter looks at index 2 alone,
    // while the loop below adds up indexes 0, 1 and 2.
    wild.scatter = m.QueryMultiplier(n - 30) != 0;
    for (int32_t i = 0; i <= n - 30; ++i) wild.uiMultiplier += m.QueryMultiplier(i);
    Send(goBallSet, "SetWildBall", Any(wild));
    if (m_cCardModuleController)
        m_cCardModuleController->SetWildBallBestCardIDAndNumber(m.iWildBestPossibleCardID(), m.iPossibleCandidate());
    ChangeState(GameState::WaitingForChooseWildBall);
}

void PlayExtraBallState::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    auto& m = Model();
    // Null when the notification carries no int32_t. The cases that need a number leave early
    // then, so the purchase stays locked and its countdown goes on.
    const int32_t* data = notify.m_data.TryAs<int32_t>();
    switch (notify.m_iMsgCode) {
        case BingoNotice::ExtraBallDrawn:
            if (!data) break;
            BallAnswered(*data);
            SendCreditInfo(m.iPreAllPossible());
            if (m_cPBController) m_cPBController->ShowExtraBall(*data, BingoNotice::ExtraBallDrawn);
            break;
        case BingoNotice::LoanOffer:
            m_bIsLockButton = true;
            // The player may think about the offer for longer than the countdown allows, so it is
            // stopped; the lock holds further purchases meanwhile.
            purchaseFramesLeft_ = 0;
            // The price is sent multiplied by 100: 25 goes out as 2500.
            Send(goGui, "UseWinning", Any(static_cast<uint32_t>(m.iNextExtraBallCredit() * 100)));
            break;
        case BingoNotice::WildBallOffered: StartWildBall(); break;
        case BingoNotice::UI_Settlement:
            if (!data) break;
            BallAnswered(*data);
            PBDebug::Log("UI_Settlement iBallNumber:" + std::to_string(*data));
            SendCreditInfo(m.iAllPossible());
            // The order matters: BallAnswered has saved the end info for this ball, the model
            // receives it here, and only then is the win taken. The ball is not shown yet; that
            // follows on TakeWinDone or a credit lock.
            if (m_cPBController) m.SetGameEndInfo(m_cPBController->tGameEndInfo());
            m.TakeWin();
            break;
        case BingoNotice::TakeWinDone:
            m_bIsCanShowJackpot = false;
            if (m_cPBController) m_cPBController->ShowExtraBall(m_iBallNumber, BingoNotice::ExtraBallDrawn);
            break;
        case BingoNotice::CreditChanged:
            if (m.cSettings().bHasIOButton() && !IsCreditSufficient() && m_cPBController &&
                !m_cPBController->IsStartMiniGame())
                m.IO_ButtonLedSet(44, true);
            break;
        case BingoNotice::UI_Lock:
            if (IsCreditLock(notify) && m.bHasBeenTakeWin() && m_cPBController)
                m_cPBController->ShowExtraBall(m_iBallNumber, BingoNotice::ExtraBallDrawn);
            break;
        case BingoNotice::UI_UNLOCK:
            if (data && *data == static_cast<int32_t>(udeMachineLockType::InitialMachine)) {
                PBDebug::WriteLog("PlayExtraBall Unlock:InitialMachine", LogLevel::Warning, true);
                ChangeState(GameState::Idle);
            }
            break;
        // Only the GUI is told here. The lock taken at LoanOffer stays until ReleasePurchase runs,
        // for example through UseWinningNo.
        case BingoNotice::LoanOfferWithdrawn: Send(goGui, "UseWinningNo"); break;
        case BingoNotice::HelpClosed:
            SendToGui("UI_BoardUnder", "UnDimButton", Any(Model().TitlePanelFlow().helpClosedRoundButtons));
            break;
        case BingoNotice::HallJackpotHit:
            // A jackpot broadcast interrupts the phase only between balls, as a pending hit does.
            if (m_bIsCanShowJackpot && m.iHitJackpotCount() > 0 && m_cPBController) {
                m_cPBController->SetudeGameStateForJackpot(CurrentMachineState());
                ChangeState(GameState::HitJackPot);
            }
            break;
        case BingoNotice::ErrorCode:
            if (!data) break;
            PBDebug::LogWarning("UI Recv Error Message. Code:" + std::to_string(*data));
            // Three codes release the purchase, and only this one also shows the player a message.
            // Any other code is just logged, and a running countdown goes on and can still free
            // the lock.
            if (*data == PatternBingoModel::kWarningInsufficientCredit) {
                Send(goGui, "ShowMessage", Any(std::string(UIDefine::MSG_InsufficientCredit)));
                ReleasePurchase(*data);
            } else if (*data == PatternBingoModel::kWarningRequestRefused ||
                       *data == PatternBingoModel::kWarningNoAnswer) {
                ReleasePurchase(*data);
            }
            break;
        default: break;
    }
}

}  // namespace Korvane::Bingo::Client
