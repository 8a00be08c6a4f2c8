#include "bingo/halvane/client/views/BonusFadeBoardController.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusFadeBoardController, "Korvane.Bingo.Halvane.BonusFadeBoardController") {
    type.Base<BonusGameControllerBase>().Field("m_Cover", &BonusFadeBoardController::m_Cover);
}

void BonusFadeBoardController::ShowCover(bool shown) {
    if (m_Cover) m_Cover->SetActive(shown);
}

void BonusFadeBoardController::OnChangeState(EBonusState currentState) {
    switch (currentState) {
        case EBonusState::StartBonusGame:
            ShowCover(true);
            startLeft_ = kStartTime;
            break;
        case EBonusState::EndBonusGame:
            ShowCover(true);
            fadeInLeft_ = kFadeTime;
            break;
        default: break;
    }
}

void BonusFadeBoardController::Update() {
    if (Elapse(startLeft_)) {
        fadeOutLeft_ = kFadeTime;
        Request(EBonusState::ShowCurrentBoss);
    }
    if (Elapse(fadeOutLeft_)) ShowCover(false);
    if (Elapse(fadeInLeft_)) {
        ShowCover(false);
        Request(EBonusState::CloseingBonusGame);
    }
}

}  // namespace Korvane::Bingo::Halvane
