// The round actions the states and views call on the controller, most of them by message name.
#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/HitJackPotState.h"
#include "bingo/common/client/IRoundStates.h"
#include "bingo/common/client/NonBestNumberDialogController.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BallEnterData.h"
#include "bingo/common/client/views/ITitleSounds.h"
#include "bingo/common/client/views/MainCardController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Korvane::Bingo::Client {

using engine::Any;
using RIZori::PatternBingoModel;
using GS = GameState;

namespace {
// The controller's own steps run while the model lives. A view's message may still arrive after it
// was released: those handlers ask PatternBingoModel::Current() and leave when it is gone.
PatternBingoModel& Model() { return *PatternBingoModel::Current(); }
const char* Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

// Hands a panel click to the object registered for the current state, so each state decides what a
// button means. With no object registered for that state, the click ends here.
void PBController::ButtonClicked(ButtonMessage message) {
    PBDebug::Log("PBController recv Button Message:" + std::to_string(static_cast<int32_t>(message)));
    PBDebug::Log(std::string("m_bIsLock:") + Bool(m_bIsLock) + ", RIZori is lock:" + Bool(Model().bIsLock()));
    // Either lock drops the click outright. Nothing is queued, so a press made during a lock does
    // not take effect once the lock is lifted.
    if (m_bIsLock || Model().bIsLock()) return;
    if (GameStateBase* state = StateOf(CurrentState())) state->ButtonClicked(message);
}

// Neither lock is checked here, unlike in ButtonClicked. The panel is looked up by path at every
// call, so a missing gui or panel simply drops the message.
void PBController::ButtonLongPressed(ButtonMessage message) {
    engine::Transform* under = gui ? gui->transform()->Find("UI_BoardUnder") : nullptr;
    if (under)
        under->gameObject()->SendMessage("ButtonLongPressed", Any(message),
                                         engine::SendMessageOptions::DontRequireReceiver);
}

void PBController::Action(InputAction action) {
    if (m_bIsLock || Model().bIsLock()) return;
    // The cabinet's add-credit key asks the model for a thousand credits, except while starting.
    if (action == InputAction::AddCredit) {
        // Leaving here during Init also keeps the key from the state's own Action. In other states
        // the key does both: the model is asked for credits, then the state hears the action too.
        if (CurrentState() == GS::Init) return;
        Model().AddCredit(1000);
    }
    if (GameStateBase* state = StateOf(CurrentState())) state->Action(action);
}

// ---- extra balls ----

void PBController::ExtraBallPressed() {
    // ResetRemainExtraBallPositions fills the list in ascending order and SaveGameEndInfo erases
    // used places, so the front is the lowest free one: with 30 and 31 used, place 32 is clicked.
    if (!m_vec_iRemainExtraBallPosIdx.empty() && BallSet)
        BallSet->SendMessage("ExtraBallClicked", Any(m_vec_iRemainExtraBallPosIdx.front()),
                             engine::SendMessageOptions::DontRequireReceiver);
}

// Buys at once in the extra-ball phase, otherwise leaves the click to a coroutine that waits for
// that phase.
void PBController::ExtraBallClicked(int32_t index) {
    // Stored before the state check because later steps take the position from here: the
    // one-argument SaveGameEndInfo, ShowExtraBall, UseWinningNo and RechargeOK.
    m_iExtraBallPosIdx = index;
    if (CurrentState() == GS::PlayExtraBall) {
        if (auto* state = dynamic_cast<IExtraBallState*>(StateOf(GS::PlayExtraBall))) state->ExtraBallClicked(index);
        return;
    }
    // A coroutine needs an active object to run on. On an inactive one the click is not resent,
    // though its position stays stored.
    if (gameObject()->activeInHierarchy()) StartCoroutine(ResendExtraBallClicked(index));
}

// A click before the extra-ball phase waits for it, but only while the round that took it can still
// reach it: once that round has settled, the click is dropped and never buys a ball of a later one.
engine::Coroutine PBController::ResendExtraBallClicked(int32_t index) {
    // The states from which this round can still lead to the extra-ball phase. A state added
    // between the round's start and PlayExtraBall must be listed here, or clicks made during it
    // are dropped.
    const auto onTheWay = [](GameState s) {
        return s == GS::RoundStart || s == GS::StartDealingBall || s == GS::DealingBall || s == GS::FinishDealingBall ||
               s == GS::WaitingForChooseWildBall || s == GS::HitJackPot;
    };
    while (CurrentState() != GS::PlayExtraBall) {
        if (!onTheWay(CurrentState())) {
            PBDebug::LogWarning("An extra-ball click outside its round is dropped");
            co_return;
        }
        // Yielding null waits one frame, so the state is looked at afresh every frame until the
        // phase opens or the round leaves the listed states.
        co_yield nullptr;
    }
    if (auto* state = dynamic_cast<IExtraBallState*>(StateOf(GS::PlayExtraBall))) state->ExtraBallClicked(index);
}

// The 30 dealt balls take indices 0 to 29 of the round, so subtracting 30 gives the extra ball's
// own index: total index 30 is slot 0, and 32 is slot 2.
void PBController::SaveGameEndInfo(int32_t iBallNumber) {
    SaveGameEndInfo(Model().iCurrentTotalBallIdx() - 30, iBallNumber, m_iExtraBallPosIdx);
}

void PBController::SaveGameEndInfo(int32_t iExtraBallIdx, int32_t iBallNumber, int32_t iExtraBallPosIdx) {
    // An index outside the record would write past its 15 entries.
    if (iExtraBallIdx < 0 || iExtraBallIdx >= static_cast<int32_t>(RIZori::TGameEndInfo::kSize)) {
        PBDebug::LogError("SaveGameEndInfo index out of range:" + std::to_string(iExtraBallIdx));
        return;
    }
    // The four arrays run in parallel. The slot is the order in which the ball was drawn, while
    // the position stored in it is the ball's place in the tray; the two need not agree.
    const auto i = static_cast<size_t>(iExtraBallIdx);
    (*m_tGameEndInfo.ary_iNumbers)[i] = iBallNumber;
    (*m_tGameEndInfo.ary_iPosition)[i] = iExtraBallPosIdx;
    (*m_tGameEndInfo.ary_bIsOpen)[i] = true;
    (*m_tGameEndInfo.ary_bWild)[i] = false;
    // Erases by value, so a position that is no longer listed does no harm. This keeps
    // ExtraBallPressed from choosing the same place twice.
    std::erase(m_vec_iRemainExtraBallPosIdx, iExtraBallPosIdx);
}

// Shows the price of the next extra ball, then brings the credit record up to date from the model
// and sends it to the meters.
void PBController::ShowNextExtraBallCredit() {
    PatternBingoModel& m = Model();
    // A negative price means there is none to show, and the big-ball area is cleaned instead. The
    // sign has to be tested before the cast below, which would turn -1 into 4294967295.
    const int64_t price = m.iNextExtraBallCredit();
    if (BallSet) {
        if (price < 0)
            BallSet->SendMessage("CleanBigBallArea", engine::SendMessageOptions::DontRequireReceiver);
        else
            BallSet->SendMessage("SetExtraBallCredit", Any(static_cast<uint32_t>(price)),
                                 engine::SendMessageOptions::DontRequireReceiver);
    }
    // Once no further extra ball can be played, credit and money keep the values already in the
    // record, while the fields below are still refreshed.
    if (m.bCanPlayExtraBall()) {
        m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
        m_dic_CreditInfo.Set(ProtocolFields::uiMoney, Any(m.Money()));
    }
    // The meter shows the stake over the cards in play: a bet of 5 on 4 cards shows 20.
    m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
    m_dic_CreditInfo.Set(ProtocolFields::uiWin, Any(int32_t{0}));
    m_dic_CreditInfo.Set(ProtocolFields::uiPossible, Any(m.iAllPossible()));
    // Jackpot wins are added in, so this meter can stand above the plain card win logged below.
    m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(m.iAllCardWon() + m.iAllJackpotWon()));
    m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(m.iLoan()));
    SendRecord();
    PBDebug::LogF("Core Total credit:{}", m.TotalCredit());
    // Read back from the record, not the model, so it differs from the core total above when the
    // credit was not refreshed in this call.
    PBDebug::LogF("Total credit:{}", CreditValue(ProtocolFields::uiCredit));
    PBDebug::LogF("Card Win:{}", m.iAllCardWon());
    PBDebug::LogF("Jackpot Win:{}", m.iAllJackpotWon());
    PBDebug::LogF("Loan:{}", m.iLoan());
    PBDebug::LogF("Money:{}", m.Money());
    m_bIsLockButton = false;
}

