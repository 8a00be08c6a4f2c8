#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The battle's background: the current level's picture and its idle loop, shown from each fight
// and hidden when the battle closes.
class BonusBackGroundController : public BonusGameControllerBase {
public:
    void OnChangeState(EBonusState currentState) override;
    void OnRecover() override;
    void SetSceneObjectsActive();

    // Scene values: one background per level, and the animation whose "Idle_{level}" plays.
    std::vector<engine::Ref<engine::GameObject>> m_TestBackground;
    engine::Ref<engine::Animation> m_BackGroundAnimation;
};

}  // namespace Korvane::Bingo::Halvane
