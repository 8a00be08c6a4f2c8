/*
 * Quiets the extra-ball sounds, tells the ball controller that the extra balls have ended, and
 * leaves from within Enter: to Settlement when the bonus card sequence is empty, else to
 * BonusEnter.
 */
#include "bingo/common/client/FinishExtraBallState.h"

#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"

namespace Korvane::Bingo::Client {

void FinishExtraBallState::Enter() {
    GameStateBase::Enter();
    Send(goBallSet, "IgnoreSFX");
    if (m_cBallController) m_cBallController->extraBallsEnded();
    // Stops just the audio source on the card module's own object, and only where endStopsAlert is
    // set; CloseAudio below does not depend on that rule.
    if (m_cPBController && m_cPBController->extraBall.endStopsAlert)
        if (engine::GameObject* module = m_cPBController->CardModule.Get())
            if (auto* own = module->GetComponent<engine::AudioSource>()) own->Stop();
    if (m_cCardModuleController) m_cCardModuleController->CloseAudio();
    ChangeState(Model().GetBonusCardIDsSequence().empty() ? GameState::Settlement : GameState::BonusEnter);
}

void FinishExtraBallState::Exit() {
    GameStateBase::Exit();
    Send(goBallSet, "DrakTheRemainExtraBall");
}

}  // namespace Korvane::Bingo::Client
