/*
 * Start launches an endless linear tween that adds 0 to 360 degrees to the starting z angle.
 * OnDestroy has to kill it, because with -1 loops it does not end by itself.
 */
#include "ui/effects/RoataObj.h"

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tweens.h"

using engine::Ref;
using engine::Tweens;
using engine::Vector3;

ENGINE_TYPE(RoataObj, "RoataObj") { type.Base<engine::Behaviour>(); }

void RoataObj::Start() {
    Ref<engine::Transform> target(transform());
    // Each step is set from this start value instead of being added up, so rounding does not build
    // up, and the restart from 360 to 0 lands on the same pose.
    const Vector3 start = transform()->localEulerAngles();
    turn_ = Tweens::Value(0.0f, 360.0f, 60,
                          [target, start](float z) {
                              if (engine::Transform* live = target.Get())
                                  live->SetLocalEulerAngles({start.x, start.y, start.z + z});
                          })
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
}

void RoataObj::OnDestroy() {
    if (turn_) turn_.Kill(false);
}
