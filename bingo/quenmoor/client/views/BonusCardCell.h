#pragma once

#include "bingo/quenmoor/model/PBScenario.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/TextMesh.h"

namespace engine {
class GameObject;
}

namespace Korvane::Bingo::Client {}

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's bonus game is played on the shared client flow.
using namespace Client;

// One cell of the bonus card: its number, the state it shows, its blink and its lock.
class BonusCardCell : public engine::Behaviour {
public:
    using CellState = RIZori::Quenmoor::CellState;

    void SetNumber(int32_t number);
    void SetCellState(CellState state) { state_ = state; }
    CellState cellState() const { return state_; }
    void SetBlink(bool on) { blink_ = on; }
    bool Blink() const { return blink_; }
    void SetPossibleValue(int32_t value) { possible_ = value; }
    int32_t PossibleValue() const { return possible_; }
    void ResetAnimTime() { animTime_ = 0; }

    // Locks the cell and plays its lock clip.
    void PlayLockCell();
    // Shows or hides the lock of a locked cell, replaying its clip when asked.
    void SwitchLockCell(bool on, bool playAnimation);
    void DisableLockCell();
    bool IsPlayingLock();
    bool IsFinishLockCell() { return !IsPlayingLock(); }
    bool LockShown() const;

    int32_t iCardID = 0;
    int32_t iCellNumber = 0;
    bool m_bLock = false;

    // Scene values.
    engine::Ref<engine::TextMesh> m_NumberText;
    engine::Ref<engine::GameObject> m_LockObject;

private:
    CellState state_ = CellState::None;
    bool blink_ = false;
    int32_t possible_ = 0;
    float animTime_ = 0;
};

}  // namespace Korvane::Bingo::Quenmoor
