/*
 * Runs the bonus scene in three states: idle waits for the player, play steps through the rounds,
 * and finish holds the result until it is closed and then returns to idle. UpdateState runs once a
 * frame and never blocks, so a wait is a step, flag or timer kept in a member and looked at again
 * on the next frame. Balls, effects and sounds belong to the manager; the states start them and
 * ask whether they are done before stepping on.
 */
#include "bingo/birrolet/client/BonusStates.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/birrolet/client/views/BonusGameManager.h"
#include "bingo/birrolet/client/views/BonusMainCardController.h"
#include "bingo/birrolet/client/views/BonusPlayBall.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/views/BonusBaseButton.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"

namespace Korvane::Bingo::Birrolet {

using Client::GameState;

void BonusIdleState::Enter() {
    m_IsShowedBonusHint = false;
    m_IsSendIdleProtocal = false;
    // Negative means that no countdown runs: the hint stays up until PlayBonusHint starts one.
    hintLeft_ = -1;
    manager_->ShowHint(true);
    manager_->ShowStartButton(true);
    if (Client::BonusBaseButton* button = manager_->StartButton())
        button->OnClick.Add(engine::Delegate<void()>::Bind(this, &BonusIdleState::StartButtonClicked));
    GameStateBase::Enter();
}

void BonusIdleState::StartButtonClicked() {
    PlayBonus();
    // Empties the whole click event, where Exit removes only this state's own entries, so a second
    // click does not start the bonus again.
    if (Client::BonusBaseButton* button = manager_->StartButton()) button->OnClick.Clear();
}

void BonusIdleState::Exit() {
    // Enter adds a listener on each visit; left in place when Play or ExtraBall started the bonus,
    // it would make the next visit's click run twice.
    if (Client::BonusBaseButton* button = manager_->StartButton()) button->OnClick.RemoveAllOf(this);
    idle_.Cancel(this);
    m_IsSendIdleProtocal = false;
    hintLeft_ = -1;
    GameStateBase::Exit();
}

void BonusIdleState::PlayBonusHint() {
    // Does nothing while a countdown runs or once the hint has gone, so repeated calls cannot
    // lengthen the wait.
    if (!m_IsShowedBonusHint && hintLeft_ < 0) hintLeft_ = kHintTime;
}

void BonusIdleState::PlayBonus() {
    manager_->ShowStartButton(false);
    ChangeState(GameState::BonusPlay);
}

void BonusIdleState::SendIdleProtocal() { idle_.Arm(); }

void BonusIdleState::UpdateState() {
    const float dt = engine::Time::deltaTime();
    if (hintLeft_ >= 0) {
        hintLeft_ -= dt;
        // With frames of 0.4 s the count goes 1.0, 0.6, 0.2, -0.2, and the third frame hides the
        // hint. The negative value also ends the countdown, so this happens once per visit.
        if (hintLeft_ < 0) {
            manager_->ShowHint(false);
            m_IsShowedBonusHint = true;
        }
    }
    // A count armed on resuming runs from then, the hint showing or not.
    if (idle_.Tick(this, dt)) m_IsSendIdleProtocal = true;
    // Until the hint has gone, Play and ExtraBall are not read here; the start button works
    // through its own click event.
    if (!m_IsShowedBonusHint) return;
    // Arms the count on the first frame after the hint, unless SendIdleProtocal did so already.
    // The flag keeps it from starting over once it has run out, so the notice goes out once per
    // visit.
    if (!idle_.Running() && !m_IsSendIdleProtocal) idle_.Arm();
    if (Client::BonusIdleProtocol::PlayOrExtraBallReleased()) PlayBonus();
}

void BonusPlayState::Go(eChildPlayState step) { m_iCurrentChildState = step; }

// The centre step and its flag are not reset here, since NORMAL sets both before it goes to
// PLAYCENTER.
void BonusPlayState::Enter() {
    Go(eChildPlayState::BEGIN);
    m_fCurrentTime = 0;
    GameStateBase::Enter();
}

void BonusPlayState::SaveBonusGameDataAndSendServer() {
    RIZori::PatternBingoModel* model = RIZori::PatternBingoModel::Current();
    // Stored before the notice is posted, so that its receivers already find the new round in the
    // model. Without a model the notice still goes out.
    if (model) model->SetBonusGameRound(manager_->CurrentRound());
    if (manager_->CurrentRound() != BonusGameManager::kRounds)
        PBNotificationCenter::Instance().PostNotification(this, BingoNotice::BonusRoundData);
}

void BonusPlayState::UpdateState() {
    const float dt = engine::Time::deltaTime();
    switch (m_iCurrentChildState) {
        case eChildPlayState::BEGIN:
            // The sum is tested before the frame is added: at 0.25 s a frame it reaches 1.25 on
            // the fifth frame, and the sixth refreshes the balls.
            if (m_fCurrentTime <= kBufferTime) {
                m_fCurrentTime += dt;
                return;
            }
            manager_->RefreshBalls(false);
            m_fCurrentTime = 0;
            Go(eChildPlayState::NORMAL);
            return;
        case eChildPlayState::NORMAL:
            if (manager_->IsAllBallReached()) {
                // BEGIN and TOFINISH share this timer, so it has to be zero before either starts,
                // or their wait would be cut short.
                m_fCurrentTime = 0;
                m_bIsPlayCenterEffect = false;
                // The last round goes straight to TOFINISH, without EndRound and OVERROUND, so it
                // sends no round record.
                if (manager_->CurrentRound() == BonusGameManager::kRounds) {
                    Go(eChildPlayState::TOFINISH);
                    manager_->SwitchBGM(false, true);
                } else {
                    manager_->EndRound();
                    Go(eChildPlayState::OVERROUND);
                }
                return;
            }
            manager_->PlayBall();
            // Zero or more means that a ball is to open a column. The step and flag are set afresh
            // here, so that the sequence starts from the burning ball whatever the last one left.
            if (manager_->iCurrentExpandingBallIndex() >= 0) {
                m_isSpecialHitCenter = manager_->IsToPlaySpecialHitCenter();
                m_eCenterStep = eHitCenterStep::Show_The_Burning_Ball;
                m_bIsPlayCenterEffect = false;
                Go(eChildPlayState::PLAYCENTER);
            }
            return;
        case eChildPlayState::PLAYCENTER: RunCenterEffectState(); return;
        case eChildPlayState::OVERROUND:
            // The expanded columns' end animation plays out first.
            if (manager_->IsShowingExpandingCellAnimation()) return;
            Go(eChildPlayState::BEGIN);
            SaveBonusGameDataAndSendServer();
            return;
        case eChildPlayState::TOFINISH:
            if (m_fCurrentTime < kRoundIntervalTime) {
                m_fCurrentTime += dt;
                return;
            }
            // The result shows once, and the card closes only after its sound.
            if (!manager_->IsFinishShowWon()) {
                manager_->ShowAndPlayFinishWon();
                return;
            }
            // The card's last round is recorded with the card's end, by the bonus entry: a record
            // of round 8 would resume the card with no round left to play.
            Go(eChildPlayState::FINISH);
            return;
        case eChildPlayState::FINISH: ChangeState(GameState::BonusFinish); return;
    }
}

// Called when the sequence is complete, and also when the manager has no flight or expansion to
// play.
void BonusPlayState::BackToNormal() {
    manager_->CheckResumeCenterEffect();
    Go(eChildPlayState::NORMAL);
}

// The burning ball, its flight to the centre of its column and the column's expansion, each
// waited for before the next starts.
void BonusPlayState::RunCenterEffectState() {
    // A step takes at least two frames: the first starts the effect and raises
    // m_bIsPlayCenterEffect, the later ones wait for it to end and lower the flag, so that the
    // next step starts its own effect.
    switch (m_eCenterStep) {
        case eHitCenterStep::Show_The_Burning_Ball:
            if (!m_bIsPlayCenterEffect) {
                // Asked first so that an effect already running is not started over.
                if (!manager_->IsPlayingExpandingBallEffect()) manager_->PlayExpandingBallEffect(m_isSpecialHitCenter);
                // The cells hold still, at their own size, while the ball burns and the column expands.
                if (BonusMainCardController* card = manager_->m_CardManager.Get()) card->PauseCellAnimation(true);
                m_bIsPlayCenterEffect = true;
                return;
            }
            if (manager_->IsPlayingExpandingBallEffect()) return;
            m_bIsPlayCenterEffect = false;
            m_eCenterStep = eHitCenterStep::Goto_Center;
            return;
        case eHitCenterStep::Goto_Center:
            if (!m_bIsPlayCenterEffect) {
                // False means that nothing was started, so waiting would be pointless and the
                // balls run again.
                if (manager_->PlayGotoCenterEffect())
                    m_bIsPlayCenterEffect = true;
                else
                    BackToNormal();
                return;
            }
            if (manager_->IsPlayingGotoCenterEffect()) return;
            m_bIsPlayCenterEffect = false;
            m_eCenterStep = eHitCenterStep::Play_Center;
            return;
        case eHitCenterStep::Play_Center:
            if (!m_bIsPlayCenterEffect) {
                if (manager_->PlayCenterEffect())
                    m_bIsPlayCenterEffect = true;
                else
                    BackToNormal();
                return;
            }
            if (manager_->IsPlayingCenterEffect()) return;
            m_bIsPlayCenterEffect = false;
            manager_->ShowExpendEffectOver();
            BackToNormal();
            // The held ball shows its picture and number again now that its column has opened.
            if (BonusPlayBall* ball = manager_->CurrentExpandingBall()) ball->SwitchViewType(true);
            manager_->SetExpandCell();
            m_eCenterStep = eHitCenterStep::Goto_Center;
            return;
        case eHitCenterStep::Special_Center_CheckTime:
        case eHitCenterStep::Special_Center_Finish: return;
    }
}

void BonusFinishState::Enter() {
    // The count starts with the state; there is no hint to wait for.
    idle_.Arm();
    GameStateBase::Enter();
}

void BonusFinishState::Exit() {
    idle_.Cancel(this);
    GameStateBase::Exit();
}

// Taps and button releases both end here. One that comes too early is dropped, not remembered, so
// the player has to press again.
void BonusFinishState::Close() {
    // The result stays up at least as long as its sound.
    if (!manager_->IsFinishShowWon()) return;
    ChangeState(GameState::BonusIdle);
    manager_->FinishBonusGame();
}

void BonusFinishState::UpdateState() {
    // Nothing arms the count a second time in this state, so the result of Tick, which the idle
    // state keeps in a flag, is not needed.
    idle_.Tick(this, engine::Time::deltaTime());
    if (Client::BonusIdleProtocol::PlayOrExtraBallReleased()) Close();
}

// Whatever the action is, it closes the result.
void BonusFinishState::Action(Client::InputAction) { Close(); }

}  // namespace Korvane::Bingo::Birrolet
