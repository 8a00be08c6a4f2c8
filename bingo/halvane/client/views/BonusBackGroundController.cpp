/*
 * Shows one background from a list, the one whose index equals the data's current boss ID, and
 * starts the idle clip of the same number. StartFight and OnRecover run the same selection, so a
 * recovered game shows what a newly started fight would. CloseingBonusGame switches it all off,
 * and other states leave the picture as it is.
 */
#include "bingo/halvane/client/views/BonusBackGroundController.h"

#include "bingo/halvane/client/BonusRoundData.h"
#include "engine/anim/Animation.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusBackGroundController, "Korvane.Bingo.Halvane.BonusBackGroundController") {
    type.Base<BonusGameControllerBase>()
        .Field("m_TestBackground", &BonusBackGroundController::m_TestBackground)
        .Field("m_BackGroundAnimation", &BonusBackGroundController::m_BackGroundAnimation);
}

void BonusBackGroundController::SetSceneObjectsActive() {
    // Without round data, level 0 is used. An ID beyond the list matches no index: with three
    // entries, ID 1 leaves entry 1 on, while ID 3 switches all three off.
    const int32_t level = m_Data ? m_Data->GetCurrentBossID() : 0;
    for (size_t i = 0; i < m_TestBackground.size(); ++i)
        if (engine::GameObject* background = m_TestBackground[i].Get())
            background->SetActive(static_cast<int32_t>(i) == level);
    if (engine::Animation* idle = m_BackGroundAnimation.Get()) {
        idle->gameObject()->SetActive(true);
        const std::string clip = "Idle_" + std::to_string(level);
        if (idle->GetClip(clip)) idle->Play(clip);
    }
}

void BonusBackGroundController::OnChangeState(EBonusState currentState) {
    switch (currentState) {
        case EBonusState::CloseingBonusGame:
            if (engine::Animation* idle = m_BackGroundAnimation.Get()) idle->gameObject()->SetActive(false);
            for (auto& background : m_TestBackground)
                if (background) background->SetActive(false);
            break;
        case EBonusState::StartFight: SetSceneObjectsActive(); break;
        default: break;
    }
}

void BonusBackGroundController::OnRecover() { SetSceneObjectsActive(); }

}  // namespace Korvane::Bingo::Halvane