std::shared_ptr<PBController::ExtraBallRecords> PBController::NewExtraBallRecords() {
    // Ties the number of shared records to the model's number of extra balls, so changing one
    // without the other stops the build.
    static_assert(kExtraBallRecords == static_cast<size_t>(PatternBingoModel::kExtraBalls));
    auto records = std::make_shared<ExtraBallRecords>();
    // Room for every pattern of every card, so no record grows in a round.
    const PatternBingoModel* model = PatternBingoModel::Current();
    // Without a model nothing is reserved, and the lists grow when they are first filled.
    const size_t patterns = model ? model->Patterns().size() : 0;
    for (BallSlowData& slow : *records) slow.pattern.reserve(PatternBingoModel::kCardCount * patterns);
    return records;
}

// Gives the caller an emptied record for one extra ball. Earlier handles for the same ball see the
// same record, so they are emptied along with it.
std::shared_ptr<BallSlowData> PBController::ExtraBallSlow(int32_t extraBall) {
    // An index outside the block gets a separate record of its own, so the caller can write
    // through the result without testing for null.
    if (extraBall < 0 || static_cast<size_t>(extraBall) >= kExtraBallRecords) return std::make_shared<BallSlowData>();
    BallSlowData& slow = (*extraBallSlow_)[static_cast<size_t>(extraBall)];
    // Clearing keeps the vector's capacity, which is what makes the reservation in
    // NewExtraBallRecords last from round to round.
    slow.pattern.clear();
    slow.extraSqueeze = false;
    // The aliasing constructor: the pointer leads to one element but shares ownership of the whole
    // block, so the block lives as long as any handle and no new record is allocated.
    return std::shared_ptr<BallSlowData>(extraBallSlow_, &slow);
}

