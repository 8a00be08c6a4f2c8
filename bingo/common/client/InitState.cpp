/*
 * Holds the game at start-up until the model reports its init, then picks one path: a fresh start
 * or a round at rest goes to Idle, and an interrupted round is rebuilt and resumed. OnInitFinish
 * fills the meter record and calls one of the recovery methods; these stand the views by, write
 * the ball numbers into the shared array and hand the model's data to the views, and the state
 * change comes after that. OnInitFinish then sends the record once more. UpdateState runs beside
 * this with the standalone start and the timeout.
 */
#include "bingo/common/client/InitState.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/FrameController.h"
#include "bingo/common/client/views/MessageBoardController.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"

namespace Korvane::Bingo::Client {

using engine::Any;
using RIZori::RecoverType;

InitState::InitState(GameState iState) : GameStateBase(iState) {
    for (uint8_t key : {ProtocolFields::uiCredit, ProtocolFields::uiBet, ProtocolFields::uiWin,
                        ProtocolFields::uiPossible, ProtocolFields::uiCardWin, ProtocolFields::uiLoan})
        m_dic_CreditInfo.Set(key, Any(int32_t{0}));
}

void InitState::Enter() {
    GameStateBase::Enter();
    auto& m = Model();
    if (!m.cSettings().bIsStandalone()) std::fill(m_ary_iBallNumber.begin(), m_ary_iBallNumber.end(), 0);
    Send(goPatternIcon, "SetBet", Any(m.iBet()));
    if (m_cCardModuleController) m_cCardModuleController->SetBet(m.iBet());
    if (m_cPBController) m_cPBController->AutoPlay(false);
    Send(goGui, "SwitchButtons", Any(false));
    ChangeSpeedToTurbo();
}

void InitState::ChangeSpeedToTurbo() {
    const bool lastDealt = m_cPBController && m_cPBController->init.turboSpeedsLastDealtBalls;
    Send(goBallSet, lastDealt ? "ChangeSpeed" : "InitSpeed", Any(1.5f));
    SendToGui("UI_BoardUnder", "SetSpeedIcon");
}

// Two clocks run here. The first lets a standalone game go to Idle after 2 seconds, provided the
// model's init is done; other games leave Init through OnInitFinish. The second grows while the
// init is unfinished and gives the game up at 30 seconds.
void InitState::UpdateState() {
    m_fSimInterval += engine::Time::deltaTime();
    if (m_fSimInterval >= 2.0f) m_bIsExit = true;
    if (m_bIsExit && Model().cSettings().bIsStandalone() && Model().bInitDone()) ChangeState(GameState::Idle);
    if (givenUp_ || Model().bInitDone()) return;
    waited_ += engine::Time::deltaTime();
    if (waited_ >= kInitTimeout) GiveUp();
}

// A game server that never finishes the init would hold the screen in Init for good: the game is
// given up with a message that sends the player home.
void InitState::GiveUp() {
    givenUp_ = true;
    PBDebug::LogError("Init: the game server did not finish the init in time; the game is given up");
    engine::Transform* board = goGui ? goGui->transform()->Find("MessageBoard") : nullptr;
    // Without a GUI object, a MessageBoard child or the component on it, view is null and the
    // controller reports the error instead.
    if (auto* view = board ? board->gameObject()->GetComponent<MessageBoardController>() : nullptr)
        view->Show("Connection Failed", "The game did not start in time. Please try again later.");
    else if (m_cPBController)
        m_cPBController->ConnectError();
}

void InitState::Exit() {
    auto& m = Model();
    if (m.cSettings().bHasIOButton()) {
        m.IO_ButtonLedSet(64, false);
        m.IO_ButtonLedSet(2, false);
    }
    GameStateBase::Exit();
}

void InitState::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    if (notify.m_iMsgCode != BingoNotice::UI_GP_Init_Finish) return;
    // A payload that is absent or not a bool counts as no recovery.
    const bool* recovered = notify.m_data.TryAs<bool>();
    OnInitFinish(recovered && *recovered);
}

