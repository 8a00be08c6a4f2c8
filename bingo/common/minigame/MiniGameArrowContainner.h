#pragma once

#include "bingo/common/minigame/MiniGameArrowController.h"
#include "bingo/common/minigame/MiniGameNumberGrid.h"

#include <vector>

namespace Korvane::Bingo::Common {

// The fixed pool of arrows placed in the scene; each flies once per show.
class MiniGameArrowContainner : public engine::Behaviour {
public:
    engine::MulticastDelegate<void()> m_ActionHittedAction;  // after any arrow hits
    std::vector<engine::Ref<MiniGameArrowController>> m_ArrowPoolArray;

    MiniGameArrowContainner() = default;
    MiniGameArrowContainner(const MiniGameArrowContainner& other)
        : Behaviour(other), m_ArrowPoolArray(other.m_ArrowPoolArray) {}

    void ResetAllArrow();
    MiniGameArrowController* GetIdleArrow() const;
    void CreateArrow(MiniGameNumberGrid* target);

protected:
    void Start() override { ResetAllArrow(); }
};

}  // namespace Korvane::Bingo::Common
