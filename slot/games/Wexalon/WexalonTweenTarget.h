#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Korvane::Slot::Wexalon {

// Where the extra-spins token flies: the free-spin counter.
class WexalonTweenTarget : public engine::Behaviour {
public:
    static WexalonTweenTarget* Instance;
    engine::Ref<engine::Transform> target;

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace Korvane::Slot::Wexalon
