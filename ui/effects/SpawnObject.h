#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <vector>

// A test spawner: random templates around a plane while the space key is held.
class SpawnObject : public engine::Behaviour {
public:
    float delay = 0.15f;
    engine::Ref<engine::Transform> objectParent;
    engine::Ref<engine::Transform> spawnPlane;
    std::vector<engine::Ref<engine::GameObject>> objects;

    SpawnObject() = default;
    SpawnObject(const SpawnObject& other) = default;

protected:
    void Start() override;
    void Update() override;

private:
    float nextInput = 0;
};
