#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Korvane {

// Keeps one object of a kind: created beside a second active one, it removes its own object (or
// only the target component).
class SingleObjectBehavior : public engine::Behaviour {
public:
    engine::Ref<engine::Component> targetType;
    bool onlyDestroyComponent = false;

protected:
    void Awake() override;
};

}  // namespace Korvane