// Gathers all the views need to know about one extra ball, tells the extra-ball state whether it
// is squeezed, and sends it under the message that fits the notice code.
void PBController::ShowExtraBall(int32_t iBallNumber, int32_t iMsgCode) {
    PatternBingoModel& m = Model();
    const int32_t index = m.iCurrentTotalBallIdx();
    BallEnterData ball;
    ball.id = m_iExtraBallPosIdx;
    ball.number = iBallNumber;
    // Patterns and squeeze are asked for by the index in the whole round, but the shared record
    // and the multiplier by the index among extra balls: round index 33 uses record 3.
    ball.slow = ExtraBallSlow(index - 30);
    if (const auto* won = m.QueryWonPatternID(index))
        for (auto pattern : *won) ball.slow->pattern.push_back(static_cast<int32_t>(pattern));
    ball.slow->extraSqueeze = m.QueryExtraSqueeze(index);
    ball.scatter = m.QueryMultiplier(index - 30) != 0;
    ball.uiMultiplier = m.uiMultiPay();
    // Set before the ball is sent, and even when there is no ball set. BallEnter clears it once
    // the ball has been shown.
    if (auto* extra = dynamic_cast<IExtraBallState*>(StateOf(GS::PlayExtraBall)))
        extra->SetbIsSqueeze(ball.slow->extraSqueeze);
    if (!BallSet) return;
    const auto sendToBallSet = [&](std::string_view message) {
        extraBallRecord_.Send(ball, [&](const Any& record) {
            BallSet->SendMessage(message, record, engine::SendMessageOptions::DontRequireReceiver);
        });
    };
    // A confirmed ball and a decided wild ball differ in the message sent. Any other code sends
    // nothing, though the state has already been given the squeeze flag.
    if (iMsgCode == BingoNotice::ExtraBallDrawn || iMsgCode == BingoNotice::UI_Settlement) {
        sendToBallSet("SetExtraBallData");
    } else if (iMsgCode == BingoNotice::WildBallSet) {
        sendToBallSet("SetWildBallDecided");
        // The question closes by its controller: its object stays active for the next wild ball.
        if (gui)
            if (engine::Transform* dialog = gui->transform()->Find("Dialog/NonBestNumberDialog"))
                if (auto* question = dialog->gameObject()->GetComponent<NonBestNumberDialogController>())
                    question->SetEnabled(false);
        if (CardModule)
            CardModule->SendMessage("ShowWildBallSettlement", engine::SendMessageOptions::DontRequireReceiver);
    }
}

