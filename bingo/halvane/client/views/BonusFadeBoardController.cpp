/*
 * Fades the battle's cover and uses the end of the fade to move the battle on. The start state
 * runs a timed coroutine that asks for the boss and then plays the tween backward; the end state
 * plays it forward, and its finish callback asks for the battle to close. The last announced state
 * is remembered, as one callback serves both directions.
 */
#include "bingo/halvane/client/views/BonusFadeBoardController.h"

#include "bingo/common/CustomTweenColor.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusFadeBoardController, "Korvane.Bingo.Halvane.BonusFadeBoardController") {
    type.Base<BonusGameControllerBase>().Field("m_Board", &BonusFadeBoardController::m_Board);
}

namespace {
// Null when the board, its renderer or the material is missing; both callers then leave the cover
// alone.
std::shared_ptr<engine::Material> CoverMaterial(Common::CustomTweenColor* board) {
    engine::Renderer* renderer = board ? board->GetComponent<engine::Renderer>() : nullptr;
    return renderer ? renderer->material() : nullptr;
}
}  // namespace

void BonusFadeBoardController::Start() {
    if (Common::CustomTweenColor* board = m_Board.Get())
        board->m_FinishMethod.Add(engine::Delegate<void()>::Bind(this, &BonusFadeBoardController::OnFadeOver));
}

void BonusFadeBoardController::OnDestory() {
    // The delegate is bound anew, so it has to name the same object and method as the one added in
    // Start.
    if (Common::CustomTweenColor* board = m_Board.Get())
        board->m_FinishMethod.Remove(engine::Delegate<void()>::Bind(this, &BonusFadeBoardController::OnFadeOver));
}

void BonusFadeBoardController::OnChangeState(EBonusState currentState) {
    // Stored before the tween is played, so OnFadeOver sees the right state even if the tween
    // finishes at once.
    m_CurrentBonusState = currentState;
    switch (currentState) {
        case EBonusState::EndBonusGame:
            if (Common::CustomTweenColor* board = m_Board.Get()) board->Play(false);
            break;
        case EBonusState::StartBonusGame: StartCoroutine(WaitSecondToFadeOut()); break;
        default: break;
    }
}

engine::Coroutine BonusFadeBoardController::WaitSecondToFadeOut() {
    co_yield engine::WaitForSeconds(2.0f);
    Request(EBonusState::ShowCurrentBoss);
    // The boss is asked for at 2.0 seconds and the cover starts to clear at 2.5, which gives the
    // boss half a second behind it.
    co_yield engine::WaitForSeconds(0.5f);
    if (Common::CustomTweenColor* board = m_Board.Get()) board->RevertPlay(false);
}

void BonusFadeBoardController::OnFadeOver() {
    // A finished fade-out comes here too, but in another state, and asks for nothing.
    if (m_CurrentBonusState == EBonusState::EndBonusGame) Request(EBonusState::CloseingBonusGame);
}

void BonusFadeBoardController::OnRecover() {
    // A resumed battle is announced as Fighting, so the fade-out tied to StartBonusGame does not
    // run and the colour is set directly.
    if (const std::shared_ptr<engine::Material> cover = CoverMaterial(m_Board.Get()))
        cover->SetColor(engine::Color(0, 0, 0, 0));
}

bool BonusFadeBoardController::Covering() const {
    const std::shared_ptr<engine::Material> cover = CoverMaterial(m_Board.Get());
    return cover && cover->color().a > 0;
}

}  // namespace Korvane::Bingo::Halvane
