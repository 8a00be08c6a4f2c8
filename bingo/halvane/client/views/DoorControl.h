#pragma once

#include "bingo/common/client/views/ISceneDoor.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>

namespace Korvane::Bingo::Common {
class CustomTweenColor;
}  // namespace Korvane::Bingo::Common

namespace Korvane::Bingo::Halvane {

// The colour cover the flow closes over the screen while it swaps the base scene and the battle
// scene, and opens again: its tween forward closes it, backward opens it, and each finished pass
// moves the state on. The flow reaches it as a scene door: closing, closed and waiting, opening.
// Without its tween, or with the tween stopped midway, a pass ends at once, so a change never
// waits on a cover that cannot move.
class DoorControl : public engine::Behaviour, public Client::ISceneDoor {
public:
    enum class DoorState : int32_t { Idle = 0, Starting = 1, Started = 2, Ending = 3, Ended = 4 };

    // Scene value.
    engine::Ref<Common::CustomTweenColor> m_Moves;

    DoorState m_CurrentDoorState = DoorState::Idle;

    void ChangeState(DoorState state);

    // Starts closing unless a pass is under way.
    void EnableDoor() override;
    void DisableDoor() override { ChangeState(DoorState::Idle); }
    bool IsDoorMoving() const override;
    bool IsSkipping() const override { return m_CurrentDoorState == DoorState::Started; }
    // Opens a closed cover.
    void FinishSkipping() override;
    // The cover looks the same for every change.
    void SwitchShowExtraBall(bool) override {}

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PassFinished();
    bool TweenRunning() const;

    bool hooked_ = false;
};

}  // namespace Korvane::Bingo::Halvane