// The price and the meters are refreshed before the state hears that the ball has settled, so
// whatever it does next starts from the current record.
void PBController::ExtraBallReadyOver() {
    ShowNextExtraBallCredit();
    const GS state = CurrentState();
    if (state == GS::WaitingForChooseWildBall || state == GS::PlayExtraBall)
        if (auto* extra = dynamic_cast<IExtraBallState*>(StateOf(state))) extra->ExtraBallReadyOver();
}

// Ends the extra-ball phase: marks and shows the balls left unbought, cleans the big-ball area and
// moves the machine on.
void PBController::DisplayRemainExtraBall(const std::vector<BallEnterData>& ary_tRemainData) {
    PatternBingoModel& m = Model();
    const int32_t drawn = m.iCurrentExtraBallIdx();
    PBDebug::LogF("Current extra ball idx:{}", drawn);
    // An unbought ball whose slot carries a scatter multiplier shows the mark.
    std::vector<BallEnterData> remain = ary_tRemainData;
    // Entry i belongs to slot drawn + i: with 4 drawn, the first remaining ball reads the
    // multiplier of slot 4. The second bound stops a longer list from asking past the last extra
    // ball.
    for (size_t i = 0; i < remain.size() && drawn + static_cast<int32_t>(i) < m.ExtraBalls(); ++i)
        if (IsScatterMultiplier(m.QueryMultiplier(drawn + static_cast<int32_t>(i)))) remain[i].scatter = true;
    if (BallSet) {
        // The unbought balls appear only while another one could still have been played; the
        // big-ball area is cleaned in either case.
        if (m.bCanPlayExtraBall() && !remain.empty())
            remainExtraBallsBox_.Send(remain, [&](const Any& records) {
                BallSet->SendMessage("DisplayRemainExtraBall", records,
                                     engine::SendMessageOptions::DontRequireReceiver);
            });
        BallSet->SendMessage("CleanBigBallArea", engine::SendMessageOptions::DontRequireReceiver);
    }
    // Comes last, so the tray has its messages before the next state begins, and runs without a
    // ball set too, so a missing view cannot hold up the round.
    m_FSM->ChangeCurrentStateTo(GS::FinishExtraBall);
}

// Enables the ball at the last clicked position again and, in the extra-ball phase, passes the
// answer to the state. RechargeOK does the first half alone.
void PBController::UseWinningNo() {
    if (BallSet)
        BallSet->SendMessage("EnableBall", Any(m_iExtraBallPosIdx), engine::SendMessageOptions::DontRequireReceiver);
    if (CurrentState() == GS::PlayExtraBall)
        if (auto* state = dynamic_cast<IExtraBallState*>(StateOf(GS::PlayExtraBall))) state->UseWinningNo();
}

void PBController::RechargeOK() {
    if (BallSet)
        BallSet->SendMessage("EnableBall", Any(m_iExtraBallPosIdx), engine::SendMessageOptions::DontRequireReceiver);
}

void PBController::FreeBallCancelDialog(bool r_bIsShow) {
    if (BallSet)
        BallSet->SendMessage(r_bIsShow ? "EnableExtraballBlocker" : "DisableExtraballBlocker",
                             engine::SendMessageOptions::DontRequireReceiver);
}

// ---- credit record ----

void PBController::ShowWonPatternPay(int32_t iPatternPay) {
    PatternBingoModel* live = PatternBingoModel::Current();
    if (!live) return;
    PatternBingoModel& m = *live;
    // The pay is widened before it is multiplied, so a large pay times the bet cannot overflow 32
    // bits.
    const int64_t sum = CreditValue(ProtocolFields::uiCardWin) + int64_t{iPatternPay} * m.iBet();
    // The running sum is capped at the model's total win. With 300 shown, a pay of 50 at bet 4
    // makes 500; if the model holds 450 in all, 450 is shown.
    const int64_t shown = std::min<int64_t>(sum, m.iAllWon());
    m_dic_CreditInfo.Set(ProtocolFields::uiPossible, Any(m.iAllPossible()));
    m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(shown));
    if (m.bCanPlayExtraBall()) {
        m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
        m_dic_CreditInfo.Set(ProtocolFields::uiMoney, Any(m.Money()));
        m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(m.iLoan()));
    }
    SendRecord();
}

