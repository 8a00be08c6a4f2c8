/*
 * Holds the round until a number is picked for the wild ball. Entry starts a delay that
 * UpdateState counts down, and ChoiceOpen joins that delay, the sent flag and the question dialog
 * into one test. A button press, an input action or the repeating auto-play call can end in
 * ChooseBestNumber, which posts the model's best card and number. The answer comes back through
 * OnNotify, which shows the ball at once or takes the win first. ExtraBallReadyOver then leaves
 * for the jackpot or for the extra-ball state.
 */
#include "bingo/common/client/WaitForChooseWildBallState.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/NonBestNumberDialogController.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/FrameController.h"
#include "engine/loop/Time.h"
#include "engine/object/Transform.h"

#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

using engine::Any;
using RIZori::PatternBingoModel;

namespace {
using Paths = std::vector<std::string>;
AutoPlayManager* Menu() { return AutoPlayManager::Instance(); }

// "cardId_number" split at the first "_"; a text without one gives a single part.
std::vector<std::string> SplitChoice(const std::string& text) {
    const size_t cut = text.find('_');
    if (cut == std::string::npos) return {text};
    // "2_45" has its cut at 1 and gives "2" and "45"; the separator itself is dropped.
    return {text.substr(0, cut), text.substr(cut + 1)};
}
}  // namespace

void WaitForChooseWildBallState::Enter() {
    // Sampled once on entry: auto play switched on later does not start the automatic choice,
    // while switching it off ends the repetition at the next tick.
    isAutoSelectWildBall = Menu() && Menu()->AutoState();
    GameStateBase::Enter();
    SendToGui("UI_BoardUnder", "DimButton", Any(Paths{"Button_Info/Root/Help"}));
    // In seconds. ChoiceOpen stays false until UpdateState has brought this below zero.
    m_fWildBallDelayTime = 3;
    choiceSent_ = false;
    if (m_cPBController && m_cPBController->m_UnderUI)
        m_cPBController->m_UnderUI->StateEnter(GameState::WaitingForChooseWildBall);
    if (const auto& dims = Model().TitlePanelFlow().wildBallWaitDims; !dims.empty())
        SendToGui("UI_BoardUnder", "DimButton", Any(dims));
    SendToGui("UI_BoardUnder", "ControllerExtraBallAndCancelButton", Any(true));
    // A count is one more than the last ball's index, so both sources agree. With 32 balls
    // counted, the query below asks for extra slot 2, the third one counted from zero.
    const int32_t balls = m_cBallController ? m_cBallController->ballCount() : Model().iCurrentTotalBallIdx() + 1;
    // A wild ball that carries a multiplier shows it first.
    if (Model().QueryMultiplier(balls - 30) != 0) m_fWildBallDelayTime = 4;
    if (Model().cSettings().bHasIOButton()) Model().IO_ButtonLedSet(36, false);
    // Comes last, because it can press the button at once, and that press reads the flag and the
    // delay set above.
    AutoChooseWildBall();
}

void WaitForChooseWildBallState::Exit() {
    GameStateBase::Exit();
    Send(goGui, "BallMessage", Any(Model().iCurrentTotalBallIdx()));
    if (m_cPBController && m_cPBController->m_UnderUI)
        m_cPBController->m_UnderUI->StateExit(GameState::WaitingForChooseWildBall);
    if (const auto& dims = Model().TitlePanelFlow().wildBallWaitDims; !dims.empty())
        SendToGui("UI_BoardUnder", "UnDimButton", Any(dims));
    SendToGui("UI_BoardUnder/Button_Play", "SetButtonMessage", Any(ButtonMessage::Play));
    isAutoSelectWildBall = false;
    if (Model().cSettings().bHasIOButton()) Model().IO_ButtonLedSet(36, true);
    // The cleared flag already makes a late tick return without effect; cancelling removes the
    // tick itself.
    autoChooseCall_.Cancel();
}

void WaitForChooseWildBallState::UpdateState() {
    GameStateBase::UpdateState();
    m_fWildBallDelayTime -= engine::Time::deltaTime();
}

// True when no choice is out, the delay has run out and the question is not showing. A missing
// GUI, dialog or controller counts as no question, so it does not hold the choice back. A delay of
// exactly zero still counts as waiting.
bool WaitForChooseWildBallState::ChoiceOpen() const {
    if (choiceSent_ || m_fWildBallDelayTime >= 0) return false;
    engine::GameObject* gui = goGui.Get();
    engine::Transform* dialog = gui ? gui->transform()->Find("Dialog/NonBestNumberDialog") : nullptr;
    // The dialog's object stays active; its controller is enabled only while the question shows.
    const auto* question = dialog ? dialog->gameObject()->GetComponent<NonBestNumberDialogController>() : nullptr;
    return !(question && question->isActiveAndEnabled());
}

void WaitForChooseWildBallState::ChooseBestNumber() {
    // The choice goes out once; the model gives it up and posts a warning when no answer comes.
    choiceSent_ = true;
    const auto& m = Model();
    // Card 2 and number 45 go out as "2_45". The flag is set before the post, so an error that
    // comes back during the post can still clear it.
    PBNotificationCenter::Instance().PostNotification(
        this, BingoNotice::SetWildBall,
        std::to_string(m.iWildBestPossibleCardID()) + "_" + std::to_string(m.iPossibleCandidate()));
}