// The bet meter shows the whole stake: a bet of 5 on 4 cards gives 20. The card win takes in the
// jackpots. OnInitFinish calls this before choosing a path, and some recoveries then overwrite
// single entries, so it must not run after them.
void InitState::FillRecord() {
    auto& m = Model();
    m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
    m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
    m_dic_CreditInfo.Set(ProtocolFields::uiWin, Any(int32_t{0}));
    m_dic_CreditInfo.Set(ProtocolFields::uiPossible, Any(m.iAllPossible()));
    m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(m.iAllCardWon() + m.iAllJackpotWon()));
    m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(m.iLoan()));
    m_dic_CreditInfo.Set(ProtocolFields::uiMoney, Any(m.Money()));
}

void InitState::SendRecord() { Send(goGui, "HU_Number", Any(m_dic_CreditInfo)); }

void InitState::OnInitFinish(bool recovered) {
    auto& m = Model();
    PBDebug::Log("UI_GP_Init_Finish on init");
    PBDebug::Log("Init state recv init finish. Credit:" + std::to_string(m.TotalCredit()));
    FillRecord();
    PBDebug::Log(std::string("bHasRecoverData:") + (recovered ? "True" : "False"));
    const RecoverType kind = m.iRecoverType();
    // The range test relies on the order of the enum. A new kind has to lie between these two and
    // get its own case below: outside the range it starts a fresh game, and inside it without a
    // case it would reach the default and change no state.
    const bool known = kind >= RecoverType::ExtraBall && kind <= RecoverType::BonusGame;
    if (recovered && !known) {
        // A recovery of no kind this flow knows would hold the game in Init for good: it is
        // started as a fresh game instead.
        PBDebug::LogError("recovery of unknown kind " + std::to_string(static_cast<int32_t>(kind)) +
                          " starts a fresh game");
    }
    const bool creditAtRest = Turn(&InitRules::atRestRecoversCredit);
    if (!recovered || !known) {
        if (m_cCreditController && creditAtRest) m_cCreditController->RecoverData();
        SendRecord();
        ChangeState(GameState::Idle);
    } else {
        switch (kind) {
            case RecoverType::ExtraBall:
                RecoverToExtraBall();
                if (m_cCardModuleController) m_cCardModuleController->StartExtraBallByRecover();
                break;
            case RecoverType::WildBall:
                // The possible win that FillRecord has just entered is dropped here; the zero
                // reaches the GUI with the SendRecord after the switch.
                m_dic_CreditInfo.Set(ProtocolFields::uiPossible, Any(int32_t{0}));
                RecoverToWildBall();
                if (m_cCardModuleController) m_cCardModuleController->StartExtraBallByRecover();
                break;
            case RecoverType::DealingBall:
                RecoverToDealingBall();
                if (m_cCardModuleController) m_cCardModuleController->StartExtraBallByRecover();
                break;
            case RecoverType::GameEnd: {
                const bool bonus = HasBonusGames();
                RecoverToGameEnd();
                m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(m.iAllWon()));
                if (bonus) SendRecord();  // the bonus board copies the meters as it opens
                ChangeState(bonus ? GameState::BonusEnter : GameState::Idle);
                break;
            }
            case RecoverType::Normal:
                // A round at rest skips RecoverOpening and the ball array: the controller recovers
                // its data, the bet is announced where the title wants it, and Idle follows.
                SendRecord();
                PBNotificationCenter::Instance().PostNotification(this, BingoNotice::CardsInPlayChanged);
                if (m_cPBController) m_cPBController->RecoverData();
                if (creditAtRest) {
                    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BetChanged);
                    Send(goPatternIcon, "SetBet", Any(m.iBet()));
                    if (m_cCreditController) m_cCreditController->RecoverData();
                }
                ChangeState(GameState::Idle);
                break;
            case RecoverType::BonusGame: RecoverBonusGame(); break;
            default: break;
        }
        // Carries the entries changed in the cases to the GUI; where a case has already sent the
        // record, the same values go out again.
        SendRecord();
    }
    // The unlock needs all four flags clear; while one of them is set no unlock is posted, and the
    // LED notice is held back with it.
    if (!m.bIsChageShift() && !m.bIsLock() && !m.bIsPlayerDisconnect() && !m.bIsServerError()) {
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::UI_UNLOCK, int32_t{0});
        if (m.cSettings().bHasLED()) PBNotificationCenter::Instance().PostNotification(this, BingoNotice::LedReady);
    }
}

