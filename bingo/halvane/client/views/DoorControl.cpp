/*
 * Runs the cover's state from Starting to Started as it closes and from Ending to Ended as it
 * opens. ChangeState starts the tween for a pass, and the tween's finish event calls PassFinished,
 * which moves the state on. ChangeState and Update both call PassFinished themselves when no
 * hooked tween is running, so a pass cannot hang.
 */
#include "bingo/halvane/client/views/DoorControl.h"

#include "bingo/base/PBDebug.h"
#include "bingo/common/CustomTweenColor.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Halvane {

// Repeats the values of DoorState by hand, so a state added there needs its entry here too.
ENGINE_ENUM(DoorControl::DoorState, "Korvane.Bingo.Halvane.DoorControl.DoorState",
            {{0, "Idle"}, {1, "Starting"}, {2, "Started"}, {3, "Ending"}, {4, "Ended"}});

ENGINE_TYPE(DoorControl, "Korvane.Bingo.Halvane.DoorControl") {
    type.Base<engine::Behaviour>()
        .Field("m_Moves", &DoorControl::m_Moves)
        .Method("EnableDoor", &DoorControl::EnableDoor)
        .Method("DisableDoor", &DoorControl::DisableDoor)
        .Method("FinishSkipping", &DoorControl::FinishSkipping);
}

void DoorControl::Start() {
    Common::CustomTweenColor* moves = m_Moves.Get();
    if (!moves) {
        PBDebug::LogWarning("DoorControl: the cover has no colour tween (m_Moves); scene changes go uncovered");
        return;
    }
    // The delegate is bound to this object, so OnDestroy has to take it off a tween that may still
    // be there.
    moves->m_FinishMethod.Add(engine::Delegate<void()>::Bind(this, &DoorControl::PassFinished));
    hooked_ = true;
}

void DoorControl::OnDestroy() {
    if (Common::CustomTweenColor* moves = m_Moves.Get(); moves && hooked_) moves->m_FinishMethod.RemoveAllOf(this);
    hooked_ = false;
}

// Only the two moving states advance. A finish that arrives late, for instance after DisableDoor
// has set Idle, or a second one for the same pass, changes nothing.
void DoorControl::PassFinished() {
    if (m_CurrentDoorState == DoorState::Starting)
        m_CurrentDoorState = DoorState::Started;
    else if (m_CurrentDoorState == DoorState::Ending)
        m_CurrentDoorState = DoorState::Ended;
}

// A tween that is running but not hooked does not count, since its finish would never be reported
// here.
bool DoorControl::TweenRunning() const {
    const Common::CustomTweenColor* moves = m_Moves.Get();
    return moves && hooked_ && moves->isActiveAndEnabled();
}

void DoorControl::ChangeState(DoorState state) {
    m_CurrentDoorState = state;
    Common::CustomTweenColor* moves = m_Moves.Get();
    if (state == DoorState::Starting) {
        if (moves) moves->Play(false);
    } else if (state == DoorState::Ending) {
        if (moves) moves->RevertPlay(false);
    } else {
        return;
    }
    // With no tween to wait for, Starting has already become Started, or Ending become Ended, when
    // this call returns.
    if (!TweenRunning()) PassFinished();
}

void DoorControl::Update() {
    // A pass whose tween was stopped or removed midway ends here.
    if ((m_CurrentDoorState == DoorState::Starting || m_CurrentDoorState == DoorState::Ending) && !TweenRunning())
        PassFinished();
}

void DoorControl::EnableDoor() {
    if (!IsDoorMoving()) ChangeState(DoorState::Starting);
}

// A closed, waiting cover counts as moving too, so EnableDoor cannot restart it; only Idle and
// Ended let a new pass begin.
bool DoorControl::IsDoorMoving() const {
    return m_CurrentDoorState == DoorState::Starting || m_CurrentDoorState == DoorState::Started ||
           m_CurrentDoorState == DoorState::Ending;
}

void DoorControl::FinishSkipping() {
    // A request made while the cover is still closing is dropped, not remembered; IsSkipping tells
    // when it will be taken.
    if (m_CurrentDoorState == DoorState::Started) ChangeState(DoorState::Ending);
}

}  // namespace Korvane::Bingo::Halvane
