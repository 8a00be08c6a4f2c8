#pragma once

#include "engine/object/Behaviour.h"

#include <cstdint>

// Replaces a circle collider by a closed ring of edges, so 2-D bodies stay inside the circle.
class UICircleInverseCollider : public engine::Behaviour {
public:
    int32_t NumEdges = 30;
    float Radius = 0;

    UICircleInverseCollider() = default;
    UICircleInverseCollider(const UICircleInverseCollider& other) = default;

protected:
    void Awake() override;
};