bool InitState::HasBonusGames() const {
    const size_t count = Model().GetBonusCardIDsSequence().size();
    PBDebug::LogError("Has bonus game " + std::to_string(count));
    return count > 0;
}

// First step of each round rebuild. It puts the views on standby, so it has to come before the
// RecoverData calls: run after them, it would act on views already filled.
void InitState::RecoverOpening() {
    // A restored round never passed through Idle: its lower panel is set as leaving Idle sets it
    // for a round, so the card-count buttons cannot be tapped until the round ends.
    // The Denom button goes off as a played round's start turns it off.
    if (m_cPBController && m_cPBController->m_UnderUI) {
        m_cPBController->m_UnderUI->StateExit(GameState::Idle);
        m_cPBController->m_UnderUI->DeActiveDenomButton();
    }
    Send(goGui, "RoundStart");
    SendToGui("LinkModule", "StandByRemainMainCard");
    if (m_cPatternIconController) m_cPatternIconController->StandBy();
    Send(goBallSet, "BallStandBy");
    if (Turn(&InitRules::standsFrameBy)) FrameStandBy();
}

// Without a controller this gives true even for a rule whose default is false, such as
// standsFrameBy. The two speed rules are read straight from the controller instead, where a
// missing one means no.
bool InitState::Turn(bool InitRules::*rule) const { return !m_cPBController || m_cPBController->init.*rule; }

// The frame is called directly: the GUI object it shares in most scenes has a credit view that
// takes "StandBy" too.
void InitState::FrameStandBy() {
    engine::GameObject* frame = m_cBallController ? m_cBallController->frameObject() : nullptr;
    // The ball controller's frame comes first, then a child of the GUI named Frame, and last the
    // GUI object itself, for scenes where the view sits on it.
    if (!frame && goGui) {
        engine::Transform* child = goGui->transform()->Find("Frame");
        frame = child ? child->gameObject() : goGui.Get();
    }
    if (auto* view = frame ? frame->GetComponent<FrameController>() : nullptr) view->StandBy();
}

void InitState::ResetBallSpeed() {
    if (m_cPBController && m_cPBController->init.setsBallSpeed) Send(goBallSet, "InitSpeed", Any(1.5f));
}

void InitState::DeactivateCards() {
    if (m_cCardModuleController && Turn(&InitRules::deactivatesCards)) m_cCardModuleController->DeactiveCard();
}

void InitState::ReplayOneToBingo(int32_t ball) {
    if (m_cCardModuleController && Turn(&InitRules::replaysOneToBingo))
        m_cCardModuleController->TryToPlayOneToBingo(ball);
}

// The model's list holds the dealt balls in its first 30 places and the extra balls after them, in
// the order of the position list, which says which slot each one took. With balls[31] = 17 and
// positions[1] = 35, slot 35 becomes 17, provided 35 passes the range test.
void InitState::PlaceBoughtExtraBalls() {
    auto& m = Model();
    const std::vector<int32_t> balls = m.ary_iDealingBall();
    PBDebug::Log("ary_iDealingBall count:" + std::to_string(balls.size()));
    for (size_t i = 0; i < 30 && i < balls.size(); ++i) m_ary_iBallNumber[i] = balls[i];
    const auto& positions = m.ary_iExtraBallPosition();
    const int32_t extraBalls = m.ExtraBalls();
    for (size_t i = 0; i < static_cast<size_t>(extraBalls) && i < positions.size(); ++i) {
        const int32_t p = positions[i];
        // A position outside the title's extra slots, or a ball missing from the list, leaves its
        // slot unchanged. Balls() must not exceed the array's 42 slots.
        if (p >= RIZori::PatternBingoModel::kDealtBalls && p < m.Balls() && 30 + i < balls.size())
            m_ary_iBallNumber[static_cast<size_t>(p)] = balls[30 + i];
    }
}

void InitState::PostCardsAndBet() {
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::CardsInPlayChanged);
    PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BetChanged);
    Send(goPatternIcon, "SetBet", Any(Model().iBet()));
}

