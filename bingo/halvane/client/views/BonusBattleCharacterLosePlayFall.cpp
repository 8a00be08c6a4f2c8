/*
 * Start stores the resting position, and Update then shakes and sinks the object from there while
 * m_IsLose is up, until Reset puts it back.
 */
#include "bingo/halvane/client/views/BonusBattleCharacterLosePlayFall.h"

#include "engine/loop/Time.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Halvane {

ENGINE_TYPE(BonusBattleCharacterLosePlayFall, "Korvane.Bingo.Halvane.BonusBattleCharacterLosePlayFall") {
    type.Base<engine::Behaviour>().Field("m_DicY", &BonusBattleCharacterLosePlayFall::m_DicY);
}

void BonusBattleCharacterLosePlayFall::Start() { m_StartPosition = transform()->position(); }

void BonusBattleCharacterLosePlayFall::Reset() {
    transform()->SetPosition(m_StartPosition);
    m_IsLose = false;
}

void BonusBattleCharacterLosePlayFall::Update() {
    if (!m_IsLose) return;
    m_Time += engine::Time::deltaTime();
    if (m_Time <= kStepTime) return;
    const engine::Vector3 at = transform()->position();
    // x is rebuilt from the start, so with m_DicX at 1 it alternates between +1 and -1 without
    // drifting, while z builds on the current value: -10, -20, -30.
    transform()->SetPosition({m_StartPosition.x + m_DicX, at.y, at.z + m_DicY});
    m_DicX = -m_DicX;
    m_Time = 0;
}

}  // namespace Korvane::Bingo::Halvane