void PBController::BallEnter(int32_t iBallIdx) {
    PatternBingoModel* m = PatternBingoModel::Current();
    if (!m) return;
    // Indices up to 29 are dealt balls. Extra balls get their meter values through
    // ShowNextExtraBallCredit instead.
    if (iBallIdx <= 29) {
        const auto* won = m->QueryWonPatternID(iBallIdx);
        // A ball that completes a pattern does not move the meters yet. ReadyOver does so once the
        // cards have settled, so the win does not show ahead of them.
        if (!won || won->empty()) ShowDealtBallCredit(*m, iBallIdx);
    }
    if (CurrentState() == GS::PlayExtraBall)
        if (auto* extra = dynamic_cast<IExtraBallState*>(StateOf(GS::PlayExtraBall))) extra->SetbIsSqueeze(false);
}

void PBController::ReadyOver(int32_t iBallIdx) {
    PatternBingoModel* m = PatternBingoModel::Current();
    if (m && iBallIdx <= 29) ShowDealtBallCredit(*m, iBallIdx);
}

void PBController::ShowDealtBallCredit(PatternBingoModel& m, int32_t iBallIdx) {
    m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
    // Asked for by ball index, not as the round's total, because the model may already know wins
    // of balls the player has not yet seen.
    m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(m.QuerySumEachBallCardWon(iBallIdx)));
    SendRecord();
}

void PBController::UpdateToCurrentCardWon() {
    // Changes the record without sending it. The meters follow at the next SendRecord, as they do
    // after SetCardWinToZero.
    if (PatternBingoModel* m = PatternBingoModel::Current())
        m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(m->iAllCardWon() + m->iAllJackpotWon()));
}

void PBController::SetCardWinToZero() { m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(uint32_t{0})); }

void PBController::HU_Number(const CreditInfo& data) {
    if (!gui) return;
    (&data == &m_dic_CreditInfo ? record_ : relayed_).Send(data, [&](const Any& record) {
        gui->SendMessage("HU_Number", record, engine::SendMessageOptions::DontRequireReceiver);
    });
}

// ---- settlement and jackpot ----

void PBController::TakeWinOver() {
    const GS state = CurrentState();
    // The message may come in other states too, where there is no win to take over and the record
    // must stay as it is.
    if (state != GS::HitJackPot && state != GS::Settlement) return;
    PatternBingoModel& m = Model();
    // The refresh comes first so that the settlement total written below is the value left in the
    // record when the state carries on.
    RefreshRecord();
    if (state == GS::Settlement) m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(m.iAllWon()));
    if (auto* settle = dynamic_cast<ISettlementState*>(StateOf(state))) settle->TakeWinOver();
}

void PBController::BonusAdded() {
    if (CurrentState() != GS::Settlement) return;
    if (auto* settle = dynamic_cast<ISettlementState*>(StateOf(GS::Settlement))) settle->BonusAdded();
}

void PBController::CashOut() {
    // Sends each view back to standby under its own message name; views the scene does not set are
    // skipped.
    for (const auto& [target, message] :
         {std::pair{BallSet, "BallStandBy"}, std::pair{CardModule, "StandBy"}, std::pair{PatternIcon, "StandBy"}})
        if (target) target->SendMessage(message, engine::SendMessageOptions::DontRequireReceiver);
}

// Invoke finds the method by this text, so the string must change together with the method's name.
// The half second delays the next jackpot check.
void PBController::WinJackPotIsClose() { Invoke("HoldWinJackPotIsClose", 0.5f); }

void PBController::HoldWinJackPotIsClose() {
    if (auto* jackpot = dynamic_cast<HitJackPotState*>(StateOf(GS::HitJackPot))) {
        // The flag is cleared before the check, so CheckHitJackpot runs with the banner already
        // counted as closed.
        jackpot->SetBannerShowing(false);
        jackpot->CheckHitJackpot();
    }
}

void PBController::SetCardCollider(bool isOpen) {
    if (!CardModule) return;
    // The argument true takes in inactive cards as well, so a large card hidden now has the right
    // touch setting when it is shown.
    for (MainCardController* card : CardModule->GetComponentsInChildren<MainCardController>(true))
        if (card->gameObject()->name().find("Card_L") != std::string::npos)
            if (auto* collider = card->GetComponent<engine::Collider>()) collider->SetEnabled(isOpen);
}

