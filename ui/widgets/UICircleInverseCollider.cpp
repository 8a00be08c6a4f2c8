/*
 * Builds the ring once in Awake, so later changes to NumEdges or Radius do not reshape it. An
 * existing circle collider supplies the radius and is removed; otherwise the Radius field is used.
 */
#include "ui/widgets/UICircleInverseCollider.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>
#include <numbers>
#include <vector>

ENGINE_TYPE(UICircleInverseCollider, "UICircleInverseCollider") {
    type.Base<engine::Behaviour>()
        .Field("NumEdges", &UICircleInverseCollider::NumEdges)
        .Field("Radius", &UICircleInverseCollider::Radius);
}

void UICircleInverseCollider::Awake() {
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) {
        Radius = circle->radius;
        engine::Object::DestroyImmediate(circle);
    }
    // No ring without edges: a count below one leaves the object without a collider.
    if (NumEdges < 1) return;
    // One extra point closes the ring: 4 edges with radius 2 give (2,0), (0,2), (-2,0), (0,-2) and
    // (2,0) again, up to rounding.
    std::vector<engine::Vector2> points(static_cast<size_t>(NumEdges) + 1);
    for (int32_t i = 0; i < NumEdges; ++i) {
        const double a = 2 * std::numbers::pi * i / NumEdges;
        points[static_cast<size_t>(i)] = {Radius * static_cast<float>(std::cos(a)),
                                          Radius * static_cast<float>(std::sin(a))};
    }
    points.back() = points.front();
    gameObject()->AddComponent<engine::EdgeCollider2D>()->points = std::move(points);
}
