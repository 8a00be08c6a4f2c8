#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"

namespace Korvane::Bingo::Halvane {

// The loser of a level: while down it shakes a unit left and right around where it stood and
// sinks m_DicY along z every tenth of a second.
class BonusBattleCharacterLosePlayFall : public engine::Behaviour {
public:
    static constexpr float kStepTime = 0.1f;

    engine::Vector3 m_StartPosition;
    bool m_IsLose = false;
    float m_DicX = 1.0f;
    // Scene value.
    float m_DicY = -10.0f;
    float m_Time = 0;

    // Back where it stood, still.
    void Reset();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Korvane::Bingo::Halvane