// The fades hold the source weakly: the scene may go while one runs.
namespace {
engine::Tween FadeBgm(const engine::Ref<engine::AudioSource>& audio, float to) {
    // The start value is read from the source, so a fade that replaces another can go on from the
    // volume reached, say 0.4, without a jump.
    return engine::Tweens::To([audio] { return audio ? audio->volume() : 0.0f; },
                              [audio](float v) {
                                  if (audio) audio->SetVolume(v);
                              },
                              to, 1.0f);
}
}  // namespace

void PBController::CloseBaseBGM() {
    if (!GameBgmAudio) return;
    // The running fade is killed before a new one starts, or two tweens would write the same
    // volume.
    bgmFade_.Kill();
    bgmFade_ = FadeBgm(GameBgmAudio, 0.0f).OnComplete([audio = GameBgmAudio] {
        if (audio) audio->Stop();
    });
}

void PBController::OpenBaseBGM() {
    if (!GameBgmAudio) return;
    bgmFade_.Kill();
    // Music caught in the middle of its fade-out is still playing and carries on from where it is;
    // Play is for a source that has stopped.
    if (!GameBgmAudio->isPlaying()) GameBgmAudio->Play();
    bgmFade_ = FadeBgm(GameBgmAudio, 1.0f).SetDelay(1.0f).SetUpdate(true);
}

void PBController::SettingJackpotType() {
    const bool gauge = Model().bIsUseZorbaneJackpot();
    // The two objects exclude each other: the gauge type shows the heart buffer, any other type
    // the logo.
    if (m_HeartBuffer) m_HeartBuffer->SetActive(gauge);
    if (m_MysJackpotLogo) m_MysJackpotLogo->SetActive(!gauge);
}

// ---- recovery ----

void PBController::ResetRemainExtraBallPositions() {
    // Rebuilds the list in ascending order, which ExtraBallPressed relies on. With 42 balls it
    // holds the places 30 to 41.
    m_vec_iRemainExtraBallPosIdx.clear();
    for (int32_t p = PatternBingoModel::kDealtBalls; p < Model().Balls(); ++p)
        m_vec_iRemainExtraBallPosIdx.push_back(p);
}

void PBController::RecoverData() {
    RefreshRecord();
    m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(Model().iAllCardWon() + Model().iAllJackpotWon()));
}

// Rebuilds the extra-ball part of an interrupted round from the bought positions, in draw order,
// and the list of drawn numbers.
void PBController::RecoverData(const std::vector<int32_t>& ary_iExtraBallPos,
                               const std::vector<int32_t>& ary_iDealingBall) {
    // Has to come first: the loop takes a position missing from the list as one it must not use.
    ResetRemainExtraBallPositions();
    for (size_t i = 0; i < ary_iExtraBallPos.size() && i < RIZori::TGameEndInfo::kSize; ++i) {
        const int32_t p = ary_iExtraBallPos[i];
        // Skips 0, places outside the tray and repeats: in 31, 31 the second is already erased. A
        // skipped entry does not shift later ones; entry i still pairs with drawn number 30 + i,
        // or 0 when that list is too short.
        if (p == 0 || std::find(m_vec_iRemainExtraBallPosIdx.begin(), m_vec_iRemainExtraBallPosIdx.end(), p) ==
                          m_vec_iRemainExtraBallPosIdx.end())
            continue;
        (*m_tGameEndInfo.ary_iNumbers)[i] = 30 + i < ary_iDealingBall.size() ? ary_iDealingBall[30 + i] : 0;
        (*m_tGameEndInfo.ary_iPosition)[i] = p;
        (*m_tGameEndInfo.ary_bIsOpen)[i] = true;
        (*m_tGameEndInfo.ary_bWild)[i] = false;
        std::erase(m_vec_iRemainExtraBallPosIdx, p);
    }
    RecoverData();
    std::string trace = "PBController Recover data";
    for (int32_t p : m_vec_iRemainExtraBallPosIdx) trace += std::to_string(p) + ", ";
    PBDebug::Log(trace);
}

void PBController::RecoverData(const std::vector<int32_t>& ary_iExtraBallPos,
                               const std::vector<int32_t>& ary_iDealingBall, int32_t iWildBallPos) {
    RecoverData(ary_iExtraBallPos, ary_iDealingBall);
    // Set after the rest is restored, so the wild ball's place is the current position for the
    // steps that read it.
    m_iExtraBallPosIdx = iWildBallPos;
}

