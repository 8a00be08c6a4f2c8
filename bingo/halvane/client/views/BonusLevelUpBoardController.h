#pragma once

#include "bingo/halvane/client/views/BonusGameControllerBase.h"
#include "engine/object/Ref.h"

#include <string>

namespace engine {
class Coroutine;
class GameObject;
}  // namespace engine

namespace Korvane::Bingo::Common {
class CustomTweenPositionMove;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Halvane {

// The boards between levels: the level-up board after a defeated boss that is not the last, the
// winner board after the third. Each moves in, and once it is in the battle goes on after a
// wait that holds while the machine is locked.
class BonusLevelUpBoardController : public BonusGameControllerBase {
public:
    void OnChangeState(EBonusState currentState) override;
    // For the console: "level-up board" or "winner board" while one is up, else empty.
    std::string Look() const;

    // Scene values: the two boards' moves in, and the dimming behind them.
    engine::Ref<Common::CustomTweenPositionMove> m_TestLevelBoard, m_TestWinnerBoard;
    engine::Ref<engine::GameObject> m_Black;

    engine::Coroutine PlayLevelUpProcess();
    engine::Coroutine WaitToChangeShowBoss();
    engine::Coroutine WaitToChangeEndBonus();

protected:
    void OnDestroy() override;

private:
    void HideAll();
    void LevelBoardIn();
    void WinnerBoardIn();
};

}  // namespace Korvane::Bingo::Halvane
