#pragma once

#include "bingo/halvane/client/BonusState.h"
#include "engine/object/Behaviour.h"

#include <functional>

class BonusRoundData;

namespace Korvane::Bingo::Halvane {

// A view of the battle: it reacts to every state change and asks for the next state through
// CallChangeState, which the manager binds to its state holder.
class BonusGameControllerBase : public engine::Behaviour {
public:
    virtual void InitData(BonusRoundData* data) {
        m_Data = data;
        CallChangeState = nullptr;
    }
    virtual void ResetData(BonusRoundData* data) { m_Data = data; }
    virtual void OnRecover() {}
    virtual void OnChangeState(EBonusState currentState) = 0;

    std::function<void(EBonusState)> CallChangeState;

protected:
    void Request(EBonusState state) {
        if (CallChangeState) CallChangeState(state);
    }
    // Counts a wait down by the frame's time; with `lockAware` it stands still while the machine
    // is locked. True once, when the wait runs out.
    static bool Elapse(float& left, bool lockAware = false);

    BonusRoundData* m_Data = nullptr;
};

}  // namespace Korvane::Bingo::Halvane