// ---- sounds ----

void PBController::PlayAudioClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

void PBController::PlayInsertBillSound() {
    if (m_cCreditController) m_cCreditController->PlayInsertBillSound();
}

void PBController::StopPlayZorbaneSound() {
    // A title with its own sound player takes over; the controller's audio source is the fallback
    // when there is none.
    if (ITitleSounds* music = ITitleSounds::Music()) {
        music->StopMusic();
        music->StopHeldEffect(TitleEffect::Transition);
        return;
    }
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
}

engine::Coroutine PBController::DelayPlayBingoSound(int32_t seconds) {
    co_yield engine::WaitForSeconds(static_cast<float>(seconds));
    PlayAudioClip(m_sound_BingoSound);
}

engine::Coroutine PBController::DelayPlayZorbaneSound(int32_t seconds) {
    co_yield engine::WaitForSeconds(static_cast<float>(seconds));
    // The player is asked for after the wait, so the choice rests on what exists when the sound is
    // due.
    if (ITitleSounds* music = ITitleSounds::Music())
        music->PlayEffect(TitleEffect::Transition);
    else
        PlayAudioClip(m_sound_Zorbane);
}

engine::Coroutine PBController::PlayZorbaneBGM() {
    const ITitleSounds* title = ITitleSounds::Music();
    // The wait lasts as long as the transition effect, so the music follows it. With neither a
    // title player nor a clip the length is 0.
    const float length = title             ? title->EffectLength(TitleEffect::Transition)
                         : m_sound_Zorbane ? m_sound_Zorbane->length()
                                           : 0.0f;
    co_yield engine::WaitForSeconds(length);
    PBDebug::LogError("PlayZorbaneBGM " + std::to_string(length));
    // Asked for again and not kept from above, because the player may have changed during the
    // wait.
    if (ITitleSounds* music = ITitleSounds::Music()) {
        music->PlayMusic(TitleMusic::Transition, false);
        // Only a player standing by for the mini game hears it.
        if (!m_IsStartMiniGame) music->StopMusic();
        co_return;
    }
    if (!ZorbaneBGM) co_return;
    if (auto* source = ZorbaneBGM->GetComponent<engine::AudioSource>()) {
        if (m_sound_ZorbaneBGM) source->PlayOneShot(m_sound_ZorbaneBGM);
        // Here the source is muted where the title's player is stopped: the clip runs on unheard
        // when no mini game is announced.
        if (!m_IsStartMiniGame) source->mute = true;
    }
}

// ---- auto play and display ----

void PBController::AutoPlay() {
    // Flips the flag, while the overload below sets it. Both send the resulting value, so the
    // panel can be brought into line even when nothing changed.
    m_bIsAutoPlay = !m_bIsAutoPlay;
    PBDebug::Log(std::string("PBControll AutoPlay() flag:") + Bool(m_bIsAutoPlay));
    SendToGuiRoot("SwitchAutoPlay", Any(m_bIsAutoPlay));
}

void PBController::AutoPlay(bool bIsEnable) {
    m_bIsAutoPlay = bIsEnable;
    PBDebug::LogF("PBControll AutoPlay( {} ) flag:{}", Bool(bIsEnable), Bool(m_bIsAutoPlay));
    SendToGuiRoot("SwitchAutoPlay", Any(m_bIsAutoPlay));
}

void PBController::SetGameSeqNo() {
    const int32_t number = Model().iGameSeqNo();
    gameSeqNoText_ = number < 1 ? std::string() : "No:" + std::to_string(number);
}

void PBController::SetInitSettingDenom() { SendToGui("UI_BoardUnder/Button_Denom/Denom", "SettingDenom"); }

void PBController::HU_HardwareStatus(int32_t status) { SendToGuiRoot("DisplayHardwareStatus", Any(status)); }

// Judged by the game state, not by the scene shown, so it already holds in BonusEnter and still
// holds in BonusFinish.
bool PBController::IsInBonusGame() const {
    const GS state = CurrentState();
    return state == GS::BonusEnter || state == GS::BonusFinish || state == GS::BonusIdle || state == GS::BonusPlay;
}

}  // namespace Korvane::Bingo::Client
