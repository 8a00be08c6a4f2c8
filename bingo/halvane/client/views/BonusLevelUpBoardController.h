#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The boards between levels: the level-up board after a defeated boss that is not the last, the
// winner board after the third. Their waits stand still while the machine is locked.
class BonusLevelUpBoardController : public BonusGameControllerBase {
public:
    static constexpr float kMoveInTime = 0.5f;
    static constexpr float kLevelUpTime = 1.5f;
    static constexpr float kWinnerTime = 0.5f;

    void OnChangeState(EBonusState currentState) override;

    // Scene values.
    engine::Ref<engine::GameObject> m_LevelUpBoard, m_WinnerBoard;

protected:
    void Update() override;

private:
    void Show(engine::GameObject* board, bool shown);
    float moveInLeft_ = -1, levelUpLeft_ = -1, winnerLeft_ = -1;
};

}  // namespace Korvane::Bingo::Halvane
