/*
 * Lends out pooled arrows, using each arrow's active flag as the only record of whether it is
 * taken. CreateArrow picks an inactive one, launches it at a grid cell and passes its hit on to
 * the cell and to m_ActionHittedAction.
 */
#include "bingo/common/minigame/MiniGameArrowContainner.h"

#include "bingo/base/PBDebug.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::MiniGameArrowContainner, "Korvane.Bingo.Common.MiniGameArrowContainner") {
    type.Base<Behaviour>().Field("m_ArrowPoolArray",
                                 &Korvane::Bingo::Common::MiniGameArrowContainner::m_ArrowPoolArray);
}

namespace Korvane::Bingo::Common {

void MiniGameArrowContainner::ResetAllArrow() {
    for (const auto& arrow : m_ArrowPoolArray)
        if (MiniGameArrowController* a = arrow.Get()) a->gameObject()->SetActive(false);
}

// Returns the first inactive arrow without claiming it: until the caller activates it, another
// call gives the same one. Null when none is free.
MiniGameArrowController* MiniGameArrowContainner::GetIdleArrow() const {
    for (const auto& arrow : m_ArrowPoolArray)
        if (MiniGameArrowController* a = arrow.Get(); a && !a->gameObject()->activeSelf()) return a;
    return nullptr;
}

void MiniGameArrowContainner::CreateArrow(MiniGameNumberGrid* target) {
    MiniGameArrowController* arrow = GetIdleArrow();
    // Checked before anything is touched, so a failed request leaves the pool unchanged.
    if (!arrow || !target) {
        PBDebug::LogError("SHOOT ERROR!!!!!!!!!");
        return;
    }
    arrow->transform()->SetPosition(transform()->position());
    arrow->gameObject()->SetActive(true);
    // Scatters hits by up to 10 units in x and z: a point at x 100 is struck between 90 and 110.
    const Vector3 offset(Random::Global().Range(-10.0f, 10.0f), 0, Random::Global().Range(-10.0f, 10.0f));
    GameObject* point = target->GetHitPoints();
    const Vector3 aim = (point ? point->transform()->position() : target->transform()->position()) + offset;
    arrow->StartPlay(aim.x, aim.y, aim.z);
    // The cell or the pool may be gone by the time the arrow lands.
    Ref<MiniGameNumberGrid> cell = target;
    arrow->HittedAction.Add([cell] {
        if (MiniGameNumberGrid* c = cell.Get()) c->Hitted();
    });
    arrow->HittedAction.Add(
        engine::WeakBind(this, [](MiniGameArrowContainner& pool) { pool.m_ActionHittedAction.Invoke(); }));
}

}  // namespace Korvane::Bingo::Common
