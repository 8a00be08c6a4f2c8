#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

// On the Return key, drops the children of its parent object onto whatever lies below them,
// turned to its slope, measured by their colliders.
class ObjectFallOnTerrain : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> objectParent;

protected:
    void Update() override;
};