void InitState::ExtraBallPrice() {
    // A negative price clears the area instead of showing a number; zero is still shown as a
    // price. The sign test has to come before the unsigned cast, which would turn -1 into
    // 4294967295.
    const int64_t price = Model().iNextExtraBallCredit();
    if (price < 0)
        Send(goBallSet, "CleanBigBallArea");
    else
        Send(goBallSet, "SetExtraBallCredit", Any(static_cast<uint32_t>(price)));
}

namespace {
std::vector<int32_t> PositionsOf(const RIZori::PatternBingoModel& m) {
    const auto& p = m.ary_iExtraBallPosition();
    return {p.begin(), p.end()};
}
}  // namespace

// A round resumed past its dealt balls tells the frame so, where the title's ball set tells it at
// the end of the deal: the frame then shows and hides by the possible win as in a played round.
void InitState::FrameNormalBallOver() {
    if (engine::GameObject* frame = m_cBallController ? m_cBallController->frameObject() : nullptr)
        frame->SendMessage("NormalBallOver", engine::SendMessageOptions::DontRequireReceiver);
}

// PlaceBoughtExtraBalls has to fill the array before the ball controller receives it. The alert is
// replayed after ChangeState, for the same ball index that the icons and cards were rebuilt with.
void InitState::RecoverToExtraBall() {
    auto& m = Model();
    RecoverOpening();
    PlaceBoughtExtraBalls();
    if (m_cPBController) m_cPBController->RecoverData(PositionsOf(m), m.ary_iDealingBall());
    if (m_cBallController) m_cBallController->RecoverData(m_ary_iBallNumber);
    ExtraBallPrice();
    PostCardsAndBet();
    const int32_t ball = m.iCurrentTotalBallIdx();
    if (m_cPatternIconController) m_cPatternIconController->RecoverData(ball);
    if (m_cCardModuleController) m_cCardModuleController->RecoverData(ball, RecoverType::ExtraBall);
    Send(goGui, "FinishDrawBall");
    FrameNormalBallOver();
    if (m_cCreditController) m_cCreditController->RecoverData();
    ResetBallSpeed();
    if (m_cCardModuleController) m_cCardModuleController->SetBet(m.iBet());
    DeactivateCards();
    ChangeState(GameState::PlayExtraBall);
    ReplayOneToBingo(ball);
}

void InitState::RecoverToWildBall() {
    auto& m = Model();
    RecoverOpening();
    PlaceBoughtExtraBalls();
    const int32_t wild = m.iRecoverWildBallPos();
    // Written after the bought balls are placed, so the mark 100 replaces a number already in that
    // slot; a position out of range leaves the array alone.
    if (wild >= 0 && wild < m.Balls()) m_ary_iBallNumber[static_cast<size_t>(wild)] = 100;
    if (m_cPBController) m_cPBController->RecoverData(PositionsOf(m), m.ary_iDealingBall(), wild);
    if (m_cBallController) m_cBallController->RecoverData(m_ary_iBallNumber, wild);
    PostCardsAndBet();
    const int32_t ball = m.iCurrentTotalBallIdx();
    if (m_cPatternIconController) m_cPatternIconController->RecoverData(ball);
    if (m_cCardModuleController) {
        m_cCardModuleController->RecoverData(ball, RecoverType::WildBall);
        m_cCardModuleController->SetWildBallBestCardIDAndNumber(m.iWildBestPossibleCardID(), m.iPossibleCandidate());
    }
    Send(goGui, "FinishDrawBall");
    FrameNormalBallOver();
    ResetBallSpeed();
    if (m_cCreditController) m_cCreditController->RecoverData();
    if (m_cCardModuleController) m_cCardModuleController->SetBet(m.iBet());
    if (Turn(&InitRules::squeezesDecorators)) Send(goBallSet, "RecoverWildBallStateSqueezeBonusDecorator");
    // RecoverOpening has already run the panel's exit from Idle; this adds the exit from the
    // wild-ball choice, although the game is only about to enter that state.
    if (m_cPBController && m_cPBController->m_UnderUI && m_cPBController->init.exitsPanelAtWildBall)
        m_cPBController->m_UnderUI->StateExit(GameState::WaitingForChooseWildBall);
    DeactivateCards();
    ChangeState(GameState::WaitingForChooseWildBall);
    ReplayOneToBingo(ball);
}

