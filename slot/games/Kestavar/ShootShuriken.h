#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

class KestavarLockWildViewMediator;

// The shuriken a round-1 figure throws to the bar: its throw animation calls Shoot at the throw
// frame; the shuriken grows and flies to the target, and its landing is counted.
class ShootShuriken : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ShurikenPrefab;
    engine::Ref<engine::Transform> target;
    float diration = 0.7f;
    float size = 1.5f;
    engine::Vector2 surikenOffset;
    engine::Ref<engine::GameObject> shuriken;                // made on the first throw, then reused
    std::shared_ptr<KestavarLockWildViewMediator> mediator;  // injected
    std::string shootShurikenSound;                          // set by the figure view

    ShootShuriken() = default;
    ShootShuriken(const ShootShuriken&) = default;

    void Shoot();
    // Whether this throw has been made since Arm.
    bool thrown() const { return thrown_; }
    void Arm() { thrown_ = false; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Landed();
    bool thrown_ = true;
};

}  // namespace Korvane::Slot::Kestavar
