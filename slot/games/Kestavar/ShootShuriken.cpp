/*
 * Throws one reusable shuriken each time it is armed. Shoot uses up the arming and flies the
 * object on three tweens; the end of the horizontal one calls Landed, which hides it and reports
 * to the mediator. Without an instance or a target the throw is reported at once, with no flight.
 * Since thrown_ begins true, a call before the first Arm does nothing.
 */
#include "slot/games/Kestavar/ShootShuriken.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Kestavar/KestavarLockWildViewMediator.h"

namespace Korvane::Slot::Kestavar {

void ShootShuriken::Awake() { Injector::Inject(this); }

// Shoot gives its three tweens this component as their target, so this one call stops the whole
// flight.
void ShootShuriken::OnDestroy() { engine::Tweens::Kill(this); }

void ShootShuriken::Shoot() {
    if (thrown_) return;
    thrown_ = true;
    if (mediator) mediator->PlayFX(shootShurikenSound);
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 start{at.x + surikenOffset.x, at.y + surikenOffset.y, 0};
    if (!shuriken && ShurikenPrefab) shuriken = engine::Object::Instantiate(*ShurikenPrefab.Get(), transform());
    if (!shuriken || !target) return Landed();
    engine::Transform* flying = shuriken->transform();
    flying->SetPosition(start);
    // A reused shuriken still has the size its last flight grew to, so the scale goes back to 1
    // first.
    flying->SetLocalScale({1, 1, 1});
    shuriken->SetActive(true);
    const engine::Vector3 end = target->position();
    engine::TweenScale(flying, size, diration).SetTarget(this);
    engine::TweenMoveAxis(flying, engine::Axis::Y, end.y, diration).SetEase(engine::Ease::InSine).SetTarget(this);
    // Y eases in while X eases out, which bends the path. Only this tween reports its end, so a
    // throw lands once.
    engine::TweenMoveAxis(flying, engine::Axis::X, end.x, diration)
        .SetEase(engine::Ease::OutSine)
        .OnComplete(engine::WeakBind(this, &ShootShuriken::Landed))
        .SetTarget(this);
}

void ShootShuriken::Landed() {
    if (shuriken) shuriken->SetActive(false);
    if (mediator) mediator->OnShuriKenShooted();
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::ShootShuriken, "Korvane.Slot.Kestavar.ShootShuriken") {
    using Korvane::Slot::Kestavar::ShootShuriken;
    type.Base<engine::Behaviour>()
        .Field("ShurikenPrefab", &ShootShuriken::ShurikenPrefab)
        .Field("target", &ShootShuriken::target)
        .Field("diration", &ShootShuriken::diration)
        .Field("size", &ShootShuriken::size)
        .Field("surikenOffset", &ShootShuriken::surikenOffset)
        .Field("mediator", &ShootShuriken::mediator, {{"inject"}})
        .Method("Shoot", &ShootShuriken::Shoot);
}
