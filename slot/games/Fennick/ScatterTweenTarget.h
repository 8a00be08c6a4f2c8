/*
 * Declares a scene component that offers its `tweenTarget` object through a static accessor, which
 * gives null before any such component has awakened.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Korvane::Slot::Fennick {

class ScatterTweenTarget : public engine::Behaviour {
public:
    static ScatterTweenTarget* Instance();
    engine::Ref<engine::GameObject> tweenTarget;

    ScatterTweenTarget() = default;
    ScatterTweenTarget(const ScatterTweenTarget&) = default;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Korvane::Slot::Fennick
