#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <deque>

// The spark shown where the player lifts a finger; finished sparks wait in a small pool.
class GlobalMouseSpark : public engine::Behaviour {
public:
    static constexpr int MAX_CACHE = 4;

    GlobalMouseSpark() = default;
    GlobalMouseSpark(const GlobalMouseSpark& other) : Behaviour(other) {}

    static engine::GameObject* Show(engine::Transform* parent, engine::Vector3 worldPos);
    // Called by the spark's own animation when it ends.
    void OnAnimationDone();
    static size_t PooledCount();
    static void ClearPool();
};
