/*
 * Keeps the most recently awakened target in one shared reference, through which a view without a
 * target of its own learns where its balls fly.
 */
#include "slot/games/Fennick/ScatterTweenTarget.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Fennick {
namespace {

engine::Ref<ScatterTweenTarget>& SharedTarget() {
    static engine::Ref<ScatterTweenTarget> shared;
    return shared;
}

}  // namespace

ScatterTweenTarget* ScatterTweenTarget::Instance() { return SharedTarget().Get(); }

void ScatterTweenTarget::Awake() { SharedTarget() = this; }

void ScatterTweenTarget::OnDestroy() {
    // A later target may have taken the slot, so only its current holder clears it.
    if (SharedTarget().Get() == this) SharedTarget() = nullptr;
}

}  // namespace Korvane::Slot::Fennick

ENGINE_TYPE(Korvane::Slot::Fennick::ScatterTweenTarget, "Korvane.Slot.Fennick.ScatterTweenTarget") {
    type.Base<engine::Behaviour>().Field("tweenTarget", &Korvane::Slot::Fennick::ScatterTweenTarget::tweenTarget);
}