void InitState::RecoverToDealingBall() {
    auto& m = Model();
    RecoverOpening();
    // Slots 0 to 29 are overwritten below; 30 to 41 keep the start value. With 18 normal balls and
    // extra balls playable, slots 18 to 41 end at 0; when they are not playable, 18 to 29 are 0
    // and 30 to 41 are -1.
    std::vector<int32_t> numbers(42, m.bCanPlayExtraBall() ? 0 : -1);
    const auto& normal = m.vec_iNormalBall();
    for (size_t i = 0; i < 30; ++i) numbers[i] = i < normal.size() ? normal[i] : 0;
    PBDebug::Log(std::string("Can be play extra ball:") + (m.bCanPlayExtraBall() ? "True" : "False"));
    m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
    m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
    m_dic_CreditInfo.Set(ProtocolFields::uiWin, Any(int32_t{0}));
    m_dic_CreditInfo.Set(ProtocolFields::uiCardWin, Any(int32_t{0}));
    m_dic_CreditInfo.Set(ProtocolFields::uiLoan, Any(int32_t{0}));
    SendRecord();
    m_ary_iBallNumber = numbers;
    if (m_cBallController) m_cBallController->SetNumbers(numbers);
    if (m_cPBController) m_cPBController->RecoverData(PositionsOf(m), m.ary_iDealingBall());
    ExtraBallPrice();
    PostCardsAndBet();
    if (m_cCreditController) m_cCreditController->RecoverData();
    if (m_cPBController && m_cPBController->init.setsBallSpeed) ChangeSpeedToTurbo();
    if (m_cCardModuleController) m_cCardModuleController->SetBet(m.iBet());
    DeactivateCards();
    ChangeState(GameState::DealingBall);
}

void InitState::GameEndViews(bool gameEndForm, bool markRemain) {
    auto& m = Model();
    RecoverOpening();
    PlaceBoughtExtraBalls();
    // Slots 30 to 41 all become -1, those just filled with bought balls included; the game-end
    // info's numbers, positions and wild flags are handed over beside the array.
    if (markRemain) std::fill(m_ary_iBallNumber.begin() + 30, m_ary_iBallNumber.end(), -1);
    if (m_cPBController) m_cPBController->RecoverData();
    const auto& end = m.tGameEndInfo();
    if (m_cBallController && end.ary_iNumbers && end.ary_iPosition && end.ary_bWild)
        m_cBallController->RecoverData(m_ary_iBallNumber, *end.ary_iNumbers, *end.ary_iPosition, *end.ary_bWild);
    PostCardsAndBet();
    const int32_t ball = m.iCurrentTotalBallIdx();
    if (m_cPatternIconController) m_cPatternIconController->RecoverData(ball, true);
    if (m_cCardModuleController) m_cCardModuleController->RecoverData(ball, RecoverType::GameEnd);
    Send(goGui, "FinishDrawBall");
    ResetBallSpeed();
    if (m_cCreditController) m_cCreditController->RecoverData();
    if (m_cCardModuleController) m_cCardModuleController->SetBet(m.iBet());
    if (gameEndForm && Turn(&InitRules::squeezesDecorators)) {
        Send(goBallSet, "RecoverGameEndSqueezeBonusDecorator");
        Send(goBallSet, "DrakTheRemainExtraBall");
    }
}

void InitState::RecoverToGameEnd() {
    // With 12 extra balls and none playable any more, an index of 5 marks the slots, and an index
    // of 12 leaves them.
    auto& m = Model();
    // A round that bought every extra ball of the title keeps them on the tray.
    GameEndViews(true, !m.bCanPlayExtraBall() && m.iCurrentExtraBallIdx() != m.ExtraBalls());
}

// The bonus state copies the win meter onto the bonus board as it is entered: the meters show
// the restored round's win first, as they do when a played round enters it.
void InitState::RecoverBonusGame() {
    // The slots are marked here even when every extra ball was bought, and the game-end decorators
    // are left out.
    GameEndViews(false, !Model().bCanPlayExtraBall());
    SendRecord();
    ChangeState(GameState::BonusEnter);
}

}  // namespace Korvane::Bingo::Client
