#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"

#include <vector>

namespace engine {

// 2-D collider shapes as data: no physics steps run here; components and tests read the shapes.
class CircleCollider2D : public Behaviour {
public:
    float radius = 0.5f;
    Vector2 offset;

    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D& other) = default;
};

// An open chain of edges through its points (closed when the last equals the first).
class EdgeCollider2D : public Behaviour {
public:
    std::vector<Vector2> points{{-0.5f, 0}, {0.5f, 0}};
    Vector2 offset;

    EdgeCollider2D() = default;
    EdgeCollider2D(const EdgeCollider2D& other) = default;
};

}  // namespace engine