void WaitForChooseWildBallState::ButtonClicked(ButtonMessage message) {
    GameStateBase::ButtonClicked(message);
    if (message != ButtonMessage::BuyExtraBall) return;
    // Silences the announcements on every buy press, even one that goes on to send nothing.
    if (m_cBallController) m_cBallController->IgnoreSFX();
    if (m_cBallController && m_cBallController->IsWildPlaying()) return;
    const bool waits = !m_cPBController || m_cPBController->extraBall.wildBallPressWaits;
    // With wildBallPressWaits the press must pass the whole ChoiceOpen test. Without it, neither
    // the delay nor the open question holds the press back, just a choice already sent. A missing
    // controller counts as waiting.
    if (waits ? ChoiceOpen() : !choiceSent_) ChooseBestNumber();
}

void WaitForChooseWildBallState::Action(InputAction action) {
    if (action != InputAction::ExtraBall && action != InputAction::BuyExtraBall &&
        action != InputAction::CancelExtraBall)
        return;
    // Input actions take the strict test whatever wildBallPressWaits says, and the cancel action
    // chooses the number too.
    if (ChoiceOpen()) ChooseBestNumber();
}

// Called from Enter and then again by its own timer each second while auto play stays on. With
// waiting presses and a delay of 3, the early ticks send nothing and the first one after the delay
// does. A refused choice is tried again in the same way.
void WaitForChooseWildBallState::AutoChooseWildBall() {
    AutoPlayManager* menu = Menu();
    if (!isAutoSelectWildBall || !menu || !menu->AutoState()) return;
    const bool buyAll = AutoPlayManager::CurrentExtraType() == AutoPlayManager::ExtraBallType::BuyAll;
    if (!buyAll && !(m_cPBController && m_cPBController->extraBall.wildBallAutoTicksUnderEveryPolicy)) return;
    // A raised mask skips this press but not the next tick. Under the other policies the call just
    // keeps ticking.
    if (buyAll && !menu->IsMaskEnable()) ButtonClicked(ButtonMessage::BuyExtraBall);
    autoChooseCall_.Schedule(m_cPBController, 1.0f, [this] { AutoChooseWildBall(); });
}

void WaitForChooseWildBallState::HideFrame() const {
    engine::GameObject* gui = goGui.Get();
    if (!gui) return;
    // The GUI's child "Frame", or the GUI itself where the scene keeps the frame there.
    engine::Transform* child = gui->transform()->Find("Frame");
    auto* frame = (child ? child->gameObject() : gui)->GetComponent<FrameController>();
    if (frame) frame->Hide();
}

void WaitForChooseWildBallState::ExtraBallReadyOver() {
    const auto& m = Model();
    // Without the offer rule a hit jackpot is enough; with it, an extra ball must still be
    // playable. A missing controller leads to PlayExtraBall in either case.
    const bool needsOffer = !m_cPBController || m_cPBController->extraBall.wildBallJackpotNeedsOffer;
    if (m.iHitJackpotCount() >= 1 && (m.bCanPlayExtraBall() || !needsOffer) && m_cPBController) {
        m_cPBController->SetudeGameStateForJackpot(CurrentMachineState());
        ChangeState(GameState::HitJackPot);
        return;
    }
    ChangeState(GameState::PlayExtraBall);
}

void WaitForChooseWildBallState::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    auto& m = Model();
    // Null when the message carries another type, so the cases that use it test it first.
    const int32_t* data = notify.m_data.TryAs<int32_t>();
    switch (notify.m_iMsgCode) {
        case BingoNotice::WildBallSet:
            if (!data) break;
            PBDebug::Log("WaitingForChooseWildBall revc data:" + std::to_string(*data));
            // Kept for TakeWinDone and the credit lock, which show the ball later and do not read
            // its number from their own message.
            m_iBallNumber = *data;
            if (m_cPBController) m_cPBController->SaveGameEndInfo(*data);
            // While an extra ball can still be played, the ball is shown now. Otherwise the win is
            // taken first, and the ball is shown once that is done.
            if (m.bCanPlayExtraBall()) {
                if (m_cPBController) m_cPBController->ShowExtraBall(*data, BingoNotice::WildBallSet);
            } else {
                if (m_cPBController) m.SetGameEndInfo(m_cPBController->tGameEndInfo());
                m.TakeWin();
            }
            break;
        case BingoNotice::NonBestNumber: {
            if (m.cSettings().bHasIOButton()) m.IO_ButtonLedSet(8, false);
            SendToGui("UI_BoardUnder", "DimButton", Any(Paths{"Button_Info/Info"}));
            const std::string* text = notify.m_data.TryAs<std::string>();
            Send(goGui, "ShowNonBestNumberDialog", Any(SplitChoice(text ? *text : std::string())));
            break;
        }
        case BingoNotice::CreditChanged:
            if (m.TitlePanelFlow().wildBallCreditHidesFrame) HideFrame();
            break;
        case BingoNotice::TakeWinDone:
            if (m_cPBController) m_cPBController->ShowExtraBall(m_iBallNumber, BingoNotice::WildBallSet);
            break;
        case BingoNotice::UI_Lock:
            if (IsCreditLock(notify) && m.bHasBeenTakeWin() && m_cPBController)
                m_cPBController->ShowExtraBall(m_iBallNumber, BingoNotice::WildBallSet);
            break;
        case BingoNotice::UI_UNLOCK:
            if (data && *data == static_cast<int32_t>(udeMachineLockType::InitialMachine)) {
                PBDebug::WriteLog("WaitingForChooseWildBall Unlock:InitialMachine", LogLevel::Warning, true);
                ChangeState(GameState::Idle);
            }
            break;
        case BingoNotice::ErrorCode:
            // The choice was refused or went unanswered: the player may choose again.
            if (data &&
                (*data == PatternBingoModel::kWarningNoAnswer || *data == PatternBingoModel::kWarningRequestRefused))
                choiceSent_ = false;
            break;
        default: break;
    }
}

}  // namespace Korvane::Bingo::Client
