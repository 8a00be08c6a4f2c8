/*
 * Rewrites the object's local pose from the fields every frame, then adds a random offset in x and
 * y while shaking.
 */
#include "slot/framework/ui/ObjShakeWithAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"

namespace Korvane::Slot {

void ObjShakeWithAnimation::Update() {
    engine::Transform* t = transform();
    // Written even when not shaking, which clears the last frame's offset; offsets therefore never
    // add up.
    t->SetLocalPosition(objPosition);
    t->SetLocalEulerAngles(objRotation);
    t->SetLocalScale(objScale);
    if (!startShake) return;
    engine::Random& random = engine::Random::Global();
    const float u = random.Range(-shakeRange, shakeRange);
    const float v = random.Range(-shakeRange, shakeRange);
    // With objPosition (10, 5, 0), u 1.5 and v -0.5, the object sits at (11.5, 4.5, 0) for this
    // frame.
    t->SetLocalPosition(objPosition + engine::Vector3{u, v, 0});
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::ObjShakeWithAnimation, "Korvane.Slot.ObjShakeWithAnimation") {
    using Korvane::Slot::ObjShakeWithAnimation;
    type.Base<engine::Behaviour>()
        .Field("objPosition", &ObjShakeWithAnimation::objPosition)
        .Field("objRotation", &ObjShakeWithAnimation::objRotation)
        .Field("objScale", &ObjShakeWithAnimation::objScale)
        .Field("shakeRange", &ObjShakeWithAnimation::shakeRange)
        .Field("startShake", &ObjShakeWithAnimation::startShake);
}
